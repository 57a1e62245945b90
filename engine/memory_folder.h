#pragma once
// A data folder that lives in memory only: for runs that must never touch the player's saves
// (self-check, browser test, the demo) and for tests.
#include <map>
#include <optional>
#include <string>

#include "engine/files.h"

namespace engine {

class MemoryFolder : public DataFolder {
public:
    std::optional<std::string> read(const std::string& name) const override {
        auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& content) override {
        files_[name] = content;
        return true;
    }
    bool exists(const std::string& name) const override { return files_.count(name) > 0; }
    bool remove(const std::string& name) override { return files_.erase(name) > 0; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace engine
