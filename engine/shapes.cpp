/*
 * Turns shapes into plain geometry without touching a renderer: outlines as point lists, fills as
 * triangles of three points each, and pixel rows for direct filling. circle_segments() sets how
 * finely curves are split, and the outlines made with it can go on into triangulate(), ring(),
 * fan(), soft_edge() or pixel_rows(). The functions keep no state between calls. Degenerate input,
 * such as a polygon to fill with fewer than three points or a line of no length, gives an empty
 * result.
 */
#include "engine/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shapes {

namespace {
constexpr float TAU = 2 * std::numbers::pi_v<float>;

// Twice the signed area of the triangle o, a, b, positive when it turns from the x axis towards
// the y axis: (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signed_area(std::span<const Vec2> p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so an ear never swallows a touching vertex.
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
}  // namespace

// The count grows with the square root of the radius, which keeps the gap between chord and true
// curve about constant between the limits. Radius 25 gives ceil(50.3) = 51 for a full circle and
// ceil(12.75) = 13 for a quarter.
int circle_segments(float radius, float sweep) {
    float r = std::max(radius, 1.0f);
    int full = static_cast<int>(std::ceil(TAU * std::sqrt(r) * 1.6f));
    full = std::clamp(full, 12, 256);
    int n = static_cast<int>(std::ceil(full * std::fabs(sweep) / TAU));
    return std::max(n, 1);
}

// Returns both end points, so n segments give n + 1 points, and a full circle ends about where it
// began.
std::vector<Vec2> arc_points(Vec2 center, float radius, float a0, float a1) {
    int n = circle_segments(radius, a1 - a0);
    std::vector<Vec2> pts;
    pts.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> rounded_rect_outline(Rect r, float radius, int corner_segments) {
    radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(r.w, r.h) / 2));
    // With a fixed segment count even a radius of 0 goes the long way and repeats the corner
    // points, so that the point count depends on corner_segments alone: 4 per corner gives 20
    // points. ring() needs such matching lists.
    if (radius <= 0 && corner_segments < 0)
        return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const float pi = std::numbers::pi_v<float>;
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    std::vector<Vec2> pts;
    for (int i = 0; i < 4; ++i) {
        float start = -pi / 2 + static_cast<float>(i) * pi / 2;
        int n = corner_segments >= 0 ? std::max(corner_segments, 1) : circle_segments(radius, pi / 2);
        for (int k = 0; k <= n; ++k) {
            float a = start + pi / 2 * static_cast<float>(k) / static_cast<float>(n);
            pts.push_back({corners[i].x + radius * std::cos(a), corners[i].y + radius * std::sin(a)});
        }
    }
    return pts;
}

// Ear clipping: cuts off a convex corner that contains no other vertex until three points are
// left. A simple polygon of n points without straight corners gives n - 2 triangles.
Triangles triangulate(std::span<const Vec2> polygon) {
    Triangles out;
    std::vector<Vec2> p(polygon.begin(), polygon.end());
    // Drop repeated neighbours (also a closing copy of the first point).
    p.erase(std::unique(p.begin(), p.end()), p.end());
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    if (p.size() < 3) return out;
    if (signed_area(p) < 0) std::reverse(p.begin(), p.end());  // make it counter-clockwise in math terms

    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size() && !clipped; ++i) {
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            float turn = cross(a, b, c);
            if (turn < 0) continue;  // reflex corner
            bool ear = true;
            if (turn > 0) {
                for (size_t j : idx) {
                    // Vertices at the same place as one of the corners would count as inside and
                    // block the ear.
                    if (j == ia || j == ib || j == ic || p[j] == a || p[j] == b || p[j] == c) continue;
                    if (inside_triangle(p[j], a, b, c)) {
                        ear = false;
                        break;
                    }
                }
                if (!ear) continue;
                out.insert(out.end(), {a, b, c});
            }
            // A straight corner adds no area: drop its point without a triangle.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) {
            // A self-crossing outline can leave no ear; fan the rest rather than loop forever.
            for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {p[idx[0]], p[idx[i]], p[idx[i + 1]]});
            return out;
        }
    }
    if (idx.size() == 3 && cross(p[idx[0]], p[idx[1]], p[idx[2]]) != 0)
        out.insert(out.end(), {p[idx[0]], p[idx[1]], p[idx[2]]});
    return out;
}

// Joins points of equal index, so both lists need to start at the same place and run the same way;
// extra points in the longer one are ignored. The index wraps round, so four points each give 8
// triangles.
Triangles ring(std::span<const Vec2> outer, std::span<const Vec2> inner) {
    Triangles out;
    size_t n = std::min(outer.size(), inner.size());
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        out.insert(out.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
    }
    return out;
}

// Not closed by itself: for a full disc the rim has to end where it began, as arc_points() over a
// full turn does.
Triangles fan(Vec2 center, std::span<const Vec2> rim) {
    Triangles out;
    for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {center, rim[i], rim[i + 1]});
    return out;
}

Triangles thick_line(Vec2 a, Vec2 b, float width) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0 || width <= 0) return {};
    // Half the width goes to each side: from (0,0) to (10,0) with width 4 the corners lie at y = 2
    // and y = -2.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Vec2 p0{a.x + nx, a.y + ny}, p1{b.x + nx, b.y + ny}, p2{b.x - nx, b.y - ny}, p3{a.x - nx, a.y - ny};
    return {p0, p1, p2, p0, p2, p3};
}

