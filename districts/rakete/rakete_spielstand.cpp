// The rocket base's own keys of rakete.json ("version" and "zeit" are the frame's; "auftrag"
// is the base's active mission, not a task number) and the built-in self check.
#include <algorithm>
#include <climits>
#include <cmath>

#include "districts/rakete/rakete_modell.h"

namespace sulvan {

using namespace rakete;

namespace {

int ganz(const Json& d, std::string_view key, int def) {
    return static_cast<int>(std::clamp<int64_t>(lies_ganz(d, key, def), 0, INT_MAX));
}

double real(const Json& d, std::string_view key, double def, double max) {
    const double v = lies_real(d, key, def);
    return std::isfinite(v) ? std::clamp(v, 0.0, max) : def;
}

Json mission_nach_json(const std::optional<Mission>& m) {
    Json j = Json::object();
    if (m) {
        j["typ"] = m->typ;
        j["lohn"] = m->lohn;
    }
    return j;
}

// An entry the base never writes (no type, no reward, an unknown type) is no mission at all.
std::optional<Mission> mission_aus_json(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto t = j.find("typ");
    const auto l = j.find("lohn");
    if (t == j.end() || l == j.end() || !t->is_number() || !l->is_number()) return std::nullopt;
    const int64_t typ = als_ganz(*t, -1);
    if (typ < 0 || typ >= static_cast<int64_t>(TYPEN.size())) return std::nullopt;
    return Mission{static_cast<int>(typ), static_cast<int>(std::clamp<int64_t>(als_ganz(*l, 0), 0, INT_MAX))};
}

}  // namespace

void RaketeModell::nach_json(Json& d) const {
    Phase p = phase;
    std::optional<Mission> m = auftrag_aktiv;
    Booster b = booster;
    int e = einweisung;
    if (uebung) {
        // An exercise leaves no trace: the base as it was before.
        p = vorher.phase;
        m = vorher.auftrag;
    } else if (phase == Phase::Countdown || phase == Phase::Aufstieg) {
        // The flight is lost, the rocket counts as fuelled on the pad.
        p = Phase::Betankt;
    } else if (phase == Phase::Landung) {
        // Paid and counted at the end of the ascent: the mission is over. The booster comes
        // back flown once more and goes to refurbishing, as its landing is not seen.
        p = Phase::Frei;
        m.reset();
        ++b.fluege;
        b.rest_h = AUFBEREITEN_H;
        e = std::max(e, 3);
    }
    d["phase"] = phase_text(p);
    d["rest_h"] = rest_h;
    Json bj = Json::object();
    bj["da"] = b.da;
    bj["rest_h"] = b.rest_h;
    bj["fluege"] = b.fluege;
    if (b.bestellt) bj["bestellt"] = true;
    d["booster"] = std::move(bj);
    Json liste = Json::array();
    for (const Mission& a : angebote) liste.push_back(mission_nach_json(a));
    d["angebote"] = std::move(liste);
    d["angebote_h"] = angebote_h;
    d["auftrag"] = mission_nach_json(m);
    d["wind"] = wind;
    d["satelliten"] = satelliten;
    d["missionen"] = missionen;
    d["landungen"] = landungen;
    d["einweisung"] = e;
}

void RaketeModell::aus_json(const Json& d) {
    _neu();
    const Phase gespeichert = phase_aus_text(lies_text(d, "phase", "frei"));
    rest_h = real(d, "rest_h", 0.0, AUFBAU_H);

    const Json bj = lies_objekt(d, "booster");
    booster.da = lies_bool(bj, "da", true);
    booster.rest_h = real(bj, "rest_h", 0.0, std::max(BOOSTER_BAU_H, AUFBEREITEN_H));
    booster.fluege = ganz(bj, "fluege", 0);
    booster.bestellt = !booster.da && lies_bool(bj, "bestellt", false);
    if (booster.verloren()) booster.rest_h = 0;

    angebote.clear();
    for (const Json& a : lies_liste(d, "angebote")) {
        std::optional<Mission> m = mission_aus_json(a);
        if (m && m->lohn >= TYPEN[static_cast<size_t>(m->typ)].lohn_min && angebote.size() < ANGEBOTE)
            angebote.push_back(*m);
    }
    angebote_h = real(d, "angebote_h", ANGEBOTE_H, ANGEBOTE_H);
    auftrag_aktiv = mission_aus_json(lies_objekt(d, "auftrag"));
    if (auftrag_aktiv)
        auftrag_aktiv->lohn = std::max(auftrag_aktiv->lohn, TYPEN[static_cast<size_t>(auftrag_aktiv->typ)].lohn_min);

    const double w = lies_real(d, "wind", WIND_START);
    wind = std::isfinite(w) ? std::clamp(w, WIND_MIN, WIND_LADE_MAX) : WIND_START;
    const Json sat = lies_liste(d, "satelliten");
    for (size_t i = 0; i < satelliten.size(); ++i)
        satelliten[i] = i < sat.size() ? static_cast<int>(std::clamp<int64_t>(als_ganz(sat[i], 0), 0, INT_MAX)) : 0;
    missionen = ganz(d, "missionen", 0);
    landungen = ganz(d, "landungen", 0);
    einweisung = std::clamp(ganz(d, "einweisung", 3), 0, 3);

    // The base never writes a flight; a file that holds one loads on the pad or free.
    switch (gespeichert) {
        case Phase::Countdown:
        case Phase::Aufstieg:
            phase = Phase::Betankt;
            break;
        case Phase::Landung:
        case Phase::Ergebnis:
            phase = Phase::Frei;
            break;
        default:
            phase = gespeichert;
            break;
    }
    // A rocket on the pad needs its mission, and a free pad has none.
    if (phase == Phase::Frei)
        auftrag_aktiv.reset();
    else if (!auftrag_aktiv)
        phase = Phase::Frei;
    // A result closed by ending the game: the board as its window's closing leaves it.
    if (gespeichert == Phase::Ergebnis && angebote.size() < 2) neue_tafel();
}

// A whole mission on this scratch copy, with 500 coins and calm weather.
std::vector<std::string> RaketeModell::selbsttest() {
    std::vector<std::string> fehler;
    auto pruefe = [&](bool ok, std::string zeile) {
        if (!ok) fehler.push_back(std::move(zeile));
        return ok;
    };
    _neu();
    wetter_ = nullptr;
    muenzen() = 500;
    bei_klang = nullptr;

    angebot_nehmen(0);
    if (!pruefe(phase == Phase::Aufbau, "Angebot 0: Phase " + std::string(phase_text(phase)) + " statt aufbau"))
        return fehler;
    basis_schritt(1.0);
    if (!pruefe(phase == Phase::Bereit, "Aufbau: nach 1 h " + std::string(phase_text(phase)) + " statt bereit"))
        return fehler;
    tanken();
    wind = 5;
    wind_takt = 1;
    starten();
    if (!pruefe(phase == Phase::Countdown,
                "Start bei Wind 5: Phase " + std::string(phase_text(phase)) + " statt countdown"))
        return fehler;

    constexpr double SCHRITT = 1.0 / 60.0;
    for (int i = 0; i < 600 && phase == Phase::Countdown; ++i) flug_schritt(SCHRITT);
    for (int i = 0; i < 1200 && phase == Phase::Aufstieg; ++i) {
        kurs = 0;
        flug_schritt(SCHRITT);
    }
    if (!pruefe(phase == Phase::Landung && ergebnis.orbit && missionen == 1,
                "Aufstieg mit Kurs 0: kein Orbit (Anteil " + std::to_string(ergebnis.anteil) + ")"))
        return fehler;

    for (int i = 0; i < 1200 && phase == Phase::Landung; ++i) {
        if (landezuendung < 0 && hoehe <= AUTOPILOT_ZUENDUNG) druecke(Druck::Mitte);
        flug_schritt(SCHRITT);
    }
    pruefe(phase == Phase::Ergebnis && ergebnis.gelandet && landungen == 1 && booster.in_aufbereitung(),
           "Landung mit Zündung bei 0,16: nicht gelandet (Zündung bei " + std::to_string(landezuendung) + ")");
    return fehler;
}

}  // namespace sulvan
