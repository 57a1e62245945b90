/*
 * Runs requests side by side on curl's multi handle, moved on by poll(). send() puts a Transfer in
 * the list and hands its easy handle to curl; poll() advances the transfers, gathers the finished
 * ones, frees them and calls back last. The Transfer owns what curl points into while it runs: the
 * body sent, the header list and the buffer for the answer. beacon() goes round the multi handle
 * and blocks.
 */
#include "engine/sdl/curl_http.h"

#include <curl/curl.h>

#include <list>
#include <vector>

namespace engine {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// curl may call this many times per answer; returning any other count than it passed makes it
// abort the transfer.
size_t append_body(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string body;
    std::function<void(HttpResponse)> on_done;
    // Set when the multi handle never took the easy handle, so it must not be removed from there;
    // poll() answers such a transfer itself.
    bool failed_to_start = false;
};

// Sets up an easy handle for the request; false when it cannot even be prepared.
bool prepare(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    const HttpRequest& r = t.request;
    curl_easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t.body);
    // Lets poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    if (r.timeout_s > 0) {
        // curl reads 0 as no limit, so a tiny timeout such as 0.0004 s, cut to 0 ms, is raised to
        // 1 ms.
        long ms = static_cast<long>(r.timeout_s * 1000);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, ms < 1 ? 1L : ms);
    }
    if (r.gzip) curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    if (r.method == "GET") {
        curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
        curl_easy_setopt(t.easy, CURLOPT_NOBODY, 1L);
    } else {
        if (r.method != "POST") curl_easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (r.method == "POST" || !r.body.empty()) {
            // curl does not copy these bytes, so t.request.body must stay unchanged until the
            // transfer is over.
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
    }
    for (const auto& [name, value] : r.headers) {
        std::string line = name + ": " + value;
        curl_slist* next = curl_slist_append(t.headers, line.c_str());
        // A failed append returns null and leaves the old list alone; keeping it in t.headers lets
        // release() still free it.
        if (!next) return false;
        t.headers = next;
    }
    // curl would otherwise send "Expect: 100-continue" for bigger bodies and wait for it.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

void release(Transfer& t) {
    if (t.easy) curl_easy_cleanup(t.easy);
    if (t.headers) curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
}

}  // namespace

struct CurlHttp::Impl {
    CURLM* multi = nullptr;
    std::list<Transfer> transfers;  // stable addresses: curl keeps a pointer to each
};

CurlHttp::CurlHttp() : impl_(std::make_unique<Impl>()) {
    // A local static runs curl's global setup once, before the first handle is made, however many
    // CurlHttp objects follow.
    static CurlGlobal global;
    impl_->multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Transfers still in the list are dropped without their callbacks being called.
    for (Transfer& t : impl_->transfers) {
        if (t.easy && impl_->multi && !t.failed_to_start) curl_multi_remove_handle(impl_->multi, t.easy);
        release(t);
    }
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void CurlHttp::send(HttpRequest request, std::function<void(HttpResponse)> on_done) {
    Transfer& t = impl_->transfers.emplace_back();
    t.request = std::move(request);
    t.on_done = std::move(on_done);
    // A request that cannot start still answers, with status 0, at the next poll.
    if (!impl_->multi || !prepare(t) || curl_multi_add_handle(impl_->multi, t.easy) != CURLM_OK)
        t.failed_to_start = true;
}

void CurlHttp::poll() {
    if (impl_->transfers.empty()) return;
    int still = 0;
    if (impl_->multi) curl_multi_perform(impl_->multi, &still);

    // A message from curl becomes invalid once its handle is removed, so the results are taken out
    // first and the handles removed afterwards.
    std::vector<std::pair<Transfer*, HttpResponse>> finished;
    for (Transfer& t : impl_->transfers)
        if (t.failed_to_start) finished.push_back({&t, HttpResponse{}});
    int left = 0;
    while (CURLMsg* msg = impl_->multi ? curl_multi_info_read(impl_->multi, &left) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        HttpResponse r;
        // An HTTP error such as 404 still counts as CURLE_OK here and keeps its status and body; a
        // timeout or lost connection leaves status 0 and an empty body.
        if (msg->data.result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            r.status = static_cast<int>(code);
            r.body = std::move(t->body);
        }
        finished.push_back({t, std::move(r)});
    }
    // Callbacks may send new requests, so they run after the bookkeeping is done.
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> calls;
    for (auto& [t, r] : finished) {
        if (t->easy && !t->failed_to_start) curl_multi_remove_handle(impl_->multi, t->easy);
        release(*t);
        calls.push_back({std::move(t->on_done), std::move(r)});
        for (auto it = impl_->transfers.begin(); it != impl_->transfers.end(); ++it)
            if (&*it == t) {
                impl_->transfers.erase(it);
                break;
            }
    }
    // The finished transfers have left the list by now, so running() no longer counts them, and a
    // request sent from a callback first moves at the next poll().
    for (auto& [cb, r] : calls)
        if (cb) cb(std::move(r));
}

int CurlHttp::running() const {
    return static_cast<int>(impl_->transfers.size());
}

void CurlHttp::beacon(const std::string& url, const std::string& body) {
    // Blocking on purpose: it is sent while the program ends, with a short limit. Same content
    // type as a browser beacon, so the server sees one kind of request.
    Transfer t;
    t.request.method = "POST";
    t.request.url = url;
    t.request.body = body;
    t.request.timeout_s = 1;
    t.request.headers.push_back({"Content-Type", "text/plain;charset=UTF-8"});
    if (prepare(t)) curl_easy_perform(t.easy);
    release(t);
}

}  // namespace engine
