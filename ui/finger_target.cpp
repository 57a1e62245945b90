#include "ui/finger_target.h"

#include <algorithm>

#include "ui/button.h"

namespace ui {

namespace {

struct Search {
    Vec2 p;
    float size;
    std::optional<Vec2> best;
    float best_d = 0;
    bool on_field = false;
};

// How far p lies outside [lo, lo + len] on one axis (0 inside).
float outside(float p, float lo, float len) {
    return std::max({lo - p, 0.f, p - (lo + len)});
}

// The point of [lo, lo + len] nearest to p, kept a pixel inside where there is room.
float inside(float p, float lo, float len) {
    if (len <= 2) return lo + len / 2;
    return std::clamp(p, lo + 1, lo + len - 1);
}

void search(const Widget& w, Search& s) {
    if (!w.visible() || !w.enabled() || s.on_field) return;
    if (w.takes_text() && w.hit(s.p)) {
        s.on_field = true;
        return;
    }
    if (dynamic_cast<const Button*>(&w)) {
        std::optional<Vec2> q = finger_on(w, s.p, s.size);
        if (!q) return;
        const Vec2 v = *q - s.p;
        const float d = v.x * v.x + v.y * v.y;
        if (!s.best || d < s.best_d) {
            s.best = q;
            s.best_d = d;
        }
        return;
    }
    for (const auto& c : w.children()) search(*c, s);
}

}  // namespace

std::optional<Vec2> finger_on(const Widget& w, Vec2 p, float size) {
    const Rect r = w.global_rect();
    if (outside(p.x, r.x, r.w) > std::max(0.f, (size - r.w) / 2)) return std::nullopt;
    if (outside(p.y, r.y, r.h) > std::max(0.f, (size - r.h) / 2)) return std::nullopt;
    const Vec2 q{inside(p.x, r.x, r.w), inside(p.y, r.y, r.h)};
    if (!w.hit(q)) return std::nullopt;  // scrolled or clipped out of sight there
    return q;
}

std::optional<Vec2> finger_target(const Widget& root, Vec2 p, float size) {
    Search s{p, size, std::nullopt};
    search(root, s);
    if (s.on_field) return std::nullopt;
    return s.best;
}

bool blocks_at(const Widget& root, Vec2 p) {
    if (!root.visible()) return false;
    if (root.mouse_filter() == MouseFilter::Stop && root.hit(p)) return true;
    return std::any_of(root.children().begin(), root.children().end(), [&](const auto& c) { return blocks_at(*c, p); });
}

}  // namespace ui
