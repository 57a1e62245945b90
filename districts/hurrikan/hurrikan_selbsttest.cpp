// The drill's self-check: twenty drills played by a simple player, who every 0.9 s secures a
// sliding object, or else one that has wobbled for more than 0.6 s. Prints the average share
// saved and pay, and fails when the storm beats such a player (below 60 %). It runs on a
// scratch copy with a balance of its own; the balance is still put back after every drill, so
// the pay shown is what the drills paid, not what they left.
#include <algorithm>

#include "core/format.h"
#include "districts/hurrikan/hurrikan_modell.h"

namespace sulvan {

using namespace hurrikan;

namespace {

constexpr int DRILLS = 20;
constexpr double SCHRITT_S = 1.0 / 30.0;
constexpr double HOECHSTENS_S = 95;
constexpr double GRIFF_TAKT_S = 0.9;
constexpr double GEWACKELT_S = 0.6;
constexpr double ZU_SCHWER = 0.6;

// The object the simple player goes for, or none.
const Ding* ziel(const std::vector<Ding>& dinge) {
    auto it = std::find_if(dinge.begin(), dinge.end(), [](const Ding& d) { return d.phase == DingPhase::Rutscht; });
    if (it == dinge.end())
        it = std::find_if(dinge.begin(), dinge.end(),
                          [](const Ding& d) { return d.phase == DingPhase::Wackelt && d.pt > GEWACKELT_S; });
    return it == dinge.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> HurrikanModell::selbsttest() {
    std::vector<std::string> fehler;
    double quoten = 0, taler = 0;
    std::string beispiel;
    for (int n = 0; n < DRILLS; ++n) {
        const double kasse = muenzen();
        if (!starte()) {
            fehler.push_back("kein Start moeglich");
            break;
        }
        double griff = 0;
        for (double s = 0; laeuft && s < HOECHSTENS_S; s += SCHRITT_S) {
            _live(SCHRITT_S);
            griff += SCHRITT_S;
            if (!laeuft || griff < GRIFF_TAKT_S) continue;
            griff -= GRIFF_TAKT_S;
            if (const Ding* d = ziel(dinge)) {
                const engine::Rect b = d->box();
                sichere_bei({b.x + b.w / 2, b.y + b.h / 2});
            }
        }
        if (laeuft) {
            fehler.push_back(fmt("Einsatz %d endet nicht", {int64_t{n + 1}}));
            _abbrechen();
            break;
        }
        quoten += quote();
        taler += verdient + bonus;
        if (n == 0)
            beispiel = fmt("%d von %d, %s + %d Taler",
                           {int64_t{gerettet}, int64_t{gerettet + verloren}, _zahl(verdient), int64_t{bonus}});
        muenzen() = kasse;
    }
    const double schnitt = quoten / DRILLS;
    rahmen().pruef_zeile(fmt("HURRIKAN-TEST: im Schnitt %.0f %% gerettet, %.1f Taler (Beispiel %s)",
                             {schnitt * 100, taler / DRILLS, beispiel}));
    if (fehler.empty() && schnitt < ZU_SCHWER) fehler.push_back("zu schwer");
    einsaetze_stunde.clear();
    rekord = 0;
    laeuft = ergebnis = false;
    return fehler;
}

}  // namespace sulvan
