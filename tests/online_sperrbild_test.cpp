// The lock screen as the player sees it: over everything, taking every click, captions in the
// current language.
#include <gtest/gtest.h>

#include "online_geraet.h"
#include "overlays/fenster_stil.h"
#include "support/testbilder.h"
#include "ui/layer.h"

namespace {

using online_test::Geraet;

// Puts the lock screen at depth 1000 over an empty layer at 0, so a click the stack reports as
// taken was taken by the lock screen.
class OnlineSperrbild : public ::testing::Test {
protected:
    void SetUp() override {
        g.starte();
        sulvan::Stadt = g.stadt.get();
        stapel.create<ui::Layer>(0);  // the map, below
        stapel.attach(g.online->sperrbild(), 1000);
    }
    // gtest calls this before it destroys the fixture's members, so the scheduler is emptied while
    // g is still alive, and the global pointer is cleared before g.stadt dies.
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    // Only builds the event; the caller passes it to the stack. A release has to be asked for, as
    // the default is a press.
    engine::Event klick(engine::Vec2 p, engine::EventType t = engine::EventType::MouseDown) {
        engine::Event e;
        e.type = t;
        e.pos = p;
        e.button = engine::MouseButton::Left;
        return e;
    }
    // One frame in the order of the game loop: update first, so that captions and layout are
    // current, then draw. The canvas starts white because the backdrop test works out its expected
    // grey from white.
    void zeichne() {
        stapel.update(1.0 / 60);
        g.hp.canvas().clear({255, 255, 255, 255});
        stapel.draw(g.hp.canvas());
    }

    // No server is started for these tests; they switch the lock on through _zeige_sperre()
    // instead of through a heartbeat.
    Geraet g{"http://127.0.0.1:1/api"};
    // Declared after g, so it is destroyed first: it points to g's canvas and has g's lock screen
    // attached.
    ui::LayerStack stapel{&g.hp.canvas()};
};

TEST_F(OnlineSperrbild, VerstecktBisEinAnderesGeraetSpielt) {
    EXPECT_FALSE(g.online->sperrbild().visible());
    // While hidden, the lock screen must let clicks through to the map.
    EXPECT_FALSE(stapel.on_event(klick({20, 20})));
    g.online->_zeige_sperre();
    EXPECT_TRUE(g.stadt->fremd_offen);
    zeichne();
    // Both corner points lie outside the panel, which spans x from 290 to 990, so the whole screen
    // has to take clicks and not just the window.
    for (engine::Vec2 p : {engine::Vec2{1, 1}, engine::Vec2{640, 5}, engine::Vec2{1279, 719}}) {
        EXPECT_TRUE(stapel.on_event(klick(p))) << p.x << "," << p.y;
        EXPECT_TRUE(stapel.on_event(klick(p, engine::EventType::MouseUp)));
    }
}

// The shared window look, in both languages: a gold title centred over the text, an opaque
// panel (no white of the screen below shows through it) and the button under the text.
TEST_F(OnlineSperrbild, SiehtAusWieJedesFensterUndDerHintergrundIstAbgedunkelt) {
    g.online->_zeige_sperre();
    sulvan::Sperrbild& s = g.online->sperrbild();
    for (const char* sprache : {"de", "en"}) {
        SCOPED_TRACE(sprache);
        g.stadt->texte.setze_sprache(sprache);
        zeichne();
        engine::Rect tafel = s.tafel().global_rect();
        EXPECT_FLOAT_EQ(tafel.w, 700);
        EXPECT_FLOAT_EQ(tafel.x + tafel.w / 2, 640);
        EXPECT_NEAR(tafel.y + tafel.h / 2, 360, 1);
        const engine::Rect titel = s.titel().global_rect();
        const engine::Rect text = s.text().global_rect();
        EXPECT_EQ(s.titel().text(), g.stadt->texte.tr("GS_TITEL"));
        // Comparing with tr() alone would also pass if the lookup handed the key back, so the key
        // itself is ruled out.
        EXPECT_NE(s.titel().text(), "GS_TITEL") << "the table has the title";
        EXPECT_EQ(s.titel().style().color, sulvan::GOLD);
        EXPECT_EQ(s.titel().style().font, engine::Font::Title);
        EXPECT_EQ(s.titel().style().align, engine::Align::Center);
        EXPECT_FLOAT_EQ(titel.x + titel.w / 2, 640);
        EXPECT_GT(titel.y, tafel.y);
        EXPECT_LE(titel.y + titel.h, text.y);
        engine::Rect knopf = s.knopf().global_rect();
        EXPECT_FLOAT_EQ(knopf.w, 320);
        EXPECT_FLOAT_EQ(knopf.h, 52);
        EXPECT_FLOAT_EQ(knopf.x + knopf.w / 2, 640);
        EXPECT_GT(knopf.y, text.y + text.h);
        // With the panel's left edge at 640 - 350 = 290, the sample is taken at x = 302.
        EXPECT_LT(knopf.y + knopf.h, tafel.y + tafel.h);
        // Opaque: the panel's own blue between its edge and the text, not the white below.
        const engine::Color grund = g.hp.canvas().pixel(static_cast<int>(tafel.x + 12), static_cast<int>(text.y + 4));
        EXPECT_EQ(grund, sulvan::FENSTER_GRUND) << int(grund.r) << "," << int(grund.g) << "," << int(grund.b);
        // White below an 80 % black backdrop.
        engine::Color ecke = g.hp.canvas().pixel(5, 5);
        // White at 20 % is 255 * 0.2 = 51; the margin of 3 allows for rounding in the blend.
        EXPECT_NEAR(ecke.r, 51, 3);
        EXPECT_NEAR(ecke.g, 51, 3);
        EXPECT_NEAR(ecke.b, 51, 3);
        g.hp.canvas().save_png(testbilder::pfad(std::string("sperrbild_") + sprache + ".png"));
    }
}

TEST_F(OnlineSperrbild, BeschriftungFolgtDerSprache) {
    g.online->_zeige_sperre();
    // Each pass draws before it checks, which gives the lock screen a frame to pick up the
    // language switched at the end of the pass before.
    for (int i = 0; i < 2; ++i) {
        zeichne();
        const std::string& sprache = g.stadt->texte.sprache();
        EXPECT_EQ(g.online->sperrbild().text().text(), g.stadt->texte.tr("GS_TEXT")) << sprache;
        EXPECT_EQ(g.online->sperrbild().knopf().caption(), g.stadt->texte.tr("GS_KNOPF")) << sprache;
        EXPECT_NE(g.online->sperrbild().text().text(), "GS_TEXT") << "the table has the text in " << sprache;
        g.stadt->wechsle_sprache();
    }
    // setze_text takes a key of the text table, not finished text, so the message can follow the
    // language too.
    g.online->sperrbild().setze_text("RL_OFFLINE");
    zeichne();
    EXPECT_EQ(g.online->sperrbild().text().text(), g.stadt->texte.tr("RL_OFFLINE"));
}

}  // namespace
