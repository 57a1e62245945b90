#pragma once
// A data folder that lives in memory only. Test runs (self-check, browser test) play on it, so
// whatever the checks do to the districts never reaches the player's saves.
#include <map>
#include <optional>
#include <string>

#include "engine/files.h"

namespace sulvan {

class ProbeOrdner : public engine::DataFolder {
public:
    std::optional<std::string> read(const std::string& name) const override {
        auto it = dateien_.find(name);
        if (it == dateien_.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& content) override {
        dateien_[name] = content;
        return true;
    }
    bool exists(const std::string& name) const override { return dateien_.count(name) > 0; }
    bool remove(const std::string& name) override { return dateien_.erase(name) > 0; }

private:
    std::map<std::string, std::string> dateien_;
};

}  // namespace sulvan
