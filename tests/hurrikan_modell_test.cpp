// The hurricane drill's model without a window: pay per hour, bonuses by quota, the short form
// of wages, the phases of an object, spawning, the end of a drill, securing by click, hiding
// and aborting, the seconds left, the save keys and the self-check.
#include "districts/hurrikan/hurrikan_modell.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using sulvan::Ding;
using sulvan::DingPhase;
using sulvan::HurrikanModell;
using sulvan::Json;
namespace h = sulvan::hurrikan;

constexpr double SCHRITT = 1.0 / 60.0;
constexpr double T0 = 1.7e9;

struct HurrikanModellTest : ::testing::Test {
    sulvan::FreierRahmen rahmen;
    HurrikanModell m{5};

    void SetUp() override {
        rahmen.kasse = 100;
        rahmen.wand_uhr = T0;
        m.verbinde(rahmen);
        m._neu();
    }
    // One object of the first kind standing at a slot, in the given phase, in a running drill.
    Ding& lege_hin(float x, DingPhase p = DingPhase::Wackelt) {
        Ding d;
        d.x = x;
        d.phase = p;
        d.w = 2;
        m.dinge.push_back(d);
        return m.dinge.back();
    }
    void laufe(double s) {
        for (double t = 0; t < s && m.laeuft; t += SCHRITT) m._live(SCHRITT);
    }
};

// --- pay

struct LohnFall {
    int vorher;  // starts already in the hour
    int gerettet, verloren;
    double lohn;       // per object
    const char* text;  // its floating text
    int bonus;
};

class HurrikanLohn : public HurrikanModellTest, public ::testing::WithParamInterface<LohnFall> {};

TEST_P(HurrikanLohn, LohnUndBonusNachEinsatzDerStundeUndQuote) {
    const LohnFall& f = GetParam();
    for (int i = 0; i < f.vorher; ++i) m.einsaetze_stunde.push_back(T0 - 600 + i);
    ASSERT_TRUE(m.starte());
    lege_hin(h::PLAETZE[2]);
    const engine::Rect b = m.dinge[0].box();
    ASSERT_TRUE(m.sichere_bei({b.x + b.w / 2, b.y + b.h / 2}));
    EXPECT_NEAR(rahmen.kasse, 100 + f.lohn, 1e-9);
    EXPECT_NEAR(m.verdient, f.lohn, 1e-9);
    ASSERT_EQ(rahmen.meldungen.size(), 1u);
    EXPECT_EQ(rahmen.meldungen[0].text, f.text);
    EXPECT_FLOAT_EQ(rahmen.meldungen[0].pos.y, h::BODEN_Y - 150);

    m.gerettet = f.gerettet;
    m.verloren = f.verloren;
    m.dinge.clear();
    m._ende();
    EXPECT_EQ(m.bonus, f.bonus);
    EXPECT_NEAR(rahmen.kasse, 100 + f.lohn + f.bonus, 1e-9);
    EXPECT_TRUE(m.ergebnis);
    EXPECT_FALSE(m.laeuft);
    EXPECT_EQ(m.rekord, f.gerettet);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, HurrikanLohn,
                         ::testing::Values(LohnFall{0, 9, 1, 0.5, "+0.5", 15},     // first of the hour
                                           LohnFall{1, 3, 1, 0.5, "+0.5", 8},      // second
                                           LohnFall{1, 7, 3, 0.5, "+0.5", 0},      // 0.7 earns nothing
                                           LohnFall{2, 9, 1, 0.5 / 3, "+0.2", 5},  // third: a third
                                           LohnFall{5, 3, 1, 0.5 / 3, "+0.2", 3},
                                           LohnFall{0, 0, 0, 0.5, "+0.5", 0}));  // nothing came: no bonus

TEST_F(HurrikanModellTest, EinStartZaehltAuchAbgebrochenUndVerlaesstDieStundeNach3600s) {
    EXPECT_EQ(m.volle_uebrig(), 2);
    ASSERT_TRUE(m.starte());
    EXPECT_DOUBLE_EQ(m.faktor, 1.0);
    EXPECT_TRUE(m._abbrechen());
    rahmen.wand_uhr = T0 + 10;
    ASSERT_TRUE(m.starte());
    EXPECT_DOUBLE_EQ(m.faktor, 1.0);
    m.setze_aktiv(false);  // dropped unseen: the start still counts
    EXPECT_EQ(m.volle_uebrig(), 0);
    EXPECT_FALSE(m.voller_lohn());

    rahmen.wand_uhr = T0 + 3600;
    ASSERT_TRUE(m.starte());
    EXPECT_DOUBLE_EQ(m.faktor, h::UEBERSTUNDEN);  // still two within the hour
    m._abbrechen();

    rahmen.wand_uhr = T0 + 3600.5;  // the first one has left the hour
    EXPECT_EQ(m.starts_der_stunde(), 2);
    EXPECT_DOUBLE_EQ(m._tarif(), h::UEBERSTUNDEN);
    rahmen.wand_uhr = T0 + 3610.5;
    EXPECT_DOUBLE_EQ(m._tarif(), 1.0);
    EXPECT_EQ(m.einsaetze_stunde.size(), 1u);
    EXPECT_EQ(m.volle_uebrig(), 1);
}

