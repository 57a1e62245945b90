// The radio tower's model without a window: fees and signals, the interference hunt, repairs,
// nests, ageing and lightning, the cash box, the tasks, the catch-up and the save keys.
#include "districts/funkturm/funk_modell.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "districts/frame/aufholen.h"
#include "support/feste_nachbarn.h"
#include "support/meldungen.h"

namespace {

using sulvan::Antenne;
using sulvan::FunkModell;
using sulvan::Json;
using sulvan::Stoerung;
namespace f = sulvan::funk;

constexpr double MINUTE = 1.0 / 60.0;

// A tower with its tutorial done, every billed district present with devices of its own, and
// the harbour's weather.
struct FunkTest : ::testing::Test {
    sulvan::FreierRahmen r;
    FunkModell m{3};
    std::array<sulvan::test::FesteGeraete, f::BILLED> quellen;
    sulvan::test::FestesWetter himmel;

    void SetUp() override {
        m.verbinde(r);
        r.auftrag_nr = f::AUFTRAEGE;
        r.kasse = 100;
        // laternen 10, park 0, strand 4, hafen 3, hain 6, farm 2, ranch 1, rakete 5
        const int n[f::BILLED] = {10, 0, 4, 3, 6, 2, 1, 5};
        sulvan::Nachbarschaft nb;
        nb.wetter = &himmel;
        for (size_t i = 0; i < quellen.size(); ++i) {
            quellen[i].n = n[i];
            nb.funk.emplace_back(std::string(f::ABGERECHNET[i]), &quellen[i]);
        }
        m.setze_nachbarn(nb);
        for (Antenne& a : m.antennen) a = Antenne{1.0, false};
        m.kasse = 0;
    }
    std::vector<std::string> texte() const { return sulvan::test::texte_von(r.meldungen); }
    void frame(double dt = 1.0 / 60) {
        r.uhr += dt;
        m._animiere(dt);
        m._simuliere(dt / 3600);
        m._live(dt);
    }
};

TEST_F(FunkTest, FeesFollowEachAntennasSignalAndTheInterferenceHalvesThem) {
    // Healthy antennas: every device once, the rocket base's satellites twice (no antenna).
    EXPECT_EQ(m._alle_geraete(), 31);
    EXPECT_DOUBLE_EQ(m._einnahmen_pro_h(), 31 + 5);

    struct Fall {
        int antenne;
        Antenne zustand;
        double signal;
        double einnahmen;  // the other two antennas stay healthy
    };
    const Fall faelle[] = {
        {0, {1.0, true}, 0.5, 36 - 10 * 0.5},     // A: laternen 10 + park 0
        {1, {0.25, false}, 0.5, 36 - 7 * 0.5},    // B: strand 4 + hafen 3
        {2, {0.49, false}, 0.98, 36 - 9 * 0.02},  // C: hain 6 + farm 2 + ranch 1
        {2, {0.5, false}, 1.0, 36},
        {1, {0.2, true}, 0.2, 36 - 7 * 0.8},
        {0, {0.05, false}, 0.1, 36 - 10 * 0.9},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "antenna " << c.antenne << " health " << c.zustand.gesund << " nest "
                                        << c.zustand.nest);
        for (Antenne& a : m.antennen) a = Antenne{1.0, false};
        m.antennen[static_cast<size_t>(c.antenne)] = c.zustand;
        EXPECT_NEAR(m._signal(c.antenne), c.signal, 1e-12);
        EXPECT_NEAR(m._einnahmen_pro_h(), c.einnahmen, 1e-9);
        m.stoerung = Stoerung{};
        EXPECT_NEAR(m._einnahmen_pro_h(), c.einnahmen / 2, 1e-9);
        m.stoerung.reset();
    }
}

TEST_F(FunkTest, MissingDistrictsCountNothing) {
    sulvan::Nachbarschaft nur_hafen;
    nur_hafen.funk.emplace_back("hafen", &quellen[3]);
    nur_hafen.funk.emplace_back("tower", &quellen[0]);  // not billed
    m.setze_nachbarn(nur_hafen);
    EXPECT_EQ(m._geraete("laternen"), 0);
    EXPECT_EQ(m._geraete("hafen"), 3);
    EXPECT_EQ(m._alle_geraete(), 3);
    EXPECT_DOUBLE_EQ(m._einnahmen_pro_h(), 3);
    EXPECT_FALSE(m.sturm_jetzt());  // no harbour: calm
}

