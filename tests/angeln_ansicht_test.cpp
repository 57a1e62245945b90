// The fishing screen run headless with the real text table: captions and their enabling, what
// the info block and the hint line say, presses and holds reaching the rod, leaving, and the
// drawn screen in both languages (PNGs in /tmp to look at).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/hafen/angeln_ansicht.h"
#include "districts/hafen/angeln_blick.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/testbilder.h"
#include "ui/layer.h"

namespace {

using sulvan::AngelnAnsicht;
using sulvan::AngelnModell;
namespace an = sulvan::angeln;

// The platform is declared first because the city, the model and the layer stack are built from
// its clock, canvas and input. `fertig` counts how often the model asked to close the screen.
struct AngelSchirm : ::testing::Test {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 3};
    AngelnModell m{hp.clock(), 5};
    ui::LayerStack stapel{&hp.canvas(), &hp.input()};
    AngelnAnsicht ansicht{m};
    int fertig = 0;

    // The global city must be set before the screen is attached and updated. German text and 100
    // coins are the basis of the expected captions; the update at the end brings the widgets up to
    // date before a test reads or clicks them.
    void SetUp() override {
        sulvan::Stadt = &stadt;
        stadt.texte.setze_sprache("de");
        stadt.muenzen = 100;
        m.fertig = [this] { ++fertig; };
        stapel.attach(ansicht, 40);
        ansicht.setze_aktiv(true);
        stapel.update(1.0 / 60);
    }
    // The scheduler is shared by the whole process, so a sale still waiting for its answer would
    // outlive this test's model. The global pointer is cleared because the city dies with the
    // fixture.
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }

    // Moves the clock and the stack by the same step, clock first. The scheduler isn't run here,
    // so a waiting market answer needs its own run_frame.
    void frames(double s, double dt = 1.0 / 60) {
        for (double t = 0; t < s; t += dt) {
            hp.clock().advance(dt);
            stapel.update(dt);
        }
    }
    // The result tells whether a layer took the event.
    bool maus(engine::EventType typ, engine::Vec2 pos) {
        engine::Event e;
        e.type = typ;
        e.pos = pos;
        e.button = engine::MouseButton::Left;
        return stapel.on_event(e);
    }
    bool taste(engine::EventType typ, engine::Key k) {
        engine::Event e;
        e.type = typ;
        e.key = k;
        return stapel.on_event(e);
    }
    void klick(engine::Vec2 pos) {
        maus(engine::EventType::MouseDown, pos);
        maus(engine::EventType::MouseUp, pos);
    }
    engine::Vec2 mitte(const ui::Widget& w) { return w.global_rect().center(); }
};

TEST_F(AngelSchirm, TopBarCaptionsAndWhenTheButtonsWork) {
    EXPECT_EQ(ansicht.titel_label().text(), "Angeln am Steg");
    EXPECT_EQ(ansicht.dose_knopf().caption(), "Wurmdose: 10 Würmer für 30 Taler");
    EXPECT_TRUE(ansicht.markt_knopf().disabled());  // empty crate
    // Crate value: 2 mackerel at 3, 1 snapper at 6 and 4 seaweed at 1 make 6 + 6 + 4 = 16.
    m.fische = {{"makrele", 2}, {"snapper", 1}, {"tang", 4}};
    stapel.update(0.01);
    EXPECT_EQ(ansicht.markt_knopf().caption(), "Kiste auf den Markt (16 Taler)");
    EXPECT_FALSE(ansicht.markt_knopf().disabled());

    struct Fall {
        double muenzen;
        int64_t wuermer;
        bool dose_an;
    };
    // The limits of the can: exactly its price with 39 worms still works, one coin less does not,
    // and at 40 worms no amount of money helps.
    for (const Fall& f : {Fall{30, 39, true}, Fall{29, 5, false}, Fall{500, 40, false}}) {
        stadt.muenzen = f.muenzen;
        m.wuermer = f.wuermer;
        stapel.update(0.01);
        EXPECT_EQ(!ansicht.dose_knopf().disabled(), f.dose_an) << f.muenzen << " / " << f.wuermer;
    }
    m.zustand = "drill";
    // Puts the next sprint far beyond this update, so the fight stays as it was set.
    m.naechster_spurt = 100;
    stapel.update(0.01);
    EXPECT_TRUE(ansicht.zurueck_knopf().disabled());
}

