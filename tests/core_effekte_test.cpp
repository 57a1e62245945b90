// The sound effects: each id has its file in the resource pack, plays once on a voice of its own
// at the music's level, keeps silent while the sound is off (and stops when it is switched off),
// and the game plays them where things happen: every button, the harbour's messages, the
// fishing rod's states and reel, the wheel's pegs and prize.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/effekte.h"
#include "core_test_plattform.h"
#include "districts/hafen/hafen_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "overlays/gluecksrad.h"
#include "ui/button.h"

namespace {

using core_test::StimmenStand;
using core_test::TestAudio;
using sulvan::Effekte;

TEST(CoreEffekte, EveryEffectHasItsFileInThePack) {
    for (const auto& e : sulvan::EFFEKTE) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(SULVAN_ASSETS_DIR) / std::string(e.datei))) << e.id;
        EXPECT_EQ(sulvan::effekt_datei(e.id), e.datei);
    }
    EXPECT_FALSE(sulvan::effekt_datei("gibt_es_nicht"));
}

struct EffektStimmen : ::testing::Test {
    TestAudio audio;
    Effekte e{audio};
    int starts(const std::string& datei) const {
        int n = 0;
        for (const auto& s : audio.stimmen)
            if (s->datei == datei) n += s->starts;
        return n;
    }
};

TEST_F(EffektStimmen, PlaysOnceAtTheMusicLevelAndNotWhileMutedOrUnknown) {
    e.spiele("muenzen", true);
    ASSERT_EQ(starts("klang/fx_muenzen.ogg"), 1);
    for (const auto& s : audio.stimmen)
        if (s->datei == "klang/fx_muenzen.ogg") {
            EXPECT_FALSE(s->schleife);
            EXPECT_FLOAT_EQ(s->db, sulvan::EFFEKT_DB);
        }
    e.spiele("muenzen", false);
    e.spiele("gibt_es_nicht", true);
    EXPECT_EQ(starts("klang/fx_muenzen.ogg"), 1);
    int gestartet = 0;
    for (const auto& s : audio.stimmen) gestartet += s->starts;
    EXPECT_EQ(gestartet, 1);
}

TEST_F(EffektStimmen, AQuickRunTakesTheFreeVoicesThenCutsTheNextInTurn) {
    for (int i = 0; i < sulvan::EFFEKT_STIMMEN; ++i) e.spiele("rolle", true);
    for (const auto& s : audio.stimmen) EXPECT_EQ(s->starts, 1);  // each voice once
    audio.stimmen[2]->spielt = false;                             // one has finished
    e.spiele("biss", true);
    EXPECT_EQ(audio.stimmen[2]->datei, "klang/fx_biss.ogg");
    e.spiele("klick", true);  // none free: the one after the last started
    EXPECT_EQ(audio.stimmen[3]->datei, "klang/fx_klick.ogg");
    EXPECT_EQ(audio.stimmen[3]->starts, 2);
    e.verstumme();
    for (const auto& s : audio.stimmen) EXPECT_FALSE(s->spielt);
}

TEST(CoreEffekteStadt, ButtonsClickAndMutingSilencesEffectsAtOnce) {
    core_test::TestStadt t;
    sulvan::StadtDaten& stadt = t.starte();
    auto klicks = [&] {
        int n = 0;
        for (const auto& s : t.audio.stimmen)
            if (s->datei == "klang/fx_klick.ogg") n += s->starts;
        return n;
    };
    ui::Button knopf("Los");
    int gedrueckt = 0;
    knopf.on_pressed = [&] { ++gedrueckt; };
    knopf.press();
    EXPECT_EQ(gedrueckt, 1);
    EXPECT_EQ(klicks(), 1);
    knopf.set_disabled(true);
    knopf.press();  // a disabled button neither acts nor clicks
    EXPECT_EQ(klicks(), 1);
    knopf.set_disabled(false);

    stadt.effekt("platsch");
    stadt.schalte_ton();  // off: what plays stops, nothing new starts
    for (const auto& s : t.audio.stimmen) {
        if (s->datei.find("/fx_") != std::string::npos) {
            EXPECT_FALSE(s->spielt) << s->datei;
        }
    }
    knopf.press();
    stadt.effekt("muenzen");
    EXPECT_EQ(gedrueckt, 2);
    EXPECT_EQ(klicks(), 1);
    stadt.schalte_ton();
    knopf.press();
    EXPECT_EQ(klicks(), 2);
    t.beende();
    knopf.press();  // the city is gone: its click went with it
    EXPECT_EQ(gedrueckt, 4);
}

