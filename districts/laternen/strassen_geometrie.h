#pragma once
// Where things stand on the shown street: the lantern heads (a leaning mast moves its head),
// the moths round them, the animals on their roofs, the tool box and the flying ball. The model
// places its messages by it and the screen draws and hit-tests by it, so both agree.
#include <cmath>
#include <numbers>

#include "districts/laternen/laternen_modell.h"
#include "engine/geometry.h"

namespace sulvan {

inline constexpr float BODEN_Y = 590;
inline constexpr float MAST_H = 215;
inline constexpr float DACH = 112.0f * 215.0f / 254.0f;
inline constexpr float KOPF_R = 32;
inline constexpr engine::Vec2 KISTE_POS{640, 598};
inline constexpr engine::Vec2 KISTE_KLICK{640, 578};
inline constexpr double BALL_FLUG_S = 2.6;

// A ball kicked at lantern `ziel`, `t` of its flight done (0..1), from `start`.
struct Ball {
    int ziel = 0;
    double t = 0;
    engine::Vec2 start;
};

// The head of lantern i.
inline engine::Vec2 kopf_pos(const Laterne& l, int i) {
    const double w = l.schief * 0.9;
    const float x = static_cast<float>(LATERNEN_X[static_cast<size_t>(i)]);
    return {x + MAST_H * static_cast<float>(std::sin(w)), BODEN_Y - MAST_H * static_cast<float>(std::cos(w))};
}

// Moth k of lantern i on its ellipse round the head.
inline engine::Vec2 motte_pos(const Laterne& l, int i, int k) {
    const Motte& m = l.motten[k];
    const engine::Vec2 kopf = kopf_pos(l, i);
    return {kopf.x + static_cast<float>(std::cos(m.winkel) * m.abstand * 1.3),
            kopf.y + static_cast<float>(0.7 * std::sin(m.winkel) * m.abstand * 1.3)};
}

// The cat sits on the roof, the pigeon on its right edge; floating texts rise above the roof.
inline engine::Vec2 katze_pos(engine::Vec2 kopf) {
    return {kopf.x, kopf.y - DACH - 30};
}
inline engine::Vec2 vogel_pos(engine::Vec2 kopf) {
    return {kopf.x + 30, kopf.y - DACH + 30};
}
inline engine::Vec2 ueber_dach(engine::Vec2 kopf) {
    return {kopf.x, kopf.y - DACH};
}

// The ball on its arc towards the head of the lantern it flies at.
inline engine::Vec2 ball_pos(const Ball& b, const Laterne& ziel) {
    const engine::Vec2 z = kopf_pos(ziel, b.ziel);
    const float t = static_cast<float>(b.t);
    return {b.start.x + (z.x - b.start.x) * t,
            b.start.y + (z.y - b.start.y) * t - 160.0f * static_cast<float>(std::sin(std::numbers::pi * b.t))};
}

}  // namespace sulvan
