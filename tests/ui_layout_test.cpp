// Layout of boxes, grids, centring, fitted buttons and wrapping labels.
#include <gtest/gtest.h>

#include "tests/ui_fake_canvas.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct BoxCase {
    const char* name;
    ui::BoxAlign align;
    ui::BoxAlign cross;
    bool expand_middle;
    std::vector<Rect> want;  // children of sizes 20x10, 30x20, 40x30 in a 200x100 box
};

class UiLayoutBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(UiLayoutBox, VBoxPlacesChildren) {
    const BoxCase& c = GetParam();
    ui::VBox box(5);
    box.set_padding(4);
    box.set_align(c.align);
    box.set_cross_align(c.cross);
    box.set_size({200, 100});
    Vec2 sizes[] = {{20, 10}, {30, 20}, {40, 30}};
    std::vector<ui::Widget*> kids;
    for (Vec2 s : sizes) {
        auto& w = box.add<ui::Widget>();
        w.set_min_size(s);
        kids.push_back(&w);
    }
    kids[1]->set_expand(c.expand_middle);
    box.update(0);
    for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->rect(), c.want[i]) << c.name << " child " << i;
    EXPECT_EQ(box.min_size(), (Vec2{48, 78}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutBox,
    ::testing::Values(BoxCase{"begin fill",
                              ui::BoxAlign::Begin,
                              ui::BoxAlign::Fill,
                              false,
                              {{4, 4, 192, 10}, {4, 19, 192, 20}, {4, 44, 192, 30}}},
                      BoxCase{"centre both",
                              ui::BoxAlign::Center,
                              ui::BoxAlign::Center,
                              false,
                              {{90, 15, 20, 10}, {85, 30, 30, 20}, {80, 55, 40, 30}}},
                      BoxCase{"end, right",
                              ui::BoxAlign::End,
                              ui::BoxAlign::End,
                              false,
                              {{176, 26, 20, 10}, {166, 41, 30, 20}, {156, 66, 40, 30}}},
                      // An expanding child takes all the room left over; the alignment then has none to use.
                      BoxCase{"expand",
                              ui::BoxAlign::End,
                              ui::BoxAlign::Begin,
                              true,
                              {{4, 4, 20, 10}, {4, 19, 30, 42}, {4, 66, 40, 30}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(UiLayout, HBoxSkipsHiddenChildrenAndGrowsToContent) {
    ui::HBox row(12);
    auto& a = row.add<ui::Widget>();
    auto& hidden = row.add<ui::Widget>();
    auto& b = row.add<ui::Widget>();
    a.set_min_size({100, 40});
    hidden.set_min_size({500, 90});
    hidden.hide();
    b.set_min_size({60, 30});
    row.update(0);
    // Nothing set its size: it grows to its content, and the hidden child takes no room.
    EXPECT_EQ(row.size(), (Vec2{172, 40}));
    EXPECT_EQ(a.rect(), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(b.rect(), (Rect{112, 0, 60, 40}));
}

TEST(UiLayout, GridColumnsTakeTheirWidestCell) {
    ui::Grid grid(3, 10, 4);
    Vec2 cells[] = {{50, 20}, {30, 10}, {20, 10}, {10, 30}, {70, 10}};
    std::vector<ui::Widget*> kids;
    for (Vec2 s : cells) {
        kids.push_back(&grid.add<ui::Widget>());
        kids.back()->set_min_size(s);
    }
    grid.update(0);
    EXPECT_EQ(grid.size(), (Vec2{50 + 70 + 20 + 20, 20 + 30 + 4}));
    EXPECT_EQ(kids[0]->rect(), (Rect{0, 0, 50, 20}));
    EXPECT_EQ(kids[2]->rect(), (Rect{140, 0, 20, 20}));
    EXPECT_EQ(kids[3]->rect(), (Rect{0, 24, 50, 30}));
    EXPECT_EQ(kids[4]->rect(), (Rect{60, 24, 70, 30}));

    // Stretched: 380 px of columns, equal since the widest (70) fits a third.
    grid.set_size({400, 54});
    grid.set_stretch(true);
    grid.update(0);
    EXPECT_FLOAT_EQ(kids[1]->rect().x, 380.f / 3 + 10);
    EXPECT_FLOAT_EQ(kids[1]->rect().w, 380.f / 3);
    // Too narrow for equal columns: each gets a share of what is left (180 - 20 - 140 = 20).
    grid.set_size({180, 54});
    grid.update(0);
    EXPECT_FLOAT_EQ(kids[4]->rect().w, 70 + 20.f / 3);
    EXPECT_FLOAT_EQ(kids[2]->rect().w, 20 + 20.f / 3);

    // Padding goes around the cells.
    grid.set_stretch(false);
    grid.set_padding(5);
    grid.set_size({0, 0});
    grid.update(0);
    EXPECT_EQ(grid.size(), (Vec2{170, 64}));
    EXPECT_EQ(kids[4]->rect(), (Rect{65, 29, 70, 30}));
}

TEST(UiLayout, CenterKeepsChildAtItsSize) {
    ui::Center c;
    c.set_size({1280, 720});
    auto& panel = c.add<ui::Panel>();
    panel.set_fixed_size({700, 200});
    c.update(0);
    EXPECT_EQ(panel.rect(), (Rect{290, 260, 700, 200}));
}

TEST(UiLayout, ButtonFitsItsCaption) {
    ui_test::MeasureWith m;
    ui::Button b("Ton an", 15);
    b.style().padding = {10, 6};
    b.fit();
    EXPECT_EQ(b.size(), (Vec2{60 + 20, 15 * 1.2f + 12}));
    // A fixed size smaller than the caption grows to the caption at layout.
    ui::Button small("Sehr langer Text", 15);
    small.style().padding = {10, 6};
    small.set_size({40, 40});
    small.update(0);
    EXPECT_EQ(small.size(), (Vec2{180, 40}));
}

TEST(UiLayout, WrappingLabelInPanelGrowsThePanel) {
    ui_test::MeasureWith m;
    ui::Panel panel;
    panel.set_padding(10);
    panel.set_fill_children(true);
    panel.set_size({220, 0});
    auto& box = panel.add<ui::VBox>(0);
    auto& text = box.add<ui::Label>("one two three four five six", 10);
    text.set_autowrap(true);
    panel.update(0);
    // 200 px inside: "one two three four five" (230 px) does not fit, so two lines of 12 px.
    EXPECT_EQ(text.size().x, 200);
    EXPECT_EQ(text.size().y, 24);
    EXPECT_EQ(panel.size().y, 44);
}

}  // namespace

namespace {

// The shape of every window: a centred panel of fixed width whose height follows its text.
TEST(UiLayout, WindowPanelCentresAndFollowsItsText) {
    ui_test::MeasureWith m;
    ui::Center center;
    center.set_size({1280, 720});
    auto& panel = center.add<ui::Panel>();
    panel.set_fill_children(true);
    panel.set_padding(20);
    panel.set_min_size({700, 0});
    auto& box = panel.add<ui::VBox>(10);
    auto& text = box.add<ui::Label>("", 20);
    text.set_autowrap(true);
    auto& row = box.add<ui::HBox>(0);
    row.set_align(ui::BoxAlign::Center);
    auto& button = row.add<ui::Button>("OK", 20);
    button.set_fixed_size({320, 52});

    text.set_text("short");
    center.update(0);
    EXPECT_EQ(panel.rect(), (Rect{290, (720 - 126) / 2.f, 700, 20 + 24 + 10 + 52 + 20}));
    EXPECT_EQ(button.global_rect(), (Rect{480, panel.rect().y + 54, 320, 52}));

    // 100 characters in 660 px wrap to two lines: the panel grows and stays centred.
    text.set_text(std::string(50, 'a') + " " + std::string(49, 'b'));
    center.update(0);
    EXPECT_EQ(panel.size().y, 150);
    EXPECT_EQ(panel.rect().y, (720 - 150) / 2.f);
}

}  // namespace
