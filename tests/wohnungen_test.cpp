// The apartments of the lantern street: visible houses, rent, the hourly step with its
// defects and tenants leaving, storms, the window and the action, save records and the
// self-check.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/texte.h"
#include "core_test_plattform.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/wohnungen.h"

namespace {

using sulvan::Json;
using sulvan::LaternenModell;
using sulvan::Strasse;
using sulvan::Wohnung;
using sulvan::Wohnungen;

// Reads the game's real text table, since the window test compares whole German phrases. A file
// that cannot be opened gives an empty string here, and the failure shows up later in the text
// checks.
std::string echte_texte() {
    std::ifstream f(std::string(SULVAN_ASSETS_DIR) + "/i18n/texte.csv");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A street whose six lanterns have LED and radio and shine at the given brightness.
Strasse smarte_strasse(double hell = 1.0, bool gefeiert = true) {
    Strasse s;
    for (auto& l : s.laternen) {
        l.led = true;
        l.funk = true;
        l.birne_h = 200;
        // Dirt takes away up to three quarters of the light, so the wanted brightness is turned
        // back into dirt: 1.0 needs 0, 0.5 needs about 0.67 and 0.4 needs 0.8. Below 0.25 the dirt
        // would go over 1.
        l.schmutz = (1.0 - hell) / 0.75;
    }
    s.gefeiert = gefeiert;
    return s;
}

// Gives the saved form of an apartment, which serves both as input for setze() and as the expected
// value in comparisons.
Json eintrag(int stufe, const std::string& defekt = "", double defekt_h = 0, double leer_h = 0) {
    return Wohnung{stufe, defekt, defekt_h, leer_h}.nach_json();
}

class WohnungenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts have to be in the package before the city starts, and the language is fixed
        // because titles and buttons are compared in German.
        welt.paket.dateien["i18n/texte.csv"] = echte_texte();
        welt.starte();
        sulvan::Stadt->texte.setze_sprache("de");
        modell = std::make_unique<LaternenModell>(welt.uhr, welt.daten, 11);
        wohnungen = std::make_unique<Wohnungen>(*modell, 5);
        // The two refer to each other: the apartments work on the model's streets, and the model
        // reaches rent and defects through this plain pointer, which does not own them.
        modell->wohnungen = wohnungen.get();
        // Street 0 is smart. Street 1 has the same lanterns but has not been celebrated, which is
        // enough to keep it from counting as smart.
        modell->strassen = {smarte_strasse(), smarte_strasse(1.0, false)};
        modell->s_idx = 0;
        geld() = 1000;
    }
    double& geld() { return sulvan::Stadt->muenzen; }
    // Returns a copy, and a default apartment if the house has no record, so changing the result
    // does not touch the street.
    Wohnung w(int si, int haus) {
        const Wohnung* w = modell->strassen[static_cast<size_t>(si)].wohnungen.finde(haus);
        return w ? *w : Wohnung{};
    }
    void setze(int si, int haus, const Json& e) {
        // Creates the record if the house has none yet. The value goes through the same reading as
        // a save file, including its limits.
        modell->strassen[static_cast<size_t>(si)].wohnungen.eintrag(haus) = Wohnung::aus_json(e);
    }

    // The city is declared first and so destroyed last, because the model holds on to its clock
    // and data.
    core_test::TestStadt welt;
    std::unique_ptr<LaternenModell> modell;
    std::unique_ptr<Wohnungen> wohnungen;
};

TEST_F(WohnungenTest, SichtbareHaeuserFolgenDemHintergrund) {
    using H = std::vector<std::pair<int, double>>;
    // One row per street, each entry a house index and the x of its sign. House indexes count from
    // 0 and need not rise from left to right.
    const std::vector<H> erwartet = {
        {{1, 248}, {2, 1032}}, {{1, 1032}, {2, 444}, {3, 248}},
        {{1, 444}, {2, 1032}}, {{1, 1032}, {2, 444}},
        {{0, 248}, {1, 444}},  {{1, 836}, {2, 248}},
        {{1, 248}, {2, 836}},  {{1, 836}, {2, 248}},
    };
    for (size_t si = 0; si < erwartet.size(); ++si) {
        H ist;
        for (const auto& h : Wohnungen::haeuser(static_cast<int>(si))) ist.emplace_back(h.haus, h.x);
        EXPECT_EQ(ist, erwartet[si]) << "street " << si + 1;
    }
}

