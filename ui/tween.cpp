/*
 * Works a queue of timed steps from the front: the builder calls append to steps_, and update()
 * spends its time on the front step until the time or the queue runs out. started_, elapsed_ and
 * from_ describe the front step alone, so started_ is reset whenever that step is taken off or the
 * queue is cleared. TweenSet holds tweens by pointer, which keeps the references it hands out
 * valid while its vector grows, and it destroys entries at the end of its own update().
 */
#include "ui/tween.h"

#include <algorithm>

namespace ui {

// InOut joins two parabolas at t = 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
float ease(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (e == Ease::InOut) return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return t;
}

void Tween::_emit() {
    if (on_value) on_value(value_);
}

void Tween::_restart_current() {
    // The running fade starts again from the present value over the time it has left.
    if (steps_.empty() || !started_ || steps_.front().kind != Kind::Fade) return;
    Step& s = steps_.front();
    // Half a second into a 2 s fade, the step becomes a fresh one of 1.5 s, so the end time does
    // not move however often this runs.
    s.seconds = std::max(0.0, s.seconds - elapsed_);
    elapsed_ = 0;
    from_ = value_;
}

void Tween::set_value(float v) {
    value_ = v;
    _restart_current();
    _emit();
}

Tween& Tween::fade(float target, double seconds, Ease how) {
    steps_.push_back({Kind::Fade, target, std::max(0.0, seconds), how, {}, {}});
    return *this;
}

Tween& Tween::wait(double seconds) {
    steps_.push_back({Kind::Wait, 0, std::max(0.0, seconds), Ease::Linear, {}, {}});
    return *this;
}

Tween& Tween::set(float v) {
    steps_.push_back({Kind::Set, v, 0, Ease::Linear, {}, {}});
    return *this;
}

Tween& Tween::call(std::function<void()> f) {
    steps_.push_back({Kind::Call, 0, 0, Ease::Linear, std::move(f), {}});
    return *this;
}

// On an empty queue the callback becomes a step of its own and runs at the next update(), not
// here. A second then() after the same step replaces the first callback.
Tween& Tween::then(std::function<void()> f) {
    if (steps_.empty())
        call(std::move(f));
    else
        steps_.back().done = std::move(f);
    return *this;
}

void Tween::cancel() {
    steps_.clear();
    started_ = false;
    elapsed_ = 0;
}

void Tween::retarget(float target) {
    for (auto& s : steps_) {
        if (s.kind != Kind::Fade) continue;
        if (&s == &steps_.front()) _restart_current();
        s.target = target;
        return;
    }
}

void Tween::retarget_last(float target) {
    for (size_t i = steps_.size(); i-- > 0;) {
        if (steps_[i].kind != Kind::Fade) continue;
        if (i == 0) _restart_current();
        steps_[i].target = target;
        return;
    }
}

// Waits and calls leave the value alone, so the search from the back passes over them.
float Tween::final_value() const {
    for (size_t i = steps_.size(); i-- > 0;)
        if (steps_[i].kind == Kind::Fade || steps_[i].kind == Kind::Set) return steps_[i].target;
    return value_;
}

void Tween::update(double dt) {
    double left = std::max(0.0, dt);
    while (!steps_.empty()) {
        Step& s = steps_.front();
        if (!started_) {
            started_ = true;
            elapsed_ = 0;
            from_ = value_;
        }
        // A step without length needs 0, so it ends even at dt = 0. A 1 s fade given 1.5 s ends
        // and passes 0.5 s on.
        double need = s.seconds - elapsed_;
        if (left < need) {
            elapsed_ += left;
            if (s.kind == Kind::Fade) {
                // Here left < need, so s.seconds is above zero and the division is defined.
                value_ = from_ + (s.target - from_) * ease(s.how, static_cast<float>(elapsed_ / s.seconds));
                _emit();
            }
            return;
        }
        left -= need;
        if (s.kind == Kind::Fade || s.kind == Kind::Set) {
            value_ = s.target;
            _emit();
        }
        // Taken off before the callbacks run, so that they may cancel or extend the sequence.
        Step done = std::move(s);
        steps_.pop_front();
        started_ = false;
        if (done.call) done.call();
        if (done.done) done.done();
    }
}

Tween& TweenSet::make(float value) {
    entries_.push_back({std::make_unique<Tween>(value), false, false});
    return *entries_.back().tween;
}

Tween& TweenSet::animate(float from, std::function<void(float)> setter) {
    auto t = std::make_unique<Tween>(from);
    t->on_value = std::move(setter);
    entries_.push_back({std::move(t), true, false});
    return *entries_.back().tween;
}

void TweenSet::remove(Tween& t) {
    for (auto& e : entries_)
        if (e.tween.get() == &t) {
            // Only marked here, because a callback may call this while update() is walking
            // entries_; the sweep there erases it.
            e.dead = true;
            e.tween->cancel();
        }
}

void TweenSet::cancel_all() {
    for (auto& e : entries_) e.tween->cancel();
}

void TweenSet::update(double dt) {
    // By index: a callback may add tweens. Removed ones are swept afterwards.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        // The vector may reallocate when a callback adds a tween, but the Tween itself stays where
        // it is.
        Tween* t = entries_[i].tween.get();
        t->update(dt);
    }
    // An animate() tween that was given no steps, or was cancelled, is not running and goes here
    // too; one from make() stays.
    std::erase_if(entries_, [](const Entry& e) { return e.dead || (e.once && !e.tween->running()); });
}

size_t TweenSet::size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace ui
