// Colours and the outlined text style the lantern street's drawing shares; the lamps' two light
// colours are also the colours of the model's floating texts about them.
#pragma once

#include "engine/canvas.h"

namespace sulvan::laternen_stil {

inline constexpr engine::Color HIMMEL = engine::Color::hex("#0c1238");
inline constexpr engine::Color MAST = engine::Color::hex("#2b2f45");
inline constexpr engine::Color ORANGE = engine::Color::hex("#ff9a3c");
inline constexpr engine::Color DUNKEL{10, 8, 28, 255};
inline constexpr engine::Color WEISS{255, 255, 255, 255};
inline constexpr engine::Color LICHT_WARM = engine::Color::hex("#ffd27a");
inline constexpr engine::Color LICHT_LED = engine::Color::hex("#d9ecff");

inline engine::TextStyle stil(float groesse, engine::Color farbe) {
    engine::TextStyle s;
    s.size = groesse;
    s.bold = true;
    s.align = engine::Align::Center;
    s.color = farbe;
    s.outline = 3;
    s.outline_color = DUNKEL;
    return s;
}

}  // namespace sulvan::laternen_stil
