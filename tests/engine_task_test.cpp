#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core_test_plattform.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"

namespace {

using core_test::NullHttp;
using engine::Async;
using Log = std::vector<std::string>;

class EngineTask : public testing::Test {
protected:
    void SetUp() override { engine::Scheduler::instance().reset(); }
    void TearDown() override { engine::Scheduler::instance().reset(); }
    void frame(double dt = 1.0 / 60) { engine::Scheduler::instance().run_frame(dt); }
    Log log_;
};

Async<void> ticker(Log& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log.push_back(name + std::to_string(i));
        co_await engine::next_frame();
    }
    log.push_back(name + " fertig");
}

TEST_F(EngineTask, NextFrameResumesOncePerFrameInOrder) {
    engine::spawn(ticker(log_, "a", 2));
    engine::spawn(ticker(log_, "b", 1));
    EXPECT_EQ(log_, (Log{"a0", "b0"}));  // spawned coroutines run at once up to their first wait
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 2u);
    frame();
    EXPECT_EQ(log_, (Log{"a0", "b0", "a1", "b fertig"}));  // a waits again: not twice in one frame
    frame();
    EXPECT_EQ(log_.back(), "a fertig");
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 0u);  // finished frames are freed
    EXPECT_EQ(engine::Scheduler::instance().waiting(), 0u);
}

Async<void> sleeper(Log& log, std::string name, double seconds) {
    co_await engine::wait_s(seconds);
    log.push_back(name);
}

TEST_F(EngineTask, WaitSecondsCountsFrameTime) {
    engine::spawn(sleeper(log_, "halbe", 0.5));
    frame(0.2);
    frame(0.2);
    EXPECT_TRUE(log_.empty());
    frame(0.2);
    EXPECT_EQ(log_, Log{"halbe"});

    log_.clear();
    engine::spawn(sleeper(log_, "spaet", 0.3));
    engine::spawn(sleeper(log_, "frueh", 0.1));
    engine::spawn(sleeper(log_, "null", 0));
    engine::spawn(sleeper(log_, "negativ", -1));
    EXPECT_TRUE(log_.empty());  // even no time at all waits for the next frame
    frame(1.0);
    EXPECT_EQ(log_, (Log{"null", "negativ", "frueh", "spaet"}));  // by due time, ties in order
}

Async<int> add_later(int a, int b) {
    co_await engine::next_frame();
    co_return a + b;
}
Async<int> add_now(int a, int b) {
    co_return a + b;
}
Async<std::unique_ptr<std::string>> boxed(std::string s) {
    co_await engine::next_frame();
    co_return std::make_unique<std::string>(std::move(s));
}
Async<void> chain(Log& log) {
    int x = co_await add_now(1, 2);
    log.push_back("sofort " + std::to_string(x));
    int y = co_await add_later(x, 10);
    log.push_back("spaeter " + std::to_string(y));
    auto p = co_await boxed("nur verschiebbar");
    log.push_back(*p);
}

TEST_F(EngineTask, AsyncValuesFlowThroughAwaits) {
    engine::spawn(chain(log_));
    EXPECT_EQ(log_, Log{"sofort 3"});
    frame();
    EXPECT_EQ(log_, (Log{"sofort 3", "spaeter 13"}));
    frame();
    EXPECT_EQ(log_.back(), "nur verschiebbar");
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 0u);
}

// A long loop of awaits that end at once, and one of awaits that end a frame later: neither may
// grow the stack with every turn (a million nested frames would overflow it).
Async<int> one_now() {
    co_return 1;
}
Async<int> one_next_frame() {
    co_await engine::next_frame();
    co_return 1;
}
Async<void> count_now(int* sum) {
    for (int i = 0; i < 1000000; ++i) *sum += co_await one_now();
}
Async<void> count_over_frames(int* sum, int turns) {
    for (int i = 0; i < turns; ++i) *sum += co_await one_next_frame();
}
// A chain of awaits that each wait a frame at their far end hands the value back up the chain.
Async<int> depth(int n) {
    if (n == 0) {
        co_await engine::next_frame();
        co_return 0;
    }
    co_return 1 + co_await depth(n - 1);
}
Async<void> measure_depth(int* out) {
    *out = co_await depth(200);
}

