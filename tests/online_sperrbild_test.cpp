// The lock screen as the player sees it: over everything, taking every click, captions in the
// current language.
#include <gtest/gtest.h>

#include <cstdlib>

#include "online_geraet.h"
#include "ui/layer.h"

namespace {

using online_test::Geraet;

class OnlineSperrbild : public ::testing::Test {
protected:
    void SetUp() override {
        g.starte();
        sulvan::Stadt = g.stadt.get();
        stapel.create<ui::Layer>(0);  // the map, below
        stapel.attach(g.online->sperrbild(), 1000);
    }
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    engine::Event klick(engine::Vec2 p, engine::EventType t = engine::EventType::MouseDown) {
        engine::Event e;
        e.type = t;
        e.pos = p;
        e.button = engine::MouseButton::Left;
        return e;
    }
    void zeichne() {
        stapel.update(1.0 / 60);
        g.hp.canvas().clear({255, 255, 255, 255});
        stapel.draw(g.hp.canvas());
    }

    Geraet g{"http://127.0.0.1:1/api"};
    ui::LayerStack stapel{&g.hp.canvas()};
};

TEST_F(OnlineSperrbild, VerstecktBisEinAnderesGeraetSpielt) {
    EXPECT_FALSE(g.online->sperrbild().visible());
    EXPECT_FALSE(stapel.on_event(klick({20, 20})));
    g.online->_zeige_sperre();
    EXPECT_TRUE(g.stadt->fremd_offen);
    zeichne();
    for (engine::Vec2 p : {engine::Vec2{1, 1}, engine::Vec2{640, 5}, engine::Vec2{1279, 719}}) {
        EXPECT_TRUE(stapel.on_event(klick(p))) << p.x << "," << p.y;
        EXPECT_TRUE(stapel.on_event(klick(p, engine::EventType::MouseUp)));
    }
}

TEST_F(OnlineSperrbild, TafelUndKnopfMittigUndDerHintergrundAbgedunkelt) {
    g.online->_zeige_sperre();
    zeichne();
    sulvan::Sperrbild& s = g.online->sperrbild();
    engine::Rect tafel = s.tafel().global_rect();
    EXPECT_FLOAT_EQ(tafel.w, 700);
    EXPECT_FLOAT_EQ(tafel.x + tafel.w / 2, 640);
    EXPECT_NEAR(tafel.y + tafel.h / 2, 360, 1);
    engine::Rect knopf = s.knopf().global_rect();
    EXPECT_FLOAT_EQ(knopf.w, 320);
    EXPECT_FLOAT_EQ(knopf.h, 52);
    EXPECT_FLOAT_EQ(knopf.x + knopf.w / 2, 640);
    EXPECT_GT(knopf.y, s.text().global_rect().y + s.text().global_rect().h);
    EXPECT_LT(knopf.y + knopf.h, tafel.y + tafel.h);
    // White below an 80 % black backdrop.
    engine::Color ecke = g.hp.canvas().pixel(5, 5);
    EXPECT_NEAR(ecke.r, 51, 3);
    EXPECT_NEAR(ecke.g, 51, 3);
    EXPECT_NEAR(ecke.b, 51, 3);
    if (const char* ordner = std::getenv("SULVAN_FOTO_ORDNER")) {
        g.hp.canvas().save_png(std::string(ordner) + "/sperrbild_" + g.stadt->texte.sprache() + ".png");
    }
}

TEST_F(OnlineSperrbild, BeschriftungFolgtDerSprache) {
    g.online->_zeige_sperre();
    for (int i = 0; i < 2; ++i) {
        zeichne();
        const std::string& sprache = g.stadt->texte.sprache();
        EXPECT_EQ(g.online->sperrbild().text().text(), g.stadt->texte.tr("GS_TEXT")) << sprache;
        EXPECT_EQ(g.online->sperrbild().knopf().caption(), g.stadt->texte.tr("GS_KNOPF")) << sprache;
        EXPECT_NE(g.online->sperrbild().text().text(), "GS_TEXT") << "the table has the text in " << sprache;
        if (const char* ordner = std::getenv("SULVAN_FOTO_ORDNER")) {
            g.hp.canvas().save_png(std::string(ordner) + "/sperrbild_" + sprache + ".png");
        }
        g.stadt->wechsle_sprache();
    }
    g.online->sperrbild().setze_text("RL_OFFLINE");
    zeichne();
    EXPECT_EQ(g.online->sperrbild().text().text(), g.stadt->texte.tr("RL_OFFLINE"));
}

}  // namespace
