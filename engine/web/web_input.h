#pragma once
// Mouse, touch and keys from the page, turned into engine events in canvas coordinates.
#include <set>

#include "engine/input.h"
#include "engine/letterbox.h"

namespace engine::web {

class WebInput : public Input {
public:
    // Takes the next event the page collected since the last frame; false when none is left.
    bool next_event(const Letterbox& box, Event& out);
    // Keys are let go when the page loses focus, since their release never arrives.
    void release_all();

    bool key_held(Key k) const override { return held_keys_.count(k) > 0; }
    Vec2 mouse_pos() const override { return mouse_; }
    void start_text_input() override;
    void stop_text_input() override;
    bool last_pointer_touch() const override { return touch_; }
    // Before the first pointer event: on a touch screen the first texts already say "tap"; the
    // first mouse move corrects the guess.
    void guess_touch(bool touch) { touch_ = touch; }

private:
    std::set<Key> held_keys_;
    Vec2 mouse_{-1, -1};
    bool touch_ = false;
};

}  // namespace engine::web
