/*
 * Answers GET and POST requests by a rule the test passes in and logs what arrived. Each request
 * is logged and its answer chosen under one mutex; a held answer then waits on a condition
 * variable until oeffne() sets the shared flag. The flag is never set back, so from then on held
 * answers go out at once.
 */
#pragma once
// A tiny stand-in server for answers the reference server never gives (broken bodies) and for
// holding an answer back until the test lets it go. Runs on a free loopback port in a thread.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace online_test {

class TorServer {
public:
    struct Antwort {
        int status = 200;
        std::string body = "{}";
        bool halten = false;  // wait until oeffne() before answering
    };
    using Regel = std::function<Antwort(const std::string& methode, const std::string& pfad, const std::string& body)>;

    explicit TorServer(Regel regel) : regel_(std::move(regel)) {
        auto behandle = [this](const httplib::Request& q, httplib::Response& r) {
            const std::string pfad = q.target;  // as sent, still encoded
            Antwort a;
            {
                std::lock_guard l(m_);
                anfragen_.push_back(q.method + " " + pfad);
                koerper_.push_back(q.body);
                // The rule runs under the mutex, so it may keep state without a lock of its own,
                // but it must not call oeffne(), anfragen() or koerper(), which would lock the
                // same mutex again.
                a = regel_(q.method, pfad, q.body);
            }
            // Counted after logging and before the wait: once angekommen() reaches n, n requests
            // are in the log, and a held one is visible as arrived.
            ++angekommen_;
            if (a.halten) {
                std::unique_lock l(m_);
                cv_.wait(l, [this] { return offen_; });
            }
            r.status = a.status;
            r.set_content(a.body, "application/json");
        };
        server_.Get(".*", behandle);
        server_.Post(".*", behandle);
        // Binding comes before the thread starts, so basis() has the real port as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TorServer() {
        // Must come first: a handler still holding its answer would never return, and stopping the
        // server would hang.
        oeffne();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string basis() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }
    void oeffne() {
        {
            std::lock_guard l(m_);
            offen_ = true;
        }
        cv_.notify_all();
    }
    int angekommen() const { return angekommen_; }
    std::vector<std::string> anfragen() {
        std::lock_guard l(m_);
        return anfragen_;
    }
    std::vector<std::string> koerper() {
        std::lock_guard l(m_);
        return koerper_;
    }

private:
    Regel regel_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex m_;
    std::condition_variable cv_;
    bool offen_ = false;
    std::atomic<int> angekommen_{0};
    std::vector<std::string> anfragen_;
    std::vector<std::string> koerper_;
};

}  // namespace online_test