TEST_F(WohnungenTest, MieteNachZustandUndHelligkeit) {
    struct Fall {
        Json e;
        double hell;
        double miete;
    };
    // The stages pay 6, 12 and 22. Satisfaction is 0.5 + 0.5 * brightness, so half light gives the
    // factor 0.75. A defect or a missing tenant brings the rent to nothing, whatever the stage.
    const Fall faelle[] = {
        {eintrag(0), 1.0, 0},
        {eintrag(1), 1.0, 6},
        {eintrag(2), 1.0, 12},
        {eintrag(3), 1.0, 22},
        {eintrag(2), 0.5, 9},              // 12 x 0.75
        {eintrag(3, "rohr"), 1.0, 0},      // broken
        {eintrag(2, "", 0, 0.4), 1.0, 0},  // vacant
    };
    for (const Fall& f : faelle) {
        // A single street with one apartment, so that the sum over the city is just this rent.
        modell->strassen = {smarte_strasse(f.hell)};
        setze(0, 1, f.e);
        EXPECT_NEAR(wohnungen->mieten_pro_h(), f.miete, 1e-9) << f.e.dump() << " at " << f.hell;
    }
    // All dark: half satisfaction.
    for (auto& l : modell->strassen[0].laternen) l.birne_h = 0;
    // Replaces the vacant apartment left by the last case with a rented one: 6 * 0.5 = 3.
    setze(0, 1, eintrag(1));
    EXPECT_NEAR(wohnungen->mieten_pro_h(), 3.0, 1e-9);
}

TEST_F(WohnungenTest, MieteFliesstInDieStadtkasseUndDefekteInDiePflege) {
    modell->strassen = {smarte_strasse()};
    modell->strassen[0].gefeiert = true;
    // The lanterns earn money too, so the rent is measured as the difference to the income without
    // apartments.
    const double ohne = modell->_einnahmen_pro_h();
    setze(0, 1, eintrag(3));
    // This one pays nothing because of its defect, but it is the one that counts for the upkeep.
    setze(0, 2, eintrag(1, "fenster"));
    EXPECT_NEAR(modell->_einnahmen_pro_h() - ohne, 22.0, 1e-9);
    EXPECT_EQ(wohnungen->defekte(), 1);
    EXPECT_EQ(modell->karten_pflege(), 1);
}

