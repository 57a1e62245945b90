// A browser tab that is hidden runs no frames: the districts that catch up time away must get
// the hidden time once when it is shown again, neither losing it nor counting it twice.
#include <gtest/gtest.h>

#include "districts/viertel_liste.h"

#include <cmath>
#include <map>

#include "core/json_lesen.h"
#include "core_test_plattform.h"
#include "districts/frame/viertel.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "map/spiel.h"

namespace {

// A page whose hide and show the test fires.
class TabSeite : public core_test::TestSeite {
public:
    std::vector<std::function<void()>> beim_verbergen, beim_zeigen;
    void on_hide(std::function<void()> f) override { beim_verbergen.push_back(std::move(f)); }
    void on_show(std::function<void()> f) override { beim_zeigen.push_back(std::move(f)); }
    void verbirg() {
        for (auto& f : beim_verbergen) f();
    }
    void zeige() {
        for (auto& f : beim_zeigen) f();
    }
};

// A district that counts the hours it simulated and keeps them in its file.
struct ZaehlerModell : sulvan::ViertelModell {
    double stunden = 0;
    void _neu() override {}
    void _simuliere(double h) override { stunden += h; }
    void aus_json(const sulvan::Json& d) override { stunden = sulvan::lies_real(d, "stunden", 0.0); }
    void nach_json(sulvan::Json& d) const override { d["stunden"] = stunden; }
};

class Zaehler : public sulvan::ViertelAnsicht<ZaehlerModell> {
public:
    Zaehler(engine::Platform& p, const sulvan::ViertelWerte& w, std::map<std::string, Zaehler*>& lebend)
        : ViertelAnsicht(p, w, std::make_unique<ZaehlerModell>()),
          stunden(modell().stunden),
          id_(w.id),
          lebend_(lebend) {
        lebend_[id_] = this;
    }
    ~Zaehler() override {
        if (lebend_[id_] == this) lebend_.erase(id_);
    }
    double& stunden;

private:
    std::string id_;
    std::map<std::string, Zaehler*>& lebend_;
};

struct WebTab : ::testing::Test {
    engine::HeadlessPlatform hp;
    TabSeite seite;
    std::unique_ptr<engine::Platform> plattform;
    std::map<std::string, Zaehler*> lebend;
    std::vector<std::unique_ptr<sulvan::ViertelBeschreibung>> beschreibungen;
    std::unique_ptr<sulvan::Spiel> spiel;

    void SetUp() override {
        // Each start is a first start, also for the cases of a table.
        for (const char* datei : {"strand.json", "park.json", "sulvan_city.json"}) hp.data().remove(datei);
        plattform.reset(new engine::Platform{hp.canvas(), hp.input(), hp.audio(), hp.http(), hp.data(), hp.resources(),
                                             hp.clock(), seite, engine::Args{}});
        sulvan::Spiel::Optionen o;
        // Only these two: the options start with every district of the game.
        o.viertel.clear();
        // The beach catches up time away; the park (an action game) never does.
        for (const char* id : {"strand", "park"}) {
            auto b = std::make_unique<sulvan::ViertelBeschreibung>(*sulvan::finde_viertel(sulvan::alle_viertel(), id));
            // Without the windows that would freeze it.
            b->werte.neu_intro = false;
            b->werte.aufhol_fenster = false;
            b->ansicht = [this, w = b->werte](engine::Platform& p) { return std::make_unique<Zaehler>(p, w, lebend); };
            b->modell = [](engine::Platform&, uint64_t) { return std::make_unique<ZaehlerModell>(); };
            o.viertel.push_back(b.get());
            beschreibungen.push_back(std::move(b));
        }
        o.seed = 3;
        o.online = false;
        o.ende = [](int) {};
        o.ausgabe = [](const std::string&) {};
        spiel = std::make_unique<sulvan::Spiel>(*plattform, std::move(o));
    }
    void TearDown() override {
        engine::Scheduler::instance().reset();
        spiel.reset();
    }
    // A frame as the loop runs it, with the clock moving along.
    void frame(double dt) {
        hp.clock().advance(dt);
        engine::run_frame(*plattform, *spiel, {}, dt);
    }
    double sekunden(const char* id) { return lebend.at(id)->stunden * 3600.0; }
};

TEST_F(WebTab, VerborgeneZeitKommtGenauEinmalNach) {
    struct Fall {
        double weg_s;
        bool neu_gebaut;
    };
    const Fall faelle[] = {
        {30, false},           // stepped into the districts at the next frame
        {9 * 60 + 30, false},  // just under the rebuild: still stepped, in minute steps
        {45 * 60, true},       // rebuilt: every district catches up from its file
        {3 * 86400, true},
    };
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        for (int i = 0; i < 10; ++i) frame(0.1);
        ASSERT_NEAR(sekunden("strand"), 1.0, 1e-6);

        // visibilitychange and then pagehide: both hide, the span counts from the first.
        seite.verbirg();
        hp.clock().advance(f.weg_s / 2);
        seite.verbirg();
        hp.clock().advance(f.weg_s / 2);
        seite.zeige();
        frame(0);  // the first frame after showing adds no time of its own
        EXPECT_EQ(spiel->neu_geladen(), f.neu_gebaut ? 1 : 0) << f.weg_s;
        EXPECT_NEAR(sekunden("strand"), 1.0 + f.weg_s, 1e-3) << f.weg_s;
        if (!f.neu_gebaut) {
            EXPECT_NEAR(sekunden("park"), 1.0, 1e-6) << "an action game stands still";
        }

        // Nothing more comes later, nor from a show without a hide.
        seite.zeige();
        for (int i = 0; i < 5; ++i) frame(0.1);
        EXPECT_NEAR(sekunden("strand"), 1.5 + f.weg_s, 1e-3) << f.weg_s;
    }
}

TEST_F(WebTab, VerbergenSpeichert) {
    for (int i = 0; i < 5; ++i) frame(0.1);
    seite.verbirg();
    auto text = hp.data().read("strand.json");
    ASSERT_TRUE(text);
    auto d = sulvan::lies_json_objekt(*text);
    ASSERT_TRUE(d);
    EXPECT_NEAR(sulvan::lies_real(*d, "stunden", 0) * 3600.0, 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(sulvan::lies_real(*d, "zeit", 0), hp.clock().now());
}

TEST_F(WebTab, ZurueckgestellteUhrBringtNichts) {
    for (int i = 0; i < 5; ++i) frame(0.1);
    seite.verbirg();
    hp.clock().advance(-3600);
    seite.zeige();
    frame(0);
    EXPECT_EQ(spiel->neu_geladen(), 0);
    EXPECT_NEAR(sekunden("strand"), 0.5, 1e-6);
}

TEST_F(WebTab, SeiteUeberlebtDasSpiel) {
    // The page keeps its callbacks; a game that is gone must not be reached through them.
    spiel.reset();
    seite.verbirg();
    seite.zeige();
    SUCCEED();
}

}  // namespace
