#pragma once
// Desktop HTTP over libcurl's multi interface: no threads, advanced by poll() once per frame.
#include <memory>

#include "engine/http.h"

namespace engine {

class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void send(HttpRequest request, std::function<void(HttpResponse)> on_done) override;
    void poll() override;
    int running() const override;
    void beacon(const std::string& url, const std::string& body) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
