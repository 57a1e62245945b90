/*
 * Keeps input state in plain members: the setters store it and the queries hand back the last
 * value. Nothing changes by itself, so a held key stays held until the test releases it. The text
 * input flag runs the other way: the code under test switches it and the test reads it.
 */
#pragma once
// Input whose state a test sets by hand.
#include <set>

#include "engine/input.h"

namespace engine {

class FakeInput : public Input {
public:
    bool key_held(Key k) const override { return keys_.count(k) > 0; }
    Vec2 mouse_pos() const override { return mouse_; }
    void start_text_input() override { text_input_ = true; }
    void stop_text_input() override { text_input_ = false; }

    // Keys form a set, so pressing one twice still takes a single release.
    void set_key_held(Key k, bool held) {
        if (held)
            keys_.insert(k);
        else
            keys_.erase(k);
    }
    bool last_pointer_touch() const override { return touch_; }
    void set_mouse_pos(Vec2 p) { mouse_ = p; }
    void set_last_pointer_touch(bool touch) { touch_ = touch; }
    void set_held_buttons(uint32_t mask) { buttons_ = mask; }
    uint32_t held_buttons() const { return buttons_; }
    bool text_input_active() const { return text_input_; }

private:
    std::set<Key> keys_;
    Vec2 mouse_;
    uint32_t buttons_ = 0;
    bool text_input_ = false;
    bool touch_ = false;
};

}  // namespace engine
