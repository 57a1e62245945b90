/*
 * Turns markup into blocks of formatted spans, and those into positioned words that are drawn one
 * by one. Parser splits the string into paragraphs and tables, set_text stores them, and
 * _layout_at stacks them downwards, using _paragraph both for plain paragraphs and for table
 * cells. The finished layout is kept in cache_ for one width; a width of -1 marks it stale, and
 * pieces() rebuilds it on the next use. Setters that change the size of the text must therefore
 * reset that width.
 */
#include "ui/rich_text.h"

#include <algorithm>
#include <cctype>

#include "ui/text_measure.h"

namespace ui {

// Replacing "[" is enough, because the parser looks for "]" only after a "[". "a[b]" becomes
// "a[lb]b]", which parses back to "a[b]".
std::string escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += "[lb]";
        else
            out += c;
    }
    return out;
}

namespace {

bool valid_hex_color(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    for (char c : s.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Answers 0 for anything that is not a valid table tag, which apply takes as "not a table".
// "table=3" gives 3, while "table=17" and "table=" give 0 and end up as visible text.
int table_columns(std::string_view tag) {
    if (tag.rfind("table=", 0) != 0) return 0;
    std::string_view n = tag.substr(6);
    if (n.empty() || n.size() > 2) return 0;
    int v = 0;
    for (char c : n) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= 16 ? v : 0;
}

bool blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

class Parser {
public:
    // Good for one run, since the blocks are moved out at the end. Each pass handles either the
    // text up to the next "[" or one bracketed tag; a "[" that is never closed turns the rest into
    // plain text.
    std::vector<RichBlock> run(std::string_view m) {
        size_t i = 0;
        while (i < m.size()) {
            if (m[i] != '[') {
                size_t next = m.find('[', i);
                if (next == std::string_view::npos) next = m.size();
                text(m.substr(i, next - i));
                i = next;
                continue;
            }
            size_t close = m.find(']', i);
            if (close == std::string_view::npos) {
                text(m.substr(i));
                break;
            }
            std::string_view tag = m.substr(i + 1, close - i - 1);
            if (tag.find('[') != std::string_view::npos) {
                // "[[b]": the first "[" is plain text.
                text("[");
                ++i;
                continue;
            }
            if (!apply(tag)) text(m.substr(i, close - i + 1));
            i = close + 1;
        }
        end_table();
        return std::move(blocks_);
    }

private:
    // Answers false for a tag that is unknown or not allowed at this point, and changes nothing in
    // that case; run then shows the tag as text.
    bool apply(std::string_view tag) {
        if (tag == "lb") return text("["), true;
        // Bold is a count, so in "[b][b]x[/b]y" the y is still bold. Colours are a stack for the
        // same reason: closing one brings back the colour around it.
        if (tag == "b") return ++bold_, true;
        if (tag == "/b") {
            if (bold_ == 0) return false;
            return --bold_, true;
        }
        if (tag.rfind("color=", 0) == 0 && valid_hex_color(tag.substr(6))) {
            colors_.push_back(Color::hex(tag.substr(6)));
            return true;
        }
        if (tag == "/color") {
            if (colors_.empty()) return false;
            colors_.pop_back();
            return true;
        }
        if (int n = table_columns(tag)) {
            if (in_table_) return false;
            blocks_.push_back({n, {}, {}});
            in_table_ = true;
            in_cell_ = false;
            return true;
        }
        if (tag == "cell") {
            if (!in_table_) return false;
            // A cell may start while another is open; the new one simply takes over, so a missing
            // "[/cell]" does no harm here.
            blocks_.back().cells.emplace_back();
            in_cell_ = true;
            return true;
        }
        if (tag == "/cell") {
            if (!in_cell_) return false;
            in_cell_ = false;
            return true;
        }
        if (tag == "/table") {
            if (!in_table_) return false;
            end_table();
            return true;
        }
        return false;
    }

    void end_table() { in_table_ = in_cell_ = false; }

    void text(std::string_view s) {
        if (s.empty()) return;
        std::vector<RichSpan>* into = nullptr;
        if (in_table_) {
            // Blanks between cells are layout of the markup itself; other stray text gets a cell.
            if (!in_cell_) {
                if (blank(s)) return;
                blocks_.back().cells.emplace_back();
                in_cell_ = true;
            }
            into = &blocks_.back().cells.back();
        } else {
            // A paragraph cannot continue in a table's block, so text after a table opens a new
            // one.
            if (blocks_.empty() || blocks_.back().columns != 0) blocks_.push_back({});
            into = &blocks_.back().spans;
        }
        std::optional<Color> color;
        if (!colors_.empty()) color = colors_.back();
        // Text that arrives in parts but looks the same is joined. "a[lb]b" comes in as three
        // parts and becomes the single span "a[b", which _paragraph then measures and wraps as one
        // word.
        if (!into->empty() && into->back().bold == (bold_ > 0) && into->back().color == color)
            into->back().text += s;
        else
            into->push_back({std::string(s), bold_ > 0, color});
    }

    std::vector<RichBlock> blocks_;
    int bold_ = 0;
    std::vector<Color> colors_;
    bool in_table_ = false, in_cell_ = false;
};

}  // namespace

std::vector<RichBlock> parse_markup(std::string_view markup) {
    return Parser().run(markup);
}

RichText::RichText(std::string markup, float font_size) : font_size_(font_size) {
    set_mouse_filter(MouseFilter::Ignore);
    set_text(std::move(markup));
}

void RichText::set_text(std::string markup) {
    if (markup == markup_ && !blocks_.empty()) return;  // captions are set every frame
    markup_ = std::move(markup);
    blocks_ = parse_markup(markup_);
    cache_.width = -1;
}

void RichText::set_font_size(float s) {
    if (s == font_size_) return;
    font_size_ = s;
    cache_.width = -1;
}

void RichText::set_cell_padding(float p) {
    cell_padding_ = p;
    cache_.width = -1;
}

engine::TextStyle RichText::_style(bool bold) const {
    engine::TextStyle s;
    s.size = font_size_;
    s.bold = bold;
    s.color = color_;
    s.outline = outline_;
    s.outline_color = outline_color_;
    return s;
}

// Lays out a run of spans word by word from origin, wrapping at width (0: no wrapping).
// Answers the height used.
float RichText::_paragraph(const std::vector<RichSpan>& spans, Vec2 origin, float width,
                           std::vector<Piece>& out) const {
    const float line_h = font_size_ * 1.2f;
    float x = 0, y = 0;
    bool any = false;
    for (const RichSpan& span : spans) {
        engine::TextStyle st = _style(span.bold);
        // A space is measured as what it adds between two letters, not on its own.
        float space_w = measure_text("a a", st).x - measure_text("aa", st).x;
        size_t i = 0;
        const std::string& t = span.text;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') {
                x = 0;
                y += line_h;
                ++i;
                continue;
            }
            if (c == ' ') {
                // Spaces at the start of a line take no room, so a line that begins after a wrap
                // is flush with the left edge.
                if (x > 0) x += space_w;
                ++i;
                continue;
            }
            size_t end = t.find_first_of(" \n", i);
            if (end == std::string::npos) end = t.size();
            std::string word = t.substr(i, end - i);
            float w = measure_text(word, st).x;
            // The test x > 0 lets a word wider than the whole line stay on a fresh line and stick
            // out, instead of leaving an empty line before it. At width 100 with x at 70, a word
            // of 40 would reach 110 and moves down.
            if (width > 0 && x > 0 && x + w > width) {
                x = 0;
                y += line_h;
            }
            out.push_back({word, {origin.x + x, origin.y + y}, span.bold, span.color});
            any = true;
            x += w;
            i = end;
        }
    }
    // Text without words or line breaks has no height, so an empty table cell is just its padding.
    // A lone line break counts as two lines.
    return any || y > 0 ? y + line_h : 0;
}

