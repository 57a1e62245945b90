// The run itself: start, the running step, contacts, the pull-up stop, the end and its pay.
#include "districts/park/park_modell.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"

namespace sulvan {

using namespace park;

namespace {

constexpr engine::Color ROT = engine::Color::hex("#ff8a8a");
constexpr engine::Color GRUEN = engine::Color::hex("#8fe07f");
constexpr engine::Color GOLD = engine::Color::hex("#ffd66b");

}  // namespace

std::string_view zustand_text(ParkZustand z) {
    switch (z) {
        case ParkZustand::Lauf:
            return "lauf";
        case ParkZustand::Station:
            return "station";
        case ParkZustand::Ende:
            return "ende";
        case ParkZustand::Bereit:
            break;
    }
    return "bereit";
}

std::string_view ding_name(DingArt a) {
    // The enum value doubles as the index into HINDERNISSE, so both must keep the same order: Gans
    // is 3 and finds "gans", 62 px high.
    if (ist_hindernis(a)) return HINDERNISSE[static_cast<size_t>(a)].name;
    switch (a) {
        case DingArt::Reck:
            return "reck";
        case DingArt::Ziel:
            return "ziel";
        default:
            return "muenze";
    }
}

bool ist_hindernis(DingArt a) {
    // Works only while the obstacles lead the enum: Huetchen is 4 and passes, Muenze is 5 and does
    // not.
    return static_cast<size_t>(a) < HINDERNISSE.size();
}

double ding_hoehe(DingArt a) {
    return ist_hindernis(a) ? HINDERNISSE[static_cast<size_t>(a)].hoehe : 0;
}

ParkModell::ParkModell(uint64_t seed) : zufall(seed) {
    dinge.reserve(32);
}

void ParkModell::_schwebe(std::string_view schluessel, std::string text, engine::Color farbe) const {
    // y is negative in the air, so the text rises with her: 500 on the ground, 400 at y = -100.
    const engine::Vec2 ueber_ihr{static_cast<float>(LAEUFER_X), static_cast<float>(BODEN_Y + y - LAEUFER_HOEHE - 24)};
    melde(Meldung{.text = std::move(text), .pos = ueber_ihr, .farbe = farbe, .schluessel = std::string(schluessel)});
}

int ParkModell::meter() const {
    return static_cast<int>(std::floor(strecke / PX_PRO_M));
}

std::string ParkModell::musik() const {
    return zustand == ParkZustand::Lauf ? "park_lauf" : "";
}

Kasten ParkModell::laeufer_kasten() const {
    const double fuss = BODEN_Y + y;
    // On the ground the feet are at 652 and the box spans x 208 to 252, y 544 to 648.
    return {LAEUFER_X - LAEUFER_HALB, LAEUFER_X + LAEUFER_HALB, fuss - LAEUFER_OBEN, fuss - LAEUFER_UNTEN};
}

Kasten ParkModell::hindernis_kasten(const ParkDing& d) {
    // A bank, 58 high, has its top at 600. Her box ends 4 px above her feet, so she clears it once
    // y is -48 or less.
    return {d.x - HINDERNIS_HALB, d.x + HINDERNIS_HALB, BODEN_Y - ding_hoehe(d.art) + HINDERNIS_LUECKE, BODEN_Y};
}

// --- start and input

bool ParkModell::kann_starten() const {
    return (zustand == ParkZustand::Bereit || zustand == ParkZustand::Ende) && puste > 0;
}

bool ParkModell::starte() {
    if (!kann_starten()) return false;
    // Full breath: the refill interval begins with this run.
    if (puste >= PUSTE_MAX) puste_seit = jetzt();
    // Below full breath puste_seit stays as it is, so starting a run does not delay the refill
    // already under way.
    --puste;
    zustand = ParkZustand::Lauf;
    tempo = TEMPO_START;
    strecke = 0;
    y = vy = 0;
    am_boden = true;
    herzen = HERZEN_MAX;
    unverwundbar = 0;
    seit_treffer = 1e9;
    gesammelt = 0;
    dinge.clear();
    naechstes_ding = ERSTES_HINDERNIS_S;
    naechste_station = STATION_ALLE_M;
    station_rest = 0;
    station_tipps = 0;
    ziel_gesetzt = false;
    // The breath is already taken at this point, and nach_json writes nothing of the run itself,
    // so loading this state gives the board with one breath less.
    speichere();
    return true;
}

bool ParkModell::springe() {
    if (zustand != ParkZustand::Lauf || !am_boden) return false;
    // Against SCHWERKRAFT this rises about 144 px (760² / 4000) before she falls back.
    vy = SPRUNG;
    am_boden = false;
    return true;
}

bool ParkModell::tippe() {
    if (zustand != ParkZustand::Station) return false;
    ++station_tipps;
    return true;
}

bool ParkModell::taste() {
    switch (zustand) {
        case ParkZustand::Lauf:
            return springe();
        case ParkZustand::Station:
            return tippe();
        default:
            return starte();
    }
}

// Unlike taste(), a click on the board ends up in tippe(), which refuses it, so it cannot start a
// run.
bool ParkModell::klick() {
    return zustand == ParkZustand::Lauf ? springe() : tippe();
}

void ParkModell::verstecke() {
    // Order matters: _beende pays the run and leaves Ende, which the next line turns into Bereit.
    if (im_lauf()) _beende(false);
    if (zustand == ParkZustand::Ende) zustand = ParkZustand::Bereit;
}

// --- the frame

void ParkModell::_live(double dt) {
    // Both run in every state and even when dt is 0. The day is checked before the steps, so a run
    // that ends in this frame is measured against today's record.
    fuelle_puste();
    pruefe_tag();
    if (!(dt > 0)) return;
    // A long frame (a hitch, a tab in the background) runs as several short steps.
    while (dt > 0 && im_lauf()) {
        // A frame of 0.12 s becomes 0.05, 0.05 and 0.02. At top speed a full step moves the track
        // 38 px, less than an obstacle box's 52. The state is read anew for each step, so a bar
        // reached midway gets the rest of the frame.
        const double t = std::min(dt, TEILSCHRITT_S);
        if (zustand == ParkZustand::Lauf)
            lauf_schritt(t);
        else
            station_schritt(t);
        dt -= t;
    }
}

void ParkModell::lauf_schritt(double dt) {
    if (zustand != ParkZustand::Lauf) return;
    // From 280 to 760 at 9 per second takes about 53 s of running.
    tempo = std::min(TEMPO_MAX, tempo + TEMPO_ZUWACHS * dt);
    const double schritt = tempo * dt;
    strecke += schritt;
    unverwundbar -= dt;
    seit_treffer += dt;

    // Gravity also pulls while she stands; the ground check below cancels it in the same step. At
    // take-off y turns negative at once, so that check does not end the jump.
    vy += SCHWERKRAFT * dt;
    y += vy * dt;
    if (y >= 0) {
        y = 0;
        vy = 0;
        am_boden = true;
    }

    naechstes_ding -= dt;
    _platziere();

    for (ParkDing& d : dinge) d.x -= schritt + (d.art == DingArt::Gans ? GANS_EXTRA * dt : 0);
    // Removal waits for the step after the contact, because _beruehre is still looping over dinge
    // when it marks a coin. A used bar stays in the list and scrolls out of view.
    std::erase_if(dinge, [](const ParkDing& d) { return d.x < WEG_X || (d.weg && d.art == DingArt::Muenze); });
    _beruehre();
}

void ParkModell::_setze_ding(DingArt art, double x, double hoehe) {
    dinge.push_back(ParkDing{art, x, hoehe, false});
}

// Exactly one placement per step: the finish, a bar, or an obstacle with perhaps a coin arc.
void ParkModell::_platziere() {
    // This is true from 38950 px, or 973.75 m. It is tested before the bars, so they come at 250,
    // 500 and 750 m and none at 1000.
    if (!ziel_gesetzt && strecke >= ZIEL_M * PX_PRO_M - ZIEL_VORLAUF_PX) {
        _setze_ding(DingArt::Ziel, ZIEL_X);
        ziel_gesetzt = true;
    } else if (ziel_gesetzt) {
        // the last stretch is free
    } else if (strecke >= naechste_station * PX_PRO_M) {
        _setze_ding(DingArt::Reck, RECK_X);
        naechste_station += STATION_ALLE_M;
        naechstes_ding = NACH_STATION_S;
    } else if (naechstes_ding <= 0) {
        // Time in the air plus track to land on, stretched by chance.
        naechstes_ding = zufall.uniform(LUECKE_MIN, LUECKE_MAX) * (tempo * SPRUNG_S + LANDE_PX) / tempo;
        // The gap, the kind, the arc, its coin count and its height are drawn in this order;
        // changing it gives a different track for the same seed.
        const auto art = static_cast<DingArt>(zufall.range(0, static_cast<int>(HINDERNISSE.size())));
        _setze_ding(art, HINDERNIS_X);
        if (zufall.chance(BOGEN_CHANCE)) {
            const int n = zufall.range(BOGEN_MIN, BOGEN_MAX + 1);
            // One base height serves the whole arc and the sine bends it: with h = 100, four coins
            // hang at about 100, 121, 130 and 121.
            const double h = zufall.uniform(BOGEN_H_MIN, BOGEN_H_MAX);
            for (int k = 0; k < n; ++k)
                _setze_ding(DingArt::Muenze, HINDERNIS_X + BOGEN_ABSTAND + BOGEN_SCHRITT * k,
                            h + BOGEN_WELLE * std::sin(k * M_PI / 4));
        }
    }
}

// Contacts in track order; the first that ends the run or stops her ends the look.
void ParkModell::_beruehre() {
    const Kasten ich = laeufer_kasten();
    // Standing, she catches coins up to 118 px above the ground (652 - 534); higher ones need a
    // jump.
    const Kasten fang{ich.links - MUENZ_RAND, ich.rechts + MUENZ_RAND, ich.oben - MUENZ_RAND, ich.unten + MUENZ_RAND};
    for (ParkDing& d : dinge) {
        if (d.weg) continue;
        switch (d.art) {
            case DingArt::Muenze:
                if (fang.enthaelt(d.x, BODEN_Y - d.hoehe)) {
                    d.weg = true;
                    ++gesammelt;
                }
                break;
            case DingArt::Ziel:
                if (d.x <= LAEUFER_X) {
                    _beende(true);
                    return;
                }
                break;
            case DingArt::Reck:
                if (d.x <= LAEUFER_X + RECK_GRIFF) {
                    // Marked at once: a bar gives one stop, however long it takes to scroll away.
                    d.weg = true;
                    // Only lauf_schritt moves y and vy, so a jump caught by the bar freezes here
                    // and goes on after the stop. The protection time stands still as well.
                    zustand = ParkZustand::Station;
                    station_rest = STATION_S;
                    station_tipps = 0;
                    return;
                }
                break;
            default:
                // The obstacle is not marked after a hit. Passing through the 96 px of both boxes
                // takes at most about 0.34 s, at 280 px/s, so SCHUTZ_S outlasts it and one
                // obstacle costs one heart.
                if (unverwundbar <= 0 && ich.trifft(hindernis_kasten(d))) {
                    --herzen;
                    unverwundbar = SCHUTZ_S;
                    seit_treffer = 0;
                    _schwebe("P_AUTSCH", tr("P_AUTSCH"), ROT);
                    if (herzen <= 0) {
                        _beende(false);
                        return;
                    }
                }
                break;
        }
    }
}

void ParkModell::station_schritt(double dt) {
    if (zustand != ParkZustand::Station) return;
    station_rest -= dt;
    if (station_rest > 0) return;
    station_rest = 0;
    if (station_tipps >= STATION_ZIEL) {
        // The bonus joins the run's coins and reaches the purse only when _beende pays them out.
        gesammelt += STATION_BONUS;
        herzen = std::min(HERZEN_MAX, herzen + 1);
        _schwebe("P_STATION_GUT", tr("P_STATION_GUT"), GRUEN);
    } else {
        _schwebe("P_STATION_NAJA", trf("P_STATION_NAJA", {station_tipps}), GOLD);
    }
    zustand = ParkZustand::Lauf;
}

// Callers must be in Lauf or Station: each call counts a run and pays it.
void ParkModell::_beende(bool im_ziel) {
    zustand = ParkZustand::Ende;
    ++laeufe;
    // The finish touches her slightly past 1000 m, since it travels 1090 px from a spot set 1050
    // px ahead. A finished run therefore counts as exactly 1000, and any other is capped there.
    const int m = im_ziel ? static_cast<int>(ZIEL_M) : std::clamp(meter(), 0, static_cast<int>(ZIEL_M));
    EndeWerte e;
    e.meter = m;
    e.muenzen = gesammelt;
    // Integer division: 999 m pays 9, 1000 m pays 10. A finish with 30 coins pays 30 + 10 + 15 =
    // 55, before any TAGES_BONUS.
    e.strecken_lohn = m / 100;
    e.ziel = im_ziel;
    int lohn = gesammelt + e.strecken_lohn;
    if (im_ziel) {
        lohn += ZIEL_BONUS;
        ++geschafft;
    }
    // Equalling the day's record earns nothing, while every longer run on the same day earns the
    // bonus again. laeufe was raised above, so the first run sees 1 here.
    if (m > tagesrekord) {
        tagesrekord = m;
        // The very first run sets the day's record but earns no bonus.
        if (laeufe > 1) e.bonus = TAGES_BONUS;
    }
    if (m > rekord) {
        rekord = m;
        e.rekord = true;
    }
    // muenzen() is the purse, whereas e.muenzen holds only this run's coins.
    muenzen() += lohn + e.bonus;
    ende_werte = e;
    speichere();
}

// --- bottle and map

bool ParkModell::kann_flasche() const {
    return puste < PUSTE_MAX && muenzen() >= PREIS_FLASCHE;
}

bool ParkModell::flasche() {
    if (!kann_flasche()) return false;
    muenzen() -= PREIS_FLASCHE;
    // puste_seit is left alone, so the bottle adds a breath without restarting the refill
    // interval.
    ++puste;
    melde(Meldung{.text = tr("P_FLASCHE_GETRUNKEN"),
                  .pos = FLASCHE_TEXT_POS,
                  .farbe = engine::Color::hex("#7fe0ff"),
                  .schluessel = "P_FLASCHE_GETRUNKEN"});
    speichere();
    return true;
}

KartenStatus ParkModell::karten_status() const {
    return {.pflege = puste >= PUSTE_MAX ? 1 : 0, .ereignis = false};
}

}  // namespace sulvan
