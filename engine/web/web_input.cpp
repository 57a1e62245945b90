/*
 * Takes the page's queued events one at a time and turns them into engine events. The caller
 * repeats next_event until it returns false, passing the letterbox of the current frame so that
 * positions land in canvas coordinates. On the way it keeps the held keys, the last pointer
 * position and whether a finger was used last, which the Input getters report between events.
 */
#include "engine/web/web_input.h"

#include <emscripten.h>

#include <string>

#include "engine/web/dom_keys.h"

// Event kinds as the page side names them.
// clang-format off
EM_JS(int, js_next_event, (float* f, int* i, char* key, char* code, char* text, int cap), {
    var q = SulvanWeb.S.events;
    if (!q.length) return 0;
    var e = q.shift();
    HEAPF32[f >> 2] = e.x || 0;
    HEAPF32[(f >> 2) + 1] = e.y || 0;
    HEAPF32[(f >> 2) + 2] = e.wheel || 0;
    HEAPF32[(f >> 2) + 3] = e.finger || 0;
    HEAP32[i >> 2] = e.button || 0;
    HEAP32[(i >> 2) + 1] = e.buttons || 0;
    HEAP32[(i >> 2) + 2] = e.repeat ? 1 : 0;
    stringToUTF8(e.key || "", key, 32);
    stringToUTF8(e.code || "", code, 32);
    stringToUTF8(e.text || "", text, cap);
    var kinds = { down: 1, up: 2, move: 3, wheel: 4, keydown: 5, keyup: 6, text: 7, blur: 8, focus: 9 };
    return kinds[e.t] || -1;
});
EM_JS(void, js_text_input, (int on), { SulvanWeb.S.textInput = !!on; });
// clang-format on

namespace engine::web {

namespace {
// The height of a target a finger hits surely, as phone makers advise it.
constexpr float FINGER_CSS_PX = 44;
}  // namespace

bool WebInput::next_event(const Letterbox& box, Event& out) {
    // Loops because some entries give no engine event: unknown kinds and empty text are skipped,
    // and only an empty queue returns false. Otherwise one odd entry would hold back those behind
    // it until the next frame.
    for (;;) {
        float f[4] = {0, 0, 0, 0};
        int i[3] = {0, 0, 0};
        char key[32] = {}, code[32] = {};
        char text[1024] = {};
        int kind = js_next_event(f, i, key, code, text, sizeof text);
        if (kind == 0) return false;
        // The caller may reuse one Event, so old values must not linger in fields this kind does
        // not set.
        out = Event{};
        switch (kind) {
            case 1:
            case 2:
            case 3:
            case 4:
                out.type = kind == 1   ? EventType::MouseDown
                           : kind == 2 ? EventType::MouseUp
                           : kind == 3 ? EventType::MouseMove
                                       : EventType::Wheel;
                out.pos = window_to_canvas({f[0], f[1]}, box);
                out.held = held_from_dom(i[1]);
                out.wheel = f[2];
                if (kind <= 2) out.button = button_from_dom(i[0]);
                // The page gives a finger's events the screen's pixels per CSS pixel.
                if (f[3] > 0 && box.scale > 0) out.finger = FINGER_CSS_PX * f[3] / box.scale;
                // The wheel is left out, so scrolling does not change which pointer counts as the
                // last one.
                if (kind <= 3) touch_ = f[3] > 0;
                mouse_ = out.pos;
                return true;
            case 5:
            case 6: {
                out.type = kind == 5 ? EventType::KeyDown : EventType::KeyUp;
                out.key = key_from_dom(key, code);
                out.repeat = kind == 5 && i[2] != 0;
                // Unknown keys still go out as events but are not held, as many different keys
                // share that value. A repeated key down changes nothing in the set.
                if (kind == 5 && out.key != Key::Unknown)
                    held_keys_.insert(out.key);
                else
                    held_keys_.erase(out.key);
                return true;
            }
            case 7:
                out.type = EventType::TextInput;
                out.text = text;
                if (out.text.empty()) continue;
                return true;
            case 8:
                // Clears the keys before the event goes out; no KeyUp events are made for them, so
                // FocusLost is the sign to stop.
                release_all();
                out.type = EventType::FocusLost;
                return true;
            case 9:
                out.type = EventType::FocusGained;
                return true;
            default:
                continue;
        }
    }
}

void WebInput::release_all() {
    held_keys_.clear();
}

void WebInput::start_text_input() {
    js_text_input(1);
}

void WebInput::stop_text_input() {
    js_text_input(0);
}

}  // namespace engine::web