void RichText::_layout_at(float width, Layout& out) const {
    out.width = width;
    out.pieces.clear();
    float y = 0;
    for (const RichBlock& b : blocks_) {
        if (b.columns == 0) {
            y += _paragraph(b.spans, {0, y}, width, out.pieces);
            continue;
        }
        const size_t cols = static_cast<size_t>(b.columns);
        std::vector<float> col_w(cols, 0.f);
        std::vector<Piece> scratch;
        for (size_t i = 0; i < b.cells.size(); ++i) {
            scratch.clear();
            // First pass: each cell is laid out without wrapping to find its natural width, the
            // right end of its furthest piece. The pieces are thrown away; only the column widths
            // stay.
            _paragraph(b.cells[i], {0, 0}, 0, scratch);
            float natural = 0;
            for (const Piece& p : scratch)
                natural = std::max(natural, p.pos.x + measure_text(p.text, _style(p.bold)).x);
            col_w[i % cols] = std::max(col_w[i % cols], natural + 2 * cell_padding_);
        }
        float total = 0;
        for (float w : col_w) total += w;
        // Columns that are too wide together shrink in proportion: 200 and 400 at a width of 300
        // become 100 and 200. A table narrower than the widget is not stretched.
        if (width > 0 && total > width)
            for (float& w : col_w) w *= width / total;
        // The last row may be short: five cells in three columns make two rows, the second with
        // two cells.
        for (size_t row = 0; row * cols < b.cells.size(); ++row) {
            float x = 0, row_h = 0;
            for (size_t c = 0; c < cols && row * cols + c < b.cells.size(); ++c) {
                // At least 1, because _paragraph reads a width of 0 as "no wrapping" and a
                // squeezed column would then run over its neighbours.
                float inner = std::max(1.f, col_w[c] - 2 * cell_padding_);
                float h = _paragraph(b.cells[row * cols + c], {x + cell_padding_, y + cell_padding_}, inner,
                                     out.pieces);
                row_h = std::max(row_h, h + 2 * cell_padding_);
                x += col_w[c];
            }
            y += row_h;
        }
    }
    out.height = y;
}

float RichText::height_for(float width) const {
    if (width == cache_.width) return cache_.height;
    // Other widths are tried in a separate layout, so that asking for a height leaves the cached
    // pieces for the current width in place.
    Layout probe;
    _layout_at(width, probe);
    return probe.height;
}

// The reference points into cache_, so its contents change when a later call lays the text out
// again.
const std::vector<RichText::Piece>& RichText::pieces() const {
    if (cache_.width != size().x) _layout_at(size().x, cache_);
    return cache_.pieces;
}

void RichText::draw_self(Canvas& canvas) const {
    Vec2 at = global_position();
    for (const Piece& p : pieces()) {
        engine::TextStyle st = _style(p.bold);
        // Colours are settled at draw time: a piece without its own takes color_. That is why
        // set_color needs no new layout.
        st.color = shade(p.color.value_or(color_));
        st.outline_color = shade(outline_color_);
        canvas.text(p.text, at + p.pos, st);
    }
}

}  // namespace ui
