#pragma once
// The hosting web page. On the desktop there is none: is_browser() is false and every
// operation is a harmless no-op (empty query, no storage).
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct PlatformFlags {
    bool browser = false;
    bool android = false;
    bool ios = false;
    bool touch = false;
};

class Page {
public:
    virtual ~Page() = default;
    virtual PlatformFlags flags() const = 0;
    bool is_browser() const { return flags().browser; }
    // The address's query without the "?" ("code=ABC&browsertest"), and the whole address.
    virtual std::string query() const = 0;
    virtual std::string origin() const = 0;
    // Replaces the current history entry's address (no reload, no new entry).
    virtual void replace_address(const std::string& url) = 0;
    virtual std::optional<std::string> storage_get(const std::string& key) const = 0;
    virtual void storage_set(const std::string& key, const std::string& value) = 0;
    // Runs a piece of the page's JavaScript and returns its result as a string.
    virtual std::string run_js(const std::string& code) = 0;
    // Called when the page is about to be hidden or left (pagehide / visibilitychange).
    virtual void on_hide(std::function<void()> callback) = 0;
    // Called when a hidden page is shown again. No frames run while it is hidden, and the
    // first frame after it does not carry the time away.
    virtual void on_show(std::function<void()> /*callback*/) {}
};

class NoPage : public Page {
public:
    PlatformFlags flags() const override { return {}; }
    std::string query() const override { return {}; }
    std::string origin() const override { return {}; }
    void replace_address(const std::string&) override {}
    std::optional<std::string> storage_get(const std::string&) const override { return std::nullopt; }
    void storage_set(const std::string&, const std::string&) override {}
    std::string run_js(const std::string&) override { return {}; }
    void on_hide(std::function<void()>) override {}
};

}  // namespace engine
