/*
 * Tests the volume conversion, the silent audio backend and the real mixer. The silent backend
 * keeps voice state without making sound, so it is checked directly. The mixer tests run against
 * SDL's dummy driver, chosen through an environment variable that must be set before the audio
 * object is made, and they poll because playback ends in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio.h"
#include "engine/sdl/disk_files.h"
#include "engine/sdl/sdl_audio.h"

namespace {

TEST(EngineAudio, DecibelsToGain) {
    struct Case {
        // Gain is 10^(db/20), so -20 dB gives 0.1. At -80 dB and below it is exactly 0, above 0 dB
        // it is capped at 1, and NaN counts as silence.
        float db, gain;
    } cases[] = {{0, 1},
                 {-6.0206f, 0.5f},
                 {-20, 0.1f},
                 {-40, 0.01f},
                 {-79.9f, 0.000101f},
                 {-80, 0},
                 {-200, 0},
                 {6, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_NEAR(engine::db_to_gain(c.db), c.gain, 1e-5) << c.db;
}

TEST(EngineAudio, SilentVoicesKeepTheirState) {
    engine::SilentAudio audio;
    auto a = audio.new_voice();
    auto b = audio.new_voice();
    EXPECT_FALSE(a->playing());
    a->set_volume_db(-6);
    a->play("klang/laternen.ogg", true);
    EXPECT_TRUE(a->playing());
    EXPECT_FALSE(b->playing());
    EXPECT_FLOAT_EQ(a->volume_db(), -6);
    auto& silent = static_cast<engine::SilentVoice&>(*a);
    EXPECT_EQ(silent.path(), "klang/laternen.ogg");
    EXPECT_TRUE(silent.looping());
    a->stop();
    EXPECT_FALSE(a->playing());
}

// SDL's dummy sound driver mixes in real time without a device, so the real mixer path runs.
class EngineMixer : public testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string, because the setenv that follows may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // Polls up to 200 times, 10 ms apart, and asks once more at the end so that a change during
    // the last sleep still counts.
    template <class F>
    bool within_2s(F cond) {
        for (int i = 0; i < 200 && !cond(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return cond();
    }
    std::optional<std::string> old_;
};

TEST_F(EngineMixer, VoicesPlayLoopStopAndEndOnTheirOwn) {
    engine::DiskResourcePack pack(SULVAN_FIXTURES_DIR);
    auto audio = engine::make_desktop_audio(pack);
    // A silent backend would make the checks below meaningless, so the test stops here if it got
    // one.
    ASSERT_EQ(dynamic_cast<engine::SilentAudio*>(audio.get()), nullptr) << "the dummy driver should open";
    auto loop = audio->new_voice();
    auto once = audio->new_voice();
    loop->set_volume_db(-12);
    loop->play("piep.wav", true);
    once->play("piep.wav", false);
    EXPECT_TRUE(loop->playing());
    EXPECT_TRUE(once->playing());
    EXPECT_FLOAT_EQ(loop->volume_db(), -12);
    EXPECT_TRUE(within_2s([&] { return !once->playing(); }));  // a 0.1 s sound ends by itself
    EXPECT_TRUE(loop->playing());                              // the looped one goes on
    loop->stop();
    EXPECT_FALSE(loop->playing());

    auto missing = audio->new_voice();
    missing->play("gibt_es_nicht.ogg", true);
    EXPECT_FALSE(missing->playing());
    // The voice is destroyed while its loop is still sounding; a new voice must not inherit that
    // playback.
    loop->play("piep.wav", true);
    loop.reset();  // a voice that goes away takes its sound with it
    auto next = audio->new_voice();
    EXPECT_FALSE(next->playing());
}

}  // namespace
