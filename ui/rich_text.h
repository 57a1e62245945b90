#pragma once
// Text with a little markup, wrapped at the widget's width:
//   [b]bold[/b]
//   [color=#rrggbb]coloured[/color]     (also #rrggbbaa)
//   [table=N][cell]..[/cell][cell]..[/cell][/table]   N columns (1 to 16), cells row by row
//   [lb]                                 a literal "["
// Tags nest. A tag that is not one of these, a closing tag with nothing open, or a tag in the
// wrong place is shown as it stands. Text from outside (player names) goes through
// escape_markup first, so it always shows as plain text.
#include <optional>
#include <string>
#include <vector>

#include "ui/widget.h"

namespace ui {

std::string escape_markup(std::string_view text);

struct RichSpan {
    std::string text;  // may hold "\n"
    bool bold = false;
    std::optional<Color> color;
    friend bool operator==(const RichSpan&, const RichSpan&) = default;
};

struct RichBlock {
    int columns = 0;                           // 0: a paragraph of spans; else a table
    std::vector<RichSpan> spans;               // the paragraph
    std::vector<std::vector<RichSpan>> cells;  // the table's cells, row by row
};

std::vector<RichBlock> parse_markup(std::string_view markup);

class RichText : public Widget {
public:
    explicit RichText(std::string markup = {}, float font_size = 16);
    void set_text(std::string markup);
    const std::string& text() const { return markup_; }
    void set_font_size(float s);
    void set_color(Color c) { color_ = c; }
    void set_outline(float width, Color c = {0, 0, 0, 255}) {
        outline_ = width;
        outline_color_ = c;
    }
    void set_cell_padding(float p);
    // Natural height at a width (every line laid out).
    float height_for(float width) const;

    struct Piece {
        std::string text;
        Vec2 pos;  // relative to the widget
        bool bold;
        std::optional<Color> color;
    };
    const std::vector<Piece>& pieces() const;  // laid out at the current width

protected:
    void draw_self(Canvas& canvas) const override;
    float content_height_for(float width) const override { return height_for(width); }
    Vec2 content_min_size() const override { return {0, height_for(size().x)}; }

private:
    struct Layout {
        float width = -1;
        float height = 0;
        std::vector<Piece> pieces;
    };
    void _layout_at(float width, Layout& out) const;
    float _paragraph(const std::vector<RichSpan>& spans, Vec2 origin, float width, std::vector<Piece>& out) const;
    engine::TextStyle _style(bool bold) const;

    std::string markup_;
    std::vector<RichBlock> blocks_;
    float font_size_;
    Color color_{255, 255, 255, 255};
    float outline_ = 0;
    Color outline_color_{0, 0, 0, 255};
    float cell_padding_ = 4;
    mutable Layout cache_;
};

}  // namespace ui
