// A lantern street of its own for a test: a headless platform, the city data and the district,
// started and shown, texts in German.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/laternen/laternen_ansicht.h"
#include "engine/headless.h"
#include "ui/text_measure.h"

namespace laternen_test {

class StrassenTest : public ::testing::Test {
protected:
    // Builds everything anew; with neues_hp false the platform (and its data folder) stays, as
    // for a restart of the game.
    void starte(std::vector<std::string> args = {"--neu"}, bool neues_hp = true) {
        v.reset();
        sulvan::Stadt = nullptr;
        stadt.reset();
        if (neues_hp) {
            engine::HeadlessOptions o;
            o.args = std::move(args);
            hp = std::make_unique<engine::HeadlessPlatform>(std::move(o));
        }
        stadt = std::make_unique<sulvan::StadtDaten>(hp->platform(), 7);
        sulvan::Stadt = stadt.get();
        stadt->texte.setze_sprache("de");
        v = std::make_unique<sulvan::LaternenViertel>(hp->platform());
        vor_dem_start();
        v->starte();
        v->setze_aktiv(true);
    }
    // Between building the district and starting it (to seed its generators, say).
    virtual void vor_dem_start() {}
    void SetUp() override { starte(); }
    void TearDown() override {
        v.reset();
        sulvan::Stadt = nullptr;
        stadt.reset();
        ui::set_text_canvas(nullptr);
        hp.reset();
    }
    // Closes the intro so that clicks reach the street.
    void ohne_fenster() {
        if (v->fenster_offen) static_cast<sulvan::Viertel&>(*v)._schliesse_fenster();
    }

    std::unique_ptr<engine::HeadlessPlatform> hp;
    std::unique_ptr<sulvan::StadtDaten> stadt;
    std::unique_ptr<sulvan::LaternenViertel> v;
};

}  // namespace laternen_test