TEST_F(FunkTest, TuningHitsWithinEightTenthsAndHintsHowFarOffOtherwise) {
    struct Fall {
        double daneben;
        bool treffer;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {0.3, true, "T_GEFUNDEN"}, {-0.8, true, "T_GEFUNDEN"}, {0.8, true, "T_GEFUNDEN"},
        {0.81, false, "T_HEISS"},  {-2.4, false, "T_HEISS"},   {2.5, false, "T_WARM"},
        {5.0, false, "T_WARM"},    {6.0, false, "T_KALT"},     {-9.0, false, "T_KALT"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.daneben);
        r.meldungen.clear();
        r.kasse = 100;
        m.gefunden = 0;
        m.fund.reset();
        m.stoerung = Stoerung{430.0, 3, {424, 436}};
        const int saves = r.gespeichert;
        EXPECT_EQ(m._peile(430.0 + c.daneben), c.treffer);
        ASSERT_EQ(r.meldungen.size(), 1u);
        EXPECT_EQ(r.meldungen[0].text, c.hinweis);
        EXPECT_GE(r.meldungen[0].pos.x, f::HINWEIS_X_MIN);
        EXPECT_LE(r.meldungen[0].pos.x, f::HINWEIS_X_MAX);
        EXPECT_EQ(m.stoerung.has_value(), !c.treffer);
        EXPECT_EQ(m.gefunden, c.treffer ? 1 : 0);
        EXPECT_DOUBLE_EQ(r.kasse, c.treffer ? 110 : 100);
        EXPECT_EQ(r.gespeichert, saves + (c.treffer ? 1 : 0));
        EXPECT_EQ(m.fund.has_value(), c.treffer);
        if (c.treffer) {
            EXPECT_EQ(m.fund->quelle, 3);
        }
    }
    m.stoerung.reset();
    EXPECT_FALSE(m._peile(430));  // nothing to find
}

TEST_F(FunkTest, ClickOnTheSpectrumTunesByItsPosition) {
    m.stoerung = Stoerung{431.0, 0, {424, 436}};
    const float x = FunkModell::x_bei(431.2);
    EXPECT_NEAR(FunkModell::frequenz_bei(f::SPEKTRUM.x), f::F_VON, 1e-9);
    EXPECT_NEAR(FunkModell::frequenz_bei(f::SPEKTRUM.x + f::SPEKTRUM.w), f::F_BIS, 1e-9);
    EXPECT_TRUE(m.klick({x, f::SPEKTRUM.y + 50}));
    EXPECT_FALSE(m.stoerung.has_value());
    EXPECT_EQ(m.gefunden, 1);
    // Without an interference the panel is no target.
    EXPECT_FALSE(m.klick({x, f::SPEKTRUM.y + 50}));
}

TEST_F(FunkTest, SourceBoardShowsFiveSeconds) {
    m.stoerung = Stoerung{430.0, 1, {424, 436}};
    ASSERT_TRUE(m._peile(430));
    m._animiere(4.9);
    EXPECT_TRUE(m.fund.has_value());
    m._animiere(0.2);
    EXPECT_FALSE(m.fund.has_value());
}

