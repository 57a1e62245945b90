/*
 * Feeds hand-built SDL events to engine::SdlInput and checks the engine events that come out, so
 * no window or real device is needed. The letterbox passed with each call turns window pixels into
 * canvas pixels. SdlInput remembers held keys, held buttons and the mouse position from one
 * translate call to the next, so the order of the events within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/sdl_input.h"

namespace {

using engine::EventType;
using engine::Key;
using engine::MouseButton;

TEST(EngineInput, KeysMapToTheGamesNames) {
    // Several SDL keys may share one engine key: Return and the keypad's Enter do, and Shift and
    // Ctrl carry no side. A letter is one key whether asked for as 'l' or 'L', and keys the game
    // has no name for become Unknown.
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {
        {SDLK_m, engine::key_of_char('m')},
        {SDLK_l, engine::key_of_char('L')},
        {SDLK_7, engine::key_of_char('7')},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_F1, Key::F1},
        {SDLK_F9, Key::F9},
        {SDLK_F12, Key::F12},
        {SDLK_LEFT, Key::Left},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Ctrl},
        {SDLK_MINUS, static_cast<Key>('-')},
        {SDLK_SPACE, Key::Space},
        {SDLK_F13, Key::Unknown},
        {SDLK_VOLUMEUP, Key::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::key_from_sdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

// The event is zeroed first, so whatever a test does not set reads as 0.
SDL_Event key_event(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(EngineInput, KeysTrackHeldStateAndRepeat) {
    engine::SdlInput in;
    // Key events carry no position, so a default letterbox will do.
    engine::Letterbox box;
    auto down = in.translate(key_event(SDL_KEYDOWN, SDLK_SPACE), box);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, EventType::KeyDown);
    EXPECT_FALSE(down->repeat);
    EXPECT_TRUE(in.key_held(Key::Space));
    auto again = in.translate(key_event(SDL_KEYDOWN, SDLK_SPACE, true), box);
    EXPECT_TRUE(again->repeat);
    in.translate(key_event(SDL_KEYUP, SDLK_SPACE), box);
    EXPECT_FALSE(in.key_held(Key::Space));

    in.translate(key_event(SDL_KEYDOWN, SDLK_UP), box);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // SDL reports all window changes under one type; this second field says which one it is.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    auto lost = in.translate(focus, box);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->type, EventType::FocusLost);
    EXPECT_FALSE(in.key_held(Key::Up));  // its release went to another window

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a small fixed array; these two characters take 2 and 3 bytes plus the
    // closing zero.
    std::strcpy(text.text.text, "ä€");
    auto typed = in.translate(text, box);
    EXPECT_EQ(typed->type, EventType::TextInput);
    EXPECT_EQ(typed->text, "ä€");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(in.translate(quit, box)->type, EventType::CloseRequested);
    SDL_Event other{};
    other.type = SDL_JOYAXISMOTION;
    // Events the game has no use for give an empty optional, so callers must test the result
    // before using it.
    EXPECT_FALSE(in.translate(other, box));
}

TEST(EngineInput, MouseInCanvasPixelsWithHeldButtons) {
    engine::SdlInput in;
    engine::Letterbox box = engine::letterbox(2560, 1640);  // twice the canvas, bars of 100 above and below
    auto down = in.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 300), box);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, EventType::MouseDown);
    EXPECT_EQ(down->button, MouseButton::Left);
    // 200 / 2 = 100 across, and (300 - 100) / 2 = 100 down, once the upper bar is taken off.
    EXPECT_EQ(down->pos, (engine::Vec2{100, 100}));
    EXPECT_EQ(down->held, engine::button_bit(MouseButton::Left));
    // The left button is still down, so the move that follows must report both.
    in.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 300), box);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 1280;
    move.motion.y = 820;
    auto moved = in.translate(move, box);
    EXPECT_EQ(moved->pos, (engine::Vec2{640, 360}));
    EXPECT_EQ(moved->held, engine::button_bit(MouseButton::Left) | engine::button_bit(MouseButton::Right));
    EXPECT_EQ(in.mouse_pos(), (engine::Vec2{640, 360}));

    auto up = in.translate(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1280, 820), box);
    EXPECT_EQ(up->type, EventType::MouseUp);
    EXPECT_EQ(up->held, engine::button_bit(MouseButton::Right));  // what is still held after the release
    // A button without an engine name gives no event.
    EXPECT_FALSE(in.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0), box));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number y stays 0, so the 1.5 can only come from the precise value.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    auto w = in.translate(wheel, box);
    EXPECT_EQ(w->type, EventType::Wheel);
    EXPECT_FLOAT_EQ(w->wheel, 1.5f);
    // The wheel event was given no position, so the last known one is used. The ignored press at
    // 0, 0 has not moved it.
    EXPECT_EQ(w->pos, (engine::Vec2{640, 360}));
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other way
    EXPECT_FLOAT_EQ(in.translate(wheel, box)->wheel, -1.5f);
}

}  // namespace
