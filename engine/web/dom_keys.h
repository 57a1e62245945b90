#pragma once
// What the page's key and pointer events mean to the engine. Pure so it can be checked
// without a browser.
#include <cstdint>
#include <string_view>

#include "engine/input.h"

namespace engine::web {

// The DOM's `key` names what the layout produced (so M and L follow the letters on the keys);
// `code` names the physical key and is used when `key` names no letter or digit (a dead key,
// or a letter typed through another script).
inline Key key_from_dom(std::string_view key, std::string_view code) {
    struct Named {
        std::string_view name;
        Key key;
    };
    static constexpr Named NAMED[] = {
        {"Backspace", Key::Backspace},
        {"Tab", Key::Tab},
        {"Enter", Key::Enter},
        {"Escape", Key::Escape},
        {"Esc", Key::Escape},
        {" ", Key::Space},
        {"Spacebar", Key::Space},
        {"Delete", Key::Delete},
        {"Del", Key::Delete},
        {"ArrowLeft", Key::Left},
        {"Left", Key::Left},
        {"ArrowRight", Key::Right},
        {"Right", Key::Right},
        {"ArrowUp", Key::Up},
        {"Up", Key::Up},
        {"ArrowDown", Key::Down},
        {"Down", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {"Shift", Key::Shift},
        {"Control", Key::Ctrl},
        {"Alt", Key::Alt},
        {"AltGraph", Key::Alt},
        {"F1", Key::F1},
        {"F2", Key::F2},
        {"F3", Key::F3},
        {"F4", Key::F4},
        {"F5", Key::F5},
        {"F6", Key::F6},
        {"F7", Key::F7},
        {"F8", Key::F8},
        {"F9", Key::F9},
        {"F10", Key::F10},
        {"F11", Key::F11},
        {"F12", Key::F12},
    };
    for (const auto& n : NAMED)
        if (key == n.name) return n.key;
    auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    if (key.size() == 1 && alnum(key[0])) return key_of_char(key[0]);
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return key_of_char(code[3]);
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return key_of_char(code[5]);
    if (code.size() == 7 && code.substr(0, 6) == "Numpad" && code[6] >= '0' && code[6] <= '9')
        return key_of_char(code[6]);
    if (code == "NumpadEnter") return Key::Enter;
    return Key::Unknown;
}

// DOM `button`: 0 left, 1 middle, 2 right.
inline MouseButton button_from_dom(int button) {
    switch (button) {
        case 0:
            return MouseButton::Left;
        case 1:
            return MouseButton::Middle;
        case 2:
            return MouseButton::Right;
        default:
            return MouseButton::None;
    }
}

// DOM `buttons`: bit 0 left, bit 1 right, bit 2 middle.
inline uint32_t held_from_dom(int buttons) {
    uint32_t held = 0;
    if (buttons & 1) held |= button_bit(MouseButton::Left);
    if (buttons & 2) held |= button_bit(MouseButton::Right);
    if (buttons & 4) held |= button_bit(MouseButton::Middle);
    return held;
}

}  // namespace engine::web
