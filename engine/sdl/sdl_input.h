#pragma once
// SDL events to engine events, and the held-key / mouse state the game can ask for.
#include <SDL.h>

#include <optional>
#include <set>

#include "engine/input.h"
#include "engine/letterbox.h"

namespace engine {

Key key_from_sdl(SDL_Keycode k);

// Tracks what is held from the events it translates, so the state matches what the game saw.
class SdlInput : public Input {
public:
    bool key_held(Key k) const override { return keys_.count(k) > 0; }
    Vec2 mouse_pos() const override { return mouse_; }
    void start_text_input() override { SDL_StartTextInput(); }
    void stop_text_input() override { SDL_StopTextInput(); }
    bool last_pointer_touch() const override { return touch_; }

    // The engine event for an SDL event (none for events the game does not see). Window
    // positions are mapped to the canvas through the letterbox.
    std::optional<Event> translate(const SDL_Event& e, const Letterbox& box);

private:
    std::set<Key> keys_;
    Vec2 mouse_;
    uint32_t held_ = 0;
    bool touch_ = false;
};

}  // namespace engine
