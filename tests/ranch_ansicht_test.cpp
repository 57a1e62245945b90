// The ranch screen run headless with the real text table and pictures: a new ranch played
// through its three tasks by clicks, the buy buttons and the market button, the captions over
// the animals, the welcome-back window after 4 and 5 minutes away, and the map building the
// ranch. Renders go to the test picture folder to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/ranch/ranch_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"

namespace {

using sulvan::RanchAnsicht;
namespace r = sulvan::ranch;

struct RanchSchirm : sulvan::test::ViertelSchirm<RanchAnsicht> {
    RanchSchirm() : ViertelSchirm({.seed = 11, .nachlauf_s = 0.02}) {}
};

TEST_F(RanchSchirm, NeueRanchSpieltIhreDreiAufgabenDurch) {
    EXPECT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    EXPECT_EQ(v->fenster().titel().text(), "Willkommen auf der Ranch");
    // The window takes the click; the world stands still under it.
    EXPECT_TRUE(klick({170, 480}));
    EXPECT_EQ(v->modell().eier_im_nest, 3);
    frames(120);
    EXPECT_EQ(v->modell().eier_im_nest, 3);
    foto("ranch_intro_de.png");
    schliesse_fenster();

    EXPECT_EQ(v->leiste().titel_label().text(), "Ranch");
    EXPECT_EQ(aufgabe(), "Sammle die Eier im Nest ein: Klick auf das Nest.");
    EXPECT_EQ(v->lager_label().text(), "Lager: Eier 0 zu 1 · Milch 0 zu 3 · Rind 0 zu 7 Taler");
    EXPECT_EQ(v->nest_zeile(), "3 Eier");
    EXPECT_EQ(v->trog_zeile(), "Trog: 15 %");
    EXPECT_EQ(v->kuh_zeile(0), "Melken!");
    EXPECT_TRUE(v->markt_knopf().disabled());
    EXPECT_FALSE(v->kauf_knopf(3).visible());  // the automaton comes with the finished tutorial
    foto("ranch_start_de.png");

    EXPECT_TRUE(klick({170, 480}));
    EXPECT_EQ(v->modell().lager[r::EI], 3);
    EXPECT_EQ(aufgabe(), "Melke die Kuh: Klick auf sie.");
    EXPECT_TRUE(klick({640, 600}));
    EXPECT_EQ(v->modell().lager[r::MILCH], 1);
    EXPECT_EQ(v->kuh_zeile(0), "Milch in 30 Min.");
    EXPECT_EQ(aufgabe(), "Füll den Futtertrog auf: Klick auf den Trog (10 Taler).");
    EXPECT_TRUE(klick({380, 520}));
    EXPECT_DOUBLE_EQ(stadt.muenzen, 90);
    EXPECT_EQ(v->auftrag, 3);
    EXPECT_EQ(aufgabe(), "0 Stück verkauft · Futter: 25 % eines Trogs pro Stunde");
    frames(0.5);
    EXPECT_TRUE(v->kauf_knopf(3).visible());
    EXPECT_EQ(v->markt_knopf().caption(), "Zum Markt (6 Taler)");

    // Offline the trip is a direct sale, with no explanation of the market.
    v->markt_knopf().press();
    frames(0.1);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 96);
    EXPECT_EQ(v->modell().verkauft, 4);
    EXPECT_EQ(aufgabe(), "4 Stück verkauft · Futter: 25 % eines Trogs pro Stunde");
    EXPECT_EQ(v->leiste().hinweis_label().text().rfind("Klick aufs Nest", 0), 0u);
    // Everything was saved: a new start from the file finds the same ranch.
    const sulvan::Json d = v->spielstand();
    EXPECT_EQ(d["auftrag"], 3);
    EXPECT_EQ(d["verkauft"], 4);
}

TEST_F(RanchSchirm, KaufknoepfeFolgenGeldUndGrenzen) {
    schliesse_fenster();
    v->auftrag = 3;
    stadt.muenzen = 200;
    frames(0.02);
    EXPECT_EQ(v->kauf_knopf(0).caption(), "Huhn 15 Taler (2/6)");
    EXPECT_EQ(v->kauf_knopf(1).caption(), "Kuh 60 Taler (1/3)");
    EXPECT_EQ(v->kauf_knopf(2).caption(), "Kalb 30 Taler (0/2)");
    EXPECT_EQ(v->kauf_knopf(3).caption(), "Futterautomat 150 Taler");
    v->kauf_knopf(3).press();
    frames(0.02);
    EXPECT_TRUE(v->modell().automat);
    EXPECT_FALSE(v->kauf_knopf(3).visible());
    EXPECT_EQ(v->leiste().hinweis_label().text().rfind("Der Futterautomat ist da", 0), 0u);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 50);
    EXPECT_TRUE(v->kauf_knopf(1).disabled());  // 60 for a cow
    v->kauf_knopf(1).press();
    EXPECT_EQ(v->modell().kuehe.size(), 1u);
    for (int i = 0; i < 3; ++i) v->kauf_knopf(0).press();
    frames(0.02);
    EXPECT_EQ(v->modell().huehner.size(), 5u);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 5);
    EXPECT_TRUE(v->kauf_knopf(0).disabled());
    stadt.texte.setze_sprache("en");
    frames(0.02);
    EXPECT_EQ(v->kauf_knopf(0).caption(), "Hen 15 Taler (5/6)");
}

