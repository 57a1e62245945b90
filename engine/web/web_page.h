#pragma once
// The hosting page: its address, local storage, scripts and the moments it is hidden,
// shown again or left.
#include <vector>

#include "engine/page.h"

namespace engine::web {

class WebPage : public Page {
public:
    WebPage();
    PlatformFlags flags() const override { return flags_; }
    std::string query() const override;
    std::string origin() const override;
    void replace_address(const std::string& url) override;
    std::optional<std::string> storage_get(const std::string& key) const override;
    void storage_set(const std::string& key, const std::string& value) override;
    std::string run_js(const std::string& code) override;
    void on_hide(std::function<void()> callback) override;
    void on_show(std::function<void()> callback) override;

    // Called from the page's events, inside them: no frame runs while the tab is hidden.
    void hidden();
    void shown();

private:
    PlatformFlags flags_;
    std::vector<std::function<void()>> on_hide_, on_show_;
};

}  // namespace engine::web