TEST_F(FunkTest, RepairCostsWearAndRefusesWhatItCannotDo) {
    struct Fall {
        double gesund;
        int preis;
        bool moeglich;
    };
    const Fall faelle[] = {{0.3, 14, true}, {0.94, 2, true},  {0.05, 19, true}, {0.85, 3, true},
                           {0.5, 10, true}, {0.95, 2, false}, {1.0, 2, false}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.gesund);
        r.kasse = 100;
        m.antennen[1].gesund = c.gesund;
        EXPECT_EQ(m.reparatur_preis(1), c.preis);
        EXPECT_EQ(m.reparieren(1), c.moeglich);
        EXPECT_DOUBLE_EQ(r.kasse, 100 - (c.moeglich ? c.preis : 0));
        EXPECT_DOUBLE_EQ(m.antennen[1].gesund, c.moeglich ? 1.0 : c.gesund);
    }
    // Too little money: the click tells the price and changes nothing.
    r.kasse = 13;
    r.meldungen.clear();
    m.antennen[1].gesund = 0.3;
    EXPECT_TRUE(m.klick(f::ANTENNEN[1].pos));
    EXPECT_DOUBLE_EQ(m.antennen[1].gesund, 0.3);
    EXPECT_EQ(texte(), std::vector<std::string>{"T_ZU_TEUER"});
    r.kasse = 14;
    EXPECT_TRUE(m.klick(f::ANTENNEN[1].pos));
    EXPECT_DOUBLE_EQ(m.antennen[1].gesund, 1.0);
    EXPECT_DOUBLE_EQ(r.kasse, 0);
}

TEST_F(FunkTest, NestMovesToAPlatformForFiveCoinsAndTakesTheClickBeforeTheRepair) {
    const engine::Vec2 nest{f::ANTENNEN[2].pos.x, f::ANTENNEN[2].pos.y - f::NEST_UEBER};
    m.antennen[2] = Antenne{0.4, true};
    r.kasse = 4;
    EXPECT_TRUE(m.klick(nest));  // too little money: nothing happens, and no repair either
    EXPECT_TRUE(m.antennen[2].nest);
    EXPECT_DOUBLE_EQ(m.antennen[2].gesund, 0.4);
    EXPECT_DOUBLE_EQ(r.kasse, 4);
    EXPECT_FALSE(m.umsiedeln(2));

    r.kasse = 100;
    for (int n = 1; n <= 4; ++n) {
        m.antennen[2].nest = true;
        EXPECT_TRUE(m.klick(nest));
        EXPECT_FALSE(m.antennen[2].nest);
        EXPECT_EQ(m.plattformen, std::min(n, 3));
    }
    EXPECT_DOUBLE_EQ(r.kasse, 80);
    EXPECT_DOUBLE_EQ(m.antennen[2].gesund, 0.4);
    EXPECT_FALSE(m.umsiedeln(2));  // no nest left
    EXPECT_FALSE(m.klick({5, 5}));
}

TEST_F(FunkTest, AgeingAndStrikesKeepTheirFloors) {
    m.antennen = {Antenne{0.06, false}, Antenne{0.5, false}, Antenne{1.0, false}};
    r.auftrag_nr = 0;  // no lightning, no nests: only the ageing
    m._simuliere(10, true);
    EXPECT_DOUBLE_EQ(m.antennen[0].gesund, f::GESUND_MIN);
    EXPECT_NEAR(m.antennen[1].gesund, 0.3, 1e-12);
    EXPECT_NEAR(m.antennen[2].gesund, 0.8, 1e-12);

    // A strike takes 0.6 but leaves 0.08, and never lifts an antenna worn below that.
    r.auftrag_nr = f::AUFTRAEGE;
    std::array<int, 3> getroffen{};
    for (int i = 0; i < 90; ++i) {
        m.antennen = {Antenne{1.0, true}, Antenne{0.3, true}, Antenne{0.05, true}};
        himmel.sturm = false;
        m._simuliere(0, true);
        himmel.sturm = true;
        ASSERT_EQ(m._simuliere(0, true).blitze, 1);
        const bool a = std::abs(m.antennen[0].gesund - 0.4) < 1e-12, b = m.antennen[1].gesund == 0.08;
        EXPECT_TRUE(a || m.antennen[0].gesund == 1.0);
        EXPECT_TRUE(b || m.antennen[1].gesund == 0.3);
        EXPECT_EQ(m.antennen[2].gesund, 0.05);
        EXPECT_LE(int(a) + int(b), 1);
        ++getroffen[a ? 0 : b ? 1 : 2];
    }
    for (int n : getroffen) EXPECT_GT(n, 10);  // each antenna alike
}