TEST_F(AngelSchirm, InfoBlockAndHintLine) {
    m.wuermer = 5;
    m.wurm_zeit = hp.clock().now() - 100;  // 260 s to the next worm
    stapel.update(0.01);
    // A worm takes 360 s, so 100 s after the last one 260 s = 4:20 remain. Updating the stack
    // alone doesn't move the clock, which keeps the text exact.
    EXPECT_EQ(ansicht.info_label().text(), "100 Taler   ·   5 Würmer   (nächster Wurm in 4:20)");
    EXPECT_FALSE(ansicht.fangbuch_label().visible());
    m.fangbuch = {{"schatz", 1}, {"makrele", 2}};
    m.fische["makrele"] = 2;
    m.wuermer = 12;
    stapel.update(0.01);
    // From ten worms on none grows back, so the countdown is gone.
    EXPECT_EQ(ansicht.info_label().text(), "100 Taler   ·   12 Würmer   ");
    EXPECT_TRUE(ansicht.fangbuch_label().visible());
    EXPECT_EQ(ansicht.fangbuch_label().text(), "Fangbuch: Makrelen 2   Schätze 1   ");
    EXPECT_EQ(ansicht.kiste_label().text(), "Kiste – Makrelen: 2, Snapper: 0, Tang: 0");
    m.wuermer = 1;
    stapel.update(0.01);
    // Position 0 makes this a comparison of the beginning only; the countdown after the bracket is
    // left open.
    EXPECT_EQ(ansicht.info_label().text().rfind("100 Taler   ·   1 Wurm   (", 0), 0u) << "one worm, not one of many";
    m.wuermer = 12;

    struct Fall {
        const char* zustand;
        const char* hinweis;
    };
    const Fall faelle[] = {{"bereit", "AN_H_BEREIT"},
                           {"wurf", "AN_H_WARTEN"},
                           {"warten", "AN_H_WARTEN"},
                           {"biss", "AN_JETZT"},
                           {"drill", "AN_H_DRILL"},
                           {"fang", ""},
                           {"weg", ""}};
    for (const Fall& f : faelle) {
        m.zustand = f.zustand;
        // Long enough that no timed state runs out during the 1 ms update and changes the hint.
        m.rest = 100;
        m.naechster_spurt = 100;
        stapel.update(0.001);
        // States without a hint carry an empty key, which must not go through the text table.
        EXPECT_EQ(ansicht.hinweis_label().text(), *f.hinweis ? sulvan::tr(f.hinweis) : "") << f.zustand;
    }
    stadt.wechsle_sprache();
    m.zustand = "bereit";
    stapel.update(0.001);
    EXPECT_EQ(ansicht.hinweis_label().text(), "Click or press Space to cast your line.");
    EXPECT_EQ(ansicht.zurueck_knopf().caption(), "Back to the harbour");
    // Played with a finger, the screen asks for a tap.
    hp.input().set_last_pointer_touch(true);
    // The city is updated before the screen, so the changed pointer kind is known when the hint is
    // built again.
    stadt.update(0.001);
    stapel.update(0.001);
    EXPECT_EQ(ansicht.hinweis_label().text(), "Tap to cast your line.");
    hp.input().set_last_pointer_touch(false);
    stadt.update(0.001);
    stapel.update(0.001);
    EXPECT_EQ(ansicht.hinweis_label().text(), "Click or press Space to cast your line.");
}

