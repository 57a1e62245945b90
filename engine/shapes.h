#pragma once
// Shapes as triangle lists (three points per triangle), for backends that draw triangles.
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine::shapes {

using Triangles = std::vector<Vec2>;

// Outline points of a rectangle with round corners, clockwise on screen. With corner_segments < 0
// the count follows the radius and radius 0 gives the 4 corners; a fixed count gives two outlines
// the same number of points (for ring()).
std::vector<Vec2> rounded_rect_outline(Rect r, float radius, int corner_segments = -1);
// Points along a circle arc from a0 to a1 (radians, clockwise on screen), both ends included.
std::vector<Vec2> arc_points(Vec2 center, float radius, float a0, float a1);

// A simple polygon (convex or not, either winding); degenerate input gives no triangles.
Triangles triangulate(std::span<const Vec2> polygon);
// The band between a closed outline and the same outline moved inwards by width.
Triangles ring(std::span<const Vec2> outer, std::span<const Vec2> inner);
Triangles fan(Vec2 center, std::span<const Vec2> rim);
Triangles thick_line(Vec2 a, Vec2 b, float width);
Triangles arc_band(Vec2 center, float radius, float a0, float a1, float width);
// Dash segments of a line: pairs of points (start, end).
std::vector<Vec2> dashes(Vec2 a, Vec2 b, float dash, float gap);

// A soft edge along a closed outline: a band `width` wide just outside it (inside with
// outward = false), alpha 1 on the outline fading to 0. Drawn after the fill, it smooths the
// stair steps of slanted and curved edges.
struct SoftEdge {
    std::vector<Vec2> points;  // triangles, three points each
    std::vector<float> alpha;  // one per point
};
SoftEdge soft_edge(std::span<const Vec2> outline, float width = 1, bool outward = true);

// The pixels inside a polygon as rows of whole pixels, for renderers that fill rectangles much
// faster than triangles. The corners are first cut to whole pixels (towards zero), as a software
// rasteriser places triangle corners; a pixel belongs when its centre lies inside, on a left or
// top edge included, on a right or bottom edge not (so the rows of a fan of triangles round a
// centre cover the same pixels as the fan). Even-odd filling.
struct PixelRow {
    int x, y, w;
};
std::vector<PixelRow> pixel_rows(std::span<const Vec2> polygon, Vec2 offset = {});

// How many segments a circle of this radius needs to look round.
int circle_segments(float radius, float sweep);

}  // namespace engine::shapes