TEST_F(FunkTest, CashBoxStopsAtItsCap) {
    m.kasse = 290;
    m._simuliere(1, true);  // 36 an hour
    EXPECT_DOUBLE_EQ(m.kasse, f::KASSE_MAX);

    // Taking it: the whole coins, refused below one.
    m.kasse = 12.7;
    r.kasse = 0;
    EXPECT_TRUE(m._kasse_holen());
    EXPECT_DOUBLE_EQ(r.kasse, 12);
    EXPECT_NEAR(m.kasse, 0.7, 1e-12);
    EXPECT_EQ(texte(), std::vector<std::string>{"+12"});
    EXPECT_FALSE(m.kann_kasse_holen());
    EXPECT_FALSE(m._kasse_holen());
    EXPECT_DOUBLE_EQ(r.kasse, 12);
    EXPECT_EQ(r.gespeichert, 1);
}

TEST_F(FunkTest, NoLightningOrNestsBeforeTheThirdTaskEvenInAStorm) {
    for (int nr = 0; nr < f::AUFTRAEGE; ++nr) {
        SCOPED_TRACE(nr);
        r.auftrag_nr = nr;
        sulvan::AufholSummen s;
        m._vor_aufholen(336);
        for (int i = 0; i < 20160; ++i) m._aufhol_schritt(MINUTE, s);
        himmel.sturm = false;
        m._simuliere(MINUTE, true);
        himmel.sturm = true;
        int blitze = 0, nester = 0;
        for (int i = 0; i < 600; ++i) {
            const sulvan::FunkBericht b = m._simuliere(1, true);
            blitze += b.blitze;
            nester += b.nester;
        }
        EXPECT_EQ(s.n[1] + s.n[2] + blitze + nester, 0);
        for (const Antenne& a : m.antennen) EXPECT_FALSE(a.nest);
    }
}

TEST_F(FunkTest, ALiveStormStrikesOnceAlsoWhenItRagesAtTheStart) {
    // The tower starts (or reloads) while the storm is on: that storm strikes once.
    himmel.sturm = true;
    int blitze = 0;
    for (int i = 0; i < 3000; ++i) blitze += m._simuliere(MINUTE / 60, true).blitze;
    EXPECT_EQ(blitze, 1);
    // It ends and a new one begins: one more.
    himmel.sturm = false;
    for (int i = 0; i < 100; ++i) blitze += m._simuliere(MINUTE / 60, true).blitze;
    himmel.sturm = true;
    for (int i = 0; i < 100; ++i) blitze += m._simuliere(MINUTE / 60, true).blitze;
    EXPECT_EQ(blitze, 2);

    // A storm that was already raging while the tasks were still open does not strike when
    // they end.
    FunkModell neu{5};
    sulvan::FreierRahmen r2;
    neu.verbinde(r2);
    sulvan::Nachbarschaft nb;
    nb.wetter = &himmel;
    neu.setze_nachbarn(nb);
    r2.auftrag_nr = 2;
    EXPECT_EQ(neu._simuliere(MINUTE, true).blitze, 0);
    r2.auftrag_nr = 3;
    EXPECT_EQ(neu._simuliere(MINUTE, true).blitze, 0);
}

TEST_F(FunkTest, StrikeAndNestAreAnnouncedTheNestFirst) {
    // A storm begins and a step of five hours brings a nest for sure: one announcement.
    m._simuliere(0, true);
    himmel.sturm = true;
    m._simuliere(5.0);  // the live step the frame runs
    EXPECT_EQ(m.karten_status().pflege, 1);
    m._live(0);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_TRUE(r.meldungen[0].ansage);
    EXPECT_EQ(r.meldungen[0].text, "T_NEST");

    r.meldungen.clear();
    himmel.sturm = false;
    m._simuliere(0, true);
    himmel.sturm = true;
    for (Antenne& a : m.antennen) a.nest = true;  // no nest can come
    m._simuliere(0.0);
    m._live(0);
    EXPECT_EQ(texte(), std::vector<std::string>{"T_BLITZ"});
    m._live(0);  // announced once
    EXPECT_EQ(r.meldungen.size(), 1u);
}

