// Checks the browser backend from inside the page: local storage as data folder, the page's
// address, storage and scripts, the resource pack, measuring and pictures, requests, sound, and
// the mouse and keys that the test driver sends (it sets probeEingabeFertig when done).
// Prints one "PROBE <name> ok" or "PROBE <name> FAIL <why>" line per check, then "PROBE DONE".
// Built only for the browser test (target sulvan-web-probe), never shipped with the page.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/task.h"
#include "engine/web/web_files.h"
#include "probe_drawing.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;

// Written by coroutines() through a raw pointer, so its owner has to outlive that coroutine. done
// is set last; a status still at -1 means the request has not answered.
struct CoroResult {
    bool done = false;
    int status = -1;
    long long sum = 0;
};

// Awaits nothing, so each call ends at once, which is the case the loop in coroutines() is after.
engine::Async<int> immediately(int i) {
    co_return i;
}

// The address is taken by value so that it lives in the coroutine's own frame; a reference could
// outlast the caller's string once this is suspended at next_frame().
engine::Async<int> fetch_status(engine::Http& http, std::string url) {
    co_await engine::next_frame();
    HttpRequest r;
    r.url = std::move(url);
    HttpResponse answer = co_await engine::http(http, std::move(r));
    co_return answer.status;
}

// Many awaits that finish at once must not grow the stack (a child that ends at once lets its
// awaiter go straight on).
engine::Async<void> coroutines(CoroResult* out, engine::Http& http, std::string url) {
    // The sum is 19999900000, too large for 32 bits.
    long long sum = 0;
    for (int i = 0; i < 200000; ++i) sum += co_await immediately(i);
    out->sum = sum;
    out->status = co_await fetch_status(http, std::move(url));
    co_await engine::wait_s(0.1);
    out->done = true;
}

// The constructor runs the checks that can be decided at once and starts the slow ones. update()
// then waits for the answers, the driver's input and the coroutine, or for its time limit, and
// judges what was gathered. on_event() only records, so that check_input() can look at the whole
// course of the input. Callbacks hold this object's address, so it must live until they have run.
class Probe : public engine::Screen {
public:
    // The query is copied first because page() replaces the address, and requests() still looks
    // for langsam=1 in it.
    explicit Probe(engine::Platform& p) : p_(p), query_(p.page.query()) {
        data_folder();
        page();
        pack_and_canvas();
        requests();
        sound();
        probe::add_test_picture(p_.page);
        engine::spawn(coroutines(&coro_, p_.http, p_.page.origin() + "/probe.html"));
        p_.input.start_text_input();
        p_.page.on_hide([this] { ++hidden_; });
        p_.page.on_show([this] { ++shown_; });
        // Printed after text input and the callbacks are set up, so a driver that waits for this
        // line cannot send input too early.
        std::printf("PROBE READY\n");
        std::fflush(stdout);
    }

    bool on_event(const engine::Event& e) override {
        if (e.type == engine::EventType::FocusLost) ++focus_lost_;
        // The held state has to be asked during the repeat itself; by the time of check_input()
        // the key is up again.
        if (e.type == engine::EventType::KeyDown && e.key == engine::key_of_char('m') && e.repeat)
            held_at_repeat_ = p_.input.key_held(e.key);
        events_.push_back(e);
        return false;
    }

