#pragma once
// A data folder that keeps the player's saves recoverable. Every save (a file whose name ends in
// ".json", holding one JSON object) keeps its previous whole content beside it:
// - before a save is replaced, its current content, when whole, is written to NAME.backup, the
//   same atomic way as the save itself;
// - a save found damaged when read (not a JSON object, or nested too deep) is set aside as
//   NAME.damaged (one per save, replaced by the next) and, when its backup is whole, the backup
//   takes its place and is what the reader gets. Without a backup the reader gets the damaged
//   text and starts anew, as before, and nothing was thrown away unseen.
// What was mended is reported once through take_repairs(), so the game can tell the player.
#include <set>

#include "engine/files.h"

namespace engine {

inline constexpr const char* BACKUP_SUFFIX = ".backup";
inline constexpr const char* DAMAGED_SUFFIX = ".damaged";

// A JSON object that no parser or writer needs too deep a stack for.
bool is_whole_save(const std::string& content);

class GuardedFolder : public DataFolder {
public:
    explicit GuardedFolder(DataFolder& inner) : inner_(inner) {}

    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& content) override;
    bool exists(const std::string& name) const override { return inner_.exists(name); }
    // Removes the save and its backup, so a later damage cannot bring back what was removed.
    bool remove(const std::string& name) override;
    std::vector<Repair> take_repairs() override;

private:
    DataFolder& inner_;
    mutable std::vector<Repair> repairs_;
    mutable std::set<std::string> reported_;  // damaged saves already reported, until rewritten
};

}  // namespace engine