// Build, rent, break, repair, the tenant leaving after a day and coming back after repair.
TEST_F(WohnungenTest, LebenslaufEinerWohnung) {
    wohnungen->auswahl = Wohnungen::Auswahl{0, 1};
    // Building costs 100, so 1000 coins become 900.
    wohnungen->_aktion();
    EXPECT_EQ(w(0, 1).stufe, 1);
    EXPECT_DOUBLE_EQ(geld(), 900);
    EXPECT_GT(w(0, 1).leer_h, 0) << "a tenant moves in after a while";
    EXPECT_GT(modell->eigener_rahmen().gespeichert, 0) << "the action saves";
    EXPECT_EQ(wohnungen->mieten_pro_h(), 0);

    // A new apartment looks for its tenant for 0.1 hours, so 0.2 is enough to get past that.
    wohnungen->simuliere(0.2);
    EXPECT_NEAR(wohnungen->mieten_pro_h(), 6.0, 1e-9);

    wohnungen->_kaputt(0, 1, "rohr");
    EXPECT_EQ(w(0, 1).defekt, "rohr");
    EXPECT_EQ(wohnungen->mieten_pro_h(), 0);
    EXPECT_EQ(modell->meldungen()[0].kennung(), "FUNK_W_ROHR");
    // The message counts from 1: street index 0 and house index 1 are reported as street 1, house
    // 2.
    EXPECT_EQ(std::vector<int64_t>(modell->meldungen()[0].werte().begin(), modell->meldungen()[0].werte().end()),
              (std::vector<int64_t>{1, 2}));
    // On a broken apartment the same action repairs: a burst pipe costs 20, so 900 becomes 880.
    wohnungen->_aktion();
    EXPECT_DOUBLE_EQ(geld(), 880);
    EXPECT_FALSE(w(0, 1).kaputt());

    wohnungen->_kaputt(0, 1, "dach");
    // A tenant puts up with a defect for 24 hours; the extra 0.1 goes safely past that limit.
    wohnungen->simuliere(24.1);
    EXPECT_GT(w(0, 1).leer_h, 0);
    EXPECT_EQ(modell->meldungen()[0].kennung(), "FUNK_AUSZUG");
    const int meldungen = modell->funk_anzahl;
    wohnungen->simuliere(10);
    // The one hour of search is set when the tenant leaves and only starts to run down after the
    // repair, so ten hours with a leaking roof leave it at 1.0.
    EXPECT_DOUBLE_EQ(w(0, 1).leer_h, 1.0) << "no tenant search while the roof leaks";
    EXPECT_EQ(modell->funk_anzahl, meldungen) << "moving out is reported once";

    wohnungen->_aktion();
    // A roof costs 25, so 880 becomes 855.
    EXPECT_DOUBLE_EQ(geld(), 855);
    wohnungen->simuliere(0.5);
    EXPECT_EQ(wohnungen->mieten_pro_h(), 0);
    // 0.5 + 0.6 hours passes the full hour of search; stopping at exactly 1.0 would depend on
    // rounding.
    wohnungen->simuliere(0.6);
    EXPECT_NEAR(wohnungen->mieten_pro_h(), 6.0, 1e-9);
}

TEST_F(WohnungenTest, AktionJeZustand) {
    struct Fall {
        const char* was;
        int si;
        Json vorher;
        double geld;
        Json nachher;
        double geld_nachher;
    };
    // One action serves every state: it repairs first, then builds or upgrades. The prices are
    // 100, 150 and 300 for the three stages, 15 for the air conditioning and 25 for the roof.
    // Having exactly the price is enough, and one coin less changes nothing. An upgrade leaves the
    // search time as it is, while a repair also sets the hours of the defect back to 0.
    const Fall faelle[] = {
        {"build", 0, eintrag(0), 100, eintrag(1, "", 0, 0.1), 0},
        {"too poor to build", 0, eintrag(0), 99, eintrag(0), 99},
        {"upgrade keeps the tenant", 0, eintrag(1), 200, eintrag(2), 50},
        {"upgrade to 3", 0, eintrag(2, "", 0, 0.3), 300, eintrag(3, "", 0, 0.3), 0},
        {"top level", 0, eintrag(3), 1000, eintrag(3), 1000},
        {"repair before upgrade", 0, eintrag(1, "klima", 3), 1000, eintrag(1), 985},
        {"too poor to repair", 0, eintrag(2, "dach", 30, 1), 24, eintrag(2, "dach", 30, 1), 24},
        {"street not smart", 1, eintrag(0), 1000, eintrag(0), 1000},
    };
    for (const Fall& f : faelle) {
        setze(f.si, 2, f.vorher);
        geld() = f.geld;
        // Set back for each case, because the counter would otherwise still show the save of an
        // earlier one.
        modell->eigener_rahmen().gespeichert = 0;
        wohnungen->auswahl = Wohnungen::Auswahl{f.si, 2};
        wohnungen->_aktion();
        EXPECT_EQ(w(f.si, 2).nach_json(), f.nachher) << f.was;
        EXPECT_DOUBLE_EQ(geld(), f.geld_nachher) << f.was;
        // In the smart street the action saves even if there was nothing to do or too little
        // money; in the other street it ends before that.
        EXPECT_EQ(modell->eigener_rahmen().gespeichert > 0, f.si == 0) << f.was;
    }
}