TEST_F(EngineTask, LongLoopsAndDeepChainsOfAwaitsHandOverWithoutGrowingTheStack) {
    int sum = 0;
    engine::spawn(count_now(&sum));
    EXPECT_EQ(sum, 1000000);
    int later = 0;
    engine::spawn(count_over_frames(&later, 50));
    for (int f = 0; f < 50; ++f) frame();
    EXPECT_EQ(later, 50);
    int tief = -1;
    engine::spawn(measure_depth(&tief));
    EXPECT_EQ(tief, -1);
    frame();
    EXPECT_EQ(tief, 200);
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 0u);
}

struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};
Async<void> waits_forever(bool* destroyed) {
    Guard g{destroyed};
    while (true) co_await engine::wait_s(1000);
}
Async<void> outer(bool* inner_destroyed, bool* outer_destroyed) {
    Guard g{outer_destroyed};
    co_await waits_forever(inner_destroyed);
}

TEST_F(EngineTask, ResetFreesWaitingCoroutinesWithTheirLocals) {
    bool inner = false, outer_done = false;
    engine::spawn(outer(&inner, &outer_done));
    frame(5);
    EXPECT_FALSE(inner);
    engine::Scheduler::instance().reset();
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer_done);
    EXPECT_EQ(engine::Scheduler::instance().waiting(), 0u);
    frame(2000);  // nothing left to resume
}

TEST_F(EngineTask, CancelledCoroutinesGoWithTheirWaitsOthersStay) {
    bool a_gone = false;
    engine::TaskId a = engine::spawn(outer(&a_gone, &a_gone));
    engine::TaskId b = engine::spawn(ticker(log_, "b", 3));
    EXPECT_NE(a, b);
    EXPECT_TRUE(engine::Scheduler::instance().running(a));
    engine::Scheduler::instance().cancel(a);
    EXPECT_TRUE(a_gone);
    EXPECT_FALSE(engine::Scheduler::instance().running(a));
    EXPECT_EQ(engine::Scheduler::instance().waiting(), 1u);  // only b's
    frame(2000);
    EXPECT_EQ(log_, (Log{"b0", "b1"}));
    engine::Scheduler::instance().cancel(a);  // twice, or for a finished one: nothing happens
    engine::Scheduler::instance().cancel(9999);
}

TEST_F(EngineTask, GroupCancelsWhatItSpawnedWhenItGoes) {
    bool inner = false, outer_done = false, other = false;
    const engine::TaskId fremd = engine::spawn(waits_forever(&other));
    {
        engine::TaskGroup group;
        group.spawn(outer(&inner, &outer_done));
        group.spawn(ticker(log_, "g", 1));
        EXPECT_EQ(group.running(), 2u);
        frame();
        EXPECT_EQ(group.running(), 1u);  // the ticker finished on its own
    }
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer_done);
    EXPECT_FALSE(other);  // not the group's
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 1u);
    engine::Scheduler::instance().cancel(fremd);  // before `other` goes out of scope
}

Async<void> cancels(engine::TaskId* victim, Log& log, bool* destroyed) {
    Guard g{destroyed};
    co_await engine::next_frame();
    engine::Scheduler::instance().cancel(*victim);
    log.push_back("abgesagt");
    co_await engine::next_frame();  // when the victim was itself, it never gets past here
    log.push_back("weiter");
}

TEST_F(EngineTask, CancelFromInsideACoroutine) {
    // One coroutine cancels another that is already queued for the same frame.
    bool first_gone = false;
    engine::TaskId second = 0;
    engine::spawn(cancels(&second, log_, &first_gone));
    second = engine::spawn(ticker(log_, "opfer", 5));
    frame();
    EXPECT_EQ(log_, (Log{"opfer0", "abgesagt"}));  // the victim was not resumed after its cancel
    frame();
    EXPECT_EQ(log_.back(), "weiter");
    EXPECT_TRUE(first_gone);

    // A coroutine that cancels itself runs on to its next wait and is freed there.
    log_.clear();
    bool self_gone = false;
    engine::TaskId self = 0;
    self = engine::spawn(cancels(&self, log_, &self_gone));
    frame();
    EXPECT_EQ(log_, Log{"abgesagt"});
    EXPECT_TRUE(self_gone);
    EXPECT_FALSE(engine::Scheduler::instance().running(self));
    frame();
    EXPECT_EQ(log_, Log{"abgesagt"});
}

