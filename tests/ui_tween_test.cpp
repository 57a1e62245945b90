// Tween timelines sampled over time: sequences, callbacks, cancel and retarget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tween.h"

namespace {

TEST(UiTween, SequenceSampledOverTime) {
    // The music change: fade out, stop, start the new sound quietly, fade in.
    ui::Tween level(-8);
    std::vector<std::string> log;
    level.fade(-60, 0.6).then([&] { log.push_back("stop"); });
    level.call([&] { log.push_back("play"); }).set(-40).fade(-8, 1.2);

    struct Sample {
        double dt;
        float want;
        size_t events;
    };
    // The steps of no length after the fade-out run in the same update as its end.
    for (Sample s : {Sample{0.3, -34, 0}, Sample{0.2, -51.333333f, 0}, Sample{0.1, -40, 2}, Sample{0.6, -24, 2},
                     Sample{0.6, -8, 2}, Sample{1.0, -8, 2}}) {
        level.update(s.dt);
        EXPECT_FLOAT_EQ(level.value(), s.want);
        EXPECT_EQ(log.size(), s.events);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "play"}));
    EXPECT_FALSE(level.running());
}

TEST(UiTween, LeftOverTimeGoesToTheNextStep) {
    // One long frame runs the fade-out to its end and the fade-in by the rest.
    ui::Tween a(0), b(0);
    for (ui::Tween* t : {&a, &b}) t->fade(10, 1).wait(0.5).fade(20, 1);
    a.update(2.0);
    for (int i = 0; i < 20; ++i) b.update(0.1);
    EXPECT_FLOAT_EQ(a.value(), 15);
    EXPECT_NEAR(b.value(), 15, 1e-4);
}

TEST(UiTween, EaseInOutIsSlowAtBothEnds) {
    struct Case {
        float t, want;
    };
    for (Case c :
         {Case{0, 0}, Case{0.25f, 0.125f}, Case{0.5f, 0.5f}, Case{0.75f, 0.875f}, Case{1, 1}, Case{-1, 0}, Case{2, 1}})
        EXPECT_FLOAT_EQ(ui::ease(ui::Ease::InOut, c.t), c.want) << c.t;
    ui::Tween t(0);
    t.fade(100, 1, ui::Ease::InOut);
    t.update(0.25);
    EXPECT_FLOAT_EQ(t.value(), 12.5f);
}

TEST(UiTween, CancelLeavesTheValueAndRunsNoCallback) {
    ui::Tween t(-8);
    bool stopped = false;
    t.fade(-60, 0.6).then([&] { stopped = true; });
    t.update(0.3);
    t.cancel();
    t.update(1.0);
    EXPECT_FLOAT_EQ(t.value(), -34);
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(t.running());
}

TEST(UiTween, RetargetMidFadeGoesOnFromWhereItIs) {
    // Muting while a fade-in runs: the level jumps to silent and the fade heads there too.
    ui::Tween t(-40);
    std::vector<float> seen;
    t.on_value = [&](float v) { seen.push_back(v); };
    t.fade(-8, 1.2);
    t.update(0.6);
    EXPECT_FLOAT_EQ(t.value(), -24);
    t.set_value(-80);
    t.retarget(-80);
    t.update(0.3);
    EXPECT_FLOAT_EQ(t.value(), -80);
    t.update(0.3);
    EXPECT_FLOAT_EQ(t.value(), -80);
    EXPECT_FALSE(t.running());

    // Retargeting without a jump continues smoothly over the time left.
    ui::Tween u(0);
    u.fade(100, 1);
    u.update(0.5);
    u.retarget(0);
    u.update(0.25);
    EXPECT_FLOAT_EQ(u.value(), 25);
    u.update(0.25);
    EXPECT_FLOAT_EQ(u.value(), 0);
    EXPECT_FALSE(seen.empty());
}

TEST(UiTween, RetargetWhileWaitingMovesTheNextFade) {
    ui::Tween t(0);
    t.wait(1).fade(10, 1);
    t.update(0.5);
    t.retarget(20);
    EXPECT_FLOAT_EQ(t.value(), 0);
    EXPECT_FLOAT_EQ(t.final_value(), 20);
    t.update(1.0);
    EXPECT_FLOAT_EQ(t.value(), 10);
    t.update(0.5);
    EXPECT_FLOAT_EQ(t.value(), 20);
    // Nothing to retarget: nothing happens.
    t.retarget(99);
    t.retarget_last(99);
    t.update(1);
    EXPECT_FLOAT_EQ(t.value(), 20);
    EXPECT_FLOAT_EQ(t.final_value(), 20);
}

TEST(UiTween, StepsOfNoLengthAndBadTimesEndAtOnce) {
    ui::Tween t(5);
    int calls = 0;
    t.fade(1, 0).then([&] { ++calls; }).fade(2, -3).then([&] { ++calls; });
    t.update(-1);  // a negative frame time counts as none
    EXPECT_FLOAT_EQ(t.value(), 2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(t.running());
}

TEST(UiTween, RetargetLastChangesOnlyTheEndOfTheSequence) {
    // Muted during the fade-out: the fade-out keeps its end, the fade-in that follows does not.
    ui::Tween t(-8);
    t.fade(-60, 0.6).set(-40).fade(-8, 1.2);
    t.update(0.3);
    t.retarget_last(-80);
    EXPECT_FLOAT_EQ(t.final_value(), -80);
    t.update(0.3);
    EXPECT_FLOAT_EQ(t.value(), -40);
    t.update(0.6);
    EXPECT_FLOAT_EQ(t.value(), -60);
    t.update(0.6);
    EXPECT_FLOAT_EQ(t.value(), -80);
}

TEST(UiTween, CallbackMayStartANewSequence) {
    ui::Tween t(0);
    int rounds = 0;
    std::function<void()> again = [&] {
        if (++rounds < 3) t.fade(t.value() + 1, 1).then(again);
    };
    t.fade(1, 1).then(again);
    t.update(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_FLOAT_EQ(t.value(), 3);
}

TEST(UiTween, SetForgetsFinishedOneShotsAndKeepsMadeTweens) {
    ui::TweenSet set;
    float opacity = 1;
    set.animate(1, [&](float v) { opacity = v; }).fade(0, 0.5);
    ui::Tween& kept = set.make(5);
    kept.fade(6, 1);
    EXPECT_EQ(set.size(), 2u);
    set.update(0.25);
    EXPECT_FLOAT_EQ(opacity, 0.5f);
    set.update(1.0);
    EXPECT_FLOAT_EQ(opacity, 0);
    EXPECT_EQ(set.size(), 1u);
    EXPECT_FLOAT_EQ(kept.value(), 6);
    kept.fade(0, 1);
    set.remove(kept);
    set.update(1);
    EXPECT_EQ(set.size(), 0u);
}

}  // namespace
