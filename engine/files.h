#pragma once
// The user data folder (read/write) and the resource pack (read only).
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A save the folder found damaged while reading it.
struct Repair {
    std::string name;
    bool from_backup = false;  // its backup took its place; else it starts anew
};

class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // Writes the whole file atomically (temporary file + rename); false leaves the old file.
    virtual bool write(const std::string& name, const std::string& content) = 0;
    virtual bool exists(const std::string& name) const = 0;
    virtual bool remove(const std::string& name) = 0;
    // What the folder mended on its own since the last call (only a guarded folder mends).
    virtual std::vector<Repair> take_repairs() { return {}; }
};

class ResourcePack {
public:
    virtual ~ResourcePack() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual bool exists(const std::string& path) const = 0;
};

}  // namespace engine
