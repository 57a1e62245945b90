// The people walking along the street.
#include <algorithm>
#include <cmath>

#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"

namespace sulvan {

using namespace laternen_stil;

void LaternenViertel::_zeichne_laeufer(engine::Canvas& c, const Laeufer& l) const {
    constexpr float HOEHE[5] = {101, 101, 88, 105, 104};
    constexpr float FPS[5] = {5.0f, 5.5f, 6.5f, 9.0f, 5.5f};
    constexpr engine::Color FARBE[5] = {engine::Color::hex("#6a6f8c"), engine::Color::hex("#b04a6a"),
                                        engine::Color::hex("#4a8ab0"), engine::Color::hex("#d07a30"),
                                        engine::Color::hex("#5a7a4a")};
    const int b = std::clamp(l.bild, 0, 4);
    const float h = HOEHE[b] * 0.93f;
    const float x = static_cast<float>(l.x);
    const float fuss = 576 + 14;
    const double takt = (zeit + l.phase) * FPS[b] * (l.angst ? 2 : 1);
    const float schwung = static_cast<float>(std::sin(takt * M_PI / 2)) * 10;
    const engine::Color haut = engine::Color::hex("#e6c4a0");
    c.line({x, fuss - h * 0.45f}, {x - schwung, fuss}, DUNKEL, 6);
    c.line({x, fuss - h * 0.45f}, {x + schwung, fuss}, DUNKEL, 6);
    c.fill_rect({x - 11, fuss - h * 0.8f, 22, h * 0.4f}, FARBE[b], 7);
    c.line({x, fuss - h * 0.75f}, {x + schwung * 0.8f, fuss - h * 0.45f}, FARBE[b], 5);
    c.fill_circle({x, fuss - h * 0.88f}, h * 0.1f, haut);
    if (b == 4) {
        const float hx = x + l.richtung * 34;
        c.fill_rect({hx - 12, fuss - 22, 24, 12}, engine::Color::hex("#8a5a30"), 5);
        c.fill_circle({hx + l.richtung * 12, fuss - 24}, 6, engine::Color::hex("#8a5a30"));
        c.line({x + 8, fuss - h * 0.5f}, {hx, fuss - 20}, DUNKEL, 1.5f);
    }
    if (l.angst) c.text("!", {x, fuss - h - 34}, stil(26, ORANGE));
}

}  // namespace sulvan