TEST_F(FunkTest, OspreyFliesToItsAntennaAndLeaves) {
    m.kasse = 0;
    while (!m.adler) m._simuliere(5, true);
    const int ziel = m.adler->ziel;
    EXPECT_TRUE(m.antennen[static_cast<size_t>(ziel)].nest);
    EXPECT_EQ(m.adler->pos, f::ADLER_START);
    const engine::Vec2 oben{f::ANTENNEN[static_cast<size_t>(ziel)].pos.x,
                            f::ANTENNEN[static_cast<size_t>(ziel)].pos.y - f::ADLER_UEBER};
    const double weg = std::hypot(oben.x - f::ADLER_START.x, oben.y - f::ADLER_START.y);
    const double flug_s = weg / f::ADLER_TEMPO;
    m._live(flug_s * 0.5);
    ASSERT_TRUE(m.adler.has_value());
    EXPECT_NEAR(std::hypot(m.adler->pos.x - oben.x, m.adler->pos.y - oben.y), weg * 0.5, 1.0);
    m._live(flug_s * 0.6);
    EXPECT_FALSE(m.adler.has_value());

    // The catch-up never sends one.
    for (Antenne& a : m.antennen) a.nest = false;
    sulvan::AufholSummen s;
    for (int i = 0; i < 600; ++i) m._aufhol_schritt(1, s);
    EXPECT_GT(s.n[2], 0);
    EXPECT_FALSE(m.adler.has_value());
}

TEST_F(FunkTest, TheTutorialsFindStartsNoSecondInterference) {
    r.auftrag_nr = 1;
    frame();
    EXPECT_FALSE(m.stoerung.has_value());  // none before the third task

    r.auftrag_nr = 2;
    frame();
    ASSERT_TRUE(m.stoerung.has_value());  // at once
    EXPECT_EQ(texte(), std::vector<std::string>{"T_STOERUNG"});
    const double takt = m.stoer_takt;
    EXPECT_GE(takt, f::STOER_MIN_S);
    EXPECT_LT(takt, f::STOER_MAX_S);

    ASSERT_TRUE(m._peile(m.stoerung->f0));
    // The frame after the find: the task check moves on only after the live step.
    frame();
    EXPECT_FALSE(m.stoerung.has_value());
    EXPECT_TRUE(m._auftrag_erfuellt(2));
    r.auftrag_nr = 3;

    // The next one comes when the timer has run down, not before.
    frame(m.stoer_takt - 1);
    EXPECT_FALSE(m.stoerung.has_value());
    frame(1.01);
    EXPECT_TRUE(m.stoerung.has_value());
    EXPECT_GE(m.stoerung->f0, f::QUELLE_VON);
    EXPECT_LT(m.stoerung->f0, f::QUELLE_BIS);
    for (double k : m.stoerung->koeder) {
        EXPECT_GE(k, f::KOEDER_VON);
        EXPECT_LT(k, f::KOEDER_BIS);
    }
    // While it is active the timer stands.
    const double stand = m.stoer_takt;
    frame(100);
    EXPECT_DOUBLE_EQ(m.stoer_takt, stand);
}

TEST_F(FunkTest, SpectrumShowsTheSourceAsTheTallestPeak) {
    m.stoerung = Stoerung{427.0, 0, {433.0, 437.5}};
    const auto bei = [&](double mhz) { return m.spur[static_cast<size_t>(std::lround((mhz - f::F_VON) * 9))]; };
    for (double t : {0.0, 0.4, 1.3, 2.9}) {
        SCOPED_TRACE(t);
        r.uhr = t;
        m._animiere(0);
        // The source stands above every decoy and all the noise, however both pulse.
        for (int i = 0; i < f::SPUR_PUNKTE; ++i) {
            const double mhz = f::F_VON + i / 9.0;
            EXPECT_GE(m.spur[static_cast<size_t>(i)], 0.12f);
            EXPECT_LE(m.spur[static_cast<size_t>(i)], 1.0f);
            if (std::abs(mhz - 427.0) > 1.0) {
                EXPECT_LT(m.spur[static_cast<size_t>(i)], bei(427.0));
            }
        }
        EXPECT_GT(bei(427.0), 0.66);
        EXPECT_GT(bei(433.0), bei(430.5));  // a decoy is a hill of its own
        EXPECT_LT(bei(422.0), 0.23);        // far from all: the floor and the noise
    }
    m.stoerung = Stoerung{427.0, 0, {427.0, 427.2}};
    EXPECT_DOUBLE_EQ(m.spektrum_pegel(427.0, 0.09), 1.0);  // capped at the top
    m.stoerung.reset();
    for (float& p : m.spur) p = -1;
    m._animiere(0);
    EXPECT_EQ(m.spur[0], -1);  // nothing to show, nothing computed
}

