// The park's keys of park.json ("version" and "zeit" are the frame's), the breath that comes
// back by wall-clock hours, the day's record, and the built-in self check.
#include <algorithm>
#include <climits>
#include <cmath>

#include "districts/park/park_modell.h"
#include "engine/clock.h"

namespace sulvan {

using namespace park;

namespace {

constexpr double STUNDE_S = 3600;

int ganz_zwischen(const Json& d, std::string_view key, int def, int lo, int hi) {
    return static_cast<int>(std::clamp<int64_t>(lies_ganz(d, key, def), lo, hi));
}

}  // namespace

void ParkModell::_neu() {
    puste = PUSTE_MAX;
    puste_seit = jetzt();
    rekord = tagesrekord = 0;
    rekord_tag.clear();
    laeufe = geschafft = 0;
    zustand = ParkZustand::Bereit;
    tempo = TEMPO_START;
    strecke = y = vy = 0;
    am_boden = true;
    herzen = HERZEN_MAX;
    unverwundbar = 0;
    gesammelt = 0;
    dinge.clear();
    ende_werte = {};
}

void ParkModell::aus_json(const Json& d) {
    _neu();
    puste = ganz_zwischen(d, "puste", PUSTE_MAX, 0, PUSTE_MAX);
    const double seit = lies_real(d, "puste_seit", jetzt());
    puste_seit = std::isfinite(seit) ? seit : jetzt();
    // No run is longer than the track, so a larger record is a damaged file.
    rekord = ganz_zwischen(d, "rekord", 0, 0, static_cast<int>(ZIEL_M));
    tagesrekord = ganz_zwischen(d, "tagesrekord", 0, 0, static_cast<int>(ZIEL_M));
    rekord_tag = lies_text(d, "rekord_tag", "");
    laeufe = ganz_zwischen(d, "laeufe", 0, 0, INT_MAX);
    geschafft = ganz_zwischen(d, "geschafft", 0, 0, INT_MAX);
    // Time away counts: the breath of the hours since the last save is back at once.
    fuelle_puste();
}

void ParkModell::nach_json(Json& d) const {
    d["puste"] = puste;
    d["puste_seit"] = puste_seit;
    d["rekord"] = rekord;
    d["tagesrekord"] = tagesrekord;
    d["rekord_tag"] = rekord_tag;
    d["laeufe"] = laeufe;
    d["geschafft"] = geschafft;
}

void ParkModell::fuelle_puste() {
    const double jetzt_s = jetzt();
    // Full breath, or an interval that starts in the future (the clock was set back): the
    // interval starts now, so breath never waits for a clock to catch up.
    if (puste >= PUSTE_MAX || puste_seit > jetzt_s) {
        puste = std::min(puste, PUSTE_MAX);
        puste_seit = jetzt_s;
        return;
    }
    const double stunden = std::floor((jetzt_s - puste_seit) / (PUSTE_ALLE_H * STUNDE_S));
    if (stunden < 1) return;
    const int dazu = static_cast<int>(std::min<double>(stunden, PUSTE_MAX - puste));
    puste += dazu;
    puste_seit += dazu * PUSTE_ALLE_H * STUNDE_S;
    if (puste >= PUSTE_MAX) puste_seit = jetzt_s;
}

int ParkModell::minuten_bis_puste() const {
    const double rest_s = puste_seit + PUSTE_ALLE_H * STUNDE_S - jetzt();
    return std::max(1, static_cast<int>(std::ceil(rest_s / 60)));
}

std::string ParkModell::heute() const {
    if (uhr_) return uhr_->local_date(jetzt());
    static const engine::FakeClock utc(0, 0);
    return utc.local_date(jetzt());
}

void ParkModell::pruefe_tag() {
    const std::string tag = heute();
    if (tag == rekord_tag) return;
    rekord_tag = tag;
    tagesrekord = 0;
}

// Runs on a scratch copy of the park (the frame builds it from the saved state), so using a
// breath and paying a run here touch no real game.
std::vector<std::string> ParkModell::selbsttest() {
    std::vector<std::string> fehler;

    puste = 1;
    puste_seit = jetzt() - 2.5 * STUNDE_S;
    fuelle_puste();
    if (puste != PUSTE_MAX) fehler.push_back("Puste: 1 und 2,5 h gibt " + std::to_string(puste) + " statt 3");

    // A run without a jump, and every bar without a tap, ends by itself.
    puste = PUSTE_MAX;
    zustand = ParkZustand::Bereit;
    const double kasse_vorher = muenzen();
    if (!starte()) fehler.push_back("Lauf: startet nicht mit voller Puste");
    constexpr double DT = 1.0 / 60;
    double gelaufen = 0;
    while (im_lauf() && gelaufen < 60) {
        if (zustand == ParkZustand::Lauf) gelaufen += DT;
        _live(DT);
    }
    if (zustand != ParkZustand::Ende)
        fehler.push_back("Lauf ohne Sprung: nach 60 s noch " + std::string(zustand_text(zustand)) + " bei " +
                         std::to_string(meter()) + " m");
    if (muenzen() < kasse_vorher) fehler.push_back("Lauf ohne Sprung: weniger Taler als vorher");
    return fehler;
}

}  // namespace sulvan
