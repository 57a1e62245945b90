/*
 * Answers the engine's questions about the page it runs in and passes on its hiding and showing.
 * The flags are read once at construction, while the address and storage are asked for on each
 * call. Callbacks are collected by on_hide and on_show and run when hidden or shown is called.
 */
#include "engine/web/web_page.h"

#include <emscripten.h>

#include "engine/web/js_string.h"
#include "engine/web/web_files.h"

// clang-format off
EM_JS(int, js_page_flags, (), { return SulvanWeb.page.flags(); });
// Drops the leading question mark: "?a=1" comes back as "a=1".
EM_JS(char*, js_page_query, (), {
    var q = window.location.search || "";
    return SulvanWeb.cstr(q.charAt(0) === "?" ? q.substring(1) : q);
});
EM_JS(char*, js_page_origin, (), { return SulvanWeb.cstr(window.location.origin || ""); });
EM_JS(void, js_page_replace, (const char* url), { SulvanWeb.page.replaceAddress(UTF8ToString(url)); });
EM_JS(char*, js_page_run, (const char* code), { return SulvanWeb.page.runJs(UTF8ToString(code)); });
// clang-format on

namespace engine::web {

WebPage::WebPage() {
    // One bit per flag: a value of 5 means android and touch, without ios.
    int f = js_page_flags();
    flags_.browser = true;
    flags_.android = (f & 1) != 0;
    flags_.ios = (f & 2) != 0;
    flags_.touch = (f & 4) != 0;
}

std::string WebPage::query() const {
    return take_js_string(js_page_query()).value_or("");
}

std::string WebPage::origin() const {
    return take_js_string(js_page_origin()).value_or("");
}

void WebPage::replace_address(const std::string& url) {
    js_page_replace(url.c_str());
}

std::optional<std::string> WebPage::storage_get(const std::string& key) const {
    // The web:: is needed: without it the name would find this method itself and call it without
    // end.
    return web::storage_get(key);
}

void WebPage::storage_set(const std::string& key, const std::string& value) {
    web::storage_set(key, value);  // a full or refused storage is not reported, as the interface says
}

std::string WebPage::run_js(const std::string& code) {
    return take_js_string(js_page_run(code.c_str())).value_or("");
}

void WebPage::on_hide(std::function<void()> callback) {
    // An empty function is not stored, since calling it in hidden() would throw.
    if (callback) on_hide_.push_back(std::move(callback));
}

void WebPage::on_show(std::function<void()> callback) {
    if (callback) on_show_.push_back(std::move(callback));
}

// Both the hidden and the left page event end here, so the callbacks can run twice in a row and
// must bear it.
void WebPage::hidden() {
    // Copy first: a callback may register another.
    auto callbacks = on_hide_;
    for (auto& c : callbacks) c();
}

void WebPage::shown() {
    // Copied as in hidden(); a callback added during the loop first runs at the next showing.
    auto callbacks = on_show_;
    for (auto& c : callbacks) c();
}

}  // namespace engine::web
