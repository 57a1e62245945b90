// The lantern street model without a window: streets, simulation, income, radio reports,
// save and load with catch-up and the daily bonus.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "districts/frame/beschreibung.h"
#include "districts/frame/viertel.h"

#include "core_test_plattform.h"
#include "districts/frame/viertel.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/strassen_leben.h"

namespace sulvan {
// Exercises the rules of the lantern street as plain numbers: brightness and wear, income, radio
// messages, saving with catch-up, and what clicks cost and pay. The fixture starts a small test
// city with a settable clock, a data folder and a text table, then connects a model to a frame
// that counts saves and keeps messages. Tests write the model's fields directly, run one step or
// action and compare exact results, so a changed rate shows up as a wrong number here. The balance
// lives in the shared city rather than in a model, so tests that build several models reset it
// between them. Loading runs the catch-up at once, so apartments, clock and balance have to be set
// before it.
const ViertelBeschreibung& laternen_beschreibung();
}

namespace {

using sulvan::FunkMeldung;
using sulvan::Json;
using sulvan::Laterne;
using sulvan::LaternenModell;
using sulvan::Strasse;

// The hour and midnight cases are derived from this moment: 33 min 20 s later it is 21:00, and 3 h
// 33 min 20 s later the UTC day changes, so advancing four hours crosses midnight once.
constexpr double T0 = core_test::T0;  // 2026-05-28 20:26:40 UTC

// Entries containing a comma are quoted because the table is comma separated. WO turns a street
// and lantern number into a place, which fills the %s of the lantern messages: {1, 3} becomes
// "Straße 1, Laterne 3" and then "Straße 1, Laterne 3: Glas schmutzig". Tests that compare message
// keys alone do not need a row here.
const char* TEXTE = R"(key,de,en
MUENZEN,%d Taler,%d Taler
WO,"Straße %d, Laterne %d","street %d, lantern %d"
FUNK_SCHMUTZ,%s: Glas schmutzig,%s: dirty
FUNK_BIRNE,%s: Birne schwach,%s: bulb weak
FUNK_HERZ,Straße %d: %d Funklaternen ok,Street %d: %d radio lanterns ok
FUNK_HERZ_PFLEGE,Straße %d: %d von %d brauchen Pflege,Street %d: %d of %d need care
FUNK_ENERGIE,%d kWh / %d kg CO2,%d kWh / %d kg CO2
FUNK_W_ROHR,"Straße %d, Haus %d: Rohrbruch","Street %d, house %d: burst pipe"
)";

// The defaults give a clean, lit, plain lantern. 50 bulb hours are far above the 4 h at which a
// bulb counts as weak, so a step of a few hours triggers nothing by accident. Crack, tilt and
// moths keep the type's own defaults and are set by the tests that need them.
Laterne laterne(double schmutz = 0, double birne_h = 50, bool led = false, bool funk = false) {
    Laterne l;
    l.schmutz = schmutz;
    l.birne_h = birne_h;
    l.led = led;
    l.funk = funk;
    return l;
}

// Apartments that only count what the street asks of them.
class ZaehlWohnungen : public sulvan::WohnungenTeil {
public:
    double miete = 0;
    int defekt = 0;
    // Calls and hours are counted apart, because a catch-up has to show both how finely it stepped
    // and how much time it covered: 20160 calls but 336 hours for fourteen days.
    int64_t schritte = 0;
    double stunden = 0;
    void simuliere(double h) override {
        ++schritte;
        stunden += h;
    }
    double mieten_pro_h() const override { return miete; }
    // The argument is ignored and the flat rent returned, so the expected income can be worked out
    // by hand.
    double mieten_bei(std::span<const double>) const override { return miete; }
    int defekte() const override { return defekt; }
};

// Keeps the list's order, newest first, so expected lists in the tests read backwards in time.
std::vector<std::string> kennungen(const LaternenModell& m) {
    std::vector<std::string> k;
    for (const FunkMeldung& f : m.meldungen()) k.emplace_back(f.kennung());
    return k;
}

// Returns the newest message with this key, or nullptr when there is none. The pointer leads into
// the model's own list, so a later message can change what it points at.
const FunkMeldung* finde(const LaternenModell& m, std::string_view key) {
    for (const FunkMeldung& f : m.meldungen())
        if (f.kennung() == key) return &f;
    return nullptr;
}

// The model inside the shared frame, without the street's drawing.
class RahmenLaternen : public sulvan::ViertelAnsicht<LaternenModell> {
public:
    // The base class owns the model; the field is just a second name for it. The field hides the
    // base's modell() function inside this class, which is why the initialiser has to call it with
    // the base's name in front.
    RahmenLaternen(engine::Platform& p, uint64_t seed)
        : ViertelAnsicht(p, sulvan::laternen_beschreibung().werte,
                         std::make_unique<LaternenModell>(p.clock, p.data, seed)),
          modell(ViertelAnsicht::modell()) {}
    LaternenModell& modell;
};

// Writes the street's file as the district frame does, so the model's save can be read back.
struct DateiRahmen : sulvan::FreierRahmen {
    DateiRahmen() { stadt_kasse = true; }
    // Both pointers are borrowed and have to be set before the first save, because speichere()
    // dereferences them without a check. SetUp does this before it connects the model.
    const LaternenModell* m = nullptr;
    engine::DataFolder* daten = nullptr;
    // The counter goes up before the lock is looked at, so gespeichert counts requests to save and
    // not files written. With still set nothing is counted at all; with the city locked the
    // request counts but the file stays untouched.
    void speichere() override {
        if (still) return;
        ++gespeichert;
        if (sulvan::Stadt && sulvan::Stadt->sperre) return;
        daten->write("laternen.json", m->nach_json().dump());
    }
};

class LaternenModellTest : public ::testing::Test {
protected:
    // The text table goes into the package before the city starts, and the language is chosen
    // afterwards on the city's texts; the text tests expect the German column. The model gets a
    // fixed seed so its random draws repeat from run to run. Connecting comes last, once the frame
    // knows both the model and the folder it writes to.
    void SetUp() override {
        welt.paket.dateien["i18n/texte.csv"] = TEXTE;
        welt.starte();
        sulvan::Stadt->texte.setze_sprache("de");
        modell = std::make_unique<LaternenModell>(welt.uhr, welt.daten, 7);
        rahmen.m = modell.get();
        rahmen.daten = &welt.daten;
        modell->verbinde(rahmen);
    }
    // A single street of six lanterns, all built the same.
    void eine_strasse(const Laterne& l) {
        Strasse s;
        s.laternen.fill(l);
        // Replaces the whole list, so the index goes back to 0 as well; an index left over from a
        // longer list would point past the end. Radio messages are not cleared, which is why tests
        // that loop over cases reset funk_anzahl themselves.
        modell->strassen = {s};
        modell->s_idx = 0;
    }
    std::optional<std::string> datei() const { return welt.daten.read("laternen.json"); }
    // A reference into the city, so assigning to it sets the balance that every model in the test
    // pays into and out of.
    double& muenzen() { return sulvan::Stadt->muenzen; }

    // Declared first and therefore destroyed last: the model is built with this world's clock and
    // data folder and must not outlive them.
    core_test::TestStadt welt;
    std::unique_ptr<LaternenModell> modell;
    DateiRahmen rahmen;
};

// --- streets and lanterns

TEST_F(LaternenModellTest, NeuesSpielBereitetDieErstenAufgabenVor) {
    // Several seeds, because the prepared faults must not depend on the random draws: very dirty
    // glass on the first lantern, a dead bulb on the fourth and four moths on the sixth.
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        LaternenModell m(welt.uhr, welt.daten, seed);
        ASSERT_EQ(m.strassen.size(), 1u);
        EXPECT_EQ(m.s_idx, 0);
        const auto& l = m.strassen[0].laternen;
        EXPECT_DOUBLE_EQ(l[0].schmutz, 0.9);
        EXPECT_EQ(l[3].birne_h, 0);
        EXPECT_EQ(l[5].motten.size(), 4);
        // The first and fourth lanterns are left out because their dirt or bulb is fixed by a
        // prepared fault. The sixth stays in, since its moths do not touch dirt or bulb hours. The
        // upper bounds are exclusive.
        for (int i : {1, 2, 4, 5}) {
            EXPECT_GE(l[i].schmutz, 0.05);
            EXPECT_LT(l[i].schmutz, 0.2);
            EXPECT_GE(l[i].birne_h, 30);
            EXPECT_LT(l[i].birne_h, 72);
        }
        for (const Laterne& x : l) EXPECT_FALSE(x.led || x.funk || x.riss || x.schief != 0);
    }
}