TEST_F(WohnungenTest, EinnahmenDesSchrittsGleichenDerNeuenRechnung) {
    // The catch-up adds up the income that the step worked out in its own pass; it must be
    // what a fresh count gives, while moths arrive, bulbs die and apartments break and empty.
    modell->strassen = {smarte_strasse(0.9), smarte_strasse(0.6, false), smarte_strasse(0.4)};
    // The streets differ on purpose: a lantern without LED, a bulb with 30 hours left, a cracked
    // one and a crooked one. The two sums then have to agree in more than the plain case.
    modell->strassen[1].laternen[2].led = false;
    modell->strassen[2].laternen[0].birne_h = 30;
    modell->strassen[2].laternen[4].riss = true;
    modell->strassen[2].laternen[5].schief = 0.3;
    for (int si : {0, 2})
        for (int h = 0; h < 4; ++h) setze(si, h, eintrag(1 + h % 3, h == 3 ? "rohr" : "", 0, h == 2 ? 0.5 : 0));
    for (int k = 0; k < 600; ++k) {
        modell->_simuliere(1.0);
        // ASSERT stops at the first hour that differs, since the hours after it would only repeat
        // the mismatch.
        ASSERT_NEAR(modell->einnahmen_nach_schritt(), modell->_einnahmen_pro_h(), 1e-9) << "hour " << k;
    }
    // These two checks make sure that the run really went through moths and a dead bulb; without
    // them the comparison could pass on streets where nothing happened.
    EXPECT_GT(modell->strassen[0].laternen[0].motten.size(), 0) << "moths came";
    EXPECT_EQ(modell->strassen[2].laternen[0].birne_h, 0) << "a bulb died";
}

TEST_F(WohnungenTest, DefekteKommenMitZehnProzentJeStunde) {
    // 50 streets with 4 apartments over 50 rounds give 10000 tries. At a chance of 0.1 the share
    // then scatters by about 0.003, so the tolerance of 0.02 leaves ample room for another seed.
    modell->strassen = std::vector<Strasse>(50, smarte_strasse());
    for (size_t si = 0; si < modell->strassen.size(); ++si)
        for (int h = 0; h < 4; ++h) setze(static_cast<int>(si), h, eintrag(1));
    std::map<std::string, int> arten;
    int brueche = 0;
    const int runden = 50;
    for (int r = 0; r < runden; ++r) {
        wohnungen->simuliere(1.0);
        for (size_t si = 0; si < modell->strassen.size(); ++si)
            for (int h = 0; h < 4; ++h)
                if (w(static_cast<int>(si), h).kaputt()) {
                    ++arten[w(static_cast<int>(si), h).defekt];
                    ++brueche;
                    // Repaired at once, so that each round starts with 200 whole, rented
                    // apartments and no tenant leaves over an old defect.
                    setze(static_cast<int>(si), h, eintrag(1));
                }
    }
    const double anteil = static_cast<double>(brueche) / (runden * 200);
    EXPECT_NEAR(anteil, 0.1, 0.02);
    EXPECT_EQ(arten.size(), 4u) << "every kind comes up";
    // A vacant apartment never breaks.
    modell->strassen = std::vector<Strasse>(50, smarte_strasse());
    // A search time of 1e9 hours keeps these vacant for all 20 rounds.
    for (size_t si = 0; si < modell->strassen.size(); ++si) setze(static_cast<int>(si), 0, eintrag(2, "", 0, 1e9));
    for (int r = 0; r < 20; ++r) wohnungen->simuliere(1.0);
    EXPECT_EQ(wohnungen->defekte(), 0);
}

