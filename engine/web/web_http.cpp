/*
 * Sends requests through the page and hands the answers back on the engine's own turn. send files
 * the callback under a new number that travels with the request; poll fetches finished answers by
 * that number and runs their callbacks, so no callback runs inside send.
 */
#include "engine/web/web_http.h"

#include <emscripten.h>

#include <vector>

#include "engine/web/js_string.h"

// clang-format off
EM_JS(void, js_http_send, (int id, const char* method, const char* url, const char* headers,
                           const char* body, double timeout_ms), {
    SulvanWeb.http.send(id, UTF8ToString(method), UTF8ToString(url), UTF8ToString(headers),
                        UTF8ToString(body), timeout_ms);
});
EM_JS(char*, js_http_take, (int* out), { return SulvanWeb.http.take(out); });
EM_JS(void, js_beacon, (const char* url, const char* body), {
    SulvanWeb.http.beacon(UTF8ToString(url), UTF8ToString(body));
});
// clang-format on

namespace engine::web {

void WebHttp::send(HttpRequest request, std::function<void(HttpResponse)> on_done) {
    int id = next_id_++;
    waiting_[id] = std::move(on_done);
    std::string headers;
    for (const auto& [name, value] : request.headers) {
        // A line break would shift every following name and value.
        if (name.find('\n') != std::string::npos || value.find('\n') != std::string::npos) continue;
        // Names and values alternate, each closed by a line break: "Accept" with "text/plain" goes
        // over as "Accept\ntext/plain\n".
        headers += name + "\n" + value + "\n";
    }
    // 0 tells the page that no limit was set; 2.5 seconds go over as 2500.
    double timeout_ms = request.timeout_s > 0 ? request.timeout_s * 1000.0 : 0.0;
    js_http_send(id, request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.c_str(), timeout_ms);
}

void WebHttp::poll() {
    // Collect first: a callback may send the next request and so change waiting_.
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> ready;
    for (;;) {
        int out[2] = {0, 0};
        auto body = take_js_string(js_http_take(out));
        // A null body means that nothing more is finished; an empty answer is still a string and
        // goes on.
        if (!body) break;
        auto it = waiting_.find(out[0]);
        if (it == waiting_.end()) continue;
        ready.emplace_back(std::move(it->second), HttpResponse{out[1], std::move(*body)});
        // Erased before the callbacks run, so running() no longer counts these requests when a
        // callback asks.
        waiting_.erase(it);
    }
    for (auto& [callback, response] : ready)
        if (callback) callback(std::move(response));
}

void WebHttp::beacon(const std::string& url, const std::string& body) {
    js_beacon(url.c_str(), body.c_str());
}

}  // namespace engine::web