// --- in the game, on the headless platform (its voices remember what they were told)

std::string letzter_effekt(sulvan::StadtDaten& stadt) {
    std::string alle;
    for (int i = 0; i < sulvan::EFFEKT_STIMMEN; ++i) {
        const auto& v = dynamic_cast<const engine::SilentVoice&>(stadt.effekte().stimme(i));
        if (v.playing()) alle += v.path() + " ";
    }
    return alle;
}

struct EffekteImSpiel : ::testing::Test {
    engine::HeadlessPlatform hp{[] {
        engine::HeadlessOptions o;
        o.args = {"--neu"};
        return o;
    }()};
    sulvan::StadtDaten stadt{hp.platform(), 3};

    void SetUp() override {
        sulvan::Stadt = &stadt;
        stadt.muenzen = 100;
    }
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    void verstumme() { stadt.effekte().verstumme(); }
};

TEST_F(EffekteImSpiel, HarbourAndFishingSoundWhereThingsHappen) {
    sulvan::HafenAnsicht h(hp.platform(), 7);
    h.starte();
    h.setze_aktiv(true);
    h._schliesse_fenster();
    h.modell().rausfahren(0);  // the boat leaves with a splash
    EXPECT_NE(letzter_effekt(stadt).find("fx_platsch"), std::string::npos);
    verstumme();
    h.modell().lager = 4;
    h.modell().verkaufen();  // no market here: sold at once, coins ring
    for (int i = 0; i < 5; ++i) {
        engine::Scheduler::instance().run_frame(0.05);
        h.update(0.05);
    }
    EXPECT_NE(letzter_effekt(stadt).find("fx_muenzen"), std::string::npos);

    // The rod: the float lands with a splash, a bite, and the reel ticks while the player holds.
    h.oeffne_angeln();
    auto& angel = h.angel();
    auto frames = [&](double s) {
        for (double t = 0; t < s; t += 1.0 / 60) {
            hp.clock().advance(1.0 / 60);
            h.update(1.0 / 60);
        }
    };
    verstumme();
    angel.druecken();
    angel.loslassen();
    frames(0.7);
    ASSERT_EQ(angel.zustand, "warten");
    EXPECT_NE(letzter_effekt(stadt).find("fx_platsch"), std::string::npos);
    verstumme();
    angel.rest = 0.01;
    frames(0.05);
    ASSERT_EQ(angel.zustand, "biss");
    EXPECT_NE(letzter_effekt(stadt).find("fx_biss"), std::string::npos);
    angel.druecken();
    verstumme();
    frames(0.3);
    EXPECT_NE(letzter_effekt(stadt).find("fx_rolle"), std::string::npos);
}

TEST_F(EffekteImSpiel, TheWheelTicksPastItsPegsAndRingsForThePrize) {
    ui::LayerStack stapel{&hp.canvas(), &hp.input()};
    sulvan::Gluecksrad rad{stadt, 5};
    stapel.attach(rad, 60);
    rad.zeige();
    rad.drehen();
    stapel.update(0.1);
    EXPECT_NE(letzter_effekt(stadt).find("fx_rad_tick"), std::string::npos);
    for (int i = 0; i < 600 && rad.dreht(); ++i) stapel.update(0.05);
    ASSERT_FALSE(rad.dreht());
    EXPECT_NE(letzter_effekt(stadt).find("fx_rad_preis"), std::string::npos);
}

}  // namespace