TEST_F(LaternenModellTest, NeueStrasseHatGenauEineDunkleLaterne) {
    for (int k = 0; k < 50; ++k) {
        // Later streets start dirtier than the first one, at 0.2 to 0.5 instead of 0.05 to 0.2.
        // Care is due from 0.4, so some lit lanterns may need cleaning from the start.
        Strasse s = modell->_neue_strasse(k);
        int dunkel = 0;
        for (const Laterne& l : s.laternen) {
            dunkel += l.birne_h == 0 ? 1 : 0;
            EXPECT_GE(l.schmutz, 0.2);
            EXPECT_LT(l.schmutz, 0.5);
            EXPECT_TRUE(l.motten.empty());
        }
        EXPECT_EQ(dunkel, 1);
        EXPECT_FALSE(s.gefeiert);
        EXPECT_EQ(s.kisten, 0);
    }
}

TEST_F(LaternenModellTest, NeueMottenKreisenInBeideRichtungen) {
    // The sign of tempo is the direction of flight and its size the speed. If both directions are
    // equally likely, about 100 of 200 moths fly each way; the limit of 60 lies more than five
    // standard deviations below that, so it catches a lopsided draw without failing by chance.
    int links = 0, rechts = 0;
    for (int k = 0; k < 200; ++k) {
        Laterne l;
        modell->_neue_motte(l);
        const sulvan::Motte& m = l.motten[0];
        EXPECT_GE(m.winkel, 0);
        EXPECT_LT(m.winkel, 2 * std::numbers::pi);
        EXPECT_GE(m.abstand, 32);
        EXPECT_LT(m.abstand, 50);
        EXPECT_GE(std::abs(m.tempo), 1.5);
        EXPECT_LT(std::abs(m.tempo), 3.0);
        (m.tempo < 0 ? links : rechts)++;
    }
    EXPECT_GT(links, 60);
    EXPECT_GT(rechts, 60);
}

TEST_F(LaternenModellTest, GeheZuBleibtInDerListe) {
    const Strasse erste = modell->strassen[0];
    modell->strassen.resize(3, erste);
    // Numbers outside the list are clamped to its ends and do not wrap round: with three streets
    // -3 leads to 0 and 99 leads to 2.
    for (auto [nr, erwartet] : std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {99, 2}}) {
        modell->_gehe_zu(nr);
        EXPECT_EQ(modell->s_idx, erwartet) << nr;
    }
}

// --- brightness and care

TEST_F(LaternenModellTest, HelligkeitOhneFlackern) {
    struct Fall {
        const char* name;
        double schmutz, birne_h;
        int motten;
        bool riss;
        double schief;
        double hell;
    };
    // Light starts at 1 and loses 0.75 times the dirt, 0.05 per moth, 0.25 for a crack and 0.1 for
    // a tilt of 0.3. Dirt 0.3 with two moths gives 1 - 0.225 - 0.1 = 0.675. Everything at once
    // would be 1 - 0.75 - 0.3 - 0.25 - 0.1 = -0.4 and is held at 0. A bulb without hours gives 0
    // whatever else is true.
    const Fall faelle[] = {
        {"sauber", 0, 50, 0, false, 0, 1.0},
        {"etwas schmutzig", 0.3, 50, 0, false, 0, 0.775},
        {"schmutzig mit Motten", 0.3, 50, 2, false, 0, 0.675},
        {"Riss", 0, 50, 0, true, 0, 0.75},
        {"schief", 0, 50, 0, false, -0.3, 0.9},
        {"dunkel", 0, 0, 0, false, 0, 0.0},
        {"alles zugleich, nicht unter 0", 1.0, 50, 6, true, 0.3, 0.0},
        {"schwache Birne ohne Flackern", 0, 2, 0, false, 0, 1.0},
    };
    for (const Fall& f : faelle) {
        Laterne l = laterne(f.schmutz, f.birne_h);
        for (int k = 0; k < f.motten; ++k) modell->_neue_motte(l);
        l.riss = f.riss;
        l.schief = f.schief;
        EXPECT_NEAR(modell->_hell_von(l, 0, false), f.hell, 1e-12) << f.name;
    }
}

TEST_F(LaternenModellTest, FlackernNurBeiSchwacherBirneUndNurAufWunsch) {
    // At zeit 0 lantern 1 is inside its dip (fraction 0 < unrest); at 0.1 it is not (0.56 >= 0.5).
    struct Fall {
        double birne_h, zeit;
        bool mit_flackern;
        double hell;
    };
    // Flicker starts strictly below 4 bulb hours: 2 h dips to 0.2, while exactly 4 h still shines
    // steadily. The third row asks for no flicker and gets the full light at the same moment in
    // the dip.
    const Fall faelle[] = {
        {2, 0.0, true, 0.2}, {2, 0.1, true, 1.0}, {2, 0.0, false, 1.0}, {5, 0.0, true, 1.0}, {4, 0.0, true, 1.0},
    };
    for (const Fall& f : faelle) {
        // The model takes the flicker's time from the frame's clock, so setting it here picks the
        // point in the cycle.
        rahmen.uhr = f.zeit;
        EXPECT_NEAR(modell->_hell_von(laterne(0, f.birne_h), 0, f.mit_flackern), f.hell, 1e-12)
            << f.birne_h << " h at " << f.zeit << " s";
    }
}

TEST_F(LaternenModellTest, BrauchtPflege) {
    struct Fall {
        const char* name;
        Laterne l;
        bool pflege;
    };
    Laterne motten1 = laterne(), motten2 = laterne(), riss = laterne(), schief = laterne();
    modell->_neue_motte(motten1);
    modell->_neue_motte(motten2);
    modell->_neue_motte(motten2);
    riss.riss = true;
    schief.schief = 0.3;
    // The rows sit right at the limits: dirt counts from 0.4 inclusive, a bulb below 4 h
    // exclusive, moths from two. The first row, 0.39 with exactly 4 h, is the worst state of dirt
    // and bulb here that still passes.
    const Fall faelle[] = {
        {"gut", laterne(0.39, 4), false},
        {"Schmutz 0.4", laterne(0.4, 50), true},
        {"Birne knapp", laterne(0, 3.99), true},
        {"dunkel", laterne(0, 0), true},
        {"eine Motte", motten1, false},
        {"zwei Motten", motten2, true},
        {"Riss", riss, true},
        {"schief", schief, true},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LaternenModell::_braucht_pflege(f.l), f.pflege) << f.name;
}

// --- simulation step

TEST_F(LaternenModellTest, SchrittNutztLaternenAbUndMeldetPerFunk) {
    struct Fall {
        const char* name;
        Laterne l;
        double stunden;
        double schmutz, birne_h;
        std::vector<std::string> meldungen;  // newest first
    };
    // Dirt grows by 0.06 an hour, or 0.03 with LED, up to 1; a bulb loses one hour per hour, down
    // to 0. A message belongs to crossing a limit and not to being past it: 0.38 to 0.44 reports,
    // 0.4 to 0.46 does not. The bulb at 0.5 h was already weak, so it reports only going out. The
    // five-hour step crosses both bulb limits, and going out, written second, stands first in the
    // list.
    const Fall faelle[] = {
        {"Schmutz steigt", laterne(0.3, 50, false, true), 1, 0.36, 49, {}},
        {"Schmutz mit LED langsamer", laterne(0.3, 50, true, true), 1, 0.33, 49, {}},
        {"Schmutz erreicht 0.4", laterne(0.38, 50, false, true), 1, 0.44, 49, {"FUNK_SCHMUTZ"}},
        {"Schmutz schon bei 0.4", laterne(0.4, 50, false, true), 1, 0.46, 49, {}},
        {"Schmutz schon über 0.4", laterne(0.45, 50, false, true), 1, 0.51, 49, {}},
        {"Schmutz höchstens 1", laterne(0.99, 50, false, true), 1, 1.0, 49, {}},
        {"Birne wird schwach", laterne(0, 4.5, false, true), 1, 0.06, 3.5, {"FUNK_BIRNE"}},
        {"Birne geht aus", laterne(0, 0.5, false, true), 1, 0.06, 0, {"FUNK_AUS"}},
        {"Birne schwach und aus in einem Schritt", laterne(0, 4.5, false, true), 5, 0.3, 0, {"FUNK_AUS", "FUNK_BIRNE"}},
        {"dunkle Birne bleibt still", laterne(0, 0, false, true), 1, 0.06, 0, {}},
        {"ohne Funk keine Meldung", laterne(0.38, 0.5, false, false), 1, 0.44, 0, {}},
    };
    for (const Fall& f : faelle) {
        eine_strasse(laterne(0, 0));  // the other lanterns stay dark and quiet
        modell->strassen[0].laternen[2] = f.l;
        // Setting the count to 0 empties the list, so messages from the previous case cannot leak
        // into this comparison.
        modell->funk_anzahl = 0;
        modell->_simuliere(f.stunden);
        const Laterne& l = modell->strassen[0].laternen[2];
        EXPECT_NEAR(l.schmutz, f.schmutz, 1e-12) << f.name;
        EXPECT_NEAR(l.birne_h, f.birne_h, 1e-12) << f.name;
        EXPECT_EQ(kennungen(*modell), f.meldungen) << f.name;
        for (const FunkMeldung& m : modell->meldungen()) {
            // Messages carry numbers as the player counts them, from 1: street index 0 and lantern
            // index 2 become {1, 3}.
            EXPECT_EQ(std::vector<int64_t>(m.werte().begin(), m.werte().end()), (std::vector<int64_t>{1, 3})) << f.name;
            EXPECT_EQ(m.t, static_cast<int64_t>(T0)) << f.name;
        }
    }
}

