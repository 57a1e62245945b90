#include "engine/task.h"

#include <algorithm>

namespace engine {

void detail::fortsetzen(coro_std::coroutine_handle<> h) {
    h.resume();
}

Scheduler& Scheduler::instance() {
    static Scheduler s;
    return s;
}

void Scheduler::after(double seconds, coro_std::coroutine_handle<> h) {
    timers_.push_back({time_ + (seconds > 0 ? seconds : 0), order_++, h, current_task()});
}

bool Scheduler::executing(TaskId id) const {
    return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}

void Scheduler::resume(const Waiter& w) {
    // Cancelled since it was queued (perhaps by a coroutine resumed just before it).
    if (w.task != 0 && !running(w.task)) return;
    executing_.push_back(w.task);
    coro_std::coroutine_handle<> h = w.h;  // libc++'s experimental handle resumes only when not const
    h.resume();
    executing_.pop_back();
    destroy_doomed();
}

void Scheduler::run_frame(double dt_s) {
    if (dt_s > 0) time_ += dt_s;
    // Waiters added while resuming belong to the next frame.
    std::vector<Waiter> now;
    now.swap(next_);
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > time_; });
    std::vector<Timer> due(split, timers_.end());
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const auto& w : now) resume(w);
    for (const auto& t : due) resume({t.h, t.task});
}

void Scheduler::drop_waiters(TaskId id) {
    std::erase_if(next_, [id](const Waiter& w) { return w.task == id; });
    std::erase_if(timers_, [id](const Timer& t) { return t.task == id; });
}

void Scheduler::cancel(TaskId id) {
    auto it = roots_.find(id);
    if (it == roots_.end()) return;
    drop_waiters(id);
    if (executing(id)) {
        // Its frame is on the stack right now; destroying it here would pull the floor away.
        doomed_.push_back(id);
        return;
    }
    void* frame = it->second;
    roots_.erase(it);
    coro_std::coroutine_handle<>::from_address(frame).destroy();
}

void Scheduler::destroy_doomed() {
    for (size_t i = 0; i < doomed_.size();) {
        TaskId id = doomed_[i];
        if (executing(id)) {
            ++i;
            continue;
        }
        doomed_.erase(doomed_.begin() + static_cast<long>(i));
        cancel(id);  // it may have queued a new wait meanwhile; that goes too
    }
}

void Scheduler::reset() {
    next_.clear();
    timers_.clear();
    doomed_.clear();
    auto roots = std::move(roots_);
    roots_.clear();
    for (auto& [id, frame] : roots) coro_std::coroutine_handle<>::from_address(frame).destroy();
    time_ = 0;
}

TaskId Scheduler::_start(coro_std::coroutine_handle<> root) {
    TaskId id = ++last_id_;
    roots_[id] = root.address();
    executing_.push_back(id);
    return id;
}

TaskId Scheduler::_started() {
    TaskId id = executing_.back();
    executing_.pop_back();
    destroy_doomed();
    return id;
}

namespace {

// The owner of a spawned coroutine: starts at once and frees itself at the end.
struct Detached {
    struct promise_type {
        TaskId id = 0;
        Detached get_return_object() noexcept { return {}; }
        coro_std::suspend_never initial_suspend() noexcept {
            id = Scheduler::instance()._start(coro_std::coroutine_handle<promise_type>::from_promise(*this));
            return {};
        }
        coro_std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        ~promise_type() { Scheduler::instance()._forget(id); }
    };
};

Detached run_detached(Async<void> task) {
    co_await std::move(task);
}

}  // namespace

TaskId spawn(Async<void> task) {
    run_detached(std::move(task));
    // It has run up to its first wait (or to its end).
    return Scheduler::instance()._started();
}

void TaskGroup::forget_finished() {
    std::erase_if(members_->ids, [](TaskId id) { return !Scheduler::instance().running(id); });
}

TaskId TaskGroup::spawn(Async<void> task) {
    forget_finished();
    TaskId id = engine::spawn(std::move(task));
    if (Scheduler::instance().running(id)) members_->ids.push_back(id);
    return id;
}

TaskGroup::Guard TaskGroup::guard(std::function<void()> cleanup) {
    forget_finished();
    const TaskId task = Scheduler::instance().current_task();
    if (task != 0) members_->ids.push_back(task);
    return Guard(members_, task, std::move(cleanup));
}

TaskGroup::Guard::~Guard() {
    auto m = members_.lock();
    if (!m || !m->open) return;
    auto it = std::find(m->ids.begin(), m->ids.end(), task_);
    if (it != m->ids.end()) m->ids.erase(it);
    if (cleanup_) cleanup_();
}

void TaskGroup::cancel_all() {
    // Cancelling destroys frames whose guards leave the list meanwhile: work on a copy.
    std::vector<TaskId> ids = std::move(members_->ids);
    members_->ids.clear();
    for (TaskId id : ids) Scheduler::instance().cancel(id);
}

TaskGroup::~TaskGroup() {
    members_->open = false;
    cancel_all();
}

size_t TaskGroup::running() const {
    std::vector<TaskId> ids = members_->ids;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return static_cast<size_t>(
        std::count_if(ids.begin(), ids.end(), [](TaskId id) { return Scheduler::instance().running(id); }));
}

void HttpAwait::await_suspend(coro_std::coroutine_handle<> h) {
    state_ = std::make_shared<State>();
    state_->task = Scheduler::instance().current_task();
    std::weak_ptr<State> weak = state_;
    http_.send(std::move(request_), [weak, h](HttpResponse r) {
        auto s = weak.lock();
        if (!s || !s->alive) return;  // the waiting coroutine was destroyed meanwhile
        s->response = std::move(r);
        // Resume from the scheduler, not from inside the HTTP poll.
        Scheduler::instance().at_next_frame(h, s->task);
    });
}

}  // namespace engine
