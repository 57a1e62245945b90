/*
 * Works out minimum sizes, the height needed at a given width, and child rectangles for a one-axis
 * stack, a grid and a centring container. The stack and the grid use the same measuring helpers
 * for sizing and for layout(), so reported sizes and placement follow the same rules. Width is
 * settled before height, because a child's height may depend on the width it gets. In the stack
 * and the grid leftover space is clamped at zero, so children in a tight container keep their
 * measured sizes and run past its edge.
 */
#include "ui/boxes.h"

#include <algorithm>
#include <numeric>

namespace ui {

Box::Box(Axis axis, float separation) : axis_(axis), separation_(separation) {}

// Sizes along (main) and across (cross) the box for a given inner width.
std::vector<Box::Slot> Box::_measure(float inner_width) const {
    std::vector<Slot> out;
    for (const auto& c : children()) {
        if (!c->visible()) continue;
        Vec2 m = c->min_size();
        if (axis_ == Axis::Vertical) {
            // A Fill child is measured at the width layout() will give it, which never drops below
            // its minimum: inner_width 100 and a minimum of 140 give 140.
            float w = cross_ == BoxAlign::Fill ? std::max(inner_width, m.x) : m.x;
            out.push_back({c.get(), c->min_height_for(w), w});
        } else {
            out.push_back({c.get(), m.x, c->min_height_for(m.x)});
        }
    }
    return out;
}

Vec2 Box::content_min_size() const {
    // Passing 0 makes even a Fill child fall back to its minimum width.
    auto slots = _measure(0);
    float along = 0, across = 0;
    for (const auto& s : slots) {
        along += s.main;
        Vec2 m = s.w->min_size();
        across = std::max(across, axis_ == Axis::Vertical ? m.x : s.cross);
    }
    // The empty check keeps the unsigned size() - 1 from wrapping around.
    if (!slots.empty()) along += separation_ * static_cast<float>(slots.size() - 1);
    along += 2 * padding_;
    across += 2 * padding_;
    return axis_ == Axis::Vertical ? Vec2{across, along} : Vec2{along, across};
}

float Box::content_height_for(float width) const {
    auto slots = _measure(width - 2 * padding_);
    if (axis_ == Axis::Horizontal) {
        float h = 0;
        for (const auto& s : slots) h = std::max(h, s.cross);
        return h + 2 * padding_;
    }
    float h = 0;
    for (const auto& s : slots) h += s.main;
    if (!slots.empty()) h += separation_ * static_cast<float>(slots.size() - 1);
    return h + 2 * padding_;
}

void Box::layout() {
    Vec2 inner{std::max(0.f, size().x - 2 * padding_), std::max(0.f, size().y - 2 * padding_)};
    bool vertical = axis_ == Axis::Vertical;
    auto slots = _measure(inner.x);
    if (slots.empty()) return;
    float used = separation_ * static_cast<float>(slots.size() - 1);
    int expanders = 0;
    for (const auto& s : slots) {
        used += s.main;
        if (s.w->expand()) ++expanders;
    }
    float room = vertical ? inner.y : inner.x;
    // Room 200 with children of 40 and 60 and separation 8 uses 108 and leaves 92. A single
    // expander takes all 92; with none, Center starts at 46 and End at 92.
    float extra = std::max(0.f, room - used);
    float pos = 0;
    if (expanders == 0) {
        if (align_ == BoxAlign::Center) pos = extra / 2;
        if (align_ == BoxAlign::End) pos = extra;
    }
    float across_room = vertical ? inner.x : inner.y;
    for (auto& s : slots) {
        float main = s.main + (expanders > 0 && s.w->expand() ? extra / static_cast<float>(expanders) : 0);
        float cross = cross_ == BoxAlign::Fill ? std::max(across_room, s.cross) : s.cross;
        // A child larger than across_room gets a negative offset: Center lets it overflow both
        // sides equally, End only the near side.
        float off = 0;
        if (cross_ == BoxAlign::Center) off = (across_room - cross) / 2;
        if (cross_ == BoxAlign::End) off = across_room - cross;
        if (vertical)
            s.w->set_rect({padding_ + off, padding_ + pos, cross, main});
        else
            s.w->set_rect({padding_ + pos, padding_ + off, main, cross});
        pos += main + separation_;
    }
}

// At least one column is kept, as in set_columns(), because the helpers divide by the column
// count.
Grid::Grid(int columns, float h_separation, float v_separation)
    : columns_(columns < 1 ? 1 : columns), hsep_(h_separation), vsep_(v_separation) {}

// Hidden children are dropped before indexing, so later ones move up a cell instead of leaving a
// hole.
std::vector<Widget*> Grid::_shown() const {
    std::vector<Widget*> out;
    for (const auto& c : children())
        if (c->visible()) out.push_back(c.get());
    return out;
}

std::vector<float> Grid::_column_widths(float width) const {
    auto cells = _shown();
    std::vector<float> cols(static_cast<size_t>(columns_), 0.f);
    for (size_t i = 0; i < cells.size(); ++i)
        cols[i % cols.size()] = std::max(cols[i % cols.size()], cells[i]->min_size().x);
    if (stretch_) {
        // Equal columns where they all fit in an equal share; else the room left is shared out.
        float room = width - hsep_ * static_cast<float>(columns_ - 1);
        // With width 308, 3 columns and hsep_ 4, room is 300 and share 100. Minimums 50, 80, 100
        // all become 100; minimums 50, 60, 130 sum to 240, so each column gains 20.
        float share = room / static_cast<float>(columns_);
        if (*std::max_element(cols.begin(), cols.end()) <= share) {
            std::fill(cols.begin(), cols.end(), share);
        } else {
            float extra = std::max(0.f, room - std::accumulate(cols.begin(), cols.end(), 0.f));
            for (float& c : cols) c += extra / static_cast<float>(columns_);
        }
    }
    return cols;
}

std::vector<float> Grid::_row_heights(const std::vector<float>& cols) const {
    auto cells = _shown();
    // Rounds up: 7 cells in 3 columns give 3 rows, and no cells give none.
    std::vector<float> rows((cells.size() + cols.size() - 1) / cols.size(), 0.f);
    for (size_t i = 0; i < cells.size(); ++i) {
        float& r = rows[i / cols.size()];
        r = std::max(r, cells[i]->min_height_for(cols[i % cols.size()]));
    }
    return rows;
}

Vec2 Grid::content_min_size() const {
    auto cols = _column_widths(0);
    auto rows = _row_heights(cols);
    float w = std::accumulate(cols.begin(), cols.end(), 0.f) + hsep_ * static_cast<float>(columns_ - 1);
    float h = std::accumulate(rows.begin(), rows.end(), 0.f);
    if (!rows.empty()) h += vsep_ * static_cast<float>(rows.size() - 1);
    return {w + 2 * padding_, h + 2 * padding_};
}

float Grid::content_height_for(float width) const {
    auto rows = _row_heights(_column_widths(width - 2 * padding_));
    float h = std::accumulate(rows.begin(), rows.end(), 0.f);
    if (!rows.empty()) h += vsep_ * static_cast<float>(rows.size() - 1);
    return h + 2 * padding_;
}

void Grid::layout() {
    auto cells = _shown();
    auto cols = _column_widths(size().x - 2 * padding_);
    auto rows = _row_heights(cols);
    float y = padding_;
    for (size_t r = 0; r < rows.size(); ++r) {
        float x = padding_;
        for (size_t c = 0; c < cols.size(); ++c) {
            size_t i = r * cols.size() + c;
            // The last row may be only partly filled.
            if (i >= cells.size()) break;
            cells[i]->set_rect({x, y, cols[c], rows[r]});
            x += cols[c] + hsep_;
        }
        y += rows[r] + vsep_;
    }
}

void Center::layout() {
    for (const auto& c : children()) {
        Vec2 s = c->size();
        Vec2 m = c->min_size();
        // A child's current size is kept and only grown to its minimum, width first because the
        // height is asked for at that width.
        s.x = std::max(s.x, m.x);
        s.y = std::max(s.y, c->min_height_for(s.x));
        c->set_rect({(size().x - s.x) / 2, (size().y - s.y) / 2, s.x, s.y});
    }
}

Vec2 Center::content_min_size() const {
    Vec2 m{0, 0};
    for (const auto& c : children()) {
        if (!c->visible()) continue;
        Vec2 k = c->min_size();
        m.x = std::max(m.x, k.x);
        m.y = std::max(m.y, k.y);
    }
    return m;
}

}  // namespace ui
