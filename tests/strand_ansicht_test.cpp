// The beach screen run headless with the real text table and pictures: a new beach played
// through its three tasks by clicks and the buy button, hatchlings reaching the sea, the storm's
// darker night, the welcome-back window after ten minutes (none after nine), the bot's hire
// live and in the catch-up, and the save file. Renders go to the test picture folder to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/json_lesen.h"
#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/strand/strand_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/feste_nachbarn.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::Json;
using sulvan::StrandAnsicht;
namespace s = sulvan::strand;

struct StrandSchirm : sulvan::test::ViertelSchirm<StrandAnsicht> {
    StrandSchirm() : ViertelSchirm({.seed = 5, .sofort = false, .takt = 1.0 / 30, .planer = false}) {}
    sulvan::test::FestesWetter wetter;

    void nach_start() override { v->setze_nachbarn({.wetter = &wetter}); }
    // Draws the beach and reads one pixel of it.
    engine::Color zeichne(engine::Vec2 wo = {640, 650}) {
        ViertelSchirm::zeichne();
        return hp.canvas().pixel(static_cast<int>(wo.x), static_cast<int>(wo.y));
    }
};

TEST_F(StrandSchirm, NeuerStrandSpieltSeineDreiAufgabenDurch) {
    starte();
    EXPECT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    EXPECT_EQ(v->fenster().titel().text(), "Willkommen am Strand");
    frames(0.05);
    foto("strand_intro_de.png");
    const auto& m = v->modell();
    const double rest = m.nester[0].rest_h;
    frames(2);  // frozen behind its window
    EXPECT_EQ(m.nester[0].rest_h, rest);
    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(v->leiste().titel_label().text(), "Strand");
    EXPECT_EQ(aufgabe(), "Sammle den Müll ein: Klick auf Flaschen, Dosen und Tüten, bis höchstens 2 Stück liegen.");
    EXPECT_FALSE(v->kauf_knopf().visible());
    foto("strand_start_de.png");

    // Task 0: litter, picked up where the arrow points.
    while (m.muell.size() > 2) ASSERT_TRUE(klick(m.muell.front().pos));
    frames(0.05);
    EXPECT_EQ(v->auftrag, 1);
    EXPECT_EQ(aufgabe(), "Klick ein Nest an und bau einen Zaun darum (15 Taler), damit keine Krabbe die Eier frisst.");

    // Task 1: the first nest selected (litter lying on it goes first), the button offers the fence.
    for (int i = 0; i < 3 && !m.gewaehltes_nest(); ++i) ASSERT_TRUE(klick(s::NEST_ORT[1]));
    ASSERT_TRUE(m.gewaehltes_nest());
    frames(0.05);
    ASSERT_TRUE(v->kauf_knopf().visible());
    EXPECT_EQ(v->kauf_knopf().caption(), "Zaun bauen (15 Taler)");
    const double vorher = stadt.muenzen;
    v->kauf_knopf().press();
    frames(0.05);
    EXPECT_DOUBLE_EQ(stadt.muenzen, vorher - 15);
    EXPECT_TRUE(hp.data().exists("strand.json"));  // saved at the press
    EXPECT_FALSE(v->kauf_knopf().visible());
    EXPECT_EQ(v->auftrag, 2);

    // Task 2: a radio for the middle lamp turns it amber.
    ASSERT_TRUE(klick({640, 600}));
    frames(0.05);
    EXPECT_EQ(v->kauf_knopf().caption(), "Funk für Lampe 2 (60 Taler)");
    v->kauf_knopf().press();
    frames(0.05);
    EXPECT_EQ(v->auftrag, 3);
    EXPECT_EQ(aufgabe(), "Im Meer: 0 · verirrt: 0 · weiße Lampen: 2");
    EXPECT_EQ(v->funk_geraete(), 1);

    // The twelve-minute nest hatches; its hatchlings crawl off, the lured ones get carried.
    for (int i = 0; i < 13 * 120 && m.babys.empty(); ++i) frames(0.5, 0.5);
    ASSERT_FALSE(m.babys.empty());
    EXPECT_EQ(v->hinweis_extra, "Ein Nest schlüpft! Die Babys krabbeln los.");
    EXPECT_LE(m.nester.size(), 1u);  // the unfenced one may have gone to the crab meanwhile
    frames(4);
    foto("strand_babys_de.png");
    for (int i = 0; i < 40 && !m.babys.empty(); ++i) {
        for (const sulvan::Baby& x : m.babys)
            if (x.verirrt && x.warte <= 0) {
                klick(x.pos);
                break;
            }
        frames(1);
    }
    frames(30);
    EXPECT_TRUE(m.babys.empty());
    EXPECT_EQ(m.gerettet + m.verirrt, 6);
    EXPECT_GT(m.gerettet, 0);
    EXPECT_EQ(aufgabe(), sulvan::trf("S_BILANZ", {m.gerettet, m.verirrt, 2}));
}