TEST_F(RanchSchirm, BeschriftungenUeberDenTieren) {
    schliesse_fenster();
    sulvan::RanchModell& m = v->modell();
    m.kuehe = {{0, true}, {12.2, false}, {0.3, false}};
    m.rinder = {{1.0}, {0.9}};
    m.futter = 0.6;
    EXPECT_EQ(v->kuh_zeile(0), "Melken!");
    EXPECT_EQ(v->kuh_zeile(1), "Milch in 13 Min.");
    EXPECT_EQ(v->kuh_zeile(2), "Milch in 1 Min.");
    EXPECT_EQ(v->rind_zeile(0), "Zum Metzger!");
    EXPECT_EQ(v->rind_zeile(1), "Wächst: noch 9 Min.");
    EXPECT_EQ(v->trog_zeile(), "Trog: 60 %");
    m.futter = 0;
    EXPECT_EQ(v->kuh_zeile(0), "Melken!");
    EXPECT_EQ(v->kuh_zeile(1), "Hunger!");
    EXPECT_EQ(v->rind_zeile(0), "Zum Metzger!");
    EXPECT_EQ(v->rind_zeile(1), "Hunger!");
    EXPECT_EQ(v->trog_zeile(), "Trog leer!");
    m.eier_im_nest = 0;
    EXPECT_EQ(v->nest_zeile(), "");

    // A full ranch at night, to look at.
    v->auftrag = 3;
    m.huehner.clear();
    for (int i = 0; i < r::MAX.huhn; ++i) m.huehner.push_back(m.neues_huhn());
    m.kuehe = {{0, true}, {12.2, false}, {24, false}};
    m.rinder = {{0.2}, {1.0}};
    m.automat = true;
    m.futter = 0.7;
    m.eier_im_nest = 5;
    m.lager = {12, 3, 5};
    frames(3);
    foto("ranch_voll_de.png");
    m.futter = 0;
    m.automat = false;
    m.rinder = {{0.7}};
    stadt.texte.setze_sprache("en");
    foto("ranch_hunger_en.png");
}

TEST_F(RanchSchirm, MarktknopfWartetAufDieAntworten) {
    schliesse_fenster();
    auto wartet = std::make_shared<bool>(true);
    v->modell().markt = [wartet](std::string, int64_t, double, std::string) -> engine::Async<bool> {
        while (*wartet) co_await engine::next_frame();
        co_return true;
    };
    v->modell().lager = {4, 2, 0};
    frames(0.02);
    EXPECT_EQ(v->markt_knopf().caption(), "Zum Markt (10 Taler)");
    v->markt_knopf().press();
    frames(0.1);
    EXPECT_TRUE(v->modell().auf_markt);
    EXPECT_TRUE(v->markt_knopf().disabled());
    EXPECT_EQ(v->markt_knopf().caption(), "Zum Markt (6 Taler)");  // the milk waits its turn
    *wartet = false;
    frames(0.1);
    EXPECT_FALSE(v->modell().auf_markt);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100);  // accepted: the money comes through the market
    EXPECT_EQ(v->leiste().hinweis_label().text(), sulvan::tr("MK_ERKLAERUNG"));
    EXPECT_TRUE(v->schwebend.empty());  // no floating text for a sale
}

// A ranch saved some minutes ago: from 5 minutes on it catches up and says what happened.
TEST_F(RanchSchirm, WillkommenZurueckAbFuenfMinuten) {
    struct Fall {
        double minuten;
        double futter;
        bool fenster;
        bool hunger_zeile;
    };
    for (const Fall& f : {Fall{4, 1.0, false, false}, Fall{5, 1.0, true, false}, Fall{30, 0.0, true, true},
                          Fall{4.9, 0.0, false, false}}) {
        SCOPED_TRACE(std::to_string(f.minuten) + " Minuten, Futter " + std::to_string(f.futter));
        sulvan::Json d = sulvan::Json::object();
        d["version"] = 1;
        d["zeit"] = hp.clock().now() - f.minuten * 60;
        d["auftrag"] = 3;
        d["huehner"] = {{{"t", 3.0}}};
        d["kuehe"] = {{{"t", 2.0}, {"bereit", false}}};
        d["futter"] = f.futter;
        hp.data().write("ranch.json", d.dump());
        v.reset();
        stadt.muenzen = 100;
        hp.platform().args.list.clear();  // load the file instead of starting anew
        starte();
        EXPECT_EQ(v->fenster_offen, f.fenster);
        if (!f.fenster) continue;
        EXPECT_EQ(v->fenster_art, "zurueck");
        frames(0.02);
        const std::string text = v->fenster().text().text();
        EXPECT_NE(text.find("Gelegte Eier: "), std::string::npos) << text;
        EXPECT_EQ(text.find("gehungert") != std::string::npos, f.hunger_zeile) << text;
        if (f.futter > 0) {
            EXPECT_NE(text.find("Gelegte Eier: 1, Kühe melkbereit: 1"), std::string::npos) << text;
        }
    }
}

}  // namespace