    // Passes through three stages over several frames: wait for everything outstanding, ask for
    // the pixels, then wait for them and report.
    void update(double dt) override {
        waited_ += dt;
        if (done_) return;
        bool answered = answers_ == expected_answers_;
        bool input_done = p_.page.run_js("window.probeEingabeFertig === true") == "true";
        // After 20 s it goes on regardless, so a missing answer ends as a FAIL line and not as an
        // endless wait.
        if ((!answered || !input_done || !coro_.done) && waited_ < 20) return;
        if (!pixels_asked_) {
            probe::request_pixels(p_.page);
            pixels_asked_ = true;
            // The pixels are looked for from the next frame on; this stage has its own limit, 25 s
            // on the same clock.
            return;
        }
        auto scene = probe::check_scene(p_.page);
        if (!scene && waited_ < 25) return;
        // When the time limit ended the wait, answered is false here and the counts tell how many
        // are missing.
        check("http-answers", answered, std::to_string(answers_) + " of " + std::to_string(expected_answers_));
        check("hide-show-callbacks", hidden_ > 0 && shown_ > 0,
              "hidden " + std::to_string(hidden_) + ", shown " + std::to_string(shown_));
        check("hide-delivers-focus-lost", focus_lost_ > 0, "no FocusLost event");
        check_input();
        if (!scene) check("draw-read-back", false, "the page did not read the canvas");
        // Without a scene the list is empty, and the line above has already reported the failure.
        for (const auto& f : scene.value_or(std::vector<probe::Finding>{})) check(f.name, f.failure.empty(), f.failure);
        // The expected sum is that of 0 to 199999, n * (n - 1) / 2 for n = 200000. The cast to
        // long long through 199999LL keeps the product from overflowing.
        check("coroutines", coro_.done && coro_.status == 200 && coro_.sum == 199999LL * 200000 / 2,
              "done " + std::to_string(coro_.done) + ", status " + std::to_string(coro_.status) + ", sum " +
                  std::to_string(coro_.sum));
        // Asked here and not in sound(), so that a load that fails later has had time to show.
        check("sound-missing-file", missing_voice_ && !missing_voice_->playing(), "a missing sound still plays");
        std::printf("PROBE DONE %d failed\n", failed_);
        std::fflush(stdout);
        done_ = true;
    }

    void draw(engine::Canvas& c) const override {
        // Drawn on every call, before and after the checks, so the scene is on the canvas whenever
        // the page reads it.
        probe::draw_scene(c);
        engine::TextStyle s;
        s.size = 32;
        c.text(done_ ? "probe done" : "probe running", {40, 640}, s);
    }

private:
    // The text in why is built by the caller even when the check passes, so it must be valid to
    // compute in both cases. Each line is flushed so that it is out even if a later check never
    // returns.
    void check(const std::string& name, bool ok, const std::string& why) {
        if (ok) {
            std::printf("PROBE %s ok\n", name.c_str());
        } else {
            ++failed_;
            std::printf("PROBE %s FAIL %s\n", name.c_str(), why.c_str());
        }
        std::fflush(stdout);
    }

    void data_folder() {
        auto& d = p_.data;
        // The literal is split before the e because a hex escape takes in every hex digit that
        // follows, and \x9fe would be read as one.
        const std::string content =
            "{\"name\":\"Gr\xc3\xbc\xc3\x9f"
            "e\",\"n\":1}";
        // A file left by an earlier run would spoil the next check, so it is removed first and the
        // result ignored.
        d.remove("probe.json");
        check("data-missing", !d.read("probe.json") && !d.exists("probe.json"), "a file never written exists");
        check("data-write", d.write("probe.json", content), "write refused");
        check("data-read", d.read("probe.json").value_or("") == content,
              "read differs: " + d.read("probe.json").value_or("-"));
        // Reads past the data folder straight from the page's storage, to show under which key the
        // file lies.
        check("data-prefix",
              p_.page.storage_get(std::string(engine::web::DATA_PREFIX) + "probe.json").value_or("") == content,
              "not stored under the data prefix");
        check("data-replace", d.write("probe.json", "{}") && d.read("probe.json").value_or("") == "{}", "not replaced");
        // The second remove must report false, since the file is already gone.
        check("data-remove", d.remove("probe.json") && !d.exists("probe.json") && !d.remove("probe.json"),
              "remove did not remove exactly once");
        // Stays true only while each write is refused; after the first accepted name the && skips
        // the remaining ones.
        bool refused = true;
        for (const char* bad : {"", "..", "../x.json", "a/b.json", "a\\b.json"})
            refused = refused && !d.write(bad, "x");
        check("data-plain-names", refused, "a path was taken as a file name");
        // A file far beyond the browser's storage quota is refused and the old one stays.
        d.write("gross.json", "alt");
        // Twelve times 1024 * 1024 characters. The write must both report failure and leave "alt"
        // readable.
        bool big = d.write("gross.json", std::string(12 * 1024 * 1024, 'x'));
        check("data-full-storage", !big && d.read("gross.json").value_or("") == "alt", "a write beyond the quota");
        d.remove("gross.json");
    }

