// The frame loop in the browser: the page calls us once per animation frame.
#include <emscripten.h>

#include <vector>

#include "engine/app.h"
#include "engine/frame.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_canvas.h"
#include "engine/web/web_files.h"
#include "engine/web/web_http.h"
#include "engine/web/web_input.h"
#include "engine/web/web_page.h"

// clang-format off
EM_JS(void, js_first_frame, (), {
    window.sulvanErstesBild = performance.now();
    var l = document.getElementById("laden");
    if (l) l.style.display = "none";
});
EM_JS(void, js_stopped, (int code), { window.sulvanBeendet = code; });
// clang-format on

namespace engine {
namespace {

struct WebRuntime {
    web::WebCanvas canvas{"spiel"};
    web::WebInput input;
    web::WebAudio audio;
    web::WebHttp http;
    web::LocalStorageFolder data;
    web::WebResourcePack resources;
    SystemClock clock;
    web::WebPage page;
    Platform platform{canvas, input, audio, http, data, resources, clock, page, {}};
    std::unique_ptr<Screen> root;
    double last_ms = 0;
    bool drawn = false;
    bool skip_time = false;  // the first frame after a hidden spell adds no time
    std::vector<Event> events;
};

WebRuntime* g_rt = nullptr;

void frame() {
    WebRuntime& rt = *g_rt;
    double now = emscripten_get_now();
    double dt = rt.last_ms > 0 && !rt.skip_time ? (now - rt.last_ms) / 1000.0 : 0.0;
    rt.last_ms = now;
    rt.skip_time = false;

    Letterbox box = rt.canvas.begin_frame();
    rt.events.clear();
    Event e;
    while (rt.input.next_event(box, e)) rt.events.push_back(std::move(e));
    run_frame(rt.platform, *rt.root, rt.events, dt);
    rt.canvas.end_frame();

    if (!rt.drawn) {
        rt.drawn = true;
        js_first_frame();
    }
    if (auto code = quit_requested()) {
        emscripten_cancel_main_loop();
        js_stopped(*code);
    }
}

// Events that cannot wait for a frame: while the page is hidden no frame comes, and after
// "pagehide" none may ever come.
void deliver_now(EventType type) {
    if (!g_rt || !g_rt->root) return;
    Event e;
    e.type = type;
    g_rt->root->on_event(e);
}

}  // namespace

int run(int argc, char** argv, RootFactory make_root) {
    g_rt = new WebRuntime;  // lives as long as the page; the loop never returns here
    for (int i = 1; i < argc; ++i) g_rt->platform.args.list.emplace_back(argv[i]);
    g_rt->input.guess_touch(g_rt->page.flags().touch);
    g_rt->root = make_root(g_rt->platform);
    if (!g_rt->root) return 1;
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}

}  // namespace engine

// Page events: 1 hidden, 2 shown again, 3 left (pagehide).
extern "C" EMSCRIPTEN_KEEPALIVE void sulvan_web_page_event(int kind) {
    using namespace engine;
    if (!g_rt) return;
    switch (kind) {
        case 1:
            g_rt->input.release_all();
            deliver_now(EventType::FocusLost);
            g_rt->page.hidden();
            break;
        case 2:
            g_rt->skip_time = true;
            g_rt->page.shown();
            deliver_now(EventType::FocusGained);
            break;
        case 3:
            g_rt->input.release_all();
            deliver_now(EventType::CloseRequested);
            g_rt->page.hidden();
            break;
        default:
            break;
    }
}