TEST_F(FunkTest, TasksAndMapStatus) {
    m._neu();
    EXPECT_FALSE(m._auftrag_erfuellt(0));  // antenna B at 0.3
    m.antennen[1].gesund = 0.95;
    EXPECT_TRUE(m._auftrag_erfuellt(0));
    EXPECT_FALSE(m._auftrag_erfuellt(1));  // cash 15
    m.kasse = 0.99;
    EXPECT_TRUE(m._auftrag_erfuellt(1));
    EXPECT_FALSE(m._auftrag_erfuellt(2));
    m.gefunden = 1;
    EXPECT_TRUE(m._auftrag_erfuellt(2));

    struct Fall {
        std::array<Antenne, 3> antennen;
        double kasse;
        sulvan::KartenStatus status;
    };
    const Fall faelle[] = {
        {{Antenne{1, false}, Antenne{1, false}, Antenne{1, false}}, 19.99, {0, false}},
        {{Antenne{0.49, false}, Antenne{1, true}, Antenne{0.5, false}}, 20, {2, true}},
        {{Antenne{0.1, true}, Antenne{0.3, true}, Antenne{0.2, false}}, 300, {3, true}},
    };
    for (const Fall& c : faelle) {
        m.antennen = c.antennen;
        m.kasse = c.kasse;
        EXPECT_EQ(m.karten_status(), c.status);
    }
    EXPECT_EQ(m.funk_geraete(), 0);
}

TEST_F(FunkTest, NewTowerStartsAsTheTutorialNeedsIt) {
    m._neu();
    EXPECT_DOUBLE_EQ(m.antennen[0].gesund, 0.95);
    EXPECT_DOUBLE_EQ(m.antennen[1].gesund, 0.3);
    EXPECT_DOUBLE_EQ(m.antennen[2].gesund, 0.9);
    for (const Antenne& a : m.antennen) EXPECT_FALSE(a.nest);
    EXPECT_DOUBLE_EQ(m.kasse, 15);
    EXPECT_EQ(m.plattformen, 0);
    EXPECT_EQ(m.gefunden, 0);
    EXPECT_DOUBLE_EQ(m.stoer_takt, 200);
    EXPECT_FALSE(m.stoerung || m.fund || m.adler);
}

