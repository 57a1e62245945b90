// Played with a finger, every district asks for taps: its hint line, its first task, its intro
// and the texts it draws itself. Each district runs headless from its descriptor with the real
// text table; what it draws is recorded, so the test reads what a player would see.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/viertel.h"
#include "districts/funkturm/funk_modell.h"
#include "districts/rakete/rakete_modell.h"
#include "districts/viertel_liste.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "ui_fake_canvas.h"

namespace {

struct FingerFall {
    const char* id;
    bool fenster_zu;                             // close the district's intro window first
    std::function<void(sulvan::Viertel&)> lage;  // puts the district where the text shows
    const char* en;                              // what the screen says to a finger
    const char* de;
};

void PrintTo(const FingerFall& f, std::ostream* os) {
    *os << f.id << ": " << f.en;
}

void landung(sulvan::Viertel& v) {
    auto& m = static_cast<sulvan::RaketeModell&>(v.modell());
    m.phase = sulvan::Phase::Landung;
    m.landezuendung = -1;
    m.autopilot = false;
}

// A jammer on the band, and the task that asks to find it.
void stoersender(sulvan::Viertel& v) {
    static_cast<sulvan::FunkModell&>(v.modell()).stoerung = sulvan::Stoerung{};
    v.auftrag = 2;
}

const FingerFall FAELLE[] = {
    {"ranch", true, {}, "Collect the eggs: tap the nest.", "Sammle die Eier im Nest ein: Tippe auf das Nest."},
    {"ranch", true, {}, "Tap the nest, the cows", "Tippe aufs Nest, die Kühe"},
    {"strand", true, {}, "Pick up the litter: tap bottles", "Sammle den Müll ein: Tippe auf Flaschen"},
    {"strand", true, {}, "Tap litter, crabs and lost hatchlings", "Tippe Müll, Krabben und verirrte Babys an"},
    {"park", true, {}, "Jump: tap anywhere", "Springen: irgendwo tippen"},
    {"rakete", true, {}, "Ascent: tap left or right to steer", "Aufstieg: links oder rechts tippen lenkt"},
    {"rakete", false, {}, "by tapping the left or right side", "indem du links oder rechts auf den Bildschirm tippst"},
    {"rakete", true, landung, "Fire in the green zone! (tap)", "Zünden im grünen Bereich! (Tippen)"},
    {"funk", true, {}, "Tap an antenna to repair it", "Tippe eine Antenne an"},
    {"funk", true, {}, "Task 1: antenna B is broken and hardly sends. Tap it", "Tippe sie an und repariere sie."},
    {"funk", true, stoersender, "Spectrum – tap the jammer", "Spektrum – tippe auf den Störsender"},
    {"funk", true, stoersender, "Tap the tall, narrow peak", "Tippe im Spektrum auf die hohe, schmale Spitze."},
    {"farm", true, {}, "Tap a bed: harvest", "Tippe ein Beet an: Reifes ernten"},
    {"hain", true, {}, "Tap a tree: ripe ones", "Tippe einen Baum an: Reife"},
    {"hain", true, {}, "Harvest a ripe tree: tap it.", "Ernte einen reifen Baum: Tippe ihn an."},
    {"tower", true, {}, "Tap an aircraft, then the runway", "Maschine antippen, dann Landebahn"},
    {"restaurant", true, {}, "Tap a waiting guest", "Tippe einen wartenden Gast an"},
    {"hurrikan",
     false,
     {},
     "When something wobbles or slides, tap it",
     "Wenn etwas wackelt oder rutscht, tippe darauf"},
    {"laternen", true, {}, "rub over it with your finger", "reibe mit dem Finger darüber"},
    {"hafen", true, {}, "Tap a boat to select it", "Tippe ein Boot an"},
};

// A word that only a mouse player can follow.
const std::regex MAUSWORT("klick|click|maus|mouse", std::regex::icase);

struct FingerSchirm : ::testing::TestWithParam<FingerFall> {
    engine::HeadlessPlatform hp{[] {
        engine::HeadlessOptions o;
        o.args = {"--neu"};
        return o;
    }()};
    sulvan::StadtDaten stadt{hp.platform(), 3};
    std::unique_ptr<sulvan::Viertel> v;

    void SetUp() override {
        sulvan::Stadt = &stadt;
        const sulvan::ViertelBeschreibung* b = sulvan::finde_viertel(sulvan::alle_viertel(), GetParam().id);
        ASSERT_NE(b, nullptr);
        v = b->ansicht(hp.platform());
        v->starte();
        v->setze_aktiv(true);
        if (GetParam().fenster_zu && v->fenster_offen) v->_schliesse_fenster();
        if (GetParam().lage) GetParam().lage(*v);
    }
    void TearDown() override {
        v.reset();
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    // One frame with the pointer of that kind in the language given; every text it draws.
    std::vector<std::string> zeigt(bool finger, const char* sprache) {
        stadt.texte.setze_sprache(sprache);
        hp.input().set_last_pointer_touch(finger);
        stadt.update(0.001);
        v->update(0.001);
        ui_test::FakeCanvas c;
        v->draw(c);
        std::vector<std::string> texte;
        for (const ui_test::Drawn& d : c.drawn)
            if (d.what == "text") texte.push_back(d.text);
        return texte;
    }
};

bool enthaelt(const std::vector<std::string>& texte, const std::string& stueck) {
    for (const std::string& t : texte)
        if (t.find(stueck) != std::string::npos) return true;
    return false;
}

TEST_P(FingerSchirm, AsksAFingerToTapAndAMouseToClick) {
    for (const char* sprache : {"en", "de"}) {
        SCOPED_TRACE(sprache);
        const std::string stueck = sprache == std::string("en") ? GetParam().en : GetParam().de;
        const std::vector<std::string> finger = zeigt(true, sprache);
        EXPECT_TRUE(enthaelt(finger, stueck)) << "no \"" << stueck << "\" on the screen";
        for (const std::string& t : finger) EXPECT_FALSE(std::regex_search(t, MAUSWORT)) << t;
        // Back with the mouse, the screen says click again.
        EXPECT_FALSE(enthaelt(zeigt(false, sprache), stueck));
    }
}

INSTANTIATE_TEST_SUITE_P(Viertel, FingerSchirm, ::testing::ValuesIn(FAELLE), [](const auto& info) {
    return std::string(info.param.id) + "_" + std::to_string(info.index);
});

}  // namespace
