// Slow and idle clients against the real server: they hold no worker, so a real client is
// answered at once while they are connected; one address holds only so many connections.
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace {

using nlohmann::json;
using sulvan::test::TestServer;
using Uhr = std::chrono::steady_clock;

// A TCP connection to the server from a loopback address of our choice (all of 127/8 is this
// machine), so the test can play many clients.
class Socket {
public:
    Socket(const std::string& von, int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, von.c_str(), &a.sin_addr);
        sockaddr_in ziel{};
        ziel.sin_family = AF_INET;
        ziel.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &ziel.sin_addr);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::connect(fd_, reinterpret_cast<sockaddr*>(&ziel), sizeof ziel) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool verbunden() const { return fd_ >= 0; }
    bool sende(const std::string& s) {
        return fd_ >= 0 && ::send(fd_, s.data(), s.size(), MSG_NOSIGNAL) == ssize_t(s.size());
    }
    // Whether the server closed its side, looking for up to `ms` milliseconds.
    bool vom_server_geschlossen(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char c;
        return ::recv(fd_, &c, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int fd_ = -1;
};

std::string adresse(int netz, int nummer) {
    return "127.0." + std::to_string(netz) + "." + std::to_string(nummer);
}

// The test process needs a few thousand sockets of its own.
bool genug_dateien(rlim_t n) {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return false;
    if (r.rlim_cur >= n) return true;
    if (r.rlim_max < n) return false;
    r.rlim_cur = n;
    return setrlimit(RLIMIT_NOFILE, &r) == 0;
}

TEST(ServerPforte, RealClientIsAnsweredWhileIdleAndTricklingConnectionsAreOpen) {
    if (!genug_dateien(4096)) GTEST_SKIP() << "this process may not open 4096 files";
    TestServer server({}, true);  // 16 workers, 32 connections per address
    ASSERT_TRUE(server.start());

    // 2,000 idle connections from 100 addresses, and 16 from one address that send their
    // request head a byte at a time.
    std::vector<std::unique_ptr<Socket>> leer, tropfend;
    for (int i = 0; i < 2000; ++i) {
        leer.push_back(std::make_unique<Socket>(adresse(1, 1 + i / 20), server.port()));
        ASSERT_TRUE(leer.back()->verbunden()) << i;
    }
    const std::string kopf = "GET /api/rangliste HTTP/1.1\r\nHost: x\r\n\r\n";
    for (int i = 0; i < 16; ++i) {
        tropfend.push_back(std::make_unique<Socket>(adresse(2, 1), server.port()));
        ASSERT_TRUE(tropfend.back()->sende(kopf.substr(0, 1)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (auto& t : tropfend) ASSERT_TRUE(t->sende(kopf.substr(1, 1)));

    auto beginn = Uhr::now();
    auto liste = sulvan::test::hole(server.base_url(), "/rangliste");
    auto code = sulvan::test::sende(server.base_url(), "/neu", json::object());
    auto dauer = Uhr::now() - beginn;
    EXPECT_EQ(liste.status, 200);
    EXPECT_EQ(code.status, 200);
    EXPECT_LT(dauer, std::chrono::seconds(1)) << "the real client waited behind slow ones";
    // They were all still there while the real client was answered.
    int offen = 0;
    for (auto& l : leer) offen += !l->vom_server_geschlossen(0);
    EXPECT_EQ(offen, 2000);

    // A head that never completes is cut off after its deadline, idle ones after theirs.
    auto bis = Uhr::now() + std::chrono::seconds(20);
    size_t zu = 0;
    for (size_t schritt = 2; zu < tropfend.size() && Uhr::now() < bis; ++schritt) {
        zu = 0;
        for (auto& t : tropfend) {
            t->sende(kopf.substr(schritt % kopf.size(), 1));
            zu += t->vom_server_geschlossen(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(zu, tropfend.size()) << "trickling connections are held for good";
    EXPECT_TRUE(leer.front()->vom_server_geschlossen(0));
}

TEST(ServerPforte, OneAddressHoldsOnlySoManyConnectionsAndHalfTheWorkers) {
    // The limits are those of one process.
    TestServer server({"--connections-per-address", "8", "--threads", "4"}, true);
    ASSERT_TRUE(server.start());
    std::vector<std::unique_ptr<Socket>> viele;
    for (int i = 0; i < 12; ++i) viele.push_back(std::make_unique<Socket>(adresse(3, 1), server.port()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int geschlossen = 0;
    for (auto& s : viele) geschlossen += s->vom_server_geschlossen(0);
    EXPECT_EQ(geschlossen, 4) << "past 8 connections the server closes new ones";

    // Requests whose body never comes: they hold half of the workers, not all of them.
    std::vector<std::unique_ptr<Socket>> langsam;
    for (int i = 0; i < 6; ++i) {
        langsam.push_back(std::make_unique<Socket>(adresse(4, 1), server.port()));
        ASSERT_TRUE(langsam.back()->sende("POST /api/name HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto beginn = Uhr::now();
    auto a = sulvan::test::sende(server.base_url(), "/name", {{"name", "Anna"}});
    EXPECT_EQ(a.status, 200);
    EXPECT_LT(Uhr::now() - beginn, std::chrono::seconds(1)) << "slow bodies of one address took every worker";
}

}  // namespace
