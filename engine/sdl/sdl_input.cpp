/*
 * Turns SDL events into engine events and keeps the held keys, held buttons and pointer state up
 * to date on the way. translate() is the single writer of that state and the getters answer from
 * it, so a key counts as held once its event has been translated, not when it is physically
 * pressed. Pointer positions go through the letterbox into canvas coordinates before they are
 * stored. Events with no engine counterpart give an empty optional.
 */
#include "engine/sdl/sdl_input.h"

namespace engine {

Key key_from_sdl(SDL_Keycode k) {
    if (k >= 'a' && k <= 'z') return static_cast<Key>(k);
    if (k >= '0' && k <= '9') return static_cast<Key>(k);
    // Needs the engine's function keys to be numbered consecutively, as SDL's are: F5 is SDLK_F1 +
    // 4 and becomes Key::F1 + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            break;
    }
    // Other printable ASCII keys keep their character code, as letters do.
    if (k > 32 && k < 127) return static_cast<Key>(k);
    // Keys that SDL derives from a scancode carry a high bit and lie far above 127, so those not
    // listed in the switch end here.
    return Key::Unknown;
}

namespace {
MouseButton button_from_sdl(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        default:
            return MouseButton::None;
    }
}
}  // namespace

std::optional<Event> SdlInput::translate(const SDL_Event& e, const Letterbox& box) {
    Event ev;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            ev.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            ev.key = key_from_sdl(e.key.keysym.sym);
            ev.repeat = e.key.repeat != 0;
            // Auto-repeat sends further key-downs; inserting into the set again changes nothing.
            if (ev.type == EventType::KeyDown)
                keys_.insert(ev.key);
            else
                keys_.erase(ev.key);
            return ev;
        }
        case SDL_TEXTINPUT:
            ev.type = EventType::TextInput;
            ev.text = e.text.text;
            return ev;
        case SDL_MOUSEMOTION:
            // SDL marks the mouse events it makes up from touches with this id.
            touch_ = e.motion.which == SDL_TOUCH_MOUSEID;
            ev.type = EventType::MouseMove;
            mouse_ = window_to_canvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, box);
            ev.pos = mouse_;
            ev.held = held_;
            return ev;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            ev.button = button_from_sdl(e.button.button);
            // Leave before any state is touched: an extra button must not alter held_, mouse_ or
            // touch_.
            if (ev.button == MouseButton::None) return std::nullopt;
            touch_ = e.button.which == SDL_TOUCH_MOUSEID;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            ev.type = down ? EventType::MouseDown : EventType::MouseUp;
            // held_ changes before it is copied into the event, so a press already includes its
            // own button and a release no longer does.
            if (down)
                held_ |= button_bit(ev.button);
            else
                held_ &= ~button_bit(ev.button);
            mouse_ = window_to_canvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, box);
            ev.pos = mouse_;
            ev.held = held_;
            return ev;
        }
        case SDL_MOUSEWHEEL:
            ev.type = EventType::Wheel;
            // With flipped scrolling SDL reports the opposite sign, so 1.5 is turned into -1.5.
            // The position is the one stored by the last motion or button event.
            ev.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            ev.pos = mouse_;
            ev.held = held_;
            return ev;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while away would otherwise stay held.
                keys_.clear();
                ev.type = EventType::FocusLost;
                return ev;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                ev.type = EventType::FocusGained;
                return ev;
            }
            return std::nullopt;
        case SDL_QUIT:
            ev.type = EventType::CloseRequested;
            return ev;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
