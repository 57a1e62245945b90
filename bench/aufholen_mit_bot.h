// The catch-up as the frame runs it when a district starts, for the benchmarks of a model on its
// own: one step per minute of the longest time away, the city's sim_zeit set to the moment each
// step stands for, and the bot's chores after each step while it is hired.
#pragma once

#include <cstdint>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/viertel_modell.h"
#include "engine/headless.h"

namespace bench_aufholen {

// A city of its own, the current one while it lives: the bot's hire and ledger for the model.
struct EigeneStadt {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 1};
    const double jetzt = hp.clock().now();
    EigeneStadt() { sulvan::Stadt = &stadt; }
    ~EigeneStadt() { sulvan::Stadt = nullptr; }
    EigeneStadt(const EigeneStadt&) = delete;
    EigeneStadt& operator=(const EigeneStadt&) = delete;
};

// Only the steps: what they added up stays in summen.
template <class Modell>
void schritte_mit_bot(Modell& m, EigeneStadt& e, sulvan::AufholSummen& summen) {
    sulvan::StadtDaten& stadt = e.stadt;
    sulvan::aufhol_schleife(sulvan::MAX_WEG_H, e.jetzt, [&](int64_t, double moment) {
        stadt.sim_zeit = moment;
        m._aufhol_schritt(sulvan::AUFHOL_SCHRITT_H, summen);
        if (stadt.bot_aktiv()) m._bot();
    });
    stadt.sim_zeit = 0;
}

// The whole catch-up, from what the model notes beforehand to the welcome-back values.
template <class Modell>
std::vector<double> hole_auf(Modell& m, EigeneStadt& e, sulvan::AufholSummen& summen) {
    m._vor_aufholen(sulvan::MAX_WEG_H);
    schritte_mit_bot(m, e, summen);
    return m._aufhol_summen(summen);
}

}  // namespace bench_aufholen