TEST_F(LaternenModellTest, SchrittLocktMotten) {
    // The message belongs to the arrival of the second moth, the number at which care becomes due;
    // the first and the third come silently.
    struct Fall {
        const char* name;
        Laterne l;
        int motten_vorher;
        double stunden;
        int motten_nachher;
        bool meldung;
    };
    // 4 h on a clean plain lantern: dirt 0.24, chance 4 * 0.35 * 0.82 > 1, so a moth comes surely.
    const Fall faelle[] = {
        {"helle Laterne", laterne(0, 50, false, true), 0, 4, 1, false},
        {"zweite Motte meldet", laterne(0, 50, false, true), 1, 4, 2, true},
        {"dritte Motte meldet nicht", laterne(0, 50, false, true), 2, 4, 3, false},
        {"nie mehr als sechs", laterne(0, 50, false, true), 6, 4, 6, false},
        {"dunkle Laterne lockt keine", laterne(0, 0, false, true), 0, 100, 0, false},
    };
    // Moths already present dim the lamp too. With two of them and dirt 0.24 the light is 1 - 0.18
    // - 0.1 = 0.72, and 4 * 0.35 * 0.72 = 1.008 is still just above 1. A shorter step would make
    // the third moth a matter of luck and the row unreliable. In the dark row the light factor is
    // 0, so even 100 hours attract none.
    for (const Fall& f : faelle) {
        Laterne l = f.l;
        for (int k = 0; k < f.motten_vorher; ++k) modell->_neue_motte(l);
        eine_strasse(laterne(0, 0));
        modell->strassen[0].laternen[0] = l;
        modell->funk_anzahl = 0;
        modell->_simuliere(f.stunden);
        EXPECT_EQ(modell->strassen[0].laternen[0].motten.size(), f.motten_nachher) << f.name;
        EXPECT_EQ(finde(*modell, "FUNK_MOTTEN") != nullptr, f.meldung) << f.name;
    }
    // Six moths and a bright lamp, hour after hour: still six.
    Laterne l = laterne();
    for (int k = 0; k < 6; ++k) modell->_neue_motte(l);
    eine_strasse(l);
    for (int k = 0; k < 200; ++k) {
        // Without this the dirt would grow by 0.06 each hour and dim the lamps, which lowers the
        // chance of a moth and weakens the test of the upper limit.
        for (Laterne& x : modell->strassen[0].laternen) x.schmutz = 0;
        modell->_simuliere(1);
    }
    for (const Laterne& x : modell->strassen[0].laternen) EXPECT_EQ(x.motten.size(), 6);
}

TEST_F(LaternenModellTest, MottenKommenOhneLedGutDreimalSoOft) {
    // Half-hour steps on clean lanterns: chance 0.175 plain, 0.05 with LED (times brightness).
    auto zaehle = [&](bool led) {
        int motten = 0;
        for (int k = 0; k < 3000; ++k) {
            // A fresh street each round makes every draw start from the same clean lantern without
            // moths. 3000 rounds of six lanterns give the 18000 draws that the sum is divided by.
            eine_strasse(laterne(0, 50, led));
            modell->_simuliere(0.5);
            for (const Laterne& l : modell->strassen[0].laternen) motten += l.motten.size();
        }
        return motten / 18000.0;
    };
    // The expected share is hours times rate times light after the step's dirt: 0.5 * 0.35 *
    // 0.9775 = 0.171 plain and 0.5 * 0.1 * 0.98875 = 0.049 with LED. Both tolerances are more than
    // four standard errors wide for 18000 draws, so chance alone hardly ever breaks them.
    EXPECT_NEAR(zaehle(false), 0.5 * 0.35 * (1 - 0.75 * 0.03), 0.012);
    EXPECT_NEAR(zaehle(true), 0.5 * 0.1 * (1 - 0.75 * 0.015), 0.007);
}

TEST_F(LaternenModellTest, SchrittLaeuftUeberAlleStrassenUndZaehltEnergie) {
    ZaehlWohnungen w;
    modell->wohnungen = &w;
    Strasse a, b;
    a.laternen.fill(laterne(0, 50, true));
    b.laternen.fill(laterne(0, 0, true));  // dark LEDs save nothing
    // The one lit lantern of the second street shows that a street which is not displayed ages
    // too: two hours with LED add 2 * 0.03 dirt to the 0.1 and take two bulb hours.
    b.laternen[5] = laterne(0.1, 50, true, true);
    modell->strassen = {a, b};
    modell->s_idx = 0;
    modell->_simuliere(2);
    // Seven lit LEDs count, six in the first street and one in the second: 7 * 0.07 * 2 = 0.98
    // kWh. The total and the day's sum grow alike; the daily report later clears just the day's
    // sum.
    EXPECT_NEAR(modell->energie_kwh, 7 * 0.07 * 2, 1e-12);
    EXPECT_NEAR(modell->energie_tag_kwh, 7 * 0.07 * 2, 1e-12);
    EXPECT_NEAR(modell->strassen[1].laternen[5].schmutz, 0.16, 1e-12);
    EXPECT_NEAR(modell->strassen[1].laternen[5].birne_h, 48, 1e-12);
    // The apartments are stepped once for the whole simulation step and not once per street;
    // otherwise two streets would make their time run twice as fast.
    EXPECT_EQ(w.schritte, 1);
    EXPECT_DOUBLE_EQ(w.stunden, 2);
}

// --- income and city cash

TEST_F(LaternenModellTest, EinnahmenProStunde) {
    Laterne zwei_motten = laterne(0.3);
    modell->_neue_motte(zwei_motten);
    modell->_neue_motte(zwei_motten);
    struct Fall {
        const char* name;
        Laterne l;
        double pro_laterne;
    };
    // A lantern earns 0.5 an hour, plus 0.5 for LED and 0.5 for radio, times its brightness
    // without flicker. Dirt 0.3 gives 0.5 * 0.775 = 0.3875, and two moths lower that to 0.5 *
    // 0.675 = 0.3375. The dark lantern earns nothing in spite of both modules.
    const Fall faelle[] = {
        {"schlicht sauber", laterne(), 0.5},
        {"schlicht Schmutz 0.3", laterne(0.3), 0.3875},
        {"schlicht Schmutz 0.3, zwei Motten", zwei_motten, 0.3375},
        {"LED", laterne(0, 50, true), 1.0},
        {"LED und Funk", laterne(0, 50, true, true), 1.5},
        {"Funk allein", laterne(0, 50, false, true), 1.0},
        {"dunkel", laterne(0, 0, true, true), 0.0},
    };
    for (const Fall& f : faelle) {
        eine_strasse(laterne(0, 0));
        modell->strassen[0].laternen[1] = f.l;
        EXPECT_NEAR(modell->_einnahmen_pro_h(), f.pro_laterne, 1e-12) << f.name;
    }
}

TEST_F(LaternenModellTest, EinnahmenZaehlenSmarteStrassenUndMieten) {
    ZaehlWohnungen w;
    w.miete = 4.25;
    modell->wohnungen = &w;
    Strasse smart, dunkel;
    smart.laternen.fill(laterne(0, 400, true, true));
    smart.gefeiert = true;
    dunkel.laternen.fill(laterne(0, 0));
    modell->strassen = {smart, dunkel, smart};
    // Each celebrated street brings 20 an hour on top of its six lanterns at 1.5, so 2 * 29 + 4.25
    // = 62.25. The dark street between them adds nothing, and the rent is added once, not per
    // street.
    EXPECT_NEAR(modell->_einnahmen_pro_h(), 2 * (20 + 6 * 1.5) + 4.25, 1e-12);
}

