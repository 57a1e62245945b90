/*
 * Tests the folder for saves, the read-only resource pack and the choice of their directories, on
 * the real file system. The fixture gives each test its own temporary root. The central promise is
 * that a save is replaced whole or not at all: writes are made to fail by permissions, by a file
 * size limit and by killing a writing process, and the old content must survive. The tests also
 * look for leftover temporary files. The directory tests change environment variables through a
 * guard that puts them back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/sdl/disk_files.h"

namespace fs = std::filesystem;

namespace {

class EngineDataFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sulvan-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
    }
    void TearDown() override { fs::remove_all(root_); }
    // Everything in the folder apart from the given names (left-over temporary files).
    int other_entries(const std::string& dir, std::initializer_list<std::string> known) {
        int n = 0;
        // The iterator also returns names that begin with a dot, so hidden temporary files are
        // counted.
        for (const auto& e : fs::directory_iterator(dir)) {
            bool k = false;
            for (const auto& name : known) k = k || e.path().filename() == name;
            n += !k;
        }
        return n;
    }
    std::string root_;
};

TEST_F(EngineDataFolder, WritesReadsAndRemovesWholeFiles) {
    engine::DiskDataFolder data(root_ + "/neu/tiefer");  // created on demand
    EXPECT_FALSE(data.exists("stadt.json"));
    EXPECT_EQ(data.read("stadt.json"), std::nullopt);
    EXPECT_FALSE(data.remove("stadt.json"));

    ASSERT_TRUE(data.write("stadt.json", "{\"muenzen\": 5}"));
    EXPECT_TRUE(data.exists("stadt.json"));
    EXPECT_EQ(data.read("stadt.json"), "{\"muenzen\": 5}");

    // The length is given explicitly, because the embedded zero byte would otherwise end the
    // string after the first letter.
    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(data.write("stadt.json", binary));  // replaces, also with bytes that are not text
    EXPECT_EQ(data.read("stadt.json"), binary);
    ASSERT_TRUE(data.write("leer.txt", ""));
    EXPECT_EQ(data.read("leer.txt"), "");
    EXPECT_EQ(other_entries(data.dir(), {"stadt.json", "leer.txt"}), 0);

    EXPECT_TRUE(data.remove("stadt.json"));
    EXPECT_FALSE(data.exists("stadt.json"));
}

TEST_F(EngineDataFolder, RefusesNamesThatLeaveTheFolder) {
    engine::DiskDataFolder data(root_ + "/daten");
    ASSERT_TRUE(data.write("ok.json", "1"));
    // The subfolder exists, so "sub/x.json" has to be refused for its name and not because a
    // folder is missing.
    fs::create_directories(root_ + "/daten/sub");
    for (const char* bad : {"../draussen.json", "sub/x.json", "/tmp/x.json", "..", ".", "", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(data.write(bad, "x"));
        EXPECT_EQ(data.read(bad), std::nullopt);
        EXPECT_FALSE(data.exists(bad));
        EXPECT_FALSE(data.remove(bad));
    }
    EXPECT_FALSE(fs::exists(root_ + "/draussen.json"));
}

TEST_F(EngineDataFolder, WriteOverAFolderFailsAndLeavesIt) {
    engine::DiskDataFolder data(root_);
    // The folder has content, so it cannot simply be replaced by a file. It also must not count as
    // an existing save.
    fs::create_directories(root_ + "/hafen.json/inhalt");
    EXPECT_FALSE(data.write("hafen.json", "{}"));
    EXPECT_TRUE(fs::is_directory(root_ + "/hafen.json/inhalt"));
    EXPECT_FALSE(data.exists("hafen.json"));
    EXPECT_EQ(data.read("hafen.json"), std::nullopt);
    EXPECT_EQ(other_entries(root_, {"hafen.json"}), 0);
}

TEST_F(EngineDataFolder, WriteWhereNothingCanBeWrittenFails) {
    // A folder below a plain file can never be created, whoever runs the test.
    ASSERT_TRUE(engine::DiskDataFolder(root_).write("datei", "x"));
    engine::DiskDataFolder below_file(root_ + "/datei/daten");
    EXPECT_FALSE(below_file.write("stadt.json", "{}"));
    // Even root cannot create folders in /proc, so this case holds for any user.
    engine::DiskDataFolder proc("/proc/sulvan-city-test");
    EXPECT_FALSE(proc.write("stadt.json", "{}"));
    if (geteuid() != 0) {  // permissions do not stop root
        engine::DiskDataFolder data(root_ + "/nur_lesen");
        ASSERT_TRUE(data.write("stadt.json", "alt"));
        // Without write permission on the folder no file can be created in it or renamed. The
        // permission is given back below so that TearDown can delete the tree.
        fs::permissions(data.dir(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(data.write("stadt.json", "neu"));
        EXPECT_EQ(data.read("stadt.json"), "alt");
        fs::permissions(data.dir(), fs::perms::owner_all);
    }
}

TEST_F(EngineDataFolder, FullDiskDuringAWriteKeepsTheOldFile) {
    engine::DiskDataFolder data(root_);
    ASSERT_TRUE(data.write("laternen.json", "alter Stand"));
    // Limit this process's file size: the write runs out of room halfway, as on a full disk.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which would end the test process. Ignored, it lets the
    // write call return an error instead.
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowers just the soft limit; the hard limit stays, so an unprivileged process can raise it
    // again afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = data.write("laternen.json", std::string(5000, 'x'));
    // Limit and signal handler go back before any check runs, because test output written to a
    // file would fall under the limit too.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(data.read("laternen.json"), "alter Stand");
    EXPECT_EQ(other_entries(root_, {"laternen.json"}), 0);             // no half-written temporary file left
    EXPECT_TRUE(data.write("laternen.json", std::string(5000, 'x')));  // next save goes through
}

TEST_F(EngineDataFolder, KilledWritesLeaveAWholeFileAndTheirLeftoversGoAtStart) {
    engine::DiskDataFolder data(root_);
    // Equal length but different bytes: a mixture or a shortened file matches neither of them.
    const std::string alt(300000, 'a'), neu(300000, 'b');
    ASSERT_TRUE(data.write("laternen.json", alt));
    for (int runde = 0; runde < 20; ++runde) {
        pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test
            // program. The kill from the parent is its only way out.
            for (;;) {
                data.write("laternen.json", neu);
                data.write("laternen.json", alt);
            }
        }
        // The wait grows from 2 ms to 15.3 ms over the 20 rounds, so the kills hit different
        // moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 700 * runde));
        kill(kind, SIGKILL);
        // Waits until the child is really gone; otherwise it could still be replacing the file
        // during the read below.
        waitpid(kind, nullptr, 0);
        auto inhalt = data.read("laternen.json");
        ASSERT_TRUE(inhalt == alt || inhalt == neu) << "round " << runde << ": the save is not whole";
    }
    // Kills between creating the temporary file and the rename leave it behind; the next
    // start clears them, and only them.
    ASSERT_TRUE(data.write("geraet.txt", "abc"));
    // These names each miss part of the temporary pattern: no marker at all, no leading dot, and a
    // suffix of three characters instead of six.
    std::ofstream(root_ + "/.versteckt") << "x";
    std::ofstream(root_ + "/ohne.json.tmp-abcdef") << "x";
    std::ofstream(root_ + "/.kurz.tmp-abc") << "x";
    // The count is ignored here, since how many kills left a file behind varies from run to run.
    data.remove_stale_temporaries();
    EXPECT_EQ(
        other_entries(root_, {"laternen.json", "geraet.txt", ".versteckt", "ohne.json.tmp-abcdef", ".kurz.tmp-abc"}),
        0);
    // A name with the full pattern, so that exactly one removal is certain.
    std::ofstream(root_ + "/.stadt.json.tmp-Q1w2E3") << "{\"halb";
    EXPECT_EQ(data.remove_stale_temporaries(), 1);
    EXPECT_EQ(data.read("laternen.json").value_or("").size(), alt.size());
}

TEST_F(EngineDataFolder, ResourcePackReadsInsideItsRootOnly) {
    fs::create_directories(root_ + "/pack/i18n");
    ASSERT_TRUE(engine::DiskDataFolder(root_ + "/pack/i18n").write("texte.csv", "KEY;de;en\n"));
    // A real file outside the pack, so the climbing paths below would find something if they were
    // followed.
    ASSERT_TRUE(engine::DiskDataFolder(root_).write("geheim.txt", "x"));
    engine::DiskResourcePack pack(root_ + "/pack");
    EXPECT_EQ(pack.read("i18n/texte.csv"), "KEY;de;en\n");
    EXPECT_TRUE(pack.exists("i18n/texte.csv"));
    EXPECT_FALSE(pack.exists("i18n"));  // folders are not files
    for (const char* bad :
         {"../geheim.txt", "i18n/../../geheim.txt", "/etc/passwd", "i18n//texte.csv", "", "fehlt.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(pack.read(bad), std::nullopt);
        EXPECT_FALSE(pack.exists(bad));
    }
}

// Sets environment variables for one test and restores them.
class ScopedEnv {
public:
    // Remembers the current value before changing it. A null value removes the variable, which is
    // different from setting it to an empty string.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Goes backwards so that a name set twice ends up with its oldest value.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(EngineDataDir, ChosenFromTheEnvironment) {
    struct Case {
        const char* daten;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/tmp/eigen", "/xdg", "/home/a", "/tmp/eigen"},
        {nullptr, "/xdg", "/home/a", "/xdg/sulvan-city"},
        {"", "/xdg", "/home/a", "/xdg/sulvan-city"},
        {nullptr, nullptr, "/home/a", "/home/a/.local/share/sulvan-city"},
        {nullptr, "relativ/xdg", "/home/a", "/home/a/.local/share/sulvan-city"},  // relative values are ignored
    };
    for (const auto& c : cases) {
        // Created inside the loop, so the environment is restored before the next case begins.
        ScopedEnv env;
        env.set("SULVAN_DATEN", c.daten);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(engine::default_data_dir(), c.expected);
    }
}

TEST(EngineDataDir, ResourcePackFoundForThisBuild) {
    {
        ScopedEnv env;
        env.set("SULVAN_ASSETS", "/anderswo/assets");
        // The given path is returned unchanged.
        EXPECT_EQ(engine::find_assets_dir(), "/anderswo/assets");
    }
    ScopedEnv env;
    // With the override removed, the search has to find the real assets by itself; a font file
    // known to be in the pack proves it.
    env.set("SULVAN_ASSETS", nullptr);
    engine::DiskResourcePack pack(engine::find_assets_dir());
    EXPECT_TRUE(pack.exists("fonts/text.ttf")) << pack.root();
}

}  // namespace
