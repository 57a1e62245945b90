/*
 * Builds one panel that shows the UI widgets side by side, as a sample page for looking at and
 * trying out. The constructor lays out a title, three columns and a full-width grid below them,
 * and each helper fills the box it is given. The widgets belong to the panel's tree, so callbacks
 * hold plain references to them. After construction, on_update keeps the one running animation
 * going.
 */
#include "demo/demo_ui.h"

#include <string>

#include "ui/ui.h"

namespace ui {

namespace {

const Color GOLD = Color::hex("#ffd66b");
const Color SEA = Color::hex("#3fd0d4");
const Color MINT = Color::hex("#c8f0a0");
const Color SALMON = Color::hex("#ff9a7a");
const Color LABEL = Color::hex("#c9cdf2");

// Takes any container, so that columns and the page itself share one heading style.
Label& heading(Widget& into, const char* text) {
    auto& l = into.add<Label>(text, 20);
    l.set_color(GOLD);
    l.set_bold(true);
    return l;
}

// The whole panel; it drives its own tweens so that fades show in a still picture too.
class DemoPanel : public Panel {
public:
    DemoPanel() {
        set_rect({16, 16, 1248, 688});
        set_padding(18);
        set_fill_children(true);
        auto& page = add<VBox>(12);
        auto& title = page.add<Label>("Controls", 30);
        title.set_font(engine::Font::Title);
        title.set_color(GOLD);
        title.set_align(engine::Align::Center);
        auto& columns = page.add<HBox>(18);
        columns.set_expand(true);
        _labels(columns.add<VBox>(10));
        _controls(columns.add<VBox>(10));
        _lists(columns.add<VBox>(10));
        // Runs after the columns exist. Three times 390 plus two gaps of 18 make 1206, which fits
        // the 1212 left of the panel's 1248 after 18 of padding on both sides.
        for (auto& c : columns.children()) c->set_min_size({390, 0});
        _grid(page);
    }

protected:
    // Without this call the pulse set up in _labels would stand still.
    void on_update(double dt) override { tweens_.update(dt); }

private:
    void _labels(VBox& col) {
        heading(col, "Labels");
        col.add<Label>("Text face, 14 px", 14).set_color(LABEL);
        auto& outlined = col.add<Label>("Outlined, 22 px", 22);
        outlined.set_color(MINT);
        outlined.set_outline(2);
        auto& bold = col.add<Label>("Bold face with Umlauts: Grüße aus Sülvan", 18);
        bold.set_bold(true);
        auto& title = col.add<Label>("Title face", 28);
        title.set_font(engine::Font::Title);
        title.set_color(SEA);
        // The faint band marks the full width the label is stretched to; without it the three
        // alignments would be hard to tell apart.
        for (auto [text, align] : {std::pair{"left", engine::Align::Left}, std::pair{"centred", engine::Align::Center},
                                   std::pair{"right", engine::Align::Right}}) {
            auto& band = col.add<Panel>();
            band.style().fill = {255, 255, 255, 18};
            band.style().border_width = 0;
            band.style().shadow = 0;
            band.style().radius = 4;
            band.set_padding(4);
            band.set_fill_children(true);
            auto& l = band.add<Label>(text, 16);
            l.set_align(align);
        }
        auto& wrapped = col.add<Label>(
            "A wrapping label breaks at word boundaries to the width of its column, so long notices "
            "stay readable without running off the panel.",
            16);
        wrapped.set_autowrap(true);
        wrapped.set_color(LABEL);
        auto& notice = col.add<Label>("Notice line, centred", 18);
        notice.set_color(MINT);
        notice.set_outline(2);
        notice.set_align(engine::Align::Center);
        auto& fading = col.add<Label>("Fading in and out", 18);
        fading.set_color(GOLD);
        fading.set_align(engine::Align::Center);
        Tween& pulse = tweens_.make(0.6f);
        pulse.on_value = [&fading](float v) { fading.set_opacity(v); };
        // A lambda cannot name itself, so it is kept in a member and reached through this. Each
        // run queues a fade to 0.15 and one back to 1, 1.2 seconds each, and then itself, which
        // gives an endless cycle of 2.4 seconds. The member has to be assigned before the first
        // call, and the panel must stay at one address.
        pulse_again_ = [this, &pulse] {
            pulse.fade(0.15f, 1.2, Ease::InOut).fade(1, 1.2, Ease::InOut).then(pulse_again_);
        };
        pulse_again_();
    }