TEST_F(WohnungenTest, SturmDecktDaecherAbWennErBeginnt) {
    modell->strassen = std::vector<Strasse>(300, smarte_strasse());
    for (size_t si = 0; si < modell->strassen.size(); ++si) {
        // Of the four houses only 1 and 3 can lose a roof: house 0 is an empty plot and house 2 is
        // already broken. That makes 2 * 300 = 600 roofs, the number divided by below.
        setze(static_cast<int>(si), 0, eintrag(0));
        setze(static_cast<int>(si), 1, eintrag(2));
        setze(static_cast<int>(si), 2, eintrag(1, "rohr", 2));
        setze(static_cast<int>(si), 3, eintrag(3));
    }
    auto daecher = [&] {
        int n = 0;
        for (size_t si = 0; si < modell->strassen.size(); ++si)
            for (int h = 0; h < 4; ++h) n += w(static_cast<int>(si), h).defekt == "dach" ? 1 : 0;
        return n;
    };
    // This calm frame is needed: the first call only takes note of the weather, so a storm in it
    // would not count as beginning.
    wohnungen->sturm(false);
    EXPECT_EQ(daecher(), 0);
    wohnungen->sturm(true);
    const int erst = daecher();
    EXPECT_NEAR(erst / 600.0, 0.35, 0.06);
    for (size_t si = 0; si < modell->strassen.size(); ++si) {
        EXPECT_EQ(w(static_cast<int>(si), 2).defekt, "rohr") << "an old defect stays";
        EXPECT_FALSE(w(static_cast<int>(si), 0).kaputt()) << "an empty plot has no roof";
    }
    wohnungen->sturm(true);
    EXPECT_EQ(daecher(), erst) << "only the first frame of a storm";
    wohnungen->sturm(false);
    wohnungen->sturm(true);
    // A calm frame in between makes this a new storm, which strikes the roofs that are still
    // whole.
    EXPECT_GT(daecher(), erst) << "the next storm";
}

TEST_F(WohnungenTest, SturmDerSchonBeimStartTobtBrichtKeineDaecher) {
    // The first frame only learns the harbour's state: a game started or reloaded during a
    // storm breaks no roofs; a storm that begins later does.
    struct Fall {
        std::vector<bool> frames;
        int bricht_bei;  // frame whose storm begins, -1: none
    };
    // A storm begins where a calm frame is followed by a stormy one. In {true, false, true} that
    // is frame 2, while {true, true, true} has no such change and breaks nothing.
    const Fall faelle[] = {
        {{true}, -1},         {{true, true, true}, -1}, {{true, false, true}, 2}, {{false, true, true}, 1},
        {{false, false}, -1},
    };
    for (const Fall& f : faelle) {
        modell->strassen = std::vector<Strasse>(200, smarte_strasse());
        // All four houses are built and whole, so 200 * 4 = 800 roofs can break.
        for (size_t si = 0; si < modell->strassen.size(); ++si)
            for (int h = 0; h < 4; ++h) setze(static_cast<int>(si), h, eintrag(1 + h % 3));
        Wohnungen frisch(*modell, 9);  // as after a start: no frame seen yet
        for (size_t k = 0; k < f.frames.size(); ++k) {
            // Counts what this frame adds, as the defects of earlier frames stay.
            const int vorher = frisch.defekte();
            frisch.sturm(f.frames[k]);
            const int neu = frisch.defekte() - vorher;
            if (static_cast<int>(k) == f.bricht_bei)
                EXPECT_NEAR(neu / 800.0, 0.35, 0.06) << "frame " << k;
            else
                EXPECT_EQ(neu, 0) << "frame " << k;
        }
    }
}

