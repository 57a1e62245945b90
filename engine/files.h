#pragma once
// The user data folder (read/write) and the resource pack (read only).
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // Writes the whole file atomically (temporary file + rename); false leaves the old file.
    virtual bool write(const std::string& name, const std::string& content) = 0;
    virtual bool exists(const std::string& name) const = 0;
    virtual bool remove(const std::string& name) = 0;
};

class ResourcePack {
public:
    virtual ~ResourcePack() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual bool exists(const std::string& path) const = 0;
};

}  // namespace engine
