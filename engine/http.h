#pragma once
// Asynchronous HTTP, polled once per frame by the frame loop (no threads in the game).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeout_s = 6;  // 0: no limit
    bool gzip = false;     // accept a gzip-compressed answer
};

struct HttpResponse {
    int status = 0;  // 0: could not start, timed out, or no answer
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;
    // Starts a request; on_done is called from poll() (never from inside send) exactly once.
    virtual void send(HttpRequest request, std::function<void(HttpResponse)> on_done) = 0;
    // Advances all running requests and calls the callbacks of finished ones.
    virtual void poll() = 0;
    virtual int running() const = 0;
    // A fire-and-forget request that must go out even while the program ends (leave-page beacon).
    virtual void beacon(const std::string& url, const std::string& body) = 0;
};

// For tests and tools: sends one request and polls until its answer arrives.
HttpResponse send_and_wait(Http& http, HttpRequest request);

}  // namespace engine