    void page() {
        auto& pg = p_.page;
        check("page-flags", pg.flags().browser, "not a browser");
        // The search comes first, so the query is known not to be empty when its first character
        // is read.
        check("page-query", pg.query().find("probe=1") != std::string::npos && pg.query()[0] != '?',
              "query is \"" + pg.query() + "\"");
        check("page-origin", !pg.origin().empty() && pg.origin() == pg.run_js("location.origin"),
              "origin is \"" + pg.origin() + "\"");
        pg.storage_set("sulvan-city-probe", "de");
        // The second key has not been set by this check and must come back empty, which tells a
        // missing entry from a stored one.
        check("page-storage",
              pg.storage_get("sulvan-city-probe").value_or("") == "de" && !pg.storage_get("sulvan-city-nie-gesetzt"),
              "storage round trip");
        // Takes the entry away again so that it does not stay in the browser's storage.
        pg.run_js("localStorage.removeItem('sulvan-city-probe')");
        struct Js {
            const char* code;
            const char* result;
        };
        // The expected forms: strings come without quotes, objects as JSON and null as the word,
        // while undefined and a thrown error both give an empty string.
        const Js cases[] = {{"1 + 2", "3"},
                            {"'a' + 'b'", "ab"},
                            {"null", "null"},
                            {"undefined", ""},
                            {"(function () { throw new Error('x'); })()", ""},
                            {"({a: 1})", "{\"a\":1}"},
                            {"window.probeWert = 'gesetzt'; probeWert", "gesetzt"}};
        bool all = true;
        std::string why;
        // Goes on after a mismatch, so that one FAIL line names all the scripts that differ.
        for (const auto& c : cases) {
            std::string got = pg.run_js(c.code);
            if (got != c.result) {
                all = false;
                why += std::string(c.code) + " -> \"" + got + "\"; ";
            }
        }
        check("page-run-js", all, why);
        // Replacing an address keeps the history length, while pushing a new one would add an
        // entry; comparing before and after tells them apart.
        std::string before = pg.run_js("history.length");
        pg.replace_address("probe.html?probe=1&ersetzt=1");
        check("page-replace-address",
              pg.run_js("location.search") == "?probe=1&ersetzt=1" && pg.run_js("history.length") == before,
              "history changed or address kept");
    }

    void pack_and_canvas() {
        const auto& r = p_.resources;
        auto licence = r.read("fonts/LICENSE-OpenSans.txt");
        check("pack-read", licence && licence->size() > 100, "text file of the pack not readable");
        check("pack-exists", r.exists("fonts/text.ttf") && !r.exists("bilder/gibt-es-nicht.png"), "exists wrong");
        // Takes a picture name from the page's own list, so the check does not depend on a certain
        // file. With no picture listed the script gives an empty string and the size check is left
        // out.
        std::string first_picture = p_.page.run_js(
            "Array.from(SulvanWeb.S.listed).find(function (p) { return /\\.(png|webp|jpe?g)$/i.test(p); }) || ''");
        if (!first_picture.empty()) {
            auto size = p_.canvas.image_size(first_picture);
            check("picture-size", size.x > 0 && size.y > 0, first_picture + " has no size");
        }
        check("picture-missing", p_.canvas.image_size("bilder/gibt-es-nicht.png") == engine::Vec2{},
              "a missing picture has a size");
        engine::TextStyle s;
        s.size = 20;
        auto one = p_.canvas.measure_text("Hallo Welt", s);
        // At 70 percent of the full width the two words no longer fit on one line, so the text
        // should break once: double the height and a smaller width.
        s.wrap_width = one.x * 0.7f;
        auto two = p_.canvas.measure_text("Hallo Welt", s);
        check("text-measure", one.x > 40 && one.y == 20 * s.line_spacing && two.y == 2 * one.y && two.x < one.x,
              "one line " + std::to_string(one.x) + " x " + std::to_string(one.y) + ", wrapped " +
                  std::to_string(two.x) + " x " + std::to_string(two.y));
    }

