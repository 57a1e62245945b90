#pragma once
// Starts the real game server (SULVAN_SERVER_BIN) for a test: a fresh SQLite file in a scratch
// folder, a free loopback port, and a clean stop. Restarting keeps the port and the database,
// so a test can take the server away and bring it back.
//
// With SULVAN_TEST_POSTGRES set to the URL of a PostgreSQL database (scripts/test.d/postgres.sh
// starts one), every server runs on PostgreSQL instead, in a schema of its own that is dropped
// at the end, and as two processes sharing the port: the requests of one test are spread over
// both, as behind a load balancer.
//
//   sulvan::test::TestServer server({"--hold-seconds", "1"});
//   ASSERT_TRUE(server.start());
//   server.base_url();   // "http://127.0.0.1:PORT/api"
//   server.stop();       // requests now fail to connect
//   server.restart();    // same port, same database
//   server.sql("UPDATE staende SET ...");  // a statement on the server's store, for fixtures
//
// The small HTTP helpers below (sulvan::test::anfrage) use cpp-httplib, which comes with the
// server library linked into the tests.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifndef SULVAN_SERVER_BIN
#error "SULVAN_SERVER_BIN must name the server program"
#endif

namespace sulvan::test {

class TestServer {
public:
    // `ein_prozess`: one process on PostgreSQL too, for tests of what each process holds on its
    // own (its connections and workers).
    explicit TestServer(std::vector<std::string> extra_args = {}, bool ein_prozess = false)
        : extra_(std::move(extra_args)), ein_prozess_(ein_prozess) {
        std::string muster = (std::filesystem::temp_directory_path() / "sulvan-server-XXXXXX").string();
        std::vector<char> puffer(muster.begin(), muster.end());
        puffer.push_back('\0');
        if (mkdtemp(puffer.data())) scratch_ = puffer.data();
        db_ = scratch_ + "/spiel.db";
        if (const char* pg = std::getenv("SULVAN_TEST_POSTGRES"); pg && *pg) _lege_schema_an(pg);
    }

