#pragma once
// HTTP through the page's fetch. The browser decompresses by itself, so the gzip wish of a
// request needs nothing here; the time limit aborts the fetch.
#include <map>

#include "engine/http.h"

namespace engine::web {

class WebHttp : public Http {
public:
    void send(HttpRequest request, std::function<void(HttpResponse)> on_done) override;
    void poll() override;
    int running() const override { return int(waiting_.size()); }
    void beacon(const std::string& url, const std::string& body) override;

private:
    int next_id_ = 1;
    std::map<int, std::function<void(HttpResponse)>> waiting_;
};

}  // namespace engine::web