TEST_F(FunkTest, SaveKeysRoundTripAndBadValuesTakeTheirDefaults) {
    m.antennen = {Antenne{0.7, true}, Antenne{0.05, false}, Antenne{0.33, true}};
    m.kasse = 123.5;
    m.gefunden = 4;
    m.plattformen = 2;
    m.stoerung = Stoerung{};
    Json d = Json::object();
    m.nach_json(d);
    EXPECT_EQ(
        d.dump(),
        R"({"antennen":[{"gesund":0.7,"nest":true},{"gesund":0.05,"nest":false},{"gesund":0.33,"nest":true}],"gefunden":4,"kasse":123.5,"plattformen":2})");

    FunkModell zurueck{9};
    zurueck.aus_json(d);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(zurueck.antennen[i].gesund, m.antennen[i].gesund);
        EXPECT_EQ(zurueck.antennen[i].nest, m.antennen[i].nest);
    }
    EXPECT_DOUBLE_EQ(zurueck.kasse, 123.5);
    EXPECT_EQ(zurueck.gefunden, 4);
    EXPECT_EQ(zurueck.plattformen, 2);
    EXPECT_FALSE(zurueck.stoerung.has_value());  // not saved

    struct Fall {
        const char* datei;
        std::array<double, 3> gesund;
        std::array<bool, 3> nest;
        double kasse;
        int64_t gefunden;
        int plattformen;
    };
    const Fall faelle[] = {
        {R"({})", {1, 1, 1}, {false, false, false}, 0, 0, 0},
        {R"({"antennen":[{"gesund":0.4,"nest":true}]})", {0.4, 1, 1}, {true, false, false}, 0, 0, 0},
        {R"({"antennen":[7,{"gesund":"x"},{"gesund":-3,"nest":1}],"kasse":9999,"gefunden":-2,"plattformen":8})",
         {1, 1, 0.05},
         {false, false, false},
         300,
         0,
         3},
        {R"({"antennen":{"gesund":0.2},"kasse":-1,"plattformen":-1,"gefunden":2.9})",
         {1, 1, 1},
         {false, false, false},
         0,
         2,
         0},
        {R"({"antennen":[{"gesund":5},{"gesund":null},{"gesund":0.5},{"gesund":0.1}],"kasse":1e308,"gefunden":1e300})",
         {1, 1, 0.5},
         {false, false, false},
         300,
         int64_t(sulvan::WERT_GRENZE),
         0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.datei);
        FunkModell g{1};
        const std::optional<Json> j = sulvan::lies_json_objekt(c.datei);
        ASSERT_TRUE(j.has_value());
        g.aus_json(*j);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(g.antennen[i].gesund, c.gesund[i]);
            EXPECT_EQ(g.antennen[i].nest, c.nest[i]);
        }
        EXPECT_DOUBLE_EQ(g.kasse, c.kasse);
        EXPECT_EQ(g.gefunden, c.gefunden);
        EXPECT_EQ(g.plattformen, c.plattformen);
    }
}

TEST_F(FunkTest, CatchUpCountsTheGainUpToTheCapAndItsStrikesAndNests) {
    // 14 days with 36 coins an hour at full signal: the box is full long before.
    m.kasse = 10;
    sulvan::AufholSummen s;
    m._vor_aufholen(336);
    quellen[0].n = 1000;  // a change after the start is not billed in this catch-up
    for (int i = 0; i < 20160; ++i) m._aufhol_schritt(MINUTE, s);
    const std::vector<double> summen = m._aufhol_summen(s);
    ASSERT_EQ(summen.size(), 3u);
    EXPECT_DOUBLE_EQ(summen[0], 290);
    EXPECT_DOUBLE_EQ(m.kasse, f::KASSE_MAX);
    // About 336 / 8 strikes and a nest on each antenna.
    EXPECT_GT(summen[1], 20);
    EXPECT_LT(summen[1], 70);
    EXPECT_EQ(summen[2], 3);

    // Short and cut: 30 minutes at 36 an hour bring 18, and a half coin is not reported.
    FunkModell kurz{2};
    sulvan::FreierRahmen r2;
    kurz.verbinde(r2);
    sulvan::Nachbarschaft nb;
    nb.funk.emplace_back("laternen", &quellen[2]);  // 4 devices
    kurz.setze_nachbarn(nb);
    for (Antenne& a : kurz.antennen) a = Antenne{1, false};
    kurz.kasse = 0;
    sulvan::AufholSummen s2;
    kurz._vor_aufholen(0.5);
    for (int i = 0; i < 10; ++i) kurz._aufhol_schritt(MINUTE, s2);  // 10 minutes of 4 an hour
    EXPECT_DOUBLE_EQ(kurz._aufhol_summen(s2)[0], 0);
    for (int i = 0; i < 6; ++i) kurz._aufhol_schritt(MINUTE, s2);
    EXPECT_DOUBLE_EQ(kurz._aufhol_summen(s2)[0], 1);
}

TEST_F(FunkTest, SelfCheckHoldsAndKeepsTheCashBox) {
    m.kasse = 42;
    EXPECT_TRUE(m.selbsttest().empty());
    EXPECT_DOUBLE_EQ(m.kasse, 42);
    EXPECT_FALSE(m.stoerung.has_value());
    // Its own devices are gone again: the neighbours it was given count.
    EXPECT_EQ(m._alle_geraete(), 31);
}

}  // namespace