    void sound() {
        auto v = p_.audio.new_voice();
        v->set_volume_db(-6);
        // The second argument asks for a loop, so the sound cannot simply have run out before
        // playing() is asked.
        v->play("klang/laternen.ogg", true);
        check("sound-loop-plays", v->playing() && v->volume_db() == -6, "a started loop does not play");
        v->stop();
        check("sound-stop", !v->playing(), "a stopped voice plays on");
        // Kept in a member, since update() asks this voice at the very end whether it still plays.
        missing_voice_ = p_.audio.new_voice();
        missing_voice_->play("klang/gibt-es-nicht.ogg", true);
    }

    // The driver works in a 1000 x 720 viewport: the canvas is scaled by 0.78125 and sits
    // 78.75 pixels down, so canvas (100, 100) is viewport (78.125, 156.875).
    void check_input() {
        using engine::EventType;
        // One viewport pixel is 1 / 0.78125 = 1.28 canvas pixels, so a tolerance of 1.5 forgives a
        // pointer that is off by one whole pixel.
        auto near = [](engine::Vec2 a, engine::Vec2 b) {
            return std::fabs(a.x - b.x) < 1.5f && std::fabs(a.y - b.y) < 1.5f;
        };
        const uint32_t left = engine::button_bit(engine::MouseButton::Left);
        // Both point into events_, which must not grow while they are in use; nothing is added to
        // it in this function.
        const engine::Event* down = nullptr;
        const engine::Event* up = nullptr;
        bool dragged = false, wheel_up = false, key_down = false, key_up = false;
        bool chord_down = false, chord_up = false;
        const uint32_t right = engine::button_bit(engine::MouseButton::Right);
        std::string typed;
        for (const auto& e : events_) {
            // Keeps the first press and, below, the first release after it. A move counts as the
            // drag only between the two and with the left button held.
            if (e.type == EventType::MouseDown && !down) down = &e;
            if (e.type == EventType::MouseMove && down && !up && (e.held & left) && near(e.pos, {640, 360}))
                dragged = true;
            if (e.type == EventType::MouseUp && down && !up) up = &e;
            if (e.type == EventType::Wheel && e.wheel > 0) wheel_up = true;
            if (e.type == EventType::KeyDown && e.key == engine::key_of_char('m') && !e.repeat) key_down = true;
            if (e.type == EventType::KeyUp && e.key == engine::key_of_char('m')) key_up = true;
            if (e.type == EventType::TextInput) typed += e.text;
            // The held mask already contains the button of a press and no longer that of a
            // release: left and right at the right button's press, left alone at its release.
            if (e.button == engine::MouseButton::Right && e.type == EventType::MouseDown && e.held == (left | right))
                chord_down = true;
            if (e.button == engine::MouseButton::Right && e.type == EventType::MouseUp && e.held == left)
                chord_up = true;
        }
        check("input-press",
              down && down->button == engine::MouseButton::Left && (down->held & left) && near(down->pos, {100, 100}),
              down ? "pressed at " + std::to_string(down->pos.x) + ", " + std::to_string(down->pos.y) : "no press");
        // A finger's events carry the size of what it hits surely: 44 CSS pixels, here 56.32 canvas
        // pixels; a mouse's carry none.
        const float finger = p_.page.flags().touch ? 44 / 0.78125f : 0;  // the driver presses with a finger there
        check("input-finger-size", down && std::fabs(down->finger - finger) < 0.5f,
              down ? "finger size " + std::to_string(down->finger) : "no press");
        check("input-drag", dragged, "no move with the button held to 640, 360");
        check("input-release",
              up && up->button == engine::MouseButton::Left && up->held == 0 && near(up->pos, {640, 360}),
              "release wrong or missing");
        check("input-mouse-pos", near(p_.input.mouse_pos(), {640, 360}), "mouse position not followed");
        check("input-wheel", wheel_up, "no wheel event scrolling up");
        check("input-second-button", chord_down && chord_up, "right button under a held left one not seen");
        check("input-key-repeat", key_down && held_at_repeat_, "no first press, or no held key at its repeat");
        check("input-key-release", key_up && !p_.input.key_held(engine::key_of_char('m')),
              "key still held after release");
        // The held m types twice, as a held key does.
        check("input-text",
              typed ==
                  "mm\xc3\x84"
                  "1 z",
              "typed \"" + typed + "\"");
    }