TEST_F(WohnungenTest, KlickWaehltSchildUndOeffnetFenster) {
    // Street 1 shows house 1 at 248 and house 2 at 1032; the sign spans 440..490 in y.
    struct Fall {
        float x, y;
        bool trifft;
        int haus;
    };
    // The click area is larger than the sign. 431 is 9 above its top edge and still hits, while
    // 501 is 11 below the bottom edge and misses. Sideways, 94 from the middle hits and 96 misses.
    const Fall faelle[] = {{248, 465, true, 1},       {1032, 440, true, 2}, {248 - 94, 431, true, 1},
                           {248 + 96, 465, false, 0}, {248, 501, false, 0}, {640, 465, false, 0}};
    for (const Fall& f : faelle) {
        // Closed before each click, so that offen() tells about this click and not the one before.
        wohnungen->schliesse();
        EXPECT_EQ(wohnungen->klick({f.x, f.y}), f.trifft) << f.x << "," << f.y;
        EXPECT_EQ(wohnungen->offen(), f.trifft);
        if (f.trifft) {
            EXPECT_EQ(wohnungen->auswahl->haus, f.haus);
            // The click itself creates the missing record, so that the window has an apartment to
            // show.
            EXPECT_TRUE(modell->strassen[0].wohnungen.finde(f.haus)) << "record created";
        }
    }
    // A street that is not smart takes the click and shows why nothing can be built.
    modell->s_idx = 1;
    // House 1 has its sign at 1032 in the second street, not at 248 as in the first.
    EXPECT_TRUE(wohnungen->klick({1032, 465}));
    const auto f = wohnungen->fenster();
    EXPECT_EQ(f.text, sulvan::tr("W_TEXT_GESPERRT"));
    EXPECT_FALSE(f.knopf_sichtbar);
    EXPECT_EQ(wohnungen->schild(1).art, sulvan::SchildArt::Gesperrt);
}

TEST_F(WohnungenTest, FensterUndSchildJeZustand) {
    struct Fall {
        Json e;
        double geld;
        sulvan::SchildArt schild;
        std::string text_hat, knopf;
        bool aktiv;
    };
    // The time left is 24 hours minus the age of the defect, shown in whole hours: 24 - 20.5 = 3.5
    // appears as 3. The button stays visible when the money is short but is not active, as with 99
    // of 100 coins.
    const Fall faelle[] = {
        {eintrag(0), 100, sulvan::SchildArt::Frei, "6 Taler Miete pro Stunde, Zufriedenheit 100 %", "Bauen (100 Taler)",
         true},
        {eintrag(0), 99, sulvan::SchildArt::Frei, "", "Bauen (100 Taler)", false},
        {eintrag(1, "rohr", 20.5), 20, sulvan::SchildArt::Kaputt, "Rohrbruch. Noch 3 Stunden", "Reparieren (20 Taler)",
         true},
        {eintrag(1, "", 0, 0.5), 0, sulvan::SchildArt::Suche, "ein Mieter wird gesucht", "Ausbauen (150 Taler)", false},
        {eintrag(2), 300, sulvan::SchildArt::Vermietet, "Miete: 12 Taler pro Stunde", "Ausbauen (300 Taler)", true},
        {eintrag(3), 9999, sulvan::SchildArt::Vermietet, "Miete: 22 Taler", "", false},
    };
    for (const Fall& f : faelle) {
        setze(0, 1, f.e);
        geld() = f.geld;
        wohnungen->auswahl = Wohnungen::Auswahl{0, 1};
        const auto fe = wohnungen->fenster();
        // Both numbers are shown counting from 1, so house index 1 in street index 0 reads as
        // house 2, street 1.
        EXPECT_EQ(fe.titel, "Haus 2, Straße 1");
        EXPECT_NE(fe.text.find(f.text_hat), std::string::npos) << fe.text;
        EXPECT_EQ(fe.knopf_sichtbar, !f.knopf.empty()) << f.e.dump();
        if (!f.knopf.empty()) {
            EXPECT_EQ(fe.knopf, f.knopf);
        }
        EXPECT_EQ(fe.knopf_aktiv, f.aktiv) << f.e.dump();
        EXPECT_EQ(wohnungen->schild(1).art, f.schild) << f.e.dump();
    }
    setze(0, 1, eintrag(2, "klima"));
    // On a broken apartment the kind of defect picks both the picture and the second line of the
    // sign.
    EXPECT_EQ(wohnungen->schild(1).bild, "bilder/sprites/r_klima.png");
    EXPECT_EQ(wohnungen->schild(1).zeile2, "Klimaanlage");
}

