/*
 * Checks the order of work inside a frame and how the whole loop starts, stops and reports its
 * exit code. A recording screen appends a line to a shared log for each event, update and draw,
 * and the tests compare that log with the expected sequence. One test calls the frame function
 * directly; the fixture's run helper goes through the command line instead, with a scratch folder
 * for saves. The last test starts the real game binary as a child process. Quit requests and the
 * coroutine scheduler outlive a test, so they are cleared afterwards.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"

namespace fs = std::filesystem;

namespace {

// Records what the loop did to it, in order.
class Recorder : public engine::Screen {
public:
    // The default of -1 means never quit, because the update counter starts at zero and only
    // climbs.
    explicit Recorder(std::vector<std::string>& log, int quit_after = -1) : log_(log), quit_after_(quit_after) {}
    void update(double dt) override {
        // Logs the step in units of 1/6000 s, rounded, so that text can be compared exactly: 1/60
        // s gives 100 and 0.25 s would give 1500.
        log_.push_back("update " + std::to_string(static_cast<int>(dt * 6000 + 0.5)));
        if (++updates_ == quit_after_) engine::request_quit(7);
    }
    void draw(engine::Canvas& c) const override {
        log_.push_back("draw");
        c.fill_rect({0, 0, 10, 10}, {255, 214, 107, 255});
    }
    bool on_event(const engine::Event& e) override {
        log_.push_back("event " + std::to_string(static_cast<int>(e.type)));
        return true;
    }

private:
    std::vector<std::string>& log_;
    int quit_after_;
    int updates_ = 0;
};

// Holds the log by reference across the suspension, so the log must outlive the coroutine.
engine::Async<void> note_next_frame(std::vector<std::string>& log) {
    co_await engine::next_frame();
    log.push_back("coroutine");
}

TEST(EngineFrame, OneFrameInOrderWithTheStepClamped) {
    engine::HeadlessPlatform hp;
    std::vector<std::string> log;
    Recorder root(log);
    engine::spawn(note_next_frame(log));
    engine::Event events[2];
    events[0].type = engine::EventType::KeyDown;
    events[1].type = engine::EventType::MouseDown;
    engine::run_frame(hp.platform(), root, events, 1.0 / 60);
    // Events come in the order given, before the waiting coroutine resumes; update and draw
    // follow. The numbers are the enum values of KeyDown (4) and MouseDown (0), so reordering that
    // enum breaks this line.
    EXPECT_EQ(log, (std::vector<std::string>{"event 4", "event 0", "coroutine", "update 100", "draw"}));

    struct Case {
        double dt, used;
    } cases[] = {{0.01, 0.01}, {0.25, 0.25}, {3.0, 0.25}, {-1.0, 0.0}, {0.0, 0.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(engine::clamp_frame_time(c.dt), c.used);
    // The scheduler is a singleton, so a leftover coroutine would run in a later test.
    engine::Scheduler::instance().reset();
}

class EngineApp : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sulvan-app-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why it gets the string's own
        // buffer.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        setenv("SULVAN_DATEN", (dir_ + "/daten").c_str(), 1);  // never the user's own saves
    }
    void TearDown() override {
        unsetenv("SULVAN_DATEN");
        fs::remove_all(dir_);
        engine::clear_quit_request();
    }
    // Builds a C-style argv. The program name goes in before any pointer is taken, since inserting
    // moves the strings; the closing null is not counted in argc.
    int run(std::vector<std::string> args, int quit_after = -1) {
        std::vector<char*> argv;
        args.insert(args.begin(), "sulvan-city");
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return engine::run(static_cast<int>(args.size()), argv.data(), [&](engine::Platform& p) {
            args_seen_ = p.args.list;
            return std::make_unique<Recorder>(log_, quit_after);
        });
    }
    std::string dir_;
    std::vector<std::string> log_;
    std::vector<std::string> args_seen_;
};

TEST_F(EngineApp, FixedFramesWithoutWaitingThenAPicture) {
    std::string foto = dir_ + "/bild.png";
    EXPECT_EQ(run({"--neu", "--foto", foto, "--frames", "3"}), 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"update 100", "draw", "update 100", "draw", "update 100", "draw"}));
    EXPECT_EQ(args_seen_, std::vector<std::string>{"--neu"});  // the loop's own switches are not the game's
    ASSERT_TRUE(fs::exists(foto));
    engine::HeadlessOptions o;
    o.resources_dir = dir_;
    engine::HeadlessPlatform reader(o);
    reader.canvas().image("bild.png", {});
    EXPECT_EQ(reader.canvas().pixel(5, 5), engine::Color::hex("#ffd66b"));
    EXPECT_EQ(reader.canvas().pixel(50, 50), (engine::Color{0, 0, 0, 255}));
}

TEST_F(EngineApp, UnusableSwitchesEndAtOnceWithAnError) {
    for (auto args : {std::vector<std::string>{"--frames", "abc"},
                      {"--frames", "-3"},
                      {"--frames", ""},
                      {"--frames"},
                      {"--foto"},
                      {"--foto", "x.png", "--frames", "2x"}}) {
        EXPECT_EQ(run(args), 2);  // instead of running forever
    }
    EXPECT_TRUE(log_.empty());  // the game never started
}

TEST_F(EngineApp, TheGameEndsTheLoopWithItsExitCode) {
    EXPECT_EQ(run({"--frames", "100"}, 2), 7);
    // Two updates and two draws make four entries, far below the limit of 100 frames.
    EXPECT_EQ(log_.size(), 4u);  // the frame that asked still draws, then the loop ends
}

TEST_F(EngineApp, GameBinaryWritesAPhotoHeadless) {
    std::string foto = dir_ + "/demo.png";
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SULVAN_DATEN='" + dir_ +
                      "/daten' '" SULVAN_GAME_BIN "' --foto '" + foto + "' --frames 2 2>/dev/null";
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, so the exit code is meaningful only after a normal exit
    // has been confirmed.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GT(fs::file_size(foto), 1000u);
    // A photo that cannot be written is an error, not a silent success.
    std::string bad = "env -u DISPLAY SULVAN_DATEN='" + dir_ +
                      "/daten' '" SULVAN_GAME_BIN "' --foto /proc/kein/bild.png --frames 1 2>/dev/null";
    status = std::system(bad.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
}

}  // namespace
