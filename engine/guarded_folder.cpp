#include "engine/guarded_folder.h"

#include <nlohmann/json.hpp>

#include "engine/json_depth.h"

namespace engine {

namespace {

bool is_save(const std::string& name) {
    const std::string ending = ".json";
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

bool is_whole_save(const std::string& content) {
    size_t first = content.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || content[first] != '{') return false;
    // accept() checks the text without building it, so a damaged save costs no allocation.
    return json_depth_within(content) && nlohmann::json::accept(content);
}

std::optional<std::string> GuardedFolder::read(const std::string& name) const {
    std::optional<std::string> content = inner_.read(name);
    if (!content || !is_save(name) || is_whole_save(*content)) return content;

    inner_.write(name + DAMAGED_SUFFIX, *content);
    std::optional<std::string> backup = inner_.read(name + BACKUP_SUFFIX);
    const bool from_backup = backup && is_whole_save(*backup);
    // The backup takes the save's place, so every later reader (the upload packet too) finds
    // it; should that write fail, the next save writes the file anyway.
    if (from_backup) inner_.write(name, *backup);
    if (reported_.insert(name).second) repairs_.push_back({name, from_backup});
    if (from_backup) return backup;
    return content;
}

bool GuardedFolder::write(const std::string& name, const std::string& content) {
    if (is_save(name)) {
        reported_.erase(name);
        std::optional<std::string> previous = inner_.read(name);
        // A failed backup write leaves the older backup; the save itself goes on.
        if (previous && *previous != content && is_whole_save(*previous)) inner_.write(name + BACKUP_SUFFIX, *previous);
    }
    return inner_.write(name, content);
}

bool GuardedFolder::remove(const std::string& name) {
    if (is_save(name)) inner_.remove(name + BACKUP_SUFFIX);
    return inner_.remove(name);
}

std::vector<Repair> GuardedFolder::take_repairs() {
    std::vector<Repair> out;
    out.swap(repairs_);
    return out;
}

}  // namespace engine