TEST_F(StrandSchirm, SturmMachtDieNachtDunklerUndBringtRegen) {
    starte();
    v->_schliesse_fenster();
    frames(0.1);
    auto helligkeit = [&] {
        int summe = 0;
        for (engine::Vec2 p : {engine::Vec2{640, 380}, {300, 600}, {900, 660}, {100, 200}, {1000, 520}}) {
            const engine::Color c = zeichne(p);
            summe += c.r + c.g + c.b;
        }
        return summe;
    };
    const int ruhig = helligkeit();
    wetter.sturm = true;
    frames(0.1);
    EXPECT_EQ(v->hinweis_extra, "Sturm! Regen und Wellen spülen Müll an den Strand.");
    EXPECT_EQ(v->leiste().hinweis_label().text(), v->hinweis_extra);
    EXPECT_TRUE(v->karten_status().ereignis);
    EXPECT_LT(helligkeit(), ruhig * 3 / 4);
    frames(3);
    EXPECT_GE(v->modell().muell.size(), 6u);  // the first piece two seconds after the edge
    foto("strand_sturm_de.png");
}

TEST_F(StrandSchirm, FertigerStrandAufEnglisch) {
    stadt.texte.setze_sprache("en");
    starte(9);
    v->_schliesse_fenster();
    auto& m = v->modell();
    v->auftrag = 3;
    m.lampen = {sulvan::Lampe{true, true}, sulvan::Lampe{false, false}, sulvan::Lampe{true, false}};
    m.nester[1].zaun = true;
    m.nester.push_back({3, 4, 0.1, false, 77});
    m.nester[0].rest_h = 0.0001;
    m.krabbe = sulvan::Krabbe{{1000, 620}, 77, false};
    m.muell = {{{260, 660}, 0, 0.3}, {{420, 520}, 4, -0.2}, {{880, 690}, 2, 0.1}, {{1200, 540}, 5, 0.5}};
    frames(3);
    klick(s::NEST_ORT[2]);
    frames(0.1);
    EXPECT_EQ(v->kauf_knopf().visible(), false);  // fenced already: nothing to buy
    klick({1110, 600});
    frames(0.1);
    EXPECT_TRUE(m.lampen[2].amber);  // a lamp with a radio toggles
    EXPECT_EQ(v->kauf_knopf().visible(), false);
    foto("strand_fertig_en.png");
}

// ---------------------------------------------------------------- start from a file

// Writes a beach file saved `minuten` ago with five pieces of litter and one ripe nest.
void schreibe_strand(engine::HeadlessPlatform& hp, double minuten, int auftrag = 3) {
    Json d = Json::object();
    d["version"] = 1;
    d["zeit"] = hp.clock().now() - minuten * 60;
    d["auftrag"] = auftrag;
    d["nester"] = Json::array({Json{{"platz", 0}, {"eier", 6}, {"rest_h", 0.1}, {"zaun", true}}});
    Json muell = Json::array();
    for (int i = 0; i < 5; ++i) muell.push_back(Json::array({300 + 100 * i, 600, i, 0.1}));
    d["muell"] = muell;
    d["lampen"] = Json::array({Json{{"funk", true}, {"amber", true}}});
    d["gerettet"] = 12;
    d["verirrt"] = 3;
    hp.data().write("strand.json", d.dump());
}