TEST_F(LaternenModellTest, StadtkasseZahltNurGanzeTaler) {
    eine_strasse(laterne(0, 0));
    modell->strassen[0].laternen[0] = laterne(0, 50);  // 0.5 per hour
    const double vorher = muenzen();
    // The first hour earns 0.5, which stays in kasse_rest. The next 1.5 hours add 0.75, making
    // 1.25: one coin is paid and 0.25 carried on. The carry matters because the catch-up works in
    // minutes, where most single amounts are below one coin. The hourly sum counts the full 1.25,
    // not the coins paid.
    modell->_stadtkasse(1.0);
    EXPECT_DOUBLE_EQ(muenzen(), vorher);
    EXPECT_NEAR(modell->kasse_rest, 0.5, 1e-12);
    modell->_stadtkasse(1.5);
    EXPECT_DOUBLE_EQ(muenzen(), vorher + 1);
    EXPECT_NEAR(modell->kasse_rest, 0.25, 1e-12);
    EXPECT_NEAR(modell->stunden_einnahmen, 1.25, 1e-12);
}

// --- hourly and daily reports

TEST_F(LaternenModellTest, LebenszeichenZurVollenStunde) {
    // Three kinds of street: one with five radio lanterns in order, one with six of which two need
    // care, and one in a bad state but without radio, which must stay silent.
    Strasse gut, pflege, ohne_funk;
    gut.laternen.fill(laterne(0, 50, true, true));
    gut.laternen[0].funk = false;
    pflege.laternen.fill(laterne(0, 50, false, true));
    pflege.laternen[1].schmutz = 0.5;
    pflege.laternen[2].birne_h = 0;
    ohne_funk.laternen.fill(laterne(0.9, 0));
    modell->strassen = {gut, pflege, ohne_funk};
    modell->stunden_einnahmen = 3.7;

    // T0 is 20:26:40 UTC. The first check only learns the hour.
    modell->_pruefe_stunde();
    EXPECT_EQ(modell->funk_anzahl, 0);
    welt.uhr.set(T0 + 33 * 60 + 19);  // 20:59:59
    modell->_pruefe_stunde();
    EXPECT_EQ(modell->funk_anzahl, 0);
    welt.uhr.set(T0 + 33 * 60 + 20);  // 21:00:00
    modell->_pruefe_stunde();
    // Income is written first and the streets follow in order, so read from the newest the second
    // street comes first. The street without radio has no line, and the income of 3.7 is reported
    // as 3 whole coins.
    EXPECT_EQ(kennungen(*modell), (std::vector<std::string>{"FUNK_HERZ_PFLEGE", "FUNK_HERZ", "FUNK_EINNAHMEN"}));
    auto werte = [](const FunkMeldung& m) { return std::vector<int64_t>(m.werte().begin(), m.werte().end()); };
    EXPECT_EQ(werte(modell->funkmeldungen[0]), (std::vector<int64_t>{2, 2, 6}));
    EXPECT_EQ(werte(modell->funkmeldungen[1]), (std::vector<int64_t>{1, 5}));
    EXPECT_EQ(werte(modell->funkmeldungen[2]), (std::vector<int64_t>{3, 3}));
    EXPECT_EQ(modell->stunden_einnahmen, 0);

    // Less than a coin in the hour: no income report, and the sum starts again anyway.
    modell->stunden_einnahmen = 0.9;
    welt.uhr.advance(3600);
    modell->_pruefe_stunde();
    // The second hour puts two street messages in front, which moves the old income message from
    // index 2 to 4. That finde() stops there, at the newest match, proves that no new income
    // message was written.
    EXPECT_EQ(finde(*modell, "FUNK_EINNAHMEN"), &modell->funkmeldungen[4]);
    EXPECT_EQ(modell->stunden_einnahmen, 0);
}

