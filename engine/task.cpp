#include "engine/task.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::instance() {
    static Scheduler s;
    return s;
}

void Scheduler::after(double seconds, coro_std::coroutine_handle<> h) {
    timers_.push_back({time_ + (seconds > 0 ? seconds : 0), order_++, h});
}

void Scheduler::run_frame(double dt_s) {
    if (dt_s > 0) time_ += dt_s;
    // Waiters added while resuming belong to the next frame.
    std::vector<coro_std::coroutine_handle<>> now;
    now.swap(next_);
    std::vector<Timer> due;
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > time_; });
    due.assign(split, timers_.end());
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto h : now) h.resume();
    for (auto& t : due) t.h.resume();
}

void Scheduler::reset() {
    next_.clear();
    timers_.clear();
    auto roots = std::move(roots_);
    roots_.clear();
    for (void* r : roots) coro_std::coroutine_handle<>::from_address(r).destroy();
    time_ = 0;
}

namespace {

// The owner of a spawned coroutine: starts at once and frees itself at the end.
struct Detached {
    struct promise_type {
        Detached get_return_object() noexcept { return {}; }
        coro_std::suspend_never initial_suspend() noexcept {
            Scheduler::instance()._adopt(coro_std::coroutine_handle<promise_type>::from_promise(*this));
            return {};
        }
        coro_std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        ~promise_type() { Scheduler::instance()._forget(coro_std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
};

Detached run_detached(Async<void> task) { co_await std::move(task); }

}  // namespace

void spawn(Async<void> task) { run_detached(std::move(task)); }

void HttpAwait::await_suspend(coro_std::coroutine_handle<> h) {
    state_ = std::make_shared<State>();
    std::weak_ptr<State> weak = state_;
    http_.send(std::move(request_), [weak, h](HttpResponse r) {
        auto s = weak.lock();
        if (!s || !s->alive) return;  // the waiting coroutine was destroyed meanwhile
        s->response = std::move(r);
        // Resume from the scheduler, not from inside the HTTP poll.
        Scheduler::instance().at_next_frame(h);
    });
}

}  // namespace engine
