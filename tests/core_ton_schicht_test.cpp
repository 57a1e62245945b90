/*
 * Drives the city's sound layer the way the game would: time goes in through s.update(), keys and
 * clicks through a LayerStack. The fixture starts a fresh city for each test and attaches its
 * layer to the stack. Results are read from the widgets, from ton_an and from the saved city file.
 */
#include "core/ton_schicht.h"

#include <gtest/gtest.h>

#include "core_test_plattform.h"
#include "ui/layer.h"

namespace {

using core_test::TestStadt;
using engine::Event;
using engine::EventType;

// Stands in for a focused text field: it takes typed text.
class TextFeld : public ui::Widget {
public:
    bool takes_text() const override { return true; }
};

Event taste(char c, bool wiederholt = false) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = engine::key_of_char(c);
    e.repeat = wiederholt;
    return e;
}

Event maus(EventType typ, engine::Vec2 p) {
    Event e;
    e.type = typ;
    e.pos = p;
    e.button = engine::MouseButton::Left;
    // The buttons down after the event: the left one on a press, none once it is released.
    e.held = typ == EventType::MouseDown ? engine::button_bit(engine::MouseButton::Left) : 0;
    return e;
}

// Member order matters: t has to exist before starte() runs for s and before the stack takes the
// address of its input.
class CoreTonSchicht : public ::testing::Test {
protected:
    TestStadt t;
    sulvan::StadtDaten& s = t.starte();
    ui::LayerStack stapel{nullptr, &t.input};  // text is measured by the toolkit's estimate
    void SetUp() override { stapel.attach(s.ton_schicht(), 40); }
    // The layer belongs to the city, so it leaves the stack while both still exist.
    void TearDown() override { stapel.detach(s.ton_schicht()); }
};

TEST_F(CoreTonSchicht, KnopfUntenRechtsMitSeinerBeschriftung) {
    const ui::Button& k = s.ton_schicht().ton_knopf();
    // Two rounds see both captions, and two switches bring ton_an back to its starting value,
    // which is why "Musik an" is expected below.
    for (int runde = 0; runde < 2; ++runde) {
        s.update(0.016);
        engine::Rect r = k.rect();
        EXPECT_EQ(k.caption(), s.ton_an ? "Music on" : "Music off");
        EXPECT_FLOAT_EQ(k.font_size(), 15);
        EXPECT_FLOAT_EQ(r.x + r.w, 1280 - 8);
        EXPECT_FLOAT_EQ(r.y + r.h, 720 - 8);
        EXPECT_GT(r.w, 0);
        s.schalte_ton();
    }
    float breite_an = k.rect().w;
    s.wechsle_sprache();  // "Musik an": another caption, another width, same corner
    s.update(0.016);
    EXPECT_EQ(k.caption(), "Musik an");
    EXPECT_NE(k.rect().w, breite_an);
    EXPECT_FLOAT_EQ(k.rect().x + k.rect().w, 1272);
}

TEST_F(CoreTonSchicht, KlickAufDenKnopfSchaltetDenTon) {
    // Gives the button its place before its centre is taken as the click point.
    s.update(0.016);
    engine::Vec2 mitte = s.ton_schicht().ton_knopf().rect().center();
    EXPECT_TRUE(stapel.on_event(maus(EventType::MouseDown, mitte)));
    stapel.on_event(maus(EventType::MouseUp, mitte));
    EXPECT_FALSE(s.ton_an);
    EXPECT_EQ((*t.stadt_datei())["ton"], false);
    EXPECT_FALSE(stapel.has_text_focus());                                  // the button takes no keyboard focus
    EXPECT_FALSE(stapel.on_event(maus(EventType::MouseDown, {640, 360})));  // the rest lets clicks through
}

TEST_F(CoreTonSchicht, TasteM) {
    // Lies above the sound layer (80 against 40) and covers the whole screen, so M has to work
    // past an open window.
    ui::Layer& fenster = stapel.create<ui::Layer>(80);
    fenster.set_rect({0, 0, 1280, 720});
    TextFeld& feld = fenster.add<TextFeld>();
    feld.set_rect({100, 100, 200, 30});

    struct Fall {
        const char* name;
        bool feld_fokus;
        Event e;
        bool schaltet;
    };
    for (const Fall& f :
         {Fall{"m", false, taste('m'), true}, Fall{"M_gross", false, taste('M'), true},
          Fall{"wiederholt", false, taste('m', true), false}, Fall{"im_textfeld", true, taste('m'), false},
          Fall{"andere_taste", false, taste('n'), false}}) {
        SCOPED_TRACE(f.name);
        if (f.feld_fokus)
            stapel.set_focus(&feld);
        else
            stapel.clear_focus();
        // The state carries over too: "m" and "M_gross" each flip it, so only the change is
        // compared.
        bool vorher = s.ton_an;
        stapel.on_event(f.e);
        EXPECT_EQ(s.ton_an != vorher, f.schaltet);
    }
}

TEST_F(CoreTonSchicht, NachrichtNeunSekundenUndErsetzt) {
    const ui::Label& zeile = s.ton_schicht().nachricht_zeile();
    EXPECT_FALSE(zeile.visible());
    EXPECT_EQ(zeile.rect(), (engine::Rect{140, 58, 1000, 40}));
    EXPECT_EQ(zeile.style().color, engine::Color::hex("#c8f0a0"));
    EXPECT_FLOAT_EQ(zeile.style().size, 18);
    EXPECT_EQ(zeile.mouse_filter(), ui::MouseFilter::Ignore);

    s.nachricht_zeigen("Erste");
    // Three seconds of the first message pass. With the 8.9 below that makes 11.9, so the second
    // would be gone by then if it did not start its own nine seconds.
    for (int i = 0; i < 30; ++i) s.update(0.1);
    s.nachricht_zeigen("Zweite");
    EXPECT_EQ(zeile.text(), "Zweite");
    for (int i = 0; i < 89; ++i) s.update(0.1);
    EXPECT_TRUE(zeile.visible());  // a full 9 seconds for the new one
    // 8.9 + 0.11 = 9.01: the extra hundredth keeps rounding in the summed steps from ending just
    // short of nine.
    s.update(0.11);
    EXPECT_FALSE(zeile.visible());
}

}  // namespace