TEST_F(LaternenModellTest, TagesberichtEinmalAmNeuenTag) {
    eine_strasse(laterne(0, 50, true, true));
    modell->_tagesbericht();  // first check of a new game: only remembers the day
    EXPECT_EQ(modell->bericht_tag, "2026-05-28");
    // The day has not changed, so the second call neither reports nor clears this amount; it has
    // to survive until after midnight.
    modell->energie_tag_kwh = 2.6;
    modell->_tagesbericht();
    EXPECT_EQ(modell->funk_anzahl, 0);

    welt.uhr.advance(4 * 3600);  // past midnight
    modell->_tagesbericht();
    EXPECT_EQ(modell->bericht_tag, "2026-05-29");
    ASSERT_EQ(kennungen(*modell), std::vector<std::string>{"FUNK_ENERGIE"});
    // Both values are cut to whole numbers. 2.6 kWh becomes 2, and the CO2 is worked out from the
    // uncut energy at about 0.4 kg per kWh: 1.04 becomes 1.
    EXPECT_EQ(std::vector<int64_t>(modell->funkmeldungen[0].werte().begin(), modell->funkmeldungen[0].werte().end()),
              (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(modell->energie_tag_kwh, 0);

    // Without any radio module the day still turns, silently.
    eine_strasse(laterne(0, 50, true, false));
    modell->energie_tag_kwh = 5;
    welt.uhr.advance(24 * 3600);
    modell->_tagesbericht();
    // The one message is still yesterday's. The day's energy is cleared even though nobody was
    // told about it, so it cannot pile up into a later report.
    EXPECT_EQ(modell->funk_anzahl, 1);
    EXPECT_EQ(modell->energie_tag_kwh, 0);
}

TEST_F(LaternenModellTest, FunkListeHaeltDieNeuestenAcht) {
    // Nine messages go into a list of eight. The newest is put in front and the oldest, number 1,
    // drops off, which leaves 9 at the front and 2 at the back.
    for (int64_t k = 1; k <= 9; ++k) modell->_funk_eintrag("FUNK_W_ROHR", {k, 2});
    ASSERT_EQ(modell->funk_anzahl, 8);
    EXPECT_EQ(modell->funkmeldungen[0].a[0], 9);
    EXPECT_EQ(modell->funkmeldungen[7].a[0], 2);
}

TEST_F(LaternenModellTest, FunkEintragStempeltMitSimUhr) {
    // A sim_uhr other than 0 takes the place of the real clock as the stamp, which is how the
    // catch-up dates messages in the past. Fractions of a second are cut off. Back at 0 the real
    // clock counts again.
    modell->sim_uhr = T0 - 7200.75;
    modell->_funk_eintrag("FUNK_HERZ", {1, 6});
    EXPECT_EQ(modell->funkmeldungen[0].t, static_cast<int64_t>(T0 - 7200.75));
    modell->sim_uhr = 0;
    modell->_funk_eintrag("FUNK_HERZ", {1, 6});
    EXPECT_EQ(modell->funkmeldungen[0].t, static_cast<int64_t>(T0));
}

TEST_F(LaternenModellTest, FunkTextInOrtszeit) {
    struct Fall {
        int versatz_s;
        double t;
        std::string_view key;
        std::vector<int64_t> werte;
        std::string text;
    };
    // The hour shown is the stamp plus the clock's offset, with the seconds dropped: 20:26:40 plus
    // 2 h reads 22:26, minus 9.5 h reads 10:56. The fourth row crosses midnight: 20:06:40 plus 5 h
    // reads 01:06.
    const Fall faelle[] = {
        {0, T0, "FUNK_SCHMUTZ", {1, 3}, "20:26  Straße 1, Laterne 3: Glas schmutzig"},
        {2 * 3600, T0, "FUNK_BIRNE", {2, 6}, "22:26  Straße 2, Laterne 6: Birne schwach"},
        {-9 * 3600 - 1800, T0, "FUNK_HERZ", {4, 6}, "10:56  Straße 4: 6 Funklaternen ok"},
        {5 * 3600, T0 - 20 * 60, "FUNK_HERZ_PFLEGE", {1, 2, 6}, "01:06  Straße 1: 2 von 6 brauchen Pflege"},
        {0, T0, "FUNK_ENERGIE", {3, 1}, "20:26  3 kWh / 1 kg CO2"},
        {0, T0, "FUNK_W_ROHR", {2, 4}, "20:26  Straße 2, Haus 4: Rohrbruch"},
    };
    for (const Fall& f : faelle) {
        welt.uhr.set_utc_offset(f.versatz_s);
        modell->sim_uhr = f.t;
        modell->_funk_eintrag(f.key, std::span<const int64_t>(f.werte));
        EXPECT_EQ(modell->_funk_text(modell->funkmeldungen[0]), f.text);
    }
}

// --- smart streets and the map

TEST_F(LaternenModellTest, SmarteStrasseSchaltetDieNaechsteFrei) {
    eine_strasse(laterne(0, 400, true, true));
    // A single missing radio module is enough to keep the street from being smart.
    modell->strassen[0].laternen[4].funk = false;
    EXPECT_FALSE(modell->_pruefe_smart());
    modell->strassen[0].laternen[4].funk = true;
    EXPECT_TRUE(modell->_pruefe_smart());
    EXPECT_TRUE(modell->strassen[0].gefeiert);
    EXPECT_EQ(modell->strassen.size(), 2u);
    EXPECT_FALSE(modell->_pruefe_smart());  // once only
    EXPECT_EQ(modell->strassen.size(), 2u);

    // An earlier street that becomes smart (after trade) appends nothing.
    modell->strassen.push_back(modell->strassen[1]);
    // This street now has another one behind it. Becoming smart still counts and returns true, but
    // a new street is added only when the last one in the list is finished.
    modell->strassen[1].laternen.fill(laterne(0, 400, true, true));
    modell->_gehe_zu(1);
    EXPECT_TRUE(modell->_pruefe_smart());
    EXPECT_EQ(modell->strassen.size(), 3u);
}

TEST_F(LaternenModellTest, KartenPflegeZaehltNurFunklaternenUndDefekte) {
    ZaehlWohnungen w;
    w.defekt = 2;
    eine_strasse(laterne(0.9, 0));  // in need of care, but no radio
    modell->strassen[0].laternen[0] = laterne(0.9, 50, false, true);
    modell->strassen[0].laternen[1] = laterne(0, 50, true, true);
    // Only the first lantern counts: it is dirty and has radio. The dirty dark ones cannot report,
    // and the second has radio but needs nothing. Defects in the apartments are added on top,
    // hence 3 further down.
    EXPECT_EQ(modell->karten_pflege(), 1);
    EXPECT_EQ(modell->funk_geraete(), 2);
    modell->wohnungen = &w;
    EXPECT_EQ(modell->karten_pflege(), 3);

    // Only animals on the shown street count as something happening.
    EXPECT_FALSE(modell->tier_da());
    modell->strassen.push_back(modell->strassen[0]);
    modell->strassen[1].laternen[3].vogel = 12;
    EXPECT_FALSE(modell->tier_da());
    modell->_gehe_zu(1);
    EXPECT_TRUE(modell->tier_da());
}

// --- save and load

TEST_F(LaternenModellTest, SpeichernUndLadenMitAllenSchluesseln) {
    Strasse a, b;
    a.laternen.fill(laterne(0.25, 321.5, true, true));
    a.laternen[2].riss = true;
    a.laternen[3].schief = -0.3;
    for (int k = 0; k < 3; ++k) modell->_neue_motte(a.laternen[4]);
    a.gefeiert = true;
    a.kisten = 2;
    // A record this game does not know is read as an empty plot; a house "7" does not exist.
    a.wohnungen = sulvan::WohnungsListe::aus_json(Json{{"2", {{"mieter", true}}}, {"7", {{"stufe", 2}}}});
    ASSERT_TRUE(a.wohnungen.finde(2));
    b.laternen.fill(laterne(0.6, 0));
    modell->strassen = {a, b};
    modell->s_idx = 1;
    // The task number belongs to the frame. It ends up in the file all the same, but a model that
    // is not connected to this frame does not read it back.
    rahmen.auftrag_nr = 4;
    modell->energie_kwh = 12.5;
    modell->energie_tag_kwh = 0.75;
    // One day older than the save itself. It has to come back unchanged, because a load without
    // catch-up writes no daily report.
    modell->bericht_tag = "2026-05-27";
    modell->_funk_eintrag("FUNK_HERZ", {1, 6});
    modell->_funk_eintrag("FUNK_W_ROHR", {1, 2});
    muenzen() = 1234.5;
    modell->_speichere();

    ASSERT_TRUE(datei());
    std::optional<Json> d = sulvan::lies_json_objekt(*datei());
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)["version"], 2);
    EXPECT_DOUBLE_EQ((*d)["zeit"].get<double>(), T0);
    EXPECT_DOUBLE_EQ((*d)["muenzen"].get<double>(), 1234.5);
    EXPECT_EQ((*d)["tag"], "2026-05-28");
    EXPECT_EQ((*d)["s_idx"], 1);
    EXPECT_EQ((*d)["funk"][0], (Json{{"t", static_cast<int64_t>(T0)}, {"k", "FUNK_W_ROHR"}, {"a", {1, 2}}}));
    // Moths are saved as a number only; angle, distance and speed are not kept.
    EXPECT_EQ((*d)["strassen"][0]["laternen"][4]["motten"], 3);
    for (const char* k : {"version", "zeit", "muenzen", "auftrag", "s_idx", "tag", "energie", "energie_tag",
                          "bericht_tag", "funk", "strassen"})
        EXPECT_TRUE(d->contains(k)) << k;
    for (const char* k : {"schmutz", "birne_h", "led", "funk", "motten", "riss", "schief"})
        EXPECT_TRUE((*d)["strassen"][1]["laternen"][0].contains(k)) << k;

    // Back in on the same day a moment later: everything as it was, no bonus, no catch-up.
    welt.uhr.advance(60);
    muenzen() = 10;
    sulvan::Stadt->hatte_spielstand = false;  // so the file's balance counts
    LaternenModell neu(welt.uhr, welt.daten, 3);
    // False means there is nothing to show in a welcome window: the absence is one minute and the
    // day is the same.
    EXPECT_FALSE(neu._lade_spielstand(datei()));
    EXPECT_DOUBLE_EQ(muenzen(), 1234.5);
    EXPECT_EQ(neu.s_idx, 1);
    EXPECT_DOUBLE_EQ(neu.energie_kwh, 12.5);
    EXPECT_DOUBLE_EQ(neu.energie_tag_kwh, 0.75);
    EXPECT_EQ(neu.bericht_tag, "2026-05-27");
    EXPECT_EQ(neu.letzter_tag, "2026-05-28");
    EXPECT_EQ(kennungen(neu), (std::vector<std::string>{"FUNK_W_ROHR", "FUNK_HERZ"}));
    ASSERT_EQ(neu.strassen.size(), 2u);
    const Strasse& s = neu.strassen[0];
    EXPECT_TRUE(s.gefeiert);
    EXPECT_EQ(s.kisten, 2);
    EXPECT_EQ(s.wohnungen.nach_json(), (Json{{"2", sulvan::Wohnung{}.nach_json()}}));
    EXPECT_TRUE(s.laternen[2].riss);
    EXPECT_DOUBLE_EQ(s.laternen[3].schief, -0.3);
    EXPECT_EQ(s.laternen[4].motten.size(), 3);
    EXPECT_DOUBLE_EQ(s.laternen[0].schmutz, 0.25);
    EXPECT_DOUBLE_EQ(s.laternen[0].birne_h, 321.5);
    EXPECT_TRUE(s.laternen[0].led && s.laternen[0].funk);
    EXPECT_TRUE(neu.strassen[1].wohnungen.empty());
    // Comparing the whole text catches a field that is written but not read back. Just two keys
    // may differ: the task number, 0 in the model's own frame, and the time, which is one minute
    // later.
    EXPECT_EQ(neu.nach_json().dump(), [&] {
        Json erwartet = *d;
        erwartet["auftrag"] = 0;  // the task number is the frame's, read back by the frame
        erwartet["zeit"] = T0 + 60;
        return erwartet.dump();
    }());
}

TEST_F(LaternenModellTest, GesperrtWirdNichtsGeschrieben) {
    sulvan::Stadt->sperre = true;
    // The number of writes is compared as well as the file, so a write under another name would
    // also be noticed.
    const int vorher = welt.daten.schreibvorgaenge;
    modell->_speichere();
    EXPECT_FALSE(datei());
    EXPECT_EQ(welt.daten.schreibvorgaenge, vorher);
}

TEST_F(LaternenModellTest, AelteresFormatMitEinerStrasse) {
    // The older layout keeps the lanterns at the top level and knows no streets, cracks or tilt.
    // It must load as one street with the missing fields at their defaults. Time and day equal the
    // clock's, so neither catch-up nor bonus changes the values before they are compared.
    Json alt = {{"version", 1}, {"zeit", T0},          {"muenzen", 50},
                {"auftrag", 2}, {"tag", "2026-05-28"}, {"laternen", Json::array()}};
    for (int i = 0; i < 6; ++i)
        alt["laternen"].push_back(
            {{"schmutz", 0.1 * i}, {"birne_h", 10.0 + i}, {"led", i == 1}, {"funk", i == 2}, {"motten", i}});
    EXPECT_FALSE(modell->_lade_spielstand(alt.dump()));
    ASSERT_EQ(modell->strassen.size(), 1u);
    const Strasse& s = modell->strassen[0];
    EXPECT_FALSE(s.gefeiert);
    EXPECT_EQ(s.kisten, 0);
    EXPECT_TRUE(s.wohnungen.empty());
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(s.laternen[i].schmutz, 0.1 * i, 1e-12);
        EXPECT_DOUBLE_EQ(s.laternen[i].birne_h, 10.0 + i);
        EXPECT_EQ(s.laternen[i].led, i == 1);
        EXPECT_EQ(s.laternen[i].funk, i == 2);
        EXPECT_EQ(s.laternen[i].motten.size(), i);
        EXPECT_FALSE(s.laternen[i].riss);
        EXPECT_EQ(s.laternen[i].schief, 0);
    }
}

