/*
 * Defines points, rectangles and colours as small values that are copied freely, plus the canvas
 * size. The operators return new values; move_toward is the one function that changes its
 * argument, so callers can step a position each frame until it reports arrival.
 */
#pragma once
// Plain value types shared by the engine and everything above it.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// The straight-line distance between two points.
inline float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Moves pos toward target by at most step; true once it is there.
inline bool move_toward(Vec2& pos, Vec2 target, float step) {
    const float d = distance(pos, target);
    // Also catches a target already reached, so the division below never sees d = 0 for a step of
    // 0 or more. With d = 10 and step 4 the point covers 0.4 of the way.
    if (d <= step) {
        pos = target;
        return true;
    }
    pos = pos + (target - pos) * (step / d);
    return false;
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to just one.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 pos() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
    // Scales the existing alpha instead of replacing it: 235 at 0.6 becomes 141. The 0.5 rounds to
    // the nearest step.
    Color with_alpha(float opacity) const {
        float v = opacity < 0 ? 0 : opacity > 1 ? 1 : opacity;
        return {r, g, b, static_cast<uint8_t>(a * v + 0.5f)};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else gives opaque white.
    static constexpr Color hex(std::string_view s) {
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // The # is optional, so the bare digits parse too.
        if (!s.empty() && s[0] == '#') s.remove_prefix(1);
        if (s.size() != 6 && s.size() != 8) return {};
        // Alpha starts at 255, so six digits give an opaque colour.
        uint8_t v[4] = {255, 255, 255, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = nib(s[2 * i]), lo = nib(s[2 * i + 1]);
            if (hi < 0 || lo < 0) return {};
            v[i] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return {v[0], v[1], v[2], v[3]};
    }
};

inline constexpr float CANVAS_W = 1280;
inline constexpr float CANVAS_H = 720;

}  // namespace engine