TEST_F(HurrikanModellTest, StartsNachDerUhrZaehlenNicht) {
    // The clock was set back a day: yesterday's "future" starts must not cut the pay.
    m.einsaetze_stunde = {T0 + 86400, T0 + 86500};
    EXPECT_EQ(m.volle_uebrig(), 2);
    EXPECT_DOUBLE_EQ(m._tarif(), 1.0);
    EXPECT_TRUE(m.einsaetze_stunde.empty());
}

TEST(HurrikanZahl, KurzformDerLoehne) {
    struct Fall {
        double v;
        const char* text;
    };
    for (const Fall& f : {Fall{0.5, "0.5"}, Fall{1.0 / 6.0, "0.2"}, Fall{1.0, "1"}, Fall{2.004, "2"},
                          Fall{0.5 / 3 * 7, "1.2"}, Fall{0, "0"}})
        EXPECT_EQ(sulvan::_zahl(f.v), f.text) << f.v;
}

// --- objects

TEST_F(HurrikanModellTest, EinDingDurchlaeuftSeinePhasenMitIhrenZeiten) {
    m.laeuft = true;
    m.t = 80;  // nothing new comes
    lege_hin(h::PLAETZE[4], DingPhase::Steht).w = 1.5;
    // Steps until the object leaves phase p; the seconds it took.
    auto dauer = [&](DingPhase p) {
        double s = 0;
        while (s < 10 && !m.dinge.empty() && m.dinge[0].phase == p) {
            m.schritt(SCHRITT);
            s += SCHRITT;
        }
        return s;
    };
    EXPECT_NEAR(dauer(DingPhase::Steht), 0.5, SCHRITT + 1e-9);
    ASSERT_EQ(m.dinge[0].phase, DingPhase::Wackelt);
    EXPECT_NEAR(dauer(DingPhase::Wackelt), 1.5, SCHRITT + 1e-9);
    ASSERT_EQ(m.dinge[0].phase, DingPhase::Rutscht);
    EXPECT_DOUBLE_EQ(m.dinge[0].dx, 0);
    EXPECT_NEAR(dauer(DingPhase::Rutscht), 1.0, SCHRITT + 1e-9);
    ASSERT_EQ(m.dinge[0].phase, DingPhase::Fliegt);
    // Slid left ever faster, 40 + 160 t px/s: about 120 px in its second, where it takes off.
    const Ding& f = m.dinge[0];
    EXPECT_NEAR(f.dx, -120, 4);
    EXPECT_FLOAT_EQ(f.pos.x, h::PLAETZE[4] + static_cast<float>(f.dx));
    EXPECT_FLOAT_EQ(f.pos.y, h::BODEN_Y);
    EXPECT_GE(-f.v.x, 420);
    EXPECT_LT(-f.v.x, 620);
    EXPECT_GE(-f.v.y, 260);
    EXPECT_LT(-f.v.y, 420);
    EXPECT_FALSE(m.sichere_bei({f.pos.x, f.pos.y - 50}));  // a flying object cannot be secured
    m.schritt(SCHRITT);
    EXPECT_LT(m.dinge[0].rot, 0);  // spinning
    EXPECT_LT(dauer(DingPhase::Fliegt), 3);
    EXPECT_TRUE(m.dinge.empty());
    EXPECT_EQ(m.verloren, 1);

    // A secured one fades for 1.4 s, then it is gone, and it is not counted as lost.
    lege_hin(h::PLAETZE[1], DingPhase::Gesichert);
    EXPECT_NEAR(dauer(DingPhase::Gesichert), 1.4, SCHRITT + 1e-9);
    EXPECT_TRUE(m.dinge.empty());
    EXPECT_EQ(m.verloren, 1);
}

