// The fishing game's self check: a simulated player reels many fish of each kind, and the
// landing rates must stay in the band that makes the game fair but not free.
#include <cstdio>
#include <deque>

#include "core/format.h"
#include "districts/hafen/angeln_modell.h"

namespace sulvan {

namespace {

constexpr int FISCHE_JE_ART = 200;
constexpr double SCHRITT_S = 1.0 / 60.0;
// 30 seconds of play; a fish still on the line after that counts as not caught.
constexpr int MAX_SCHRITTE = 30 * 60;
constexpr size_t VERZOEGERUNG = 18;  // the player reacts to the tension of 18 steps before

struct Grenze {
    std::string_view art;
    int min_prozent;
    int max_prozent;
};
// Both bounds are inclusive. Only the kinds listed here are reeled, so stiefel and tang get no
// statistics line.
constexpr Grenze GRENZEN[] = {{"makrele", 75, 100}, {"snapper", 45, 99}, {"kugelfisch", 75, 100}, {"schatz", 45, 100}};

}  // namespace

// Plays on the model's own reeling fields and random generator, so it overwrites a fish being
// reeled and must not run during a round.
std::vector<std::string> AngelnModell::selbsttest() {
    std::vector<std::string> fehler;
    statistik.clear();
    for (const Grenze& g : GRENZEN) {
        const angeln::Fang* f = angeln::fang_von(g.art);
        int gefangen = 0;
        double zeit_summe = 0;
        for (int fisch = 0; fisch < FISCHE_JE_ART; ++fisch) {
            abstand = 1.0;
            spannung = 0.3;
            spurt = 0;
            naechster_spurt = zufall.uniform(0.5, 1.2);
            // Filled with the start tension so that the player has something to react to in the
            // first 18 steps, which are 0.3 s.
            std::deque<double> verlauf(VERZOEGERUNG, spannung);
            bool h = true;
            for (int s = 1; s <= MAX_SCHRITTE; ++s) {
                const double frueher = verlauf.front();
                // Between the two thresholds the last choice stays: at 0.6 a holding player goes
                // on holding and a released line stays released, which avoids switching on every
                // step.
                if (frueher < 0.45)
                    h = true;
                else if (frueher > 0.7)
                    h = false;
                const DrillAusgang a = drill_schritt(SCHRITT_S, f->kraft, h);
                verlauf.pop_front();
                verlauf.push_back(spannung);
                if (a == DrillAusgang::Gelandet) {
                    ++gefangen;
                    zeit_summe += s * SCHRITT_S;
                }
                if (a != DrillAusgang::Laeuft) break;
            }
        }
        // Integer division rounds down: 149 of 200 fish give 74 and miss a minimum of 75, while
        // 150 reach it. The average time covers landed fish only and is 0 if there were none.
        AngelStatistik st{std::string(g.art), gefangen * 100 / FISCHE_JE_ART,
                          gefangen > 0 ? zeit_summe / gefangen : 0.0};
        std::printf(
            "%s\n",
            fmt("ANGELN-TEST %s: %d %% gefangen, im Schnitt %.1f s", {st.art, st.prozent, st.mittel_s}).c_str());
        if (st.prozent < g.min_prozent)
            fehler.push_back(fmt("%s: %d %% gefangen, erwartet mindestens %d %%", {st.art, st.prozent, g.min_prozent}));
        if (st.prozent > g.max_prozent)
            fehler.push_back(fmt("%s: %d %% gefangen, erwartet hoechstens %d %%", {st.art, st.prozent, g.max_prozent}));
        statistik.push_back(std::move(st));
    }
    std::fflush(stdout);
    abstand = 1.0;
    spannung = 0;
    spurt = 0;
    return fehler;
}

}  // namespace sulvan
