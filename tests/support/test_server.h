#pragma once
// Starts the real game server (SULVAN_SERVER_BIN) for a test: a fresh SQLite file in a scratch
// folder, a free loopback port, and a clean stop. Restarting keeps the port and the database,
// so a test can take the server away and bring it back.
//
//   sulvan::test::TestServer server({"--hold-seconds", "1"});
//   ASSERT_TRUE(server.start());
//   server.base_url();   // "http://127.0.0.1:PORT/api"
//   server.stop();       // requests now fail to connect
//   server.restart();    // same port, same database
//
// The small HTTP helpers below (sulvan::test::anfrage) use cpp-httplib, which comes with the
// server library linked into the tests.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifndef SULVAN_SERVER_BIN
#error "SULVAN_SERVER_BIN must name the server program"
#endif

namespace sulvan::test {

class TestServer {
public:
    explicit TestServer(std::vector<std::string> extra_args = {})
        : extra_(std::move(extra_args)) {
        std::string muster = (std::filesystem::temp_directory_path() / "sulvan-server-XXXXXX").string();
        std::vector<char> puffer(muster.begin(), muster.end());
        puffer.push_back('\0');
        if (mkdtemp(puffer.data())) scratch_ = puffer.data();
        db_ = scratch_ + "/spiel.db";
    }

    ~TestServer() {
        stop();
        std::error_code ec;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
    }

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Starts the server and waits until it accepts connections. The first start picks a free
    // port; later starts reuse it.
    bool start() {
        if (pid_ > 0) return true;
        if (scratch_.empty()) return false;
        // A port just freed by stop() can take a moment to become bindable again.
        for (int versuch = 0; versuch < 50; ++versuch) {
            if (_starte_einmal()) return true;
            if (port_ == 0) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Stops the server (SIGTERM, then SIGKILL after 5 s) and waits for it to end.
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (ausgabe_ >= 0) close(ausgabe_);
        ausgabe_ = -1;
    }

    bool restart() {
        stop();
        return start();
    }

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    std::string root_url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string base_url() const { return root_url() + "/api"; }
    const std::string& db_path() const { return db_; }
    const std::string& scratch_dir() const { return scratch_; }

private:
    bool _starte_einmal() {
        int rohr[2];
        if (pipe2(rohr, O_CLOEXEC) != 0) return false;
        // Tests fetch many codes from one address; a test of that limit sets its own after this.
        std::vector<std::string> args = {SULVAN_SERVER_BIN, "--host", "127.0.0.1", "--port",
                                         std::to_string(port_), "--db", db_, "--new-code-limit", "1000000"};
        args.insert(args.end(), extra_.begin(), extra_.end());
        std::vector<char*> argv;  // built before fork: the child only calls exec
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = fork();
        if (pid < 0) {
            close(rohr[0]);
            close(rohr[1]);
            return false;
        }
        if (pid == 0) {
            // The server must not outlive a test that crashed.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(rohr[1], STDOUT_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(rohr[1]);
        pid_ = pid;
        ausgabe_ = rohr[0];
        // The server prints "... http://HOST:PORT" once its socket is bound.
        std::string zeile;
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (zeile.find('\n') == std::string::npos && std::chrono::steady_clock::now() < ende) {
            pollfd p{ausgabe_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char puffer[256];
            ssize_t n = read(ausgabe_, puffer, sizeof puffer);
            if (n <= 0) break;
            zeile.append(puffer, static_cast<size_t>(n));
        }
        size_t doppelpunkt = zeile.rfind(':');
        int port = doppelpunkt == std::string::npos ? 0 : std::atoi(zeile.c_str() + doppelpunkt + 1);
        if (zeile.find('\n') == std::string::npos || port <= 0) {
            stop();
            return false;
        }
        port_ = port;
        return true;
    }

    std::vector<std::string> extra_;
    std::string scratch_, db_;
    int port_ = 0;
    pid_t pid_ = -1;
    int ausgabe_ = -1;
};

// One answer: status (0 when no connection), body, parsed JSON (discarded when not JSON).
struct HttpAntwort {
    int status = 0;
    std::string body;
    nlohmann::json daten;
    httplib::Headers headers;
};

// method "GET" or "POST" against a base URL such as server.base_url(); `pfad` starts with "/".
inline HttpAntwort anfrage(const std::string& basis, const std::string& methode,
                           const std::string& pfad, const std::string& inhalt = "",
                           const std::string& typ = "application/json",
                           httplib::Headers kopf = {}) {
    // Split "http://host:port/prefix" into the client address and the path prefix.
    std::string rest = basis.substr(basis.find("//") + 2);
    size_t schnitt = rest.find('/');
    std::string adresse = "http://" + rest.substr(0, schnitt);
    std::string praefix = schnitt == std::string::npos ? "" : rest.substr(schnitt);
    httplib::Client client(adresse);
    client.set_connection_timeout(5);
    client.set_read_timeout(30);
    httplib::Result r = methode == "GET" ? client.Get((praefix + pfad).c_str(), kopf)
                                         : client.Post((praefix + pfad).c_str(), kopf, inhalt, typ.c_str());
    HttpAntwort a;
    if (!r) {
        a.body = "error " + std::to_string(static_cast<int>(r.error()));
        return a;
    }
    a.status = r->status;
    a.body = r->body;
    a.headers = r->headers;
    a.daten = nlohmann::json::parse(a.body, nullptr, false);
    return a;
}

inline HttpAntwort hole(const std::string& basis, const std::string& pfad,
                        httplib::Headers kopf = {}) {
    return anfrage(basis, "GET", pfad, "", "application/json", std::move(kopf));
}

inline HttpAntwort sende(const std::string& basis, const std::string& pfad,
                         const nlohmann::json& inhalt) {
    return anfrage(basis, "POST", pfad, inhalt.dump());
}

}  // namespace sulvan::test