TEST_F(AngelSchirm, PressesReachTheRodButNotThroughButtons) {
    // From 10 worms and 100 coins, one can leads to 20 and 70. A press that also reached the rod
    // would have cost a worm and left "bereit".
    klick(mitte(ansicht.dose_knopf()));  // buys a can, does not cast
    EXPECT_EQ(m.zustand, "bereit");
    EXPECT_EQ(m.wuermer, 20);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 70);

    EXPECT_TRUE(maus(engine::EventType::MouseDown, {640, 420}));
    EXPECT_EQ(m.zustand, "wurf");
    EXPECT_TRUE(m.halten);
    maus(engine::EventType::MouseUp, {640, 420});
    EXPECT_FALSE(m.halten);
    // Longer than the line's flight. The wait is then cut to 10 ms, so a few frames bring the bite
    // without depending on the drawn time.
    frames(0.7);
    ASSERT_EQ(m.zustand, "warten");
    m.rest = 0.01;
    frames(0.05);
    ASSERT_EQ(m.zustand, "biss");
    EXPECT_TRUE(taste(engine::EventType::KeyDown, engine::Key::Space));  // strike
    EXPECT_EQ(m.zustand, "drill");
    EXPECT_TRUE(m.halten);
    taste(engine::EventType::KeyUp, engine::Key::Space);
    EXPECT_FALSE(m.halten);
    // Both ways out are tried with a fish on the line, and neither may close the screen.
    taste(engine::EventType::KeyDown, engine::Key::Escape);
    klick(mitte(ansicht.zurueck_knopf()));
    EXPECT_EQ(fertig, 0);
    EXPECT_TRUE(ansicht.visible());
}

TEST_F(AngelSchirm, MarketButtonIsOffWhileItsOfferWaits) {
    auto antwort = std::make_shared<bool>(false);
    // An offer that stays open until the test sets the flag. The coroutine reads `antwort` through
    // the lambda's capture, so the stored lambda must live until the coroutine has ended.
    m.markt = [antwort](std::string, int64_t, double, std::string) -> engine::Async<bool> {
        while (!*antwort) co_await engine::next_frame();
        co_return false;
    };
    m.fische["snapper"] = 3;
    stapel.update(0.01);
    klick(mitte(ansicht.markt_knopf()));
    EXPECT_EQ(m.zustand, "bereit");  // the press went to the button, not the rod
    EXPECT_TRUE(m.auf_markt);
    // With new goods in the crate, only the waiting offer can be what disables the button.
    m.fische["tang"] = 1;
    stapel.update(0.01);
    EXPECT_TRUE(ansicht.markt_knopf().disabled());
    EXPECT_EQ(ansicht.markt_knopf().caption(), "Kiste auf den Markt (1 Taler)");
    *antwort = true;
    // One scheduler frame resumes the offer, which now returns false. The 3 snappers are paid at 6
    // each, 18 in all; the seaweed added later stays in the crate, so the button works again.
    engine::Scheduler::instance().run_frame(0.01);
    stapel.update(0.01);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100 + 18);  // refused: paid at the crate price
    EXPECT_FALSE(ansicht.markt_knopf().disabled());
    EXPECT_EQ(m.zustand, "weg");
}

TEST_F(AngelSchirm, BackAndEscapeCloseTheScreen) {
    klick(mitte(ansicht.zurueck_knopf()));
    EXPECT_EQ(fertig, 1);
    // The screen disappears with the update after the press, not inside the click itself.
    stapel.update(0.01);
    EXPECT_FALSE(ansicht.visible());
    EXPECT_FALSE(m.aktiv);
    // Opened again so that Escape is tested from a fresh state; the counter goes on from 1 to 2.
    ansicht.setze_aktiv(true);
    taste(engine::EventType::KeyDown, engine::Key::Escape);
    EXPECT_EQ(fertig, 2);
}