    ~TestServer() {
        stop();
        std::error_code ec;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
        if (postgres()) _pg("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    }

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Starts the server and waits until it accepts connections. The first start picks a free
    // port; later starts reuse it.
    bool start() {
        if (running()) return true;
        _merke_suite();
        if (scratch_.empty() || (postgres() && pg_basis_.empty())) return false;
        const size_t prozesse = postgres() && !ein_prozess_ ? 2 : 1;
        // A port just freed by stop() can take a moment to become bindable again.
        for (int versuch = 0; versuch < 50; ++versuch) {
            if (_starte_alle(prozesse)) return true;
            stop();
            if (port_ == 0) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Stops the server (SIGTERM, then SIGKILL after 5 s) and waits for it to end.
    void stop() {
        for (Prozess& p : prozesse_) _stoppe(p);
        prozesse_.clear();
    }

    bool restart() {
        stop();
        return start();
    }

    bool running() const { return !prozesse_.empty(); }
    int port() const { return port_; }
    std::string root_url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string base_url() const { return root_url() + "/api"; }
    // The store the server runs on: the SQLite file, or the PostgreSQL URL with its schema.
    std::string db() const { return postgres() ? pg_url_ : db_; }
    const std::string& db_path() const { return db_; }
    const std::string& scratch_dir() const { return scratch_; }
    bool postgres() const { return !schema_.empty(); }
    // PostgreSQL: the name the server's connections carry (application_name).
    const std::string& schema() const { return schema_; }

    // Runs one statement on the server's store (the server may be running); false on failure.
    bool sql(const std::string& statement) {
        if (postgres()) return _pg("SET search_path TO " + schema_ + "; " + statement);
        sqlite3* db = nullptr;
        bool ok = sqlite3_open(db_.c_str(), &db) == SQLITE_OK;
        if (ok) {
            sqlite3_busy_timeout(db, 5000);
            ok = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        sqlite3_close(db);
        return ok;
    }

private:
    // With SULVAN_SERVER_SUITEN naming a file, each start writes its test suite there, a line a
    // start: the PostgreSQL stage runs again just the suites that started a server in the main run.
    static void _merke_suite() {
        const char* datei = std::getenv("SULVAN_SERVER_SUITEN");
        const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        if (!datei || !*datei || !suite) return;
        const std::string zeile = std::string(suite->name()) + "\n";
        // One short write in append mode: the tests of parallel processes never mix their lines.
        const int fd = ::open(datei, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return;
        // A lost line only makes the PostgreSQL stage run fewer suites.
        [[maybe_unused]] const ssize_t geschrieben = ::write(fd, zeile.data(), zeile.size());
        ::close(fd);
    }

    struct Prozess {
        pid_t pid = -1;
        int ausgabe = -1;
    };

    void _lege_schema_an(const std::string& basis) {
        std::random_device zufall;
        schema_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(zufall() % 1000000000u);
        pg_basis_ = basis;
        if (!_pg("CREATE SCHEMA " + schema_)) pg_basis_.clear();
        // The server's own tables go into the schema: it comes first on its search path. Its
        // connections carry the schema's name, so a test can find them. More settings for every
        // connection may come from SULVAN_TEST_POSTGRES_OPTIONEN ("-c name=value ...").
        std::string optionen = "-csearch_path=" + schema_;
        if (const char* mehr = std::getenv("SULVAN_TEST_POSTGRES_OPTIONEN"); mehr && *mehr)
            optionen += std::string(" ") + mehr;
        pg_url_ = basis + (basis.find('?') == std::string::npos ? "?" : "&") + "application_name=" + schema_ +
                  "&options=" + _kodiert(optionen);
    }

    static std::string _kodiert(const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
                out += static_cast<char>(c);
            } else {
                char puffer[4];
                std::snprintf(puffer, sizeof puffer, "%%%02X", c);
                out += puffer;
            }
        }
        return out;
    }

    bool _pg(const std::string& statement) const {
        PGconn* c = PQconnectdb(pg_basis_.c_str());
        PQsetNoticeProcessor(
            c, [](void*, const char*) {}, nullptr);
        bool ok = PQstatus(c) == CONNECTION_OK;
        if (ok) {
            PGresult* r = PQexec(c, statement.c_str());
            ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
            PQclear(r);
        }
        PQfinish(c);
        return ok;
    }

    bool _starte_alle(size_t anzahl) {
        for (size_t i = 0; i < anzahl; ++i) {
            Prozess p;
            if (!_starte_einmal(p, anzahl > 1)) return false;
            prozesse_.push_back(p);
        }
        return true;
    }

    void _stoppe(Prozess& p) {
        if (p.pid > 0) {
            kill(p.pid, SIGTERM);
            bool weg = false;
            for (int i = 0; i < 500 && !weg; ++i) {
                weg = waitpid(p.pid, nullptr, WNOHANG) == p.pid;
                if (!weg) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!weg) {
                kill(p.pid, SIGKILL);
                waitpid(p.pid, nullptr, 0);
            }
        }
        if (p.ausgabe >= 0) close(p.ausgabe);
        p = Prozess{};
    }

    bool _starte_einmal(Prozess& prozess, bool teilen) {
        int rohr[2];
        if (pipe2(rohr, O_CLOEXEC) != 0) return false;
        // Tests fetch many codes from one address; a test of that limit sets its own after this.
        std::vector<std::string> args = {
            SULVAN_SERVER_BIN,  "--host", "127.0.0.1", "--port", std::to_string(port_), "--db", db(),
            "--new-code-limit", "1000000"};
        if (teilen) args.push_back("--reuse-port");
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
        prozess.pid = pid;
        prozess.ausgabe = rohr[0];
        // The server prints "... http://HOST:PORT" once its socket is bound.
        std::string zeile;
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (zeile.find('\n') == std::string::npos && std::chrono::steady_clock::now() < ende) {
            pollfd p{prozess.ausgabe, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char puffer[256];
            ssize_t n = read(prozess.ausgabe, puffer, sizeof puffer);
            if (n <= 0) break;
            zeile.append(puffer, static_cast<size_t>(n));
        }
        size_t doppelpunkt = zeile.rfind(':');
        int port = doppelpunkt == std::string::npos ? 0 : std::atoi(zeile.c_str() + doppelpunkt + 1);
        if (zeile.find('\n') == std::string::npos || port <= 0) {
            _stoppe(prozess);
            return false;
        }
        port_ = port;
        return true;
    }

    std::vector<std::string> extra_;
    bool ein_prozess_;
    std::string scratch_, db_;
    std::string schema_, pg_basis_, pg_url_;  // PostgreSQL only
    int port_ = 0;
    std::vector<Prozess> prozesse_;
};

// One answer: status (0 when no connection), body, parsed JSON (discarded when not JSON).
struct HttpAntwort {
    int status = 0;
    std::string body;
    nlohmann::json daten;
    httplib::Headers headers;
};

// method "GET" or "POST" against a base URL such as server.base_url(); `pfad` starts with "/".
inline HttpAntwort anfrage(const std::string& basis, const std::string& methode, const std::string& pfad,
                           const std::string& inhalt = "", const std::string& typ = "application/json",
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

inline HttpAntwort hole(const std::string& basis, const std::string& pfad, httplib::Headers kopf = {}) {
    return anfrage(basis, "GET", pfad, "", "application/json", std::move(kopf));
}

inline HttpAntwort sende(const std::string& basis, const std::string& pfad, const nlohmann::json& inhalt) {
    return anfrage(basis, "POST", pfad, inhalt.dump());
}

}  // namespace sulvan::test