TEST_F(HurrikanModellTest, EinKlick20PixelNebenDemBildSichertEs) {
    m.laeuft = true;
    const Ding& d = lege_hin(h::PLAETZE[3]);
    const engine::Rect b = d.box();
    EXPECT_FLOAT_EQ(b.x + b.w / 2, h::PLAETZE[3]);
    EXPECT_FLOAT_EQ(b.y + b.h, h::BODEN_Y);
    EXPECT_FALSE(m.sichere_bei({b.x + b.w + 23, b.y + b.h / 2}));
    EXPECT_FALSE(m.sichere_bei({b.x + b.w / 2, b.y - 23}));
    EXPECT_TRUE(m.sichere_bei({b.x + b.w + 20, b.y + b.h / 2}));
    EXPECT_EQ(m.dinge[0].phase, DingPhase::Gesichert);
    EXPECT_EQ(m.gerettet, 1);
    EXPECT_FALSE(m.sichere_bei({b.x + b.w / 2, b.y + b.h / 2}));  // secured once
    EXPECT_EQ(m.gerettet, 1);

    // A sliding one is caught where it has slid to; of two under the click, the first listed.
    Ding& r = lege_hin(h::PLAETZE[6], DingPhase::Rutscht);
    r.dx = -60;
    lege_hin(h::PLAETZE[6] - 60);
    EXPECT_TRUE(m.sichere_bei({h::PLAETZE[6] - 60, h::BODEN_Y - 20}));
    EXPECT_EQ(m.dinge[1].phase, DingPhase::Gesichert);
    EXPECT_EQ(m.dinge[2].phase, DingPhase::Wackelt);
}

TEST_F(HurrikanModellTest, NeueDingeNurAufFreienPlaetzenUndNichtNach72s) {
    ASSERT_TRUE(m.starte());
    double letzter_neuer = 0;
    size_t hoechstens = 0;
    std::set<size_t> arten;
    for (double s = 0; s < 100 && m.laeuft; s += SCHRITT) {
        m._live(SCHRITT);
        if (!m.laeuft) break;
        for (const Ding& d : m.dinge) {
            arten.insert(d.art);
            if (d.phase == DingPhase::Steht && d.pt <= SCHRITT + 1e-9) letzter_neuer = m.t;
        }
        std::set<float> belegt;
        for (const Ding& d : m.dinge) {
            EXPECT_TRUE(belegt.insert(d.x).second) << "two objects at " << d.x;
            EXPECT_NE(std::find(h::PLAETZE.begin(), h::PLAETZE.end(), d.x), h::PLAETZE.end());
        }
        hoechstens = std::max(hoechstens, m.dinge.size());
    }
    EXPECT_LT(letzter_neuer, 72.0);
    EXPECT_GT(letzter_neuer, 65.0);
    EXPECT_LE(hoechstens, h::PLAETZE.size());
    EXPECT_EQ(arten.size(), h::DINGE.size());
    EXPECT_FALSE(m.laeuft);
    EXPECT_GT(m.verloren, 20);  // nobody secured anything
}

TEST_F(HurrikanModellTest, DerEinsatzEndetErstNach75sUndLeeremKai) {
    ASSERT_TRUE(m.starte());
    // Everything secured at once: the quay is clear long before the time is up.
    double ende = -1;
    for (double s = 0; s < 100 && m.laeuft; s += SCHRITT) {
        for (const Ding& d : m.dinge)
            if (d.sicherbar()) m.sichere_bei({d.x, h::BODEN_Y - 10});
        m._live(SCHRITT);
        if (!m.laeuft) ende = m.t;
    }
    EXPECT_GE(ende, h::DAUER);
    EXPECT_LT(ende, h::DAUER + 2 * SCHRITT);
    EXPECT_EQ(m.verloren, 0);
    EXPECT_EQ(m.bonus, 15);
    EXPECT_TRUE(m.ergebnis);
    EXPECT_TRUE(m.dinge.empty());

    // Past the time with an object still in the air: the drill goes on, the seconds stay at 0.
    rahmen.wand_uhr += 4000;
    ASSERT_TRUE(m.starte());
    m.t = 76;
    Ding& f = lege_hin(h::PLAETZE[5], DingPhase::Fliegt);
    f.pos = {600, 400};
    f.v = {-500, -300};
    m._live(SCHRITT);
    EXPECT_TRUE(m.laeuft);
    EXPECT_EQ(m.sekunden_uebrig(), 0);
    laufe(3);
    EXPECT_FALSE(m.laeuft);
    EXPECT_EQ(m.verloren, 1);
    EXPECT_EQ(m.bonus, 0);
}

TEST_F(HurrikanModellTest, SekundenUebrigNieUnterNull) {
    for (auto [t, rest] : std::vector<std::pair<double, int>>{{0, 75}, {0.5, 74}, {74.99, 0}, {75, 0}, {90, 0}}) {
        m.t = t;
        EXPECT_EQ(m.sekunden_uebrig(), rest) << t;
    }
}