TEST_F(AngelSchirm, PicturesOfEveryCatchAndTheFloatAreInThePack) {
    std::vector<std::string> bilder{"bilder/sprites/a_pose.png"};
    for (const auto& f : an::FAENGE) bilder.emplace_back(f.bild);
    for (const std::string& b : bilder) {
        const engine::Vec2 gr = hp.canvas().image_size(b);
        EXPECT_GT(gr.x, 20) << b;
        EXPECT_GT(gr.y, 40) << b;
    }
}

// The harbour's own backdrop under the fishing screen, so the pictures look as in the game.
void angeln_hintergrund(engine::Canvas& c, const sulvan::SturmBild& wetter = {}) {
    sulvan::zeichne_angeln_blick(c, engine::ImageDraw{}, wetter, 0);
}

// Each entry brings the model into one state, then the backdrop and the screen are drawn into one
// picture per state and language. `stelle` runs after the screen was opened again, so it starts
// from a ready rod.
TEST_F(AngelSchirm, DrawsEveryStateInBothLanguages) {
    struct Bild {
        const char* name;
        std::function<void()> stelle;
        sulvan::SturmPhase wetter = sulvan::SturmPhase::Ruhig;
    };
    const std::vector<Bild> bilder = {
        {"bereit", [&] { m.zustand = "bereit"; }},
        {"warten",
         [&] {
             m.druecken();
             m.loslassen();
             frames(1.2);
         }},
        {"biss",
         [&] {
             m.zustand = "biss";
             // Leaves the bite open during the one short update before drawing.
             m.rest = 0.8;
         }},
        {"drill",
         [&] {
             m.zustand = "drill";
             m.art = "snapper";
             m.abstand = 0.45;
             m.spannung = 0.9;
             m.spurt = 0.3;
             m.naechster_spurt = 100;
             m.halten = true;
         }},
        {"fang",
         [&] {
             m.fangbuch = {{"makrele", 3}, {"schatz", 1}};
             m.fische["makrele"] = 3;
             m.zustand = "drill";
             m.art = "schatz";
             // One held frame reels in 0.42 / 60 = 0.007, or 0.0021 during a sprint, both more
             // than this distance. The first frame therefore lands the treasure, and the rest of
             // the half second shows the catch.
             m.abstand = 0.0001;
             m.spannung = 0.2;
             m.naechster_spurt = 100;
             m.halten = true;
             frames(0.5);
         }},
        {"weg",
         [&] {
             m.zustand = "warten";
             m.rest = 2;
             // Pressing during the wait is a strike too early and brings up the loss message.
             m.druecken();
         }},
        {"sturm",
         [&] {
             m.sturm = [] { return true; };
             m.zustand = "bereit";
             m.druecken();
             m.loslassen();
         },
         sulvan::SturmPhase::Sturm},
    };
    for (const char* sprache : {"de", "en"}) {
        stadt.texte.setze_sprache(sprache);
        for (const Bild& b : bilder) {
            ansicht.setze_aktiv(true);
            b.stelle();
            stapel.update(0.001);
            hp.canvas().begin_frame();
            sulvan::SturmBild wetter;
            wetter.setze(b.wetter);
            // The backdrop has to come before the stack, which is drawn over it.
            angeln_hintergrund(hp.canvas(), wetter);
            stapel.draw(hp.canvas());
            const std::string pfad = testbilder::pfad(std::string("angeln_") + b.name + "_" + sprache + ".png");
            EXPECT_TRUE(hp.canvas().save_png(pfad)) << pfad;
            // The bar is 400 pixels wide around x = 640, from 440 to 840. The samples at 820 and
            // 460 lie at 95 % and 5 % of it.
            if (std::string(b.name) == "drill") {
                // The tension bar's last fifth is red, its start green.
                const engine::Color rot = hp.canvas().pixel(640 + 200 - 20, 621);
                EXPECT_GT(rot.r, 200);
                EXPECT_LT(rot.g, 120);
                const engine::Color gruen = hp.canvas().pixel(640 - 200 + 20, 621);
                EXPECT_GT(gruen.g, 150);
            }
        }
    }
}

}  // namespace