// Requests stay open until the test answers them, as a slow server's would.
void answer_all(NullHttp& http, int status) {
    auto offen = std::move(http.offen);
    http.offen.clear();
    for (auto& fertig : offen) fertig({status, "{}"});
}

// An object whose coroutine uses its members after waiting for an answer, the way a window or
// the online part does. Heap-allocated in the tests, so that a resume into it after it is gone
// is a use after free the sanitizer build reports.
struct Owner {
    NullHttp& http;
    Log& log;
    int answers = 0;
    bool busy = false;
    engine::TaskGroup aufgaben;

    Owner(NullHttp& h, Log& l) : http(h), log(l) {}
    // Awaited by others: the guard makes the awaiting task the owner's until the answer is in.
    Async<int> ask() {
        auto teil = aufgaben.guard();
        busy = true;
        auto fertig = aufgaben.guard([this] {
            busy = false;
            log.push_back("aufgeraeumt");
        });
        engine::HttpRequest frage;
        frage.url = "http://127.0.0.1/frage";
        engine::HttpResponse r = co_await engine::http(http, std::move(frage));
        ++answers;
        co_return r.status;
    }
};

Async<void> caller(Owner* owner, Log& log, bool* destroyed) {
    Guard g{destroyed};
    int status = co_await owner->ask();
    log.push_back("antwort " + std::to_string(status));
}

TEST_F(EngineTask, DestroyingTheOwnerCancelsEveryTaskWaitingInItsCoroutines) {
    NullHttp http;
    auto owner = std::make_unique<Owner>(http, log_);
    bool plain_gone = false, grouped_gone = false;
    // One waiter spawned bare, one by another object's group: both run inside the owner's coroutine.
    engine::TaskId plain = engine::spawn(caller(owner.get(), log_, &plain_gone));
    engine::TaskGroup other;
    engine::TaskId grouped = other.spawn(caller(owner.get(), log_, &grouped_gone));
    EXPECT_EQ(owner->aufgaben.running(), 2u);
    EXPECT_EQ(http.running(), 2);

    owner.reset();
    EXPECT_FALSE(engine::Scheduler::instance().running(plain));
    EXPECT_FALSE(engine::Scheduler::instance().running(grouped));
    EXPECT_TRUE(plain_gone);  // the whole task went, with the awaiting frame
    EXPECT_TRUE(grouped_gone);
    EXPECT_EQ(other.running(), 0u);
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 0u);

    answer_all(http, 200);  // the answers still come: nothing resumes
    frame();
    EXPECT_TRUE(log_.empty());  // no continuation, and no cleanup for an owner that is gone
    EXPECT_EQ(engine::Scheduler::instance().waiting(), 0u);
}