TEST_F(WohnungenTest, SpielstandBehaeltWohnungenUndLiestFalscheTypen) {
    setze(0, 1, eintrag(2, "fenster", 3.5, 0));
    setze(0, 2, eintrag(3, "", 0, 0.25));
    const Json gespeichert = modell->nach_json();
    LaternenModell neu(welt.uhr, welt.daten, 3);
    // Goes through text and back, as a real save file does, and into a model with another seed, so
    // that nothing can match by chance.
    ASSERT_TRUE(neu._lies_spielstand(Json::parse(gespeichert.dump())));
    EXPECT_EQ(neu.strassen[0].wohnungen, modell->strassen[0].wohnungen);

    struct Fall {
        Json roh;
        Json gelesen;
    };
    // A value of the wrong type is not converted: the string "3" counts as stage 0. Numbers are
    // brought into range, so stage 7 becomes 3 and negative hours become 0. An unknown defect is
    // dropped while its hours stay, an empty plot cannot have a defect, and a record that is no
    // object is read as an empty plot.
    const Fall faelle[] = {
        {Json{{"stufe", "3"}, {"defekt", 5}, {"defekt_h", "x"}, {"leer_h", nullptr}}, eintrag(0)},
        {Json{{"stufe", 7}, {"defekt", "dach"}, {"defekt_h", -4}, {"leer_h", -1}}, eintrag(3, "dach")},
        {Json{{"stufe", 2}, {"defekt", "blitz"}, {"defekt_h", 5}}, eintrag(2, "", 5)},
        {Json{{"stufe", -1}, {"defekt", "rohr"}}, eintrag(0)},
        {Json::array({1, 2}), eintrag(0)},
        {Json("kaputt"), eintrag(0)},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Wohnung::aus_json(f.roh).nach_json(), f.gelesen) << f.roh.dump();

    // Only the houses "0".."3" exist; unreadable records are empty plots that neither pay,
    // count nor break the step.
    const Json roh{{"1", "kaputt"},           {"2", Json::array()}, {"3", eintrag(1)},  {"4", eintrag(3)},
                   {"7", eintrag(2, "dach")}, {"01", eintrag(2)},   {"-1", eintrag(2)}, {"x", eintrag(2)}};
    modell->strassen[0].wohnungen = sulvan::WohnungsListe::aus_json(roh);
    // Keys have to match exactly: "01" is not taken for house 1, and "4" and "-1" are dropped too.
    EXPECT_EQ(modell->strassen[0].wohnungen.nach_json(),
              (Json{{"1", eintrag(0)}, {"2", eintrag(0)}, {"3", eintrag(1)}}));
    wohnungen->simuliere(1.0);
    // Only house 3 is built, and it pays the 6 of the first stage.
    EXPECT_NEAR(wohnungen->mieten_pro_h(), 6.0, 1e-9);
    EXPECT_EQ(wohnungen->defekte(), 0);
    ASSERT_TRUE(wohnungen->klick({248, 465}));
    EXPECT_EQ(w(0, 1).nach_json(), eintrag(0));
}

TEST_F(WohnungenTest, SelbsttestIstOkUndLaesstNichtsZurueck) {
    LaternenModell frisch(welt.uhr, welt.daten, 21);
    // In this test w is the object under test and hides the fixture's helper of the same name.
    Wohnungen w(frisch, 4);
    // The check works on the model it is given, so it needs the same link as in SetUp().
    frisch.wohnungen = &w;
    // An amount that differs from the fixture's 1000 shows whether the check puts the coins back.
    sulvan::Stadt->muenzen = 123;
    // With all files removed first, a laternen.json found at the end could only come from the
    // check.
    welt.daten.dateien.clear();
    const Json vorher = frisch.nach_json();
    // The result lists what failed, so an empty list means that the check passed.
    EXPECT_EQ(w.selbsttest(), std::vector<std::string>{});
    EXPECT_EQ(frisch.nach_json(), vorher);
    EXPECT_DOUBLE_EQ(sulvan::Stadt->muenzen, 123);
    EXPECT_FALSE(w.offen());
    EXPECT_FALSE(welt.daten.exists("laternen.json")) << "the check never saves";
}

}  // namespace