TEST_F(LaternenModellTest, DateiOhneStrassenGibtEinNeuesSpiel) {
    const std::optional<std::string> faelle[] = {
        std::nullopt,
        std::string("kein json"),
        std::string("[1,2]"),
        std::string(R"({"zeit":1,"muenzen":3})"),
        std::string(R"({"strassen":[],"zeit":1})"),
        std::string(R"({"strassen":"viele","zeit":1})"),
    };
    for (const auto& text : faelle) {
        LaternenModell m(welt.uhr, welt.daten, 5);
        const Strasse erste = m.strassen[0];
        // Grown to four streets first, so that falling back to a single prepared street shows the
        // old state was really discarded.
        m.strassen.resize(4, erste);
        m.eigener_rahmen().auftrag_nr = 3;
        EXPECT_FALSE(m._lade_spielstand(text)) << text.value_or("(none)");
        EXPECT_EQ(m.strassen.size(), 1u);
        EXPECT_DOUBLE_EQ(m.strassen[0].laternen[0].schmutz, 0.9);
        EXPECT_FALSE(datei());  // the file is replaced at the next save, not now
    }
}

TEST_F(LaternenModellTest, FalscheTypenNehmenDieVorgabe) {
    // Each value has a wrong type or lies outside its range. The rule is that a wrong type takes
    // the default, a number out of range is pulled to the nearest limit, and one bad entry does
    // not spoil its neighbours.
    const char* text = R"({
        "version": 2, "zeit": "gestern", "muenzen": "viel", "auftrag": 99, "s_idx": 40,
        "tag": 7, "energie": [1], "energie_tag": null, "bericht_tag": false,
        "funk": [3, {"t": "x", "k": "FUNK_HERZ", "a": [1, "zwei", 6]}, {"k": 5}, {"t": 1, "k": ""}],
        "strassen": [
            {"laternen": [
                {"schmutz": "sehr", "birne_h": -5, "led": "ja", "funk": 1, "motten": 1e12, "riss": "ja", "schief": "links"},
                {"schmutz": 7, "motten": -3},
                17
             ],
             "gefeiert": "ja", "kisten": 99, "wohnungen": [1, 2]},
            "keine Strasse"
        ]})";
    sulvan::Stadt->hatte_spielstand = false;
    muenzen() = 77;
    modell->_lade_spielstand(std::string(text));
    EXPECT_DOUBLE_EQ(muenzen(), 77 + 25);  // a "tag" that is no date pays the bonus
    ASSERT_EQ(modell->strassen.size(), 2u);
    // Index 40 is clamped to the last of two streets. The text in place of a second street still
    // yields a street, which is why there are two.
    EXPECT_EQ(modell->s_idx, 1);
    EXPECT_EQ(modell->letzter_tag, "");
    EXPECT_EQ(modell->energie_kwh, 0);
    const Strasse& s = modell->strassen[0];
    const Laterne& l = s.laternen[0];
    // The default for unreadable dirt is a random light layer, as on an ordinary lantern of a new
    // game. The number 7 on the next lantern is readable and therefore becomes the limit 1.0
    // instead.
    EXPECT_GE(l.schmutz, 0.05);
    EXPECT_LT(l.schmutz, 0.2);
    EXPECT_EQ(l.birne_h, 0);
    EXPECT_FALSE(l.led || l.funk || l.riss);
    EXPECT_EQ(l.schief, 0);
    EXPECT_EQ(l.motten.size(), sulvan::MOTTEN_HOECHSTENS);
    EXPECT_EQ(s.laternen[1].schmutz, 1.0);
    EXPECT_EQ(s.laternen[1].motten.size(), 0);
    EXPECT_FALSE(s.gefeiert);
    EXPECT_EQ(s.kisten, 2);
    EXPECT_TRUE(s.wohnungen.empty());
    for (const Strasse& st : modell->strassen)
        for (const Laterne& x : st.laternen) EXPECT_TRUE(x.schmutz >= 0 && x.schmutz <= 1 && x.birne_h >= 0);
    // Of the four entries just one is usable; a bare number, a key that is not text and an empty
    // key are dropped. In the kept entry the unreadable time and the word among the values become
    // 0, so the other values keep their places. No catch-up message joins it, since a time that is
    // no number counts as no absence.
    ASSERT_EQ(kennungen(*modell), std::vector<std::string>{"FUNK_HERZ"});
    EXPECT_EQ(modell->funkmeldungen[0].t, 0);
    EXPECT_EQ(std::vector<int64_t>(modell->funkmeldungen[0].werte().begin(), modell->funkmeldungen[0].werte().end()),
              (std::vector<int64_t>{1, 0, 6}));
}

TEST_F(LaternenModellTest, ZahlenDieNichtEndlichSindNehmenDieVorgabe) {
    // Text never holds them, but a record built in memory can: NaN or infinity must not reach
    // the balance, the income or the drawing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Json lat = Json::array();
    lat.push_back(Json{{"schmutz", nan}, {"birne_h", inf}, {"schief", -inf}, {"led", true}});
    lat.push_back(Json{{"schmutz", -inf}, {"birne_h", nan}, {"schief", nan}});
    const Json wohnung{{"stufe", 2}, {"defekt_h", nan}, {"leer_h", inf}};
    Json strasse = Json::object();
    strasse["laternen"] = lat;
    strasse["wohnungen"] = Json{{"1", wohnung}};
    Json d{{"version", 2},        {"zeit", nan},    {"muenzen", nan},    {"auftrag", 4},
           {"tag", "2026-05-28"}, {"energie", inf}, {"energie_tag", nan}};
    d["strassen"] = Json::array({strasse});
    sulvan::Stadt->hatte_spielstand = false;
    muenzen() = 77;
    // Hands the record over directly, without going through text, so the non-finite numbers really
    // reach the reading code.
    ASSERT_TRUE(modell->_lies_spielstand(d));
    EXPECT_DOUBLE_EQ(muenzen(), 77);
    EXPECT_EQ(modell->weg_h(), 0);
    EXPECT_EQ(modell->energie_kwh, 0);
    EXPECT_EQ(modell->energie_tag_kwh, 0);
    for (const Laterne& l : modell->strassen[0].laternen) {
        EXPECT_TRUE(std::isfinite(l.schmutz) && l.schmutz >= 0 && l.schmutz <= 1);
        EXPECT_TRUE(std::isfinite(l.birne_h) && l.birne_h >= 0);
        EXPECT_EQ(l.schief, 0);
    }
    const sulvan::Wohnung* w = modell->strassen[0].wohnungen.finde(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->defekt_h, 0);
    EXPECT_EQ(w->leer_h, 0);
    EXPECT_TRUE(std::isfinite(modell->_einnahmen_pro_h()));
}

TEST_F(LaternenModellTest, MuenzenAusDerDateiNurOhneStadtSpielstand) {
    // Once the city has a saved state of its own, its balance wins and the file's 42.5 is ignored.
    // The record uses the current time and day so that no income or bonus blurs the comparison.
    for (bool hatte : {false, true}) {
        sulvan::Stadt->hatte_spielstand = hatte;
        muenzen() = 500;
        Json d = {{"zeit", T0},
                  {"muenzen", 42.5},
                  {"tag", "2026-05-28"},
                  {"strassen", Json::array({Json{{"laternen", Json::array()}}})}};
        modell->_lade_spielstand(d.dump());
        EXPECT_DOUBLE_EQ(muenzen(), hatte ? 500 : 42.5) << hatte;
    }
}

TEST_F(LaternenModellTest, TagesbonusEinmalAmTag) {
    sulvan::Stadt->hatte_spielstand = true;
    eine_strasse(laterne(0, 50));
    modell->_speichere();
    Json d = *sulvan::lies_json_objekt(*datei());
    struct Fall {
        const char* name;
        std::string tag;
        double weg_s;
        bool fenster;
        double bonus;
    };
    // The window opens after ten minutes away, or earlier when a bonus is due: 540 s stays quiet,
    // 600 s opens it, and a new day opens it after 300 s. The 25 coins depend on the saved day
    // alone, and a missing day counts as a new one.
    const Fall faelle[] = {
        {"gleicher Tag, 5 Minuten", "2026-05-28", 300, false, 0},
        {"gleicher Tag, 9 Minuten", "2026-05-28", 540, false, 0},
        {"gleicher Tag, 10 Minuten", "2026-05-28", 600, true, 0},
        {"neuer Tag, 5 Minuten", "2026-05-27", 300, true, 25},
        {"ohne Tag", "", 300, true, 25},
    };
    for (const Fall& f : faelle) {
        d["tag"] = f.tag;
        d["zeit"] = T0 - f.weg_s;
        muenzen() = 100;
        LaternenModell m(welt.uhr, welt.daten, 11);
        EXPECT_EQ(m._lade_spielstand(d.dump()), f.fenster) << f.name;
        EXPECT_DOUBLE_EQ(m.rueckkehr.bonus, f.bonus) << f.name;
        // Just a lower limit, because the minutes caught up may earn coins too.
        EXPECT_GE(muenzen(), 100 + f.bonus) << f.name;
    }

    // The catch-up with the bonus wrote today's date: loading again later pays nothing more.
    d["tag"] = "2026-05-27";
    d["zeit"] = T0 - 300;
    LaternenModell erster(welt.uhr, welt.daten, 11);
    ASSERT_TRUE(erster._lade_spielstand(d.dump()));
    welt.uhr.advance(300);
    const double nach_bonus = muenzen();
    LaternenModell zweiter(welt.uhr, welt.daten, 11);
    EXPECT_FALSE(zweiter._lade_spielstand(datei()));
    EXPECT_DOUBLE_EQ(muenzen(), nach_bonus);
}