// --- hiding, aborting, saving

TEST_F(HurrikanModellTest, VerbergenVerwirftDenEinsatzOhneSpeichernDieLoehneBleiben) {
    ASSERT_TRUE(m.starte());
    EXPECT_EQ(rahmen.gespeichert, 1);
    lege_hin(h::PLAETZE[0]);
    lege_hin(h::PLAETZE[1]);
    ASSERT_TRUE(m.sichere_bei({h::PLAETZE[0], h::BODEN_Y - 10}));
    m.setze_aktiv(false);
    EXPECT_FALSE(m.laeuft);
    EXPECT_FALSE(m.ergebnis);
    EXPECT_TRUE(m.dinge.empty());
    EXPECT_EQ(rahmen.gespeichert, 1);
    EXPECT_NEAR(rahmen.kasse, 100.5, 1e-9);
    EXPECT_EQ(m.rekord, 0);
    EXPECT_FALSE(m.sichere_bei({h::PLAETZE[1], h::BODEN_Y - 10}));

    // Aborting saves; wages paid stay, no bonus; a second abort has nothing to stop.
    ASSERT_TRUE(m.starte());
    lege_hin(h::PLAETZE[0]);
    ASSERT_TRUE(m.sichere_bei({h::PLAETZE[0], h::BODEN_Y - 10}));
    EXPECT_TRUE(m._abbrechen());
    EXPECT_EQ(rahmen.gespeichert, 3);
    EXPECT_NEAR(rahmen.kasse, 101, 1e-9);
    EXPECT_FALSE(m._abbrechen());
    EXPECT_EQ(rahmen.gespeichert, 3);

    // The result shows until the drill is shown again.
    m.ergebnis = true;
    m.setze_aktiv(false);
    EXPECT_TRUE(m.ergebnis);
    m.setze_aktiv(true);
    EXPECT_FALSE(m.ergebnis);
    ASSERT_TRUE(m.starte());
    EXPECT_FALSE(m.starte());  // a running drill is not started again
}

TEST_F(HurrikanModellTest, SpielstandHinUndZurueck) {
    m.rekord = 17;
    m.einsaetze_stunde = {T0 - 100, T0 - 50};
    Json d = Json::object();
    m.nach_json(d);
    EXPECT_EQ(d, Json::parse(R"({"rekord":17,"einsaetze":[1699999900.0,1699999950.0]})"));
    HurrikanModell n{1};
    n.verbinde(rahmen);
    n.aus_json(d);
    EXPECT_EQ(n.rekord, 17);
    EXPECT_EQ(n.einsaetze_stunde, m.einsaetze_stunde);

    struct Fall {
        const char* json;
        int rekord;
        size_t starts;
    };
    for (const Fall& f : {Fall{R"({})", 0, 0}, Fall{R"({"rekord":"viel","einsaetze":{}})", 0, 0},
                          Fall{R"({"rekord":-4,"einsaetze":[1699999900,"x",null,-5,1699990000]})", 0, 1},
                          Fall{R"({"rekord":12.9,"einsaetze":[1e300, 1699999999.5]})", 12, 1}}) {
        HurrikanModell g{2};
        g.verbinde(rahmen);
        g.aus_json(Json::parse(f.json, nullptr, false));
        EXPECT_EQ(g.rekord, f.rekord) << f.json;
        EXPECT_EQ(g.einsaetze_stunde.size(), f.starts) << f.json;
    }
}

TEST_F(HurrikanModellTest, SelbsttestSpieltZwanzigEinsaetzeUndRaeumtAuf) {
    m.rekord = 9;
    const std::vector<std::string> fehler = m.selbsttest();
    EXPECT_TRUE(fehler.empty()) << fehler[0];
    ASSERT_EQ(rahmen.pruef_zeilen.size(), 1u);
    EXPECT_EQ(rahmen.pruef_zeilen[0].rfind("HURRIKAN-TEST: im Schnitt ", 0), 0u) << rahmen.pruef_zeilen[0];
    EXPECT_NE(rahmen.pruef_zeilen[0].find(" % gerettet, "), std::string::npos) << rahmen.pruef_zeilen[0];
    EXPECT_NEAR(rahmen.kasse, 100, 1e-9);
    EXPECT_EQ(m.rekord, 0);
    EXPECT_TRUE(m.einsaetze_stunde.empty());
    EXPECT_FALSE(m.laeuft || m.ergebnis);
}

}  // namespace