Triangles arc_band(Vec2 center, float radius, float a0, float a1, float width) {
    // `radius` is the middle of the band: 10 with width 4 spans 8 to 12. When the width exceeds
    // twice the radius, the inner edge is clamped to the centre.
    float ro = radius + width / 2, ri = std::max(0.0f, radius - width / 2);
    int n = circle_segments(ro, a1 - a0);
    Triangles out;
    auto at = [&](float r, int i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        return Vec2{center.x + r * std::cos(a), center.y + r * std::sin(a)};
    };
    for (int i = 0; i < n; ++i) {
        Vec2 o0 = at(ro, i), o1 = at(ro, i + 1), i0 = at(ri, i), i1 = at(ri, i + 1);
        out.insert(out.end(), {o0, o1, i1, o0, i1, i0});
    }
    return out;
}

SoftEdge soft_edge(std::span<const Vec2> outline, float width, bool outward) {
    SoftEdge out;
    // Points closer than this are one point: a circle's end lands a rounding error from its start,
    // and an edge that short has no meaningful direction.
    auto same = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    std::vector<Vec2> p(outline.begin(), outline.end());
    p.erase(std::unique(p.begin(), p.end(), same), p.end());
    while (p.size() > 1 && same(p.front(), p.back())) p.pop_back();
    const size_t n = p.size();
    if (n < 3 || width <= 0) return out;
    float side = (signed_area(p) > 0) == outward ? 1.0f : -1.0f;
    // Edge normals pointing away from the filled side.
    std::vector<Vec2> normal(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = p[(i + 1) % n] - p[i];
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        normal[i] = len > 0 ? Vec2{d.y / len * side, -d.x / len * side} : Vec2{};
    }
    std::vector<Vec2> moved(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = normal[(i + n - 1) % n], b = normal[i];
        Vec2 m = a + b;
        float len = std::sqrt(m.x * m.x + m.y * m.y);
        if (len < 1e-4f) {
            moved[i] = p[i] + b * width;
            continue;
        }
        m = m * (1 / len);
        // Moving along the bisector by width / cos_half keeps both edges at the full width: at a
        // right angle that is 1.41 x width. Below a cosine of 0.5 the cap of 2 x width takes over.
        float cos_half = m.x * b.x + m.y * b.y;
        float reach = std::min(width / std::max(cos_half, 0.25f), 2 * width);  // sharp corners: keep it short
        moved[i] = p[i] + m * reach;
    }
    out.points.reserve(n * 6);
    out.alpha.reserve(n * 6);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        out.points.insert(out.points.end(), {p[i], p[j], moved[j], p[i], moved[j], moved[i]});
        out.alpha.insert(out.alpha.end(), {1, 1, 0, 1, 0, 0});
    }
    return out;
}

std::vector<Vec2> dashes(Vec2 a, Vec2 b, float dash, float gap) {
    std::vector<Vec2> out;
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return out;
    if (!(dash > 0)) return out;
    if (!(gap > 0)) return {a, b};
    float ux = dx / len, uy = dy / len;
    // Length 9 with dash 4 and gap 2 gives 0 to 4 and 6 to 9: the last dash is cut at the end.
    // Points come in pairs, start and end.
    for (float t = 0; t < len; t += dash + gap) {
        float e = std::min(t + dash, len);
        out.push_back({a.x + ux * t, a.y + uy * t});
        out.push_back({a.x + ux * e, a.y + uy * e});
    }
    return out;
}

// Even-odd scanline fill: for each pixel row it finds where the edges cross the row's centre and
// fills between the crossings pairwise, so areas covered twice stay empty.
std::vector<PixelRow> pixel_rows(std::span<const Vec2> polygon, Vec2 offset) {
    std::vector<PixelRow> rows;
    const size_t n = polygon.size();
    if (n < 3) return rows;
    std::vector<Vec2> p(n);
    float top = 1e30f, bottom = -1e30f;
    for (size_t i = 0; i < n; ++i) {
        p[i] = {std::trunc(polygon[i].x + offset.x), std::trunc(polygon[i].y + offset.y)};
        top = std::min(top, p[i].y);
        bottom = std::max(bottom, p[i].y);
    }
    if (!(bottom - top < 1e5f)) return rows;  // also NaN: nothing sensible to fill
    std::vector<float> cross;
    for (int y = static_cast<int>(top); static_cast<float>(y) < bottom; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        cross.clear();
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = p[i], b = p[(i + 1) % n];
            // Vertices lie on whole numbers and centre lines at halves, so a line doesn't run
            // through a vertex and the crossings come in pairs. Horizontal edges are skipped here,
            // which also prevents a division by zero.
            if ((a.y <= yc) == (b.y <= yc)) continue;  // the row's centre line does not cross it
            cross.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(cross.begin(), cross.end());
        for (size_t k = 0; k + 1 < cross.size(); k += 2) {
            // A pixel belongs to the span when its centre does: crossings at 2.3 and 5.7 give x0 =
            // 2 and x1 = 6, so four pixels.
            const int x0 = static_cast<int>(std::ceil(cross[k] - 0.5f));
            const int x1 = static_cast<int>(std::ceil(cross[k + 1] - 0.5f));
            if (x1 > x0) rows.push_back({x0, y, x1 - x0});
        }
    }
    return rows;
}

}  // namespace engine::shapes