TEST_F(LaternenModellTest, AufholenStempeltMeldungenMitDerSimuliertenZeit) {
    // One radio lantern whose bulb runs from 4.5 h to 0 in a 5-hour catch-up.
    eine_strasse(laterne(0, 50));
    modell->strassen[0].laternen[1] = laterne(0, 4.5, true, true);
    modell->_speichere();
    Json d = *sulvan::lies_json_objekt(*datei());
    d["zeit"] = T0 - 5 * 3600;
    LaternenModell m(welt.uhr, welt.daten, 2);
    ASSERT_TRUE(m._lade_spielstand(d.dump()));
    const FunkMeldung* birne = finde(m, "FUNK_BIRNE");
    const FunkMeldung* aus = finde(m, "FUNK_AUS");
    ASSERT_TRUE(birne && aus);
    const double start = T0 - 5 * 3600;
    // Steps are one minute long. The weak limit is reached after half an hour, and 4.5 h run out
    // in 270 steps, the last of which starts 269 minutes in. 61 seconds of tolerance leave room
    // for one step more or less through rounding.
    EXPECT_NEAR(static_cast<double>(birne->t), start + 29 * 60, 61);
    EXPECT_NEAR(static_cast<double>(aus->t), start + 269 * 60, 61);
    // Pairs of street and lantern, both counted from 1. The other five bulbs have 50 h and outlast
    // the five hours.
    EXPECT_EQ(m.rueckkehr.erloschen, (std::vector<std::pair<int, int>>{{1, 2}}));
    // The simulated clock has to be cleared after the catch-up, or later messages would go on
    // carrying a past time.
    EXPECT_EQ(m.sim_uhr, 0);
    // The catch-up ends with one hourly report, stamped now.
    EXPECT_EQ(m.funkmeldungen[0].kennung(), "FUNK_HERZ_PFLEGE");
    EXPECT_EQ(m.funkmeldungen[0].t, static_cast<int64_t>(T0));
}

TEST_F(LaternenModellTest, AufholenZahltDieEinnahmenJederMinute) {
    // A smart street of dark lanterns and rent: 26 per hour, whatever the simulation does.
    ZaehlWohnungen w;
    w.miete = 6;
    eine_strasse(laterne(1.0, 0));
    modell->strassen[0].gefeiert = true;
    modell->_speichere();
    Json d = *sulvan::lies_json_objekt(*datei());
    struct Fall {
        double weg_s;
        int64_t schritte;
        int64_t verdient_min, verdient_max;
    };
    // Started minutes count in full, so 90.5 minutes make 91 steps. Twenty days are cut to
    // fourteen: 14 * 24 * 60 = 20160 steps.
    const Fall faelle[] = {
        {90.5 * 60, 91, 39, 39},              // 91 * 26 / 60 = 39.43
        {20 * 24 * 3600, 20160, 8735, 8736},  // 336 h * 26, give or take the rounding of the sum
    };
    for (const Fall& f : faelle) {
        d["zeit"] = T0 - f.weg_s;
        w.schritte = 0;
        sulvan::Stadt->hatte_spielstand = true;
        muenzen() = 0;
        LaternenModell m(welt.uhr, welt.daten, 8);
        // The apartments are attached before loading, because the catch-up runs inside the load;
        // attached later they would miss all of it.
        m.wohnungen = &w;
        ASSERT_TRUE(m._lade_spielstand(d.dump()));
        EXPECT_EQ(w.schritte, f.schritte);
        EXPECT_GE(m.rueckkehr.verdient, f.verdient_min);
        EXPECT_LE(m.rueckkehr.verdient, f.verdient_max);
        EXPECT_DOUBLE_EQ(muenzen(), static_cast<double>(m.rueckkehr.verdient));
        // The saved day is still today's although the time lies days back, so no bonus is mixed
        // into the earnings.
        EXPECT_EQ(m.rueckkehr.bonus, 0);
    }
}

TEST_F(LaternenModellTest, VierzehnTageAufholen) {
    // Away 20 days: exactly 14 days, minute by minute.
    ZaehlWohnungen w;
    w.miete = 6;
    Strasse smart, alt;
    // 1000 bulb hours outlast the 336 of the catch-up, so these six LEDs save energy to the end: 6
    // * 0.07 * 336 = 141.12 kWh. The other street's 100 hours run out on the way.
    smart.laternen.fill(laterne(0, 1000, true, true));
    smart.gefeiert = true;
    alt.laternen.fill(laterne(0.1, 100));
    alt.laternen[3].birne_h = 0;
    modell->strassen = {smart, alt};
    modell->bericht_tag = "2026-05-20";
    modell->_speichere();
    Json d = *sulvan::lies_json_objekt(*datei());
    d["zeit"] = T0 - 20 * 24 * 3600;
    d["tag"] = "2026-05-08";

    sulvan::Stadt->hatte_spielstand = true;
    muenzen() = 1000;
    LaternenModell m(welt.uhr, welt.daten, 4);
    m.wohnungen = &w;
    ASSERT_TRUE(m._lade_spielstand(d.dump()));
    EXPECT_EQ(w.schritte, 20160);
    EXPECT_NEAR(w.stunden, 336, 1e-6);
    EXPECT_DOUBLE_EQ(m.rueckkehr.weg_h, 336);
    // The bonus is paid once for the return, not once per missed day.
    EXPECT_DOUBLE_EQ(m.rueckkehr.bonus, 25);
    // Rent and the smart street alone bring 26 per hour; the lanterns add at most 9 + 3.
    EXPECT_GE(m.rueckkehr.verdient, 26 * 336);
    EXPECT_LE(m.rueckkehr.verdient, 38 * 336);
    EXPECT_DOUBLE_EQ(muenzen(), 1000 + 25 + static_cast<double>(m.rueckkehr.verdient));
    EXPECT_NEAR(m.energie_kwh, 6 * 0.07 * 336, 1e-6);
    // Every plain bulb of street 2 that was lit burnt out; the dark one is not listed.
    EXPECT_EQ(m.rueckkehr.erloschen, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 6}}));
    // One daily report for the day change and one hourly report, both stamped now.
    ASSERT_LE(m.funk_anzahl, 8);
    EXPECT_EQ(kennungen(m)[0], "FUNK_ENERGIE");
    EXPECT_EQ(m.funkmeldungen[0].a[0], 141);
    EXPECT_EQ(m.funkmeldungen[0].a[1], 56);
    EXPECT_EQ(m.funkmeldungen[0].t, static_cast<int64_t>(T0));
    EXPECT_EQ(kennungen(m)[1], "FUNK_HERZ_PFLEGE");
    EXPECT_EQ(m.bericht_tag, "2026-05-28");
    // Written at once, so a second start does not pay the same days again.
    std::optional<Json> neu = sulvan::lies_json_objekt(*datei());
    ASSERT_TRUE(neu);
    EXPECT_DOUBLE_EQ((*neu)["zeit"].get<double>(), T0);
}