    void _controls(VBox& col) {
        heading(col, "Buttons");
        auto& row = col.add<HBox>(10);
        auto& plain = row.add<Button>("Press me");
        auto& off = row.add<Button>("Disabled");
        off.set_disabled(true);
        auto& green = row.add<Button>("Own colour");
        green.set_color(Color::hex("#2f8a5a"));
        auto& count = col.add<Label>("Pressed 0 times", 16);
        count.set_color(LABEL);
        // The count lives in the closure, hence mutable. It is raised before it is shown, so the
        // first press reads 1.
        plain.on_pressed = [&count, n = 0]() mutable { count.set_text("Pressed " + std::to_string(++n) + " times"); };
        auto& row2 = col.add<HBox>(10);
        auto& big = row2.add<Button>("Fixed 200 x 44", 18);
        big.set_min_size({200, 44});
        auto& pic = row2.add<PictureButton>("bilder/demo_quadrate.png");
        pic.set_background(true);
        pic.set_min_size({88, 44});
        auto& small = row2.add<Button>("Ton an", 15);
        small.set_fit_caption(true);

        heading(col, "Fields");
        // No set_text here, unlike the next field, so this one shows the empty state.
        auto& empty = col.add<LineEdit>("LATERNE-1234-MOTTE", 22);
        empty.set_min_size({0, 44});
        auto& name = col.add<LineEdit>("Name", 18);
        name.set_max_length(16);
        // Five characters but seven bytes in UTF-8, which makes it a sample for multi-byte text in
        // a field with a length limit.
        name.set_text("Grüße");
        auto& hint = col.add<Label>("at most 16 characters", 14);
        hint.set_color(Color::hex("#8890b0"));
        auto& spin_row = col.add<HBox>(10);
        spin_row.set_cross_align(BoxAlign::Center);
        // The same minimum width on both captions, "Price" and "Pieces", lines up the two spin
        // boxes.
        spin_row.add<Label>("Price", 18).set_min_size({70, 0});
        auto& price = spin_row.add<SpinBox>(10, 50000, 10);
        price.set_suffix("Taler");
        price.set_value(1580);
        price.set_min_size({220, 40});
        auto& qty_row = col.add<HBox>(10);
        qty_row.set_cross_align(BoxAlign::Center);
        qty_row.add<Label>("Pieces", 18).set_min_size({70, 0});
        auto& qty = qty_row.add<SpinBox>(1, 99, 1);
        qty.set_suffix("T");
        qty.set_value(5);
        qty.set_min_size({220, 40});
        auto& error = col.add<Label>("Error line in salmon", 16);
        error.set_color(SALMON);
    }

