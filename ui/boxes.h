#pragma once
// Containers that place their shown children: VBox (top to bottom), HBox (left to right),
// Grid (rows of a fixed number of columns) and Center. Children are sized from their minimum
// sizes; set_min_size / set_fixed_size on a child is how it asks for more.
#include "ui/widget.h"

namespace ui {

// Begin/Center/End place the children along an axis; Fill (cross axis only) stretches them.
enum class BoxAlign { Begin, Center, End, Fill };

class Box : public Widget {
public:
    enum class Axis { Horizontal, Vertical };
    explicit Box(Axis axis, float separation = 8);
    void set_separation(float s) { separation_ = s; }
    float separation() const { return separation_; }
    void set_padding(float p) { padding_ = p; }
    float padding() const { return padding_; }
    // Where the children sit along the box when none of them expands.
    void set_align(BoxAlign a) { align_ = a; }
    // How the children sit across the box.
    void set_cross_align(BoxAlign a) { cross_ = a; }

protected:
    void layout() override;
    Vec2 content_min_size() const override;
    float content_height_for(float width) const override;

private:
    struct Slot {
        Widget* w;
        float main, cross;
    };
    std::vector<Slot> _measure(float inner_width) const;

    Axis axis_;
    float separation_;
    float padding_ = 0;
    BoxAlign align_ = BoxAlign::Begin;
    BoxAlign cross_ = BoxAlign::Fill;
};

class VBox : public Box {
public:
    explicit VBox(float separation = 8) : Box(Axis::Vertical, separation) {}
};

class HBox : public Box {
public:
    explicit HBox(float separation = 8) : Box(Axis::Horizontal, separation) {}
};

class Grid : public Widget {
public:
    explicit Grid(int columns = 2, float h_separation = 8, float v_separation = 8);
    void set_columns(int n) { columns_ = n < 1 ? 1 : n; }
    int columns() const { return columns_; }
    void set_separation(float h, float v) {
        hsep_ = h;
        vsep_ = v;
    }
    void set_padding(float p) { padding_ = p; }
    // Use the whole width: equal columns when every column fits an equal share, else each
    // column gets an equal part of the width left over.
    void set_stretch(bool s) { stretch_ = s; }

protected:
    void layout() override;
    Vec2 content_min_size() const override;
    float content_height_for(float width) const override;

private:
    std::vector<Widget*> _shown() const;
    std::vector<float> _column_widths(float width) const;
    std::vector<float> _row_heights(const std::vector<float>& cols) const;

    int columns_;
    float hsep_, vsep_;
    float padding_ = 0;
    bool stretch_ = false;
};

// Keeps every shown child centred at its own size.
class Center : public Widget {
protected:
    void layout() override;
    Vec2 content_min_size() const override;
};

}  // namespace ui
