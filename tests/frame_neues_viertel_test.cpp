// A district that is nothing but its own files and one descriptor: the map builds it, the
// frame saves and loads it and catches up the time away, the online copy carries its file and
// the self-check runs it on a scratch copy. This is what adding a district takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/json_lesen.h"
#include "map_umgebung.h"

namespace {

using map_test::Spielumgebung;
using map_test::Start;

// Counts the minutes it has run; that is all its game.
class ZaehlModell : public sulvan::ViertelModell {
public:
    double minuten = 0;
    void _neu() override { minuten = 0; }
    void aus_json(const sulvan::Json& d) override { minuten = sulvan::lies_real(d, "minuten", 0.0); }
    void nach_json(sulvan::Json& d) const override { d["minuten"] = minuten; }
    void _simuliere(double h) override { minuten += h * 60; }
    // An hour more on the copy it is handed must read as 60 minutes more.
    std::vector<std::string> selbsttest() override {
        const double vorher = minuten;
        _simuliere(1.0);
        if (std::abs(minuten - vorher - 60) > 1e-9) return {"eine stunde zaehlt nicht 60 minuten"};
        return {};
    }
};

class ZaehlViertel : public sulvan::ViertelAnsicht<ZaehlModell> {
public:
    ZaehlViertel(engine::Platform& p, const sulvan::ViertelWerte& w)
        : ViertelAnsicht(p, w, std::make_unique<ZaehlModell>()) {}
};

const sulvan::ViertelBeschreibung& zaehl_beschreibung() {
    static const sulvan::ViertelBeschreibung b{
        .werte = {.id = "zaehler",
                  .datei = "zaehler.json",
                  .neu_intro = false,
                  .aufhol_fenster = false,
                  .auftraege = 0,
                  .titel = "V_STRAND"},
        .selbsttest = {{.id = "zaehler", .rang = 50}},
        .modell = [](engine::Platform&,
                     uint64_t) { return std::unique_ptr<sulvan::ViertelModell>(std::make_unique<ZaehlModell>()); },
        .ansicht =
            [](engine::Platform& p) {
                return std::unique_ptr<sulvan::Viertel>(std::make_unique<ZaehlViertel>(p, b.werte));
            },
    };
    return b;
}

Start mit_zaehler() {
    Start s;
    s.ids = {"laternen"};
    s.weitere = {&zaehl_beschreibung()};
    return s;
}

ZaehlModell& zaehler(Spielumgebung& u) {
    sulvan::Viertel* v = u.karte().viertel("zaehler");
    EXPECT_NE(v, nullptr) << "the map builds every district of its list";
    return static_cast<ZaehlModell&>(v->modell());
}

TEST(FrameNeuesViertel, IsBuiltSavedCaughtUpCarriedOnlineAndSelfChecked) {
    Spielumgebung u(mit_zaehler());
    ASSERT_NE(u.karte().viertel("zaehler"), nullptr);
    EXPECT_EQ(zaehler(u).minuten, 0);

    // Saved by the frame when the game closes, with the frame's keys beside its own.
    u.karte()._betrete("zaehler");
    u.frame();
    u.karte()._zur_karte();
    engine::Event zu;
    zu.type = engine::EventType::CloseRequested;
    u.frame(1.0 / 60, {zu});
    const std::optional<sulvan::Json> datei = sulvan::lies_json_objekt(u.hp.data().read("zaehler.json").value_or(""));
    ASSERT_TRUE(datei);
    EXPECT_TRUE(datei->contains("minuten"));
    EXPECT_TRUE(datei->contains("zeit"));
    EXPECT_TRUE(datei->contains("version"));
    const auto& dateien = u.stadt().viertel_dateien;
    EXPECT_NE(
        std::find_if(dateien.begin(), dateien.end(),
                     [](const sulvan::ViertelDatei& d) { return d.id == "zaehler" && d.datei == "zaehler.json"; }),
        dateien.end())
        << "the online copy carries its file";

    // Three hours away: the next start catches them up, minute by minute.
    Start weiter = mit_zaehler();
    weiter.args = {};
    Spielumgebung spaeter(weiter, false);
    const double jetzt = spaeter.hp.clock().now();
    spaeter.hp.data().write("zaehler.json",
                            sulvan::Json{{"version", 1}, {"zeit", jetzt - 3 * 3600}, {"minuten", 5}}.dump());
    spaeter.starte(weiter);
    EXPECT_NEAR(zaehler(spaeter).minuten, 5 + 180, 1e-6);
    EXPECT_EQ(spaeter.karte().viertel("zaehler")->letzte_aufhol_schritte(), 180);

    // The self-check runs its check on a scratch copy and prints its line.
    Start pruefen = mit_zaehler();
    pruefen.args = {"--selbsttest"};
    Spielumgebung lauf(pruefen);
    EXPECT_NE(std::find(lauf.ausgabe.begin(), lauf.ausgabe.end(), "SELBSTTEST zaehler ok"), lauf.ausgabe.end())
        << ::testing::PrintToString(lauf.ausgabe);
    EXPECT_EQ(lauf.ende, 0);
}

}  // namespace
