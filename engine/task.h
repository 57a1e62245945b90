#pragma once
// Coroutines that wait across frames: `co_await next_frame()`, `co_await wait_s(2)`,
// `HttpResponse r = co_await http(platform.http, request)`. A single-thread scheduler, resumed
// once per frame by the loop, wakes them. Everything runs on the frame thread.
//
// An Async<T> starts only when awaited (or spawned). Pass what a coroutine needs by value:
// a coroutine outlives the call that made it, so references to locals would dangle.
// A coroutine that uses an object belongs to that object's TaskGroup (the rule is written out
// at TaskGroup below), so it never outlives the object either.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/coro.h"
#include "engine/http.h"

namespace engine {

template <class T>
class Async;

// Identifies one spawned coroutine; ids are never reused, 0 is none.
using TaskId = uint64_t;

class Scheduler {
public:
    static Scheduler& instance();

    // Resumes what waits for this frame, then timers whose time has come (after adding dt).
    void run_frame(double dt_s);
    // Waiters belong to the spawned coroutine running now (or to `task` when given), so that
    // cancelling it forgets them too.
    void at_next_frame(coro_std::coroutine_handle<> h) { at_next_frame(h, current_task()); }
    void at_next_frame(coro_std::coroutine_handle<> h, TaskId task) { next_.push_back({h, task}); }
    void after(double seconds, coro_std::coroutine_handle<> h);
    double time() const { return time_; }
    size_t waiting() const { return next_.size() + timers_.size(); }
    size_t spawned() const { return roots_.size(); }
    bool running(TaskId id) const { return roots_.count(id) > 0; }
    TaskId current_task() const { return executing_.empty() ? 0 : executing_.back(); }

    // Destroys a spawned coroutine (with every frame it awaits) and forgets its waiters. A
    // coroutine that cancels itself, or one that is in the middle of running, goes at its
    // next wait instead.
    void cancel(TaskId id);
    // Destroys every spawned coroutine that has not finished and forgets all waiters.
    void reset();

    // Used by spawn(): a new coroutine's frame is registered as it starts, and its id handed
    // back once it first waits.
    TaskId _start(coro_std::coroutine_handle<> root);
    TaskId _started();
    void _forget(TaskId id) { roots_.erase(id); }

private:
    struct Waiter {
        coro_std::coroutine_handle<> h;
        TaskId task;
    };
    struct Timer {
        double due;
        uint64_t order;
        coro_std::coroutine_handle<> h;
        TaskId task;
    };
    void resume(const Waiter& w);
    void drop_waiters(TaskId id);
    void destroy_doomed();
    bool executing(TaskId id) const;