    void _lists(VBox& col) {
        heading(col, "Scrolling list");
        auto& frame = col.add<Panel>();
        frame.style().fill = {8, 10, 30, 255};
        frame.style().shadow = 0;
        frame.style().radius = 8;
        frame.set_padding(6);
        frame.set_fill_children(true);
        auto& list = frame.add<ScrollList>(6);
        list.set_min_size({0, 200});
        const char* wares[] = {"tomate", "melone", "orange", "krabbe", "makrele", "snapper", "tang", "ei", "milch"};
        int i = 0;
        for (const char* w : wares) {
            auto& line = list.add<HBox>(8);
            line.set_cross_align(BoxAlign::Center);
            // The numbers come from the row index: the first row reads 3 pieces at 4 T, the ninth
            // 11 pieces at 20 T.
            auto& text = line.add<RichText>(std::string("[b]") + escape_markup(w) + "[/b]  " + std::to_string(3 + i) +
                                                " pieces at [color=#ffd66b]" + std::to_string(4 + 2 * i) + " T[/color]",
                                            15);
            // The text takes the spare width, which pushes the buttons to the right edge in one
            // line.
            text.set_expand(true);
            text.set_min_size({0, 20});
            line.add<Button>("Buy", 14).set_min_size({70, 30});
            ++i;
        }
        // Nine rows at least 30 high with eight gaps of 6 need 318, more than the 200 asked for
        // above. At that height 118 remain to scroll, so 40 starts the list partway down.
        list.set_scroll(40);

        heading(col, "Rich text");
        // The table has three columns, so cells fill it row by row in threes and their number must
        // stay a multiple of three. "[You]" is escaped to show its brackets as text, while
        // "[tags]" is left raw to show what happens to an unknown tag.
        auto& rt = col.add<RichText>(
            "[b]Leaderboard[/b] with a [color=#3fd0d4]table[/color]:\n"
            "[table=3][cell][b]#[/b][/cell][cell][b]Name[/b][/cell][cell][b]Coins[/b][/cell]"
            "[cell]1.[/cell][cell][color=#ffd66b][b]" +
                escape_markup("[You]") +
                "[/b][/color][/cell][cell]1.234.567[/cell]"
                "[cell]2.[/cell][cell]Motte[/cell][cell]98.100[/cell][/table]"
                "Unknown [tags] show as they stand.",
            16);
        rt.set_color(LABEL);
    }

    // Six boxes side by side, as the leaderboard shows its categories.
    void _grid(VBox& page) {
        heading(page, "Grid of six columns");
        auto& grid = page.add<Grid>(6, 12, 12);
        grid.set_stretch(true);
        const char* names[] = {"Coins", "Lanterns", "Turtles", "Oranges", "Crabs", "Rockets"};
        const char* colours[] = {"#ffd66b", "#ffb347", "#3fd0d4", "#ff9f43", "#ff7a7a", "#b28dff"};
        // The six here must match the lengths of names and colours, which are read by the same
        // index.
        for (int i = 0; i < 6; ++i) {
            auto& box = grid.add<Panel>();
            box.style().fill = {255, 255, 255, 14};
            box.style().shadow = 0;
            box.style().border_width = 1;
            box.style().radius = 8;
            box.set_padding(8);
            box.set_fill_children(true);
            auto& inner = box.add<VBox>(4);
            auto& t = inner.add<Label>(names[i], 16);
            t.set_bold(true);
            t.set_color(Color::hex(colours[i]));
            std::string lines;
            for (int r = 1; r <= 3; ++r) {
                // Breaks go between the lines, so the text does not end in an empty one.
                if (r > 1) lines += "\n";
                // The amounts fall with the rank and differ per box: box 1 gets 3037, 2037 and
                // 1037. The name is escaped before the tags go around the line, because escaping
                // afterwards would turn the tags into text as well.
                std::string line = std::to_string(r) + ". " + escape_markup(r == 2 ? "[Du]" : "Motte") + " - " +
                                   std::to_string((4 - r) * 1000 + i * 37);
                lines += r == 2 ? "[b][color=#ffd66b]" + line + "[/color][/b]" : line;
            }
            inner.add<RichText>(lines, 14).set_color(LABEL);
        }
    }

    // As a member of the derived class this is destroyed before the base class, so the tweens go
    // before the labels they refer to.
    TweenSet tweens_;
    std::function<void()> pulse_again_;
};

}  // namespace

// The panel is created on the heap, so handing over the pointer leaves its address, and the this
// held by the pulse, unchanged.
std::unique_ptr<Widget> make_demo_panel() {
    return std::make_unique<DemoPanel>();
}

}  // namespace ui
