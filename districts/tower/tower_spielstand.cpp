// The tower between shifts: the hourly tariff, the keys of tower.json, the map's status and the
// self-check, which flies test shifts with an ideal controller.
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "districts/tower/tower_modell.h"

namespace sulvan {

using namespace tower;

namespace {

// The tariff of a finished shift looks back over an hour plus the shift and its run-out, so
// a shift started within the hour is judged by the same starts it was started under.
constexpr double SCHICHT_FENSTER_S = STUNDE_S + SCHICHT_S + NACHLAUF_S;

constexpr double PRUEF_SCHRITT_S = 1.0 / 30.0;
constexpr double PRUEF_HOECHSTENS_S = 150;
constexpr int PRUEF_VERSUCHE = 3;
constexpr int PRUEF_MIN_LANDUNGEN = 15;
constexpr int PRUEF_MAX_MAYDAYS = 2;

}  // namespace

// --- tariff

double TowerModell::_tarif() {
    const double t = jetzt();
    // A start "after now" means the clock was set back; it counts from now, so it cannot hold
    // back full pay for longer than an hour.
    for (double& s : schichten_stunde) s = std::min(s, t);
    std::erase_if(schichten_stunde, [t](double s) { return t - s > STUNDE_S; });
    return static_cast<int>(schichten_stunde.size()) < VOLLE_SCHICHTEN ? 1.0 : UEBERSTUNDEN;
}

double TowerModell::_tarif_der_schicht() const {
    const double t = jetzt();
    const auto n = std::count_if(schichten_stunde.begin(), schichten_stunde.end(),
                                 [t](double s) { return t - std::min(s, t) < SCHICHT_FENSTER_S; });
    return n <= VOLLE_SCHICHTEN ? 1.0 : UEBERSTUNDEN;
}

int TowerModell::volle_schichten_uebrig() const {
    const double t = jetzt();
    const auto n = std::count_if(schichten_stunde.begin(), schichten_stunde.end(),
                                 [t](double s) { return t - std::min(s, t) <= STUNDE_S; });
    return std::max(0, VOLLE_SCHICHTEN - static_cast<int>(n));
}

KartenStatus TowerModell::karten_status() const {
    return {.pflege = volle_schichten_uebrig() > 0 ? 1 : 0, .ereignis = in_schicht()};
}

// --- tower.json

void TowerModell::nach_json(Json& d) const {
    d["rekord"] = rekord;
    d["schichten"] = schichten_stunde;
    d["gesamt"] = landungen_gesamt;
}

void TowerModell::aus_json(const Json& d) {
    _neu();
    rekord = std::max<int64_t>(0, lies_ganz(d, "rekord", 0));
    landungen_gesamt = std::max<int64_t>(0, lies_ganz(d, "gesamt", rekord));
    // Only the numbers of the list are starts; anything else in it is dropped.
    for (const Json& s : lies_liste(d, "schichten")) {
        const double t = als_real(s, -1);
        if (t >= 0) schichten_stunde.push_back(t);
    }
}

// --- self-check

bool TowerModell::_frei_fuer_lotsen(Piste p) const {
    if (belegt[static_cast<size_t>(p)] > 0) return false;
    return std::none_of(flieger.begin(), flieger.end(), [p](const Flieger& f) {
        return !f.weg && f.ziel == p && (f.zustand == FlugZustand::ZumZiel || f.zustand == FlugZustand::Landet);
    });
}

void TowerModell::_lotse() {
    for (Flieger& f : flieger) {
        if (f.weg || (f.zustand != FlugZustand::Anflug && f.zustand != FlugZustand::Warten)) continue;
        const Piste p = f.art().piste;
        if (!_frei_fuer_lotsen(p)) continue;
        f.zustand = FlugZustand::ZumZiel;
        f.ziel = p;
    }
}

std::vector<std::string> TowerModell::selbsttest() {
    // Test shifts pay, count landings and set records: all of it is put back afterwards.
    Json vorher = Json::object();
    nach_json(vorher);
    const double kasse = muenzen();

    std::vector<std::string> fehler;
    for (int versuch = 0; versuch < PRUEF_VERSUCHE; ++versuch) {
        fehler.clear();
        schichten_stunde.clear();
        zustand = TowerZustand::Bereit;
        _starte_schicht();
        for (double t = 0; t < PRUEF_HOECHSTENS_S && in_schicht(); t += PRUEF_SCHRITT_S) {
            _lotse();
            schicht_schritt(PRUEF_SCHRITT_S);
        }
        if (in_schicht()) {
            fehler.push_back("Schicht endet nicht");
            _schicht_ende();
        }
        if (ergebnis.gelandet < PRUEF_MIN_LANDUNGEN)
            fehler.push_back(fmt("guter Lotse landet nur %d Maschinen", {ergebnis.gelandet}));
        if (ergebnis.maydays > PRUEF_MAX_MAYDAYS)
            fehler.push_back(fmt("guter Lotse hat %d Maydays", {ergebnis.maydays}));
        rahmen().pruef_zeile(fmt("gelandet=%d durchstarten=%d mayday=%d lohn=%d",
                                 {ergebnis.gelandet, ergebnis.durchstarten, ergebnis.maydays, ergebnis.lohn}));
        if (fehler.empty()) break;
    }

    aus_json(vorher);
    muenzen() = kasse;
    return fehler;
}

}  // namespace sulvan
