// The map builds the real harbour from its district table, hands it out and reads its status.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "districts/hafen/hafen_ansicht.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "map/karten_tabelle.h"
#include "map/spiel.h"
#include "map/stadt_karte.h"

namespace {

using sulvan::BootZustand;
using sulvan::HafenAnsicht;

// Starts the whole game without a window and steps it until the map has built the harbour, then
// plants a waiting catch and follows it through the map status to the line shown for the district.
// The game is torn down before the shared scheduler is reset.
TEST(HafenKarte, MapCreatesTheHarbourAndShowsItsStatus) {
    engine::HeadlessOptions opt;
    opt.args = {"--neu"};
    engine::HeadlessPlatform hp{opt};
    sulvan::Spiel::Optionen o;
    o.seed = 5;
    o.ende = [](int) {};
    o.ausgabe = [](const std::string&) {};
    auto spiel = std::make_unique<sulvan::Spiel>(hp.platform(), std::move(o));
    // At most 200 frames, a little over three seconds of game time, so a harbour that does not
    // appear ends in the assert below.
    for (int i = 0; i < 200 && !spiel->karte().viertel("hafen"); ++i)
        engine::run_frame(hp.platform(), *spiel, {}, 1.0 / 60);
    auto* h = dynamic_cast<HafenAnsicht*>(spiel->karte().viertel("hafen"));
    ASSERT_NE(h, nullptr);
    h->modell().boote[0].zustand = BootZustand::Fang;
    h->modell().boote[0].fang = 5;
    const sulvan::KartenStatus st = h->karten_status();
    EXPECT_EQ(st.pflege, 1);
    spiel->stadt().texte.setze_sprache("de");
    // Row 4 of the district table has to be the harbour.
    const sulvan::StatusZeile z = sulvan::status_zeile(sulvan::karten_viertel()[4], st.pflege, st.ereignis, false);
    EXPECT_FALSE(z.text.empty());
    EXPECT_TRUE(z.abzeichen);
    spiel.reset();
    engine::Scheduler::instance().reset();
}

}  // namespace
