// The whole game on a headless platform, shown on one screen as a player sees it: the city map,
// a district (its info window closed) or the market window over the map. For the drawing
// benchmarks and the tests that compare what the software renderer draws.
#pragma once

#include <memory>
#include <string>

#include "districts/frame/viertel.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "map/karten_leisten.h"
#include "map/spiel.h"
#include "map/stadt_karte.h"
#include "ui/text_measure.h"

namespace spiel_bild {

inline constexpr double DT = 1.0 / 60;

struct SpielBildschirm {
    engine::HeadlessPlatform hp{[] {
        engine::HeadlessOptions o;
        o.args = {"--neu"};
        return o;
    }()};
    std::unique_ptr<sulvan::Spiel> spiel;

    // "" stays on the map; "markt" opens the market window over it; else a district's id.
    explicit SpielBildschirm(const std::string& wo) {
        sulvan::Spiel::Optionen o;
        o.seed = 5;
        o.online = false;
        o.ende = [](int) {};
        o.ausgabe = [](const std::string&) {};
        spiel = std::make_unique<sulvan::Spiel>(hp.platform(), std::move(o));
        spiel->stadt().texte.setze_sprache("de");
        for (int i = 0; i < 300 && !spiel->karte().gestartet(); ++i) frame();
        spiel->karte()._schliesse_intro();
        if (wo == "markt") {
            spiel->karte().leisten().schnell(sulvan::Schnell::Markt).press();
        } else if (!wo.empty()) {
            spiel->karte()._betrete(wo);
            if (auto* v = spiel->karte().viertel(wo); v && v->fenster_offen) v->_schliesse_fenster();
        }
        for (int i = 0; i < 30; ++i) frame();  // fades and first captions settle
    }
    ~SpielBildschirm() {
        spiel.reset();
        engine::Scheduler::instance().reset();
        ui::set_text_canvas(nullptr);
    }
    // One frame as the offscreen loop runs it: cleared, updated, drawn.
    void frame() {
        hp.clock().advance(DT);
        hp.canvas().clear();
        engine::run_frame(hp.platform(), *spiel, {}, DT);
    }
    // The same moment drawn again, without updating.
    void zeichne() {
        hp.canvas().clear();
        spiel->draw(hp.canvas());
    }
};

}  // namespace spiel_bild