TEST_F(EngineTask, GuardCleanupRunsWhenTheCoroutineEndsOrItsCallerIsCancelled) {
    struct Fall {
        const char* name;
        bool cancel_caller;  // the caller's own group goes before the answer, the owner stays
        Log log;
        int answers;
    };
    const Fall faelle[] = {
        {"answered", false, {"aufgeraeumt", "antwort 200"}, 1},
        {"caller cancelled", true, {"aufgeraeumt"}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        log_.clear();
        NullHttp http;
        Owner owner(http, log_);
        bool gone = false;
        {
            engine::TaskGroup callers;
            callers.spawn(caller(&owner, log_, &gone));
            EXPECT_TRUE(owner.busy);
            if (!f.cancel_caller) {
                answer_all(http, 200);
                frame();
            }
        }
        answer_all(http, 200);
        frame();
        EXPECT_TRUE(gone);
        EXPECT_FALSE(owner.busy);
        EXPECT_EQ(log_, f.log);
        EXPECT_EQ(owner.answers, f.answers);
        EXPECT_EQ(owner.aufgaben.running(), 0u);
    }
}

Async<void> ends_its_owner(std::unique_ptr<Owner>* owner, Log& log) {
    auto teil = (*owner)->aufgaben.guard([&log] { log.push_back("aufgeraeumt"); });
    co_await engine::next_frame();
    owner->reset();  // a reload started from inside: nothing of the owner is touched after this
    log.push_back("weiter bis zur naechsten Pause");
    co_await engine::next_frame();
    log.push_back("nie");
}

TEST_F(EngineTask, OwnerDestroyedFromInsideItsOwnTaskFreesItAtTheNextWait) {
    NullHttp http;
    auto owner = std::make_unique<Owner>(http, log_);
    engine::TaskId id = engine::spawn(ends_its_owner(&owner, log_));
    frame();
    EXPECT_FALSE(engine::Scheduler::instance().running(id));
    frame();
    // The guard went after its group: it neither touched it nor ran the cleanup.
    EXPECT_EQ(log_, Log{"weiter bis zur naechsten Pause"});
}

TEST_F(EngineTask, BoundCallbackDoesNothingOnceTheGroupHasGone) {
    std::function<void(int)> callback;
    {
        engine::TaskGroup aufgaben;
        callback = aufgaben.bind([this](int n) { log_.push_back("gerufen " + std::to_string(n)); });
        callback(1);
    }
    callback(2);  // kept by something that outlives the group
    EXPECT_EQ(log_, Log{"gerufen 1"});
}

class EngineTaskHttp : public EngineTask {
protected:
    void SetUp() override {
        EngineTask::SetUp();
        server_.Get("/antwort", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            res.set_content("{\"ok\":true}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        hp_.reset();
        server_.stop();
        thread_.join();
        EngineTask::TearDown();
    }
    // Runs whole frames (HTTP poll, then the scheduler) until the condition holds.
    template <class F>
    int frames_until(F done) {
        engine::Screen idle;
        int n = 0;
        while (!done() && n < 5000) {
            engine::run_frame(hp_->platform(), idle, {}, 1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++n;
        }
        return n;
    }
    engine::HttpRequest request(const std::string& path) {
        engine::HttpRequest r;
        r.url = "http://127.0.0.1:" + std::to_string(port_) + path;
        r.timeout_s = 2;
        return r;
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::unique_ptr<engine::HeadlessPlatform> hp_ = std::make_unique<engine::HeadlessPlatform>();
};

Async<void> fetch(engine::Http& http, engine::HttpRequest r, Log& log) {
    engine::HttpResponse res = co_await engine::http(http, std::move(r));
    log.push_back(std::to_string(res.status) + " " + res.body);
}

TEST_F(EngineTaskHttp, AwaitingARequestLetsFramesGoOn) {
    engine::spawn(fetch(hp_->http(), request("/antwort"), log_));
    int frames = frames_until([&] { return !log_.empty(); });
    EXPECT_EQ(log_, Log{"200 {\"ok\":true}"});
    EXPECT_GT(frames, 1);  // it waited across frames instead of blocking one

    log_.clear();
    engine::HttpRequest broken;
    broken.url = "::kein url::";
    engine::spawn(fetch(hp_->http(), broken, log_));
    frames_until([&] { return !log_.empty(); });
    EXPECT_EQ(log_, Log{"0 "});
}

TEST_F(EngineTaskHttp, AnswerForADestroyedCoroutineIsDropped) {
    engine::spawn(fetch(hp_->http(), request("/antwort"), log_));
    engine::Scheduler::instance().reset();
    {
        engine::TaskGroup group;
        group.spawn(fetch(hp_->http(), request("/antwort"), log_));
    }
    frames_until([&] { return hp_->http().running() == 0; });
    EXPECT_EQ(hp_->http().running(), 0);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(engine::Scheduler::instance().waiting(), 0u);
}

}  // namespace
