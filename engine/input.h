#pragma once
// Input events, in canvas coordinates.
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace engine {

// Letters and digits use their lower-case ASCII code ('a', '7'); the rest are named.
enum class Key : int {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 1000,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Ctrl,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};
constexpr Key key_of_char(char c) {
    return static_cast<Key>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

enum class MouseButton : int { None = 0, Left = 1, Middle = 2, Right = 3 };
// Bit mask of held buttons: 1 << button.
constexpr uint32_t button_bit(MouseButton b) {
    return 1u << static_cast<int>(b);
}

enum class EventType {
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,
    KeyDown,
    KeyUp,
    TextInput,
    CloseRequested,  // the window (or page) is about to close
    FocusLost,
    FocusGained,
};

struct Event {
    EventType type = EventType::MouseMove;
    Vec2 pos;  // mouse events: canvas position
    MouseButton button = MouseButton::None;
    uint32_t held = 0;       // mouse buttons held (button_bit mask)
    float wheel = 0;         // Wheel: positive scrolls up
    Key key = Key::Unknown;  // KeyDown / KeyUp
    bool repeat = false;     // KeyDown from auto-repeat
    std::string text;        // TextInput: UTF-8 of what was typed
    // Mouse events of a finger: the least width and height, in canvas pixels, of what a finger
    // can hit surely (44 CSS pixels on the screen as the page scales the canvas); 0 for a mouse.
    float finger = 0;
};

class Input {
public:
    virtual ~Input() = default;
    virtual bool key_held(Key k) const = 0;
    virtual Vec2 mouse_pos() const = 0;
    // Starting text input asks the platform for text events (and, where it has one, a
    // screen keyboard); stopping ends them.
    virtual void start_text_input() = 0;
    virtual void stop_text_input() = 0;
    // Whether the last press or move came from a finger rather than a mouse, so screens can say
    // "tap" instead of "click" to whoever is holding the device.
    virtual bool last_pointer_touch() const { return false; }
};

}  // namespace engine
