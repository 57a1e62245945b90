#include "districts/frame/sturm_bild.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace sulvan {

namespace {

constexpr const char* WOLKEN = "bilder/sprites/sturm_wolken.png";    // 1280 x 300, seamless sideways
constexpr const char* REGEN = "bilder/sprites/regen.png";            // 256 x 256, seamless
constexpr const char* SCHAUER = "bilder/sprites/regen_schauer.png";  // 420 x 720
constexpr const char* WELLEN = "bilder/sprites/sturm_wellen.png";    // 512 x 48, seamless sideways
constexpr const char* BLITZ = "bilder/sprites/blitzstrahl.png";      // 140 x 300
constexpr float WOLKEN_B = 1280, WOLKEN_H = 300, REGEN_KACHEL = 256, WELLEN_B = 512, WELLEN_H = 48;
constexpr float WOLKEN_RAND = 236;  // the bank's ragged lower edge in its picture
constexpr float SCHAUER_B = 420, BLITZ_H = 300;

constexpr double BLITZ_TAKT_S = 3.7, BLITZ_S = 0.08;
constexpr double STRAHL_S = 0.22;  // the bolt stays a little longer than the flash
constexpr float TEMPO = 0.35f;     // share of the way to the new look per second
// Rain falls down and to the left, along the streaks of its picture.
constexpr float REGEN_FALL = 760, REGEN_SCHRAEG = -0.34f;

float zwischen(float a, float b, float t) {
    return a + (b - a) * t;
}
float anteil(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

float ziel(SturmPhase p) {
    switch (p) {
        case SturmPhase::Warnung:
            return 0.5f;
        case SturmPhase::Sturm:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// A picture repeated side by side across the canvas, shifted left by `versatz`.
void reihe(engine::Canvas& c, const char* pfad, float breite, float versatz, engine::ImageDraw d) {
    const float start = -std::fmod(std::fmod(versatz, breite) + breite, breite);
    for (float x = start; x < engine::CANVAS_W; x += breite) {
        d.pos.x = x;
        c.image(pfad, d);
    }
}

}  // namespace

SturmPhase sturm_phase(const Wetter* wetter) {
    if (!wetter) return SturmPhase::Ruhig;
    if (wetter->_sturm()) return SturmPhase::Sturm;
    return wetter->_warnung() ? SturmPhase::Warnung : SturmPhase::Ruhig;
}

void SturmBild::schritt(double dt, SturmPhase phase) {
    phase_ = phase;
    const float z = ziel(phase);
    const float schritt = TEMPO * static_cast<float>(std::max(0.0, dt));
    staerke_ = staerke_ < z ? std::min(z, staerke_ + schritt) : std::max(z, staerke_ - schritt);
}

void SturmBild::setze(SturmPhase phase) {
    phase_ = phase;
    staerke_ = ziel(phase);
}

bool SturmBild::blitzt(double zeit, SturmPhase phase) {
    return phase == SturmPhase::Sturm && std::fmod(zeit, BLITZ_TAKT_S) < BLITZ_S;
}

void SturmBild::zeichne_see(engine::Canvas& c, double zeit, const SturmOrt& ort) const {
    if (staerke_ <= 0.01f || ort.see.empty()) return;
    const auto t = static_cast<float>(zeit);
    // Rows of crests, nearer ones larger; all of them higher, faster and whiter as the storm grows,
    // and darker with the screen's own background under the storm's sky.
    const auto kanal = [this](float voll) { return static_cast<uint8_t>(255 - (255 - voll) * staerke_); };
    const engine::Color dunkler{kanal(150), kanal(155), kanal(180), 255};
    float oben = ort.see.front().y, unten = oben;
    for (const engine::Rect& r : ort.see) {
        oben = std::min(oben, r.y);
        unten = std::max(unten, r.y + r.h);
    }
    for (const engine::Rect& r : ort.see) {
        c.push_clip(r);
        const int reihen = std::max(1, static_cast<int>(r.h / 38));
        for (int i = 0; i < reihen; ++i) {
            const float y = r.y + r.h * (static_cast<float>(i) + 0.8f) / static_cast<float>(reihen);
            const float tiefe = (y - oben) / std::max(1.0f, unten - oben);
            const float k = 0.4f + 0.5f * tiefe;
            const float hoch = k * (0.5f + 0.6f * staerke_);
            const float tempo = (18 + 70 * staerke_) * k;
            engine::ImageDraw d;
            d.scale = {k, hoch};
            d.tint = dunkler;
            d.opacity = anteil(staerke_ * 1.6f) * (0.5f + 0.5f * tiefe);
            // Each row's swell and shift follow from its height, so bands side by side line up.
            d.pos.y = y - WELLEN_H * hoch + std::sin(t * (1.4f + 2.2f * staerke_) + y * 0.05f) * 3 * k * staerke_;
            reihe(c, WELLEN, WELLEN_B * k, t * tempo + y * 4.1f, d);
        }
        c.pop_clip();
    }
}

void SturmBild::zeichne(engine::Canvas& c, double zeit, const SturmOrt& ort) const {
    zeichne_see(c, zeit, ort);
    zeichne_wolken(c, zeit, ort);
    zeichne_regen(c, zeit);
}

void SturmBild::zeichne_wolken(engine::Canvas& c, double zeit, const SturmOrt& ort) const {
    _zeichne_blitz(c, zeit, ort);
    const auto t = static_cast<float>(zeit);
    // The far bank comes down during the warning and stops a little above the moon line; the near
    // one follows when the storm breaks and reaches the screen's cloud line.
    const float fern = anteil(staerke_ * 2), nah = anteil(staerke_ * 2 - 1);
    if (fern > 0) {
        engine::ImageDraw d;
        d.pos.y = zwischen(-WOLKEN_H, ort.wolken_unten * 0.68f - WOLKEN_RAND, fern);
        d.tint = {205, 205, 235, 255};
        d.opacity = 0.9f * fern;
        reihe(c, WOLKEN, WOLKEN_B, t * 10, d);
    }
    if (nah > 0) {
        engine::ImageDraw d;
        d.pos.y = zwischen(-WOLKEN_H, ort.wolken_unten - WOLKEN_RAND, nah);
        d.tint = {150, 150, 185, 255};
        d.opacity = 0.96f * nah;
        d.flip_x = true;  // not the same row of puffs as the bank behind
        reihe(c, WOLKEN, WOLKEN_B, 640 - t * 26, d);
    }
}

void SturmBild::zeichne_regen(engine::Canvas& c, double zeit) const {
    if (blitzt(zeit, phase_))
        c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, engine::Color{255, 255, 255, 255}.with_alpha(0.35f));
    const float regen = anteil(staerke_ * 2 - 1);
    if (regen <= 0) return;
    const auto t = static_cast<float>(zeit);
    // Two veils of streaks at their own speeds, so the rain never looks like one moving picture.
    for (int schicht = 0; schicht < 2; ++schicht) {
        const float fall = REGEN_FALL * (schicht ? 1.35f : 1.0f);
        const float dy = std::fmod(t * fall + static_cast<float>(schicht) * 97, REGEN_KACHEL);
        engine::ImageDraw d;
        d.opacity = regen * (schicht ? 0.75f : 0.5f);
        const float dx = std::fmod(t * fall * REGEN_SCHRAEG + static_cast<float>(schicht) * 131, REGEN_KACHEL);
        for (float y = dy - REGEN_KACHEL; y < engine::CANVAS_H; y += REGEN_KACHEL) {
            d.pos.y = y;
            reihe(c, REGEN, REGEN_KACHEL, -dx, d);
        }
    }
    // Heavier sheets sweeping across with the wind.
    for (int i = 0; i < 2; ++i) {
        const float weg = engine::CANVAS_W + 2 * SCHAUER_B;
        const float x = engine::CANVAS_W + SCHAUER_B -
                        std::fmod(t * (70 + 25 * static_cast<float>(i)) + static_cast<float>(i) * 760, weg);
        engine::ImageDraw d;
        d.pos = {x - SCHAUER_B / 2, 0};
        d.opacity = regen * 0.9f;
        c.image(SCHAUER, d);
    }
}

void SturmBild::_zeichne_blitz(engine::Canvas& c, double zeit, const SturmOrt& ort) const {
    if (phase_ != SturmPhase::Sturm || std::fmod(zeit, BLITZ_TAKT_S) >= STRAHL_S) return;
    // Each flash strikes somewhere else, from the clouds down to the horizon.
    const double nr = std::floor(zeit / BLITZ_TAKT_S);
    const auto x = static_cast<float>(120 + std::fmod(nr * 437.0, 1000.0));
    const float oben = ort.wolken_unten - 60;
    const float hoch = std::max(0.3f, (ort.horizont - oben) / BLITZ_H);
    engine::ImageDraw d;
    d.pos = {x, oben};
    d.origin = {70, 0};
    d.scale = {std::min(1.0f, hoch), hoch};
    d.flip_x = static_cast<int64_t>(nr) % 2 == 1;
    c.image(BLITZ, d);
}

}  // namespace sulvan
