// The guarded data folder: every save keeps its previous whole content as a backup, a damaged
// save is set aside and replaced by its backup, and the game learns what was mended.
#include "engine/guarded_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/disk_files.h"

namespace fs = std::filesystem;

namespace {

// ALT and NEU are both whole saves and differ only in one number, 300 against 420, so comparing
// the text tells which of the two was loaded.
const std::string ALT = R"({"muenzen": 300, "name": "Möwe"})";
const std::string NEU = R"({"muenzen": 420, "name": "Möwe"})";

// The tests save and load through guard_, and look at or damage the same files through disk_, past
// the guard. Each test has a fresh temporary directory, so no backup or damaged copy carries over
// from another test.
class EngineGuardedFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sulvan-guard-XXXXXX").string();
        // mkdtemp overwrites the six X in place with a unique ending and creates the directory, so
        // it needs a writable string, and tmpl holds the real path only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        disk_ = std::make_unique<engine::DiskDataFolder>(root_);
        guard_ = std::make_unique<engine::GuardedFolder>(*disk_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string root_;
    std::unique_ptr<engine::DiskDataFolder> disk_;
    // Declared after disk_ and so destroyed before it: the folder this guard was built on outlives
    // it.
    std::unique_ptr<engine::GuardedFolder> guard_;
};

TEST_F(EngineGuardedFolder, EverySaveKeepsItsPreviousWholeContent) {
    ASSERT_TRUE(guard_->write("stadt.json", ALT));
    EXPECT_FALSE(disk_->exists("stadt.json.backup")) << "nothing to keep before the first save";
    ASSERT_TRUE(guard_->write("stadt.json", NEU));
    EXPECT_EQ(disk_->read("stadt.json.backup"), ALT);
    EXPECT_EQ(guard_->read("stadt.json"), NEU);
    // Were the present content copied on this save too, NEU would overwrite ALT in the backup and
    // the last differing state would be lost.
    ASSERT_TRUE(guard_->write("stadt.json", NEU));
    EXPECT_EQ(disk_->read("stadt.json.backup"), ALT) << "an unchanged save keeps the older backup";
    EXPECT_TRUE(guard_->take_repairs().empty());

    // Files that are not saves are written as they are.
    ASSERT_TRUE(guard_->write("geraet.txt", "abc"));
    // The content differs from the first write, so a backup would be due here if this name counted
    // as a save.
    ASSERT_TRUE(guard_->write("geraet.txt", "def"));
    EXPECT_FALSE(disk_->exists("geraet.txt.backup"));
    EXPECT_EQ(guard_->read("geraet.txt"), "def");
}

TEST_F(EngineGuardedFolder, ADamagedSaveIsSetAsideAndItsBackupTakesItsPlace) {
    struct Fall {
        std::string was, kaputt;
    };
    // The deep nesting is balanced and closed, so only its depth can make it fail, and the list is
    // valid JSON that is merely no object. The other cases cannot be parsed at all.
    const std::vector<Fall> faelle = {
        {"one byte cut", NEU.substr(0, NEU.size() - 1)},
        {"emptied", ""},
        {"bytes flipped", "{\"muenzen\": 4\xff\xfe"},
        {"nested too deep", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"not an object", "[1, 2, 3]"},
    };
    // All cases share one file name. Each round ends with ALT in place, so the next round's first
    // write changes nothing and its second moves ALT into the backup again.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(guard_->write("strand.json", ALT));
        ASSERT_TRUE(guard_->write("strand.json", NEU));
        ASSERT_TRUE(disk_->write("strand.json", f.kaputt));  // as a crash or a bad disk would leave it

        EXPECT_EQ(guard_->read("strand.json"), ALT) << "the backup is loaded";
        EXPECT_EQ(disk_->read("strand.json.damaged"), f.kaputt) << "the damaged file is kept";
        EXPECT_EQ(disk_->read("strand.json"), ALT) << "and the backup put in its place";
        // Taking the repairs also empties the list, which is why the later call must find nothing
        // although the file was read once more.
        auto r = guard_->take_repairs();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].name, "strand.json");
        EXPECT_TRUE(r[0].from_backup);
        EXPECT_EQ(guard_->read("strand.json"), ALT);
        EXPECT_TRUE(guard_->take_repairs().empty()) << "reported once";
    }
}

TEST_F(EngineGuardedFolder, WithoutABackupTheDamagedSaveIsKeptAndReported) {
    // The first ten characters are {"muenzen", an object that is opened but never closed.
    const std::string kaputt = NEU.substr(0, 10);
    // Only one write, so there is no backup to fall back on when the file is damaged.
    ASSERT_TRUE(guard_->write("park.json", NEU));
    ASSERT_TRUE(disk_->write("park.json", kaputt));
    EXPECT_EQ(guard_->read("park.json"), kaputt) << "the reader sees the damage and starts anew";
    EXPECT_EQ(disk_->read("park.json.damaged"), kaputt);
    auto r = guard_->take_repairs();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].from_backup);
    // The damaged text is still in place, so this read meets it again; it must not be reported a
    // second time.
    guard_->read("park.json");
    EXPECT_TRUE(guard_->take_repairs().empty());

    // The fresh start's save does not take the damaged text for a backup.
    ASSERT_TRUE(guard_->write("park.json", ALT));
    EXPECT_FALSE(disk_->exists("park.json.backup"));
    ASSERT_TRUE(guard_->write("park.json", NEU));
    EXPECT_EQ(disk_->read("park.json.backup"), ALT);
}

TEST_F(EngineGuardedFolder, ADamagedBackupIsNotLoaded) {
    ASSERT_TRUE(guard_->write("hain.json", ALT));
    ASSERT_TRUE(guard_->write("hain.json", NEU));
    ASSERT_TRUE(disk_->write("hain.json.backup", "{\"halb"));
    ASSERT_TRUE(disk_->write("hain.json", "{"));
    // Both files are cut short, but differently, so the result shows that the save's own text
    // comes back and not the backup's.
    EXPECT_EQ(guard_->read("hain.json"), "{");
    auto r = guard_->take_repairs();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].from_backup);
}

TEST_F(EngineGuardedFolder, RemovingASaveRemovesItsBackup) {
    ASSERT_TRUE(guard_->write("farm.json", ALT));
    // The second write creates the backup. If remove left it behind, a later read could bring the
    // save back from it.
    ASSERT_TRUE(guard_->write("farm.json", NEU));
    EXPECT_TRUE(guard_->remove("farm.json"));
    EXPECT_FALSE(disk_->exists("farm.json"));
    EXPECT_FALSE(disk_->exists("farm.json.backup"));
    EXPECT_EQ(guard_->read("farm.json"), std::nullopt) << "a removed save stays removed";
}

TEST(EngineWholeSave, OnlyAJsonObjectWithinTheDepthIsWhole) {
    EXPECT_TRUE(engine::is_whole_save(" {\"a\": [1, {\"b\": null}]}\n"));
    // Blank or cut text, JSON values that are no object, and whole objects with something after
    // them.
    for (const std::string kaputt : {"", "   ", "{", "{\"a\": 1", "[]", "42", "{} {}", "{\"a\": 1}x"})
        EXPECT_FALSE(engine::is_whole_save(kaputt)) << kaputt;
}

}  // namespace
