#pragma once
// The user data folder in the page's local storage, each file one entry under a prefix of
// its own; and the resource pack as the page loaded it before the game started.
#include "engine/files.h"

namespace engine::web {

inline constexpr const char* DATA_PREFIX = "sulvan-city-datei:";

// The page's local storage itself; nullopt or false when it cannot be used.
std::optional<std::string> storage_get(const std::string& key);
bool storage_set(const std::string& key, const std::string& value);

class LocalStorageFolder : public DataFolder {
public:
    std::optional<std::string> read(const std::string& name) const override;
    // One storage entry is replaced whole, so a write is atomic; a full storage returns false
    // and leaves the old content.
    bool write(const std::string& name, const std::string& content) override;
    bool exists(const std::string& name) const override;
    bool remove(const std::string& name) override;
};

class WebResourcePack : public ResourcePack {
public:
    std::optional<std::string> read(const std::string& path) const override;
    bool exists(const std::string& path) const override;
};

}  // namespace engine::web