TEST_F(LaternenModellTest, DerRahmenHoltMitDenselbenSchrittenNach) {
    eine_strasse(laterne(0.35, 2.5, false, true));
    modell->strassen[0].laternen[4] = laterne(0.1, 300, true, true);
    modell->_speichere();
    Json d = *sulvan::lies_json_objekt(*datei());
    // Three hours and 30 seconds are 180.5 minutes, so the frame must count 181 steps, while the
    // window still shows the true length of the absence.
    d["zeit"] = T0 - 3 * 3600 - 30;
    d["tag"] = "2026-05-27";
    d["auftrag"] = 4;
    const std::string text = d.dump();

    muenzen() = 100;
    LaternenModell allein(welt.uhr, welt.daten, 9);
    ASSERT_TRUE(allein._lade_spielstand(text));
    const Json erwartet = allein.nach_json();

    // Balance and file are put back to the starting state, since the first load paid coins and
    // saved its own result. Together with the shared seed 9 this gives both runs the same random
    // draws, so their whole records can be compared.
    muenzen() = 100;
    welt.daten.write("laternen.json", text);
    RahmenLaternen v(*welt.plattform, 9);
    v.starte();
    Json ohne_auftrag = v.modell.nach_json();
    ohne_auftrag["auftrag"] = erwartet["auftrag"];  // the frame reads the task number, not the model
    EXPECT_EQ(ohne_auftrag, erwartet);
    EXPECT_EQ(v.modell.meldungen().size(), allein.meldungen().size());
    EXPECT_TRUE(v.fenster_offen);
    EXPECT_EQ(v.fenster_art, "zurueck");
    ASSERT_EQ(v.zurueck_werte.size(), 3u);
    EXPECT_NEAR(v.zurueck_werte[0], 3 + 30.0 / 3600, 1e-9);
    EXPECT_EQ(v.zurueck_werte[1], static_cast<double>(allein.rueckkehr.verdient));
    EXPECT_EQ(v.zurueck_werte[2], 25);
    EXPECT_EQ(v.letzte_aufhol_schritte(), 181);
    EXPECT_EQ(v.modell.rueckkehr.erloschen, allein.rueckkehr.erloschen);
    // Five bulbs had 2.5 h and went out within the three hours; the fifth lantern with its 300 h
    // stayed lit.
    EXPECT_EQ(v.modell.rueckkehr.erloschen.size(), 5u);
    // The frame wrote the file through the model: every key of it, today's date.
    std::optional<Json> neu = sulvan::lies_json_objekt(*datei());
    ASSERT_TRUE(neu);
    EXPECT_EQ((*neu)["tag"], "2026-05-28");
    EXPECT_EQ((*neu)["version"], 2);
    EXPECT_EQ((*neu)["auftrag"], 4);
}

// --- caring for the shown street: what a click does, what it costs and pays

struct KopfFall {
    const char* name;
    double birne_h;
    bool riss;
    double muenzen;
    LaternenModell::KopfKlick erwartet;
    double muenzen_danach;
    int gespeichert;
};

class KopfKlickTest : public LaternenModellTest, public ::testing::WithParamInterface<KopfFall> {};

TEST_P(KopfKlickTest, ZahltRepariertOderLaesstReiben) {
    const KopfFall& f = GetParam();
    Laterne l = laterne(0.5, f.birne_h);
    l.riss = f.riss;
    eine_strasse(l);
    muenzen() = f.muenzen;
    // One click does one thing, in a fixed order: a weak or dead bulb first, for 5 coins, then
    // cracked glass, for 10, and otherwise the glass can be rubbed for free. With both faults, 40
    // coins become 35 and the crack waits for the next click. A refused click changes neither
    // coins nor lantern and does not save.
    EXPECT_EQ(modell->klicke_kopf(2), f.erwartet);
    EXPECT_DOUBLE_EQ(muenzen(), f.muenzen_danach);
    EXPECT_EQ(rahmen.gespeichert, f.gespeichert);
    EXPECT_EQ(modell->auswahl, 2) << "the clicked lantern is selected, also when refused";
    const Laterne& nach = modell->laternen()[2];
    if (f.erwartet == LaternenModell::KopfKlick::Birne) {
        EXPECT_GE(nach.birne_h, sulvan::BIRNE_H[0]);
    }
    if (f.erwartet == LaternenModell::KopfKlick::Glas) {
        EXPECT_FALSE(nach.riss);
    }
    if (f.erwartet == LaternenModell::KopfKlick::Abgelehnt) {
        EXPECT_EQ(nach.birne_h, f.birne_h);
        EXPECT_EQ(nach.riss, f.riss);
        ASSERT_FALSE(rahmen.meldungen.empty());
        EXPECT_EQ(rahmen.meldungen.back().schluessel, "ZU_TEUER");
    }
}

using K = LaternenModell::KopfKlick;
// The case names become part of the test names, so they have to be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Faelle, KopfKlickTest,
                         ::testing::Values(KopfFall{"BirneFlackert", 2, false, 12, K::Birne, 7, 1},
                                           KopfFall{"BirneZuTeuer", 2, false, 3, K::Abgelehnt, 3, 0},
                                           KopfFall{"BirneVorGlas", 0, true, 40, K::Birne, 35, 1},
                                           KopfFall{"GlasGesprungen", 50, true, 20, K::Glas, 10, 1},
                                           KopfFall{"GlasZuTeuer", 50, true, 9, K::Abgelehnt, 9, 0},
                                           KopfFall{"HeilBleibtZumReiben", 50, false, 20, K::Reiben, 20, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaternenModellTest, TiereMastKisteUndUpgradesZahlenJeEinmal) {
    eine_strasse(laterne(0, 50));
    muenzen() = 0;
    auto& l = modell->laternen();
    l[1].katze = 30;
    // The cat pays 5 and the straightened mast 2, which makes 7. The second call returns false and
    // pays nothing, so repeated clicks earn no extra coins.
    EXPECT_TRUE(modell->scheuche_katze(1));
    EXPECT_FALSE(modell->scheuche_katze(1)) << "gone is gone";
    EXPECT_DOUBLE_EQ(muenzen(), 5);
    l[4].schief = 0.3;
    EXPECT_TRUE(modell->richte_auf(4, {900, 500}));
    EXPECT_FALSE(modell->richte_auf(4, {900, 500}));
    EXPECT_DOUBLE_EQ(muenzen(), 7);

    // The first tool box opens at four upgrades, once.
    muenzen() = 1000;
    EXPECT_FALSE(modell->kiste_faellig());
    // Purchases go to the selected lantern. Two lanterns with LED and radio each make the four
    // upgrades at which the box is due.
    for (int i : {0, 1}) {
        modell->auswahl = i;
        EXPECT_TRUE(modell->kaufe_led());
        EXPECT_FALSE(modell->kaufe_led()) << "one LED per lantern";
        EXPECT_TRUE(modell->kaufe_funk());
    }
    EXPECT_DOUBLE_EQ(muenzen(), 1000 - 2 * (sulvan::PREIS_LED + sulvan::PREIS_FUNK));
    EXPECT_TRUE(modell->kiste_faellig());
    EXPECT_TRUE(modell->oeffne_kiste());
    EXPECT_FALSE(modell->oeffne_kiste());
    EXPECT_DOUBLE_EQ(muenzen(), 1000 - 2 * (sulvan::PREIS_LED + sulvan::PREIS_FUNK) + sulvan::KISTEN_LOHN[0]);

    // Rubbing pays once the glass shines, more for a very dirty one.
    l[5].schmutz = 0.5;
    const double vorher = muenzen();
    // Half the rubbing pays nothing yet; coins come when the dirt reaches 0. The second call gives
    // more than is needed, and the dirt still ends at exactly 0.
    modell->reibe(5, 50);
    EXPECT_DOUBLE_EQ(muenzen(), vorher);
    modell->reibe(5, 100);
    EXPECT_EQ(l[5].schmutz, 0);
    EXPECT_DOUBLE_EQ(muenzen(), vorher + 3);
}

TEST_F(LaternenModellTest, LebenDerStrasseErstNachDenErstenAufgaben) {
    eine_strasse(laterne(0, 50));
    muenzen() = 0;
    sulvan::StrassenLeben leben(*modell, 11);
    rahmen.auftrag_nr = 2;
    // 6000 steps of 0.1 s are ten minutes of street life, long enough for coins to drop and, in
    // the second round, for an event to come up.
    for (int k = 0; k < 6000; ++k) leben.schritt(0.1);
    EXPECT_TRUE(leben.gesehene_ereignisse.empty()) << "no events before the third task";
    EXPECT_GT(muenzen(), 0) << "walkers under bright lanterns drop coins";

    rahmen.auftrag_nr = 3;
    // Cleared so that an announcement found below can only come from the second round, in which
    // events are allowed.
    rahmen.meldungen.clear();
    for (int k = 0; k < 6000; ++k) leben.schritt(0.1);
    ASSERT_FALSE(leben.gesehene_ereignisse.empty());
    const auto ansage = std::find_if(rahmen.meldungen.begin(), rahmen.meldungen.end(),
                                     [](const sulvan::Meldung& m) { return m.ansage; });
    ASSERT_NE(ansage, rahmen.meldungen.end()) << "each event is announced";
    // rfind with start position 0 tests the beginning of the text alone: 0 means that the key
    // starts with "E_".
    EXPECT_EQ(ansage->schluessel.rfind("E_", 0), 0u) << ansage->schluessel;
}

}  // namespace