TEST_F(StrandSchirm, NeunMinutenWegOhneZehnMitWillkommen) {
    struct Fall {
        double minuten;
        bool fenster;
    };
    for (const Fall& f : {Fall{9, false}, Fall{10, true}}) {
        SCOPED_TRACE(f.minuten);
        engine::HeadlessPlatform p{sulvan::test::mit_args({})};
        sulvan::StadtDaten st{p.platform(), 4};
        sulvan::Stadt = &st;
        st.texte.setze_sprache("de");
        st.muenzen = 100;
        schreibe_strand(p, f.minuten);
        StrandAnsicht strand(p.platform(), 2);
        strand.starte();
        EXPECT_EQ(strand.fenster_offen, f.fenster);
        // The nest hatches in the catch-up: lamps 2 and 3 white give a sea chance of 0.5, so 3 of
        // its 6 reach the sea, and no bonus.
        EXPECT_EQ(strand.modell().gerettet, f.fenster ? 15 : 12);
        if (f.fenster) {
            ASSERT_EQ(strand.zurueck_werte.size(), 6u);
            EXPECT_EQ(strand.zurueck_werte[1], 1);
            EXPECT_EQ(strand.zurueck_werte[2], 3);
            EXPECT_EQ(strand.zurueck_werte[3], 3);
            EXPECT_EQ(strand.zurueck_werte[4], 6);
            strand.setze_aktiv(true);
            strand.update(0.01);
            EXPECT_EQ(strand.fenster().titel().text(), "Willkommen zurück am Strand");
            EXPECT_EQ(
                strand.fenster().text().text().rfind(
                    "Du warst 10 Min. weg. Geschlüpfte Nester: 1, Babys im Meer: 3, verirrt: 3, verdient: 6 Taler.", 0),
                0u);
        }
        sulvan::Stadt = nullptr;
    }
}

TEST_F(StrandSchirm, BotNurWaehrendSeinerMiete) {
    // Ten hours away, the hire ended four hours ago: the bot cleared the litter through the
    // first six hours only, so what washed up since still lies there.
    {
        engine::HeadlessPlatform p{sulvan::test::mit_args({})};
        sulvan::StadtDaten st{p.platform(), 4};
        sulvan::Stadt = &st;
        schreibe_strand(p, 600);
        st.bot.bis = p.clock().now() - 4 * 3600;
        StrandAnsicht strand(p.platform(), 3);
        strand.starte();
        EXPECT_GE(st.bot.bericht["muell"], 5 + 3);
        EXPECT_GE(strand.modell().muell.size(), 5u);
        sulvan::Stadt = nullptr;
    }
    {
        engine::HeadlessPlatform p{sulvan::test::mit_args({})};
        sulvan::StadtDaten st{p.platform(), 4};
        sulvan::Stadt = &st;
        schreibe_strand(p, 600);
        st.bot.bis = p.clock().now() + 3600;
        StrandAnsicht strand(p.platform(), 3);
        strand.starte();
        EXPECT_LE(strand.modell().muell.size(), 1u);  // at most the last step's piece
        // Live: the bot clears a piece in the frame it lies there, and stops with its hire.
        strand._schliesse_fenster();
        strand.modell().muell_dazu();
        const int64_t vorher = st.bot.bericht["muell"];
        p.clock().advance(0.05);
        strand.update(0.05);
        EXPECT_TRUE(strand.modell().muell.empty());
        EXPECT_EQ(st.bot.bericht["muell"], vorher + 1);
        st.bot.bis = p.clock().now() - 1;
        strand.modell().muell_dazu();
        strand.update(0.05);
        EXPECT_EQ(strand.modell().muell.size(), 1u);
        sulvan::Stadt = nullptr;
    }
}

TEST_F(StrandSchirm, SpielstandMitAllenSchluesseln) {
    starte();
    v->_schliesse_fenster();
    v->auftrag = 2;
    v->modell().lampen[0] = {true, true};
    v->modell().gerettet = 8;
    v->_speichere();
    std::optional<Json> d = sulvan::lies_json_objekt(hp.data().read("strand.json").value_or(""));
    ASSERT_TRUE(d);
    for (const char* k : {"version", "zeit", "auftrag", "nester", "muell", "lampen", "gerettet", "verirrt"})
        EXPECT_TRUE(d->contains(k)) << k;
    EXPECT_EQ((*d)["version"], 1);
    EXPECT_EQ((*d)["auftrag"], 2);
    EXPECT_EQ((*d)["gerettet"], 8);
    EXPECT_EQ((*d)["lampen"][0]["funk"], true);
    EXPECT_EQ((*d)["lampen"].size(), 3u);
}

}  // namespace