    std::vector<Waiter> next_;
    std::vector<Timer> timers_;
    std::map<TaskId, void*> roots_;  // the owning frame of each spawned coroutine
    std::vector<TaskId> executing_;  // spawned coroutines running now, innermost last
    std::vector<TaskId> doomed_;     // cancelled while running
    double time_ = 0;
    uint64_t order_ = 0;
    TaskId last_id_ = 0;
};

namespace detail {

// Hand-over without symmetric transfer (await_suspend returning a handle would need WebAssembly
// tail calls, which older browsers lack): the awaiter runs the child at once; a child that ends
// before its awaiter has suspended just marks itself done and the awaiter goes straight on, a
// child that ends later resumes its awaiter. Nesting is then only as deep as the chain of
// awaits, never as long as a loop of awaits.
// Resumes h; out of line on purpose: a resume the compiler sees right before a suspension it
// turns into a tail call, which is what the hand-over avoids.
void fortsetzen(coro_std::coroutine_handle<> h);

struct PromiseBase {
    coro_std::coroutine_handle<> continuation;
    bool fertig = false;                  // ran to its end
    bool wartender_hat_pausiert = false;  // the awaiter suspended and waits to be resumed
    coro_std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(coro_std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            p.fertig = true;
            // The awaiter may free this frame as it goes on; nothing here touches it after.
            if (p.wartender_hat_pausiert && p.continuation) fortsetzen(p.continuation);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Async<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    Async<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Async {
public:
    using promise_type = detail::Promise<T>;
    using Handle = coro_std::coroutine_handle<promise_type>;

    explicit Async(Handle h) : h_(h) {}
    Async(Async&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Async& operator=(Async&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Async(const Async&) = delete;
    Async& operator=(const Async&) = delete;
    ~Async() {
        if (h_) h_.destroy();
    }

    bool done() const { return !h_ || h_.done(); }

    bool await_ready() const noexcept { return !h_ || h_.done(); }
    bool await_suspend(coro_std::coroutine_handle<> awaiting) noexcept {
        auto& p = h_.promise();
        p.continuation = awaiting;
        detail::fortsetzen(h_);
        if (p.fertig) return false;  // done already: the awaiter goes straight on
        p.wartender_hat_pausiert = true;
        return true;
    }
    T await_resume() { return h_.promise().take(); }

private:
    Handle h_;
};

namespace detail {
template <class T>
Async<T> Promise<T>::get_return_object() noexcept {
    return Async<T>(coro_std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Async<void> Promise<void>::get_return_object() noexcept {
    return Async<void>(coro_std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// Runs a coroutine on its own: it starts at once, runs until its first wait, and is then
// woken by the frame loop. Its frame is freed when it finishes, is cancelled or the scheduler
// is reset.
TaskId spawn(Async<void> task);

// Owns the coroutines and callbacks of one object, so that none of them runs into it once it is
// gone. The rule, for every object whose coroutines wait (or whose callbacks are kept by
// something that lives longer):
// - The object keeps one TaskGroup, declared as its last member: it goes first, so the other
//   members are still there while its tasks are cancelled.
// - Each of its coroutines that touches the object after a wait either is spawned through the
//   group (`aufgaben_.spawn(_lade())`) or, when others spawn or await it, keeps a guard from its
//   first line (`auto teil = aufgaben_.guard();`). The running task then belongs to the group
//   until that coroutine ends.
// - When the group goes, every task it owns is cancelled: its frames (with every frame they
//   await, and their requests' answers) are destroyed, so nothing resumes into the dead object
//   and nothing checks a flag after a wait. A task of someone else that awaits the object's
//   coroutine goes as a whole too; it was waiting for the object anyway.
// - Cleanup that must run when such a coroutine ends or is cancelled (a "busy" flag, a disabled
//   button) is handed to `aufgaben_.guard(cleanup)`; it is skipped while the group itself goes,
//   since the object it would tidy up is going too.
// - A callback given to something that outlives the object is wrapped: `aufgaben_.bind(f)`
//   does nothing once the group has gone.
// A coroutine that destroys its own object (a reload it starts) must touch nothing of it after
// that call: the scheduler frees its task at its next wait.
class TaskGroup {
    struct Members {
        std::vector<TaskId> ids;  // a task may stand here more than once (spawned, and guards)
        bool open = true;         // false while the group goes
    };

public:
    // Keeps the running task in the group while it lives; runs its cleanup (if any) when it
    // goes, unless the group is going or gone.
    class [[nodiscard]] Guard {
    public:
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard();

    private:
        friend class TaskGroup;
        Guard(std::weak_ptr<Members> members, TaskId task, std::function<void()> cleanup)
            : members_(std::move(members)), task_(task), cleanup_(std::move(cleanup)) {}
        std::weak_ptr<Members> members_;
        TaskId task_;
        std::function<void()> cleanup_;
    };

    TaskGroup() = default;
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    TaskId spawn(Async<void> task);
    // Only for a coroutine that runs inside a spawned task (every one does, in the game).
    Guard guard(std::function<void()> cleanup = {});
    template <class F>
    auto bind(F f) const {
        return [members = std::weak_ptr<Members>(members_), f = std::move(f)](auto&&... args) {
            auto m = members.lock();
            if (m && m->open) f(std::forward<decltype(args)>(args)...);
        };
    }
    // Cancels every task of the group now; the group stays usable (cleanups run).
    void cancel_all();
    // Tasks of the group that have not finished.
    size_t running() const;

private:
    void forget_finished();
    std::shared_ptr<Members> members_ = std::make_shared<Members>();
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro_std::coroutine_handle<> h) const { Scheduler::instance().at_next_frame(h); }
    void await_resume() const noexcept {}
};
inline NextFrame next_frame() {
    return {};
}

// Resumes at the first frame by which the frames' time has advanced by seconds (at least one frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro_std::coroutine_handle<> h) const { Scheduler::instance().after(seconds, h); }
    void await_resume() const noexcept {}
};
inline WaitSeconds wait_s(double seconds) {
    return {seconds};
}

// Sends a request and resumes in the frame its answer arrives.
class HttpAwait {
public:
    HttpAwait(Http& http, HttpRequest request) : http_(http), request_(std::move(request)) {}
    ~HttpAwait() {
        if (state_) state_->alive = false;
    }
    HttpAwait(const HttpAwait&) = delete;
    HttpAwait& operator=(const HttpAwait&) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro_std::coroutine_handle<> h);
    HttpResponse await_resume() { return std::move(state_->response); }

private:
    struct State {
        bool alive = true;
        TaskId task = 0;
        HttpResponse response;
    };
    Http& http_;
    HttpRequest request_;
    std::shared_ptr<State> state_;
};
inline HttpAwait http(Http& client, HttpRequest request) {
    return HttpAwait(client, std::move(request));
}

}  // namespace engine
