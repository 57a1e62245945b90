#pragma once
// The desktop's data folder and resource pack: plain folders on disk.
#include <string>

#include "engine/files.h"
#include "engine/guarded_folder.h"

namespace engine {

// A flat folder of save files. Names are plain file names; anything with a path separator,
// "." or ".." is refused, so a name can never reach outside the folder.
class DiskDataFolder : public DataFolder {
public:
    explicit DiskDataFolder(std::string dir) : dir_(std::move(dir)) {}
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& content) override;
    bool exists(const std::string& name) const override;
    bool remove(const std::string& name) override;
    const std::string& dir() const { return dir_; }
    // A write killed between creating its temporary file and the rename leaves that file
    // behind; called at start, while no write of this game runs. Gives how many went.
    int remove_stale_temporaries();

private:
    std::string dir_;
};

// The data folder as the game gets it: on disk, guarded (every save keeps a backup), and rid of
// the temporary files that killed writes left behind.
class SaveFolder {
public:
    explicit SaveFolder(std::string dir) : disk_(std::move(dir)), guarded_(disk_) { disk_.remove_stale_temporaries(); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    DataFolder& folder() { return guarded_; }

private:
    DiskDataFolder disk_;
    GuardedFolder guarded_;
};

// Read-only files below a root folder; absolute paths and ".." parts are refused.
class DiskResourcePack : public ResourcePack {
public:
    explicit DiskResourcePack(std::string root) : root_(std::move(root)) {}
    std::optional<std::string> read(const std::string& path) const override;
    bool exists(const std::string& path) const override;
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

// $SULVAN_DATEN, else $XDG_DATA_HOME/sulvan-city, else ~/.local/share/sulvan-city.
std::string default_data_dir();
// $SULVAN_ASSETS, else assets/ next to the program or one level up, else the source tree's pack.
std::string find_assets_dir();

bool safe_file_name(const std::string& name);
bool safe_relative_path(const std::string& path);
std::optional<std::string> read_whole_file(const std::string& path);

}  // namespace engine