    // Sends a request and checks its answer when it comes. An empty body_part is found in any
    // body, so then only the status and the timing count.
    void expect(const std::string& name, HttpRequest req, int status, const std::string& body_part) {
        ++expected_answers_;
        bool* in_send = &in_send_;
        // Raised just for the duration of send(): a callback that finds it set was called from
        // inside send(), which fails the check.
        in_send_ = true;
        p_.http.send(std::move(req), [this, name, status, body_part, in_send](HttpResponse r) {
            ++answers_;
            check(name, !*in_send && r.status == status && r.body.find(body_part) != std::string::npos,
                  "status " + std::to_string(r.status) + (*in_send ? ", answered inside send" : ""));
        });
        in_send_ = false;
    }

    void requests() {
        std::string base = p_.page.origin() + "/";
        HttpRequest page_req;
        page_req.url = base + "probe.html";
        expect("http-200", page_req, 200, "<canvas");
        HttpRequest missing;
        missing.url = base + "gibt-es-nicht.txt";
        expect("http-404", missing, 404, "");
        // The page lets no request leave for a plain-http host of its choosing: it cannot start.
        HttpRequest blocked;
        blocked.url = "http://127.0.0.1:9/";
        // Status 0 is the mark of a request that got no HTTP answer; it must still reach the
        // callback, or the count of answers stays short.
        expect("http-cannot-start", blocked, 0, "");
        // The test server answers /langsam after 5 s; a limit of 1 s must end it first.
        if (query_.find("langsam=1") != std::string::npos) {
            HttpRequest slow;
            slow.url = base + "langsam";
            slow.timeout_s = 1;
            slow_started_ = p_.clock.now();
            // Counted by hand because this request does not go through expect(): its callback also
            // measures the time taken.
            ++expected_answers_;
            p_.http.send(std::move(slow), [this](HttpResponse r) {
                ++answers_;
                double took = p_.clock.now() - slow_started_;
                // The bound of 4 s lies between the limit of 1 s and the server's 5 s, so a late
                // timer passes but a full answer does not.
                check("http-time-limit", r.status == 0 && took < 4,
                      "status " + std::to_string(r.status) + " after " + std::to_string(took) + " s");
            });
        }
        // Asked right after sending, when no answer may have come yet, so all must still be
        // running: 3, or 4 with langsam=1.
        check("http-running", p_.http.running() == expected_answers_, std::to_string(p_.http.running()) + " running");
    }

    engine::Platform& p_;
    std::string query_;  // as the page was opened; one check replaces the address
    bool in_send_ = false;
    bool done_ = false;
    int failed_ = 0;
    // update() waits until these two are equal; each request raises the second before it is sent
    // and the first when it is answered.
    int answers_ = 0, expected_answers_ = 0;
    int hidden_ = 0, shown_ = 0, focus_lost_ = 0;
    // Sum of the dt values given to update(), compared with the limits of 20 and 25 there.
    double waited_ = 0;
    double slow_started_ = 0;
    // Every event in the order of arrival, kept until check_input() reads them.
    std::vector<engine::Event> events_;
    bool held_at_repeat_ = false;
    std::unique_ptr<engine::Voice> missing_voice_;
    CoroResult coro_;
    bool pixels_asked_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // The screen is made inside the callback because the checks in its constructor already need
    // the platform.
    return engine::run(argc, argv, [](engine::Platform& p) { return std::make_unique<Probe>(p); });
}
