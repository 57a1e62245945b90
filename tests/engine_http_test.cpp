/*
 * Runs engine::CurlHttp against a real httplib server on the loopback address. The fixture
 * registers the routes, binds a port the system picks and listens on a second thread before a test
 * sends anything. Tests build requests with get() and either wait for one answer through
 * send_and_wait or drive several with send and poll. Failures are provoked with a closed port, a
 * slow route and addresses that cannot be used; they must come back as status 0 and not hang.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <thread>

#include "engine/sdl/curl_http.h"

namespace {

// Compresses in a single deflate call: the buffer is large enough from the start, so Z_FINISH
// completes at once and total_out gives the length to cut it to.
std::string gzip(const std::string& text) {
    z_stream z{};
    // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer in place of
    // its own, as "Content-Encoding: gzip" demands.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // compressBound reckons with the shorter zlib wrapper; the extra 64 bytes leave room for the
    // gzip one.
    std::string out(compressBound(static_cast<uLong>(text.size())) + 64, '\0');
    // next_in may be declared without const, but deflate only reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A loopback port that nobody listens on: bound once to get it, then closed.
int closed_port() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is still 0, which asks the system for any free one; getsockname then
    // tells which it was.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

class EngineHttp : public testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hallo", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"gruss\":\"hallo\"}", "application/json");
        });
        // Header, body and a status other than 200 come back in one answer, so a single request
        // checks all three.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.get_header_value("X-Geraet") + "|" + req.body, "text/plain");
        });
        // Registered for PUT alone, so a request sent with another method would not reach this
        // handler.
        server_.Put("/methode", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + ":" + req.body, "text/plain");
        });
        server_.Get("/gzip", [](const httplib::Request& req, httplib::Response& res) {
            // The body shows what the client asked for: "plain" without gzip in Accept-Encoding,
            // 2000 letters k with it.
            bool accepts = req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
            if (!accepts) {
                res.set_content("plain", "text/plain");
                return;
            }
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gzip(std::string(2000, 'k')), "text/plain");
        });
        server_.Get("/langsam", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the 0.3 s limit the time-out case sets.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("zu spaet", "text/plain");
        });
        server_.Get("/fehlt", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nicht da", "text/plain");
        });
        server_.Post("/beacon", [this](const httplib::Request& req, httplib::Response& res) {
            beacon_body_ = req.body;
            res.status = 204;
        });
        // Binding apart from listening makes the port known before the thread starts, so url() can
        // use it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // listen_after_bind blocks until stop() is called, hence its own thread. The wait below
        // keeps a test from sending or stopping before the server runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        http_.reset();  // closes kept-alive connections, so the server stops at once
        server_.stop();
        // The thread ends only once stop() has made listen_after_bind return, so joining earlier
        // would wait forever.
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Sets nothing but the address, so the other fields keep their defaults; tests also start from
    // it for POST and PUT and then change the method.
    engine::HttpRequest get(const std::string& path) {
        engine::HttpRequest r;
        r.url = url(path);
        return r;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Written on the server's thread and read by the test after beacon() has returned.
    std::string beacon_body_;
    // Held by pointer so that TearDown can destroy the client while the server still runs.
    std::unique_ptr<engine::CurlHttp> http_ = std::make_unique<engine::CurlHttp>();
};

TEST_F(EngineHttp, AnswersWithStatusAndBody) {
    auto r = engine::send_and_wait(*http_, get("/hallo"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"gruss\":\"hallo\"}");

    engine::HttpRequest post = get("/echo");
    post.method = "POST";
    post.body = std::string(100000, 'b');  // bigger than one packet, sent without waiting for "100 continue"
    post.headers = {{"X-Geraet", "abc"}, {"Content-Type", "application/json"}};
    r = engine::send_and_wait(*http_, post);
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, "abc|" + post.body);

    engine::HttpRequest put = get("/methode");
    put.method = "PUT";
    put.body = "x=1";
    r = engine::send_and_wait(*http_, put);
    EXPECT_EQ(r.body, "PUT:x=1");

    r = engine::send_and_wait(*http_, get("/fehlt"));
    EXPECT_EQ(r.status, 404);  // an answer, even if unwelcome, is not status 0
    EXPECT_EQ(r.body, "nicht da");
}

TEST_F(EngineHttp, GzipAnswerIsDecodedWhenAsked) {
    engine::HttpRequest r = get("/gzip");
    r.gzip = true;
    auto res = engine::send_and_wait(*http_, r);
    EXPECT_EQ(res.status, 200);
    // The client has unpacked the answer: the caller gets the 2000 letters, not the gzip bytes.
    EXPECT_EQ(res.body, std::string(2000, 'k'));
    res = engine::send_and_wait(*http_, get("/gzip"));
    EXPECT_EQ(res.body, "plain");  // not asked: the server must not compress
}

TEST_F(EngineHttp, NoUsableAnswerIsStatusZero) {
    struct Case {
        const char* name;
        std::string url;
        double timeout;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closed_port()) + "/x", 2},
        {"time limit", url("/langsam"), 0.3},
        {"not a url", "::kein url::", 2},
        {"unknown scheme", "gopherx://127.0.0.1/", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HttpRequest r;
        r.url = c.url;
        r.timeout_s = c.timeout;
        auto start = std::chrono::steady_clock::now();
        auto res = engine::send_and_wait(*http_, r);
        // The slow route would answer 200 after 1.5 s, so a 0 there shows that the limit cut it
        // off.
        EXPECT_EQ(res.status, 0);
        EXPECT_EQ(res.body, "");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST_F(EngineHttp, CallbacksComeFromPollOnceEachAndMaySendAgain) {
    int calls = 0;
    std::vector<int> statuses;
    http_->send(get("/hallo"), [&](engine::HttpResponse r) {
        ++calls;
        statuses.push_back(r.status);
        // Sends from inside a callback, while poll is still handing out answers. The inner
        // callback runs after the outer one has ended, so it may use statuses, which belongs to
        // the test, but not r.
        http_->send(get("/fehlt"), [&](engine::HttpResponse again) { statuses.push_back(again.status); });
    });
    engine::HttpRequest broken;
    broken.url = "::kein url::";
    http_->send(broken, [&](engine::HttpResponse r) { statuses.push_back(r.status); });
    EXPECT_EQ(calls, 0);  // never from inside send
    // The broken request counts as running too, until poll has delivered its status 0.
    EXPECT_EQ(http_->running(), 2);
    // Ends as soon as all three answers are in. The 5000 turns of at least 1 ms each make a lost
    // answer fail the test instead of hanging it.
    for (int i = 0; i < 5000 && statuses.size() < 3; ++i) {
        http_->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[0], 0);  // the one that could not start answers first
    EXPECT_EQ(statuses[1], 200);
    EXPECT_EQ(statuses[2], 404);
    EXPECT_EQ(http_->running(), 0);
}

TEST_F(EngineHttp, BeaconIsSentBeforeItReturns) {
    http_->beacon(url("/beacon"), "{\"stand\":1}");
    // No poll() in between: the body must have reached the server by the time beacon() returned.
    EXPECT_EQ(beacon_body_, "{\"stand\":1}");
    auto start = std::chrono::steady_clock::now();
    http_->beacon("http://127.0.0.1:" + std::to_string(closed_port()) + "/x", "{}");  // nobody there: no hang
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

}  // namespace
