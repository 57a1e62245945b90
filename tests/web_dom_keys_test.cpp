#include "engine/web/dom_keys.h"

#include <gtest/gtest.h>

namespace {

using engine::Key;
using engine::MouseButton;
using engine::web::button_from_dom;
using engine::web::held_from_dom;
using engine::web::key_from_dom;

struct KeyCase {
    const char* key;
    const char* code;
    Key expected;
};

TEST(WebDomKeys, KeysMapToTheEngineKeys) {
    const KeyCase cases[] = {
        // Letters follow the layout (German Z sits where the US Y is), in either case.
        {"m", "KeyM", engine::key_of_char('m')},
        {"M", "KeyM", engine::key_of_char('m')},
        {"z", "KeyY", engine::key_of_char('z')},
        {"7", "Digit7", engine::key_of_char('7')},
        // Without a letter from the layout (dead key, another script), the physical key counts.
        {"Dead", "KeyL", engine::key_of_char('l')},
        {"\xd0\xbb", "KeyK", engine::key_of_char('k')},
        {"&", "Digit1", engine::key_of_char('1')},
        {"1", "Numpad1", engine::key_of_char('1')},
        // Named keys, including the names older browsers use.
        {"Escape", "Escape", Key::Escape},
        {"Esc", "Escape", Key::Escape},
        {"Enter", "NumpadEnter", Key::Enter},
        {" ", "Space", Key::Space},
        {"Spacebar", "Space", Key::Space},
        {"Backspace", "Backspace", Key::Backspace},
        {"Delete", "Delete", Key::Delete},
        {"Tab", "Tab", Key::Tab},
        {"ArrowLeft", "ArrowLeft", Key::Left},
        {"Down", "ArrowDown", Key::Down},
        {"Home", "Home", Key::Home},
        {"PageDown", "PageDown", Key::PageDown},
        {"Shift", "ShiftLeft", Key::Shift},
        {"Control", "ControlRight", Key::Ctrl},
        {"AltGraph", "AltRight", Key::Alt},
        {"F9", "F9", Key::F9},
        {"F12", "F12", Key::F12},
        // Keys the game has no use for.
        {"\xc3\xbc", "BracketLeft", Key::Unknown},
        {"CapsLock", "CapsLock", Key::Unknown},
        {"", "", Key::Unknown},
        {"F13", "F13", Key::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(key_from_dom(c.key, c.code), c.expected) << "key \"" << c.key << "\" code \"" << c.code << "\"";
}

TEST(WebDomKeys, ButtonsAndHeldMaskUseTheEngineNumbering) {
    // The DOM numbers the middle and right buttons the other way round in its two fields.
    EXPECT_EQ(button_from_dom(0), MouseButton::Left);
    EXPECT_EQ(button_from_dom(1), MouseButton::Middle);
    EXPECT_EQ(button_from_dom(2), MouseButton::Right);
    EXPECT_EQ(button_from_dom(3), MouseButton::None);
    EXPECT_EQ(button_from_dom(-1), MouseButton::None);

    EXPECT_EQ(held_from_dom(0), 0u);
    EXPECT_EQ(held_from_dom(1), engine::button_bit(MouseButton::Left));
    EXPECT_EQ(held_from_dom(2), engine::button_bit(MouseButton::Right));
    EXPECT_EQ(held_from_dom(4), engine::button_bit(MouseButton::Middle));
    EXPECT_EQ(held_from_dom(1 | 2 | 4 | 8), engine::button_bit(MouseButton::Left) |
                                                engine::button_bit(MouseButton::Right) |
                                                engine::button_bit(MouseButton::Middle));
}

}  // namespace
