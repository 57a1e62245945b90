// The radio tower's self-check. It runs on a scratch copy of the tower, so it may set antennas,
// neighbours and interferences as it likes.
#include <cmath>

#include "core/format.h"
#include "districts/funkturm/funk_modell.h"

namespace sulvan {

using namespace funk;

namespace {

struct FesteGeraete final : FunkQuelle {
    int n = 0;
    int funk_geraete() const override { return n; }
};

}  // namespace

std::vector<std::string> FunkModell::selbsttest() {
    std::vector<std::string> fehler;

    // Fees with healthy antennas: every device once, each radio satellite twice. Devices of
    // its own, so the rule is tested also in a city that has none yet.
    std::array<FesteGeraete, BILLED> quellen;
    Nachbarschaft n;
    n.wetter = wetter_;
    for (size_t i = 0; i < quellen.size(); ++i) {
        quellen[i].n = static_cast<int>(i) + 2;
        n.funk.emplace_back(std::string(ABGERECHNET[i]), &quellen[i]);
    }
    const Nachbarschaft echte{wetter_, {}, quellen_, nullptr};
    setze_nachbarn(n);
    const double kasse_vorher = kasse;
    stoerung.reset();
    for (Antenne& a : antennen) a = Antenne{1.0, false};
    const int alle = _alle_geraete();
    const double erwartet = (alle + _geraete(RAKETE) * (SATELLIT_FAKTOR - 1)) * GEBUEHR_PRO_GERAET_H;
    const double gebuehren = _einnahmen_pro_h();
    if (std::abs(gebuehren - erwartet) > 1e-9)
        fehler.push_back(fmt("Gebühren %.1f/h bei %d Geräten", {gebuehren, alle}));
    setze_nachbarn(echte);

    // A nest halves a healthy antenna; health 0.25 without a nest gives half as well.
    antennen[0] = Antenne{1.0, true};
    antennen[1] = Antenne{0.25, false};
    if (std::abs(_signal(0) - 0.5) > 1e-9 || std::abs(_signal(1) - 0.5) > 1e-9)
        fehler.push_back(fmt("Signal mit Nest/Schaden falsch: %.2f / %.2f", {_signal(0), _signal(1)}));

    // The receiver's tolerance: 5 MHz off misses, 0.3 MHz off finds the source.
    stoerung = Stoerung{430.0, 0, {424.0, 436.0}};
    if (_peile(435.0)) fehler.push_back("Peilung 5 MHz daneben zählt als Treffer");
    if (!stoerung) stoerung = Stoerung{430.0, 0, {424.0, 436.0}};
    if (!_peile(430.3)) fehler.push_back("Peilung 0,3 MHz daneben zählt nicht");
    stoerung.reset();
    fund.reset();
    kasse = kasse_vorher;
    return fehler;
}

}  // namespace sulvan
