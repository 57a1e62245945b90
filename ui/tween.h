#pragma once
// Timed fades of a float: a sequence of steps (fade to a target over a time, wait, jump to a
// value, call back) run by update(dt). Time left over at the end of a step goes on to the next
// one, so the result does not depend on the frame rate. Callbacks run in order and may change
// the tween itself (cancel it, add steps).
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

enum class Ease { Linear, InOut };

// Eased share of the way (0..1) at the share of the time t (0..1).
float ease(Ease e, float t);

class Tween {
public:
    explicit Tween(float value = 0) : value_(value) {}

    float value() const { return value_; }
    // Jumps to v now; a fade under way goes on from there to its target in the time it has left.
    void set_value(float v);
    // Called with the value whenever it changes.
    std::function<void(float)> on_value;

    // Steps, appended to the sequence.
    Tween& fade(float target, double seconds, Ease how = Ease::Linear);
    Tween& wait(double seconds);
    Tween& set(float v);
    Tween& call(std::function<void()> f);
    // Called when the step added last ends.
    Tween& then(std::function<void()> f);

    bool running() const { return !steps_.empty(); }
    // Drops every step; the value stays where it is and no callback runs.
    void cancel();
    // The current fade (or, before it, the next fade) heads for another target in the time it has left.
    void retarget(float target);
    // The last fade of the sequence heads for another target (in its own time, or in the time it has left).
    void retarget_last(float target);
    // The target the sequence ends at (the value when nothing runs).
    float final_value() const;

    void update(double dt);

private:
    enum class Kind { Fade, Wait, Set, Call };
    struct Step {
        Kind kind;
        float target = 0;
        double seconds = 0;
        Ease how = Ease::Linear;
        std::function<void()> call;
        std::function<void()> done;
    };
    void _emit();
    void _restart_current();

    std::deque<Step> steps_;
    float value_;
    float from_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
};

// Owns tweens for a component: make() gives one that lives as long as the set; animate()
// fades a value once and forgets the tween when it ends.
class TweenSet {
public:
    Tween& make(float value = 0);
    Tween& animate(float from, std::function<void(float)> setter);
    void remove(Tween& t);
    void cancel_all();
    void update(double dt);
    size_t size() const;

private:
    struct Entry {
        std::unique_ptr<Tween> tween;
        bool once;
        bool dead;
    };
    std::vector<Entry> entries_;
};

}  // namespace ui
