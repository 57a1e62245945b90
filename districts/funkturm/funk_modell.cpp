/*
 * Computes the tower's fees, wear, lightning and nests, and loads and saves its state.
 * setze_nachbarn supplies the device sources and the weather; each step then turns device counts
 * and antenna signal into cash before it ages the antennas. Live play and catch-up share one step
 * function, but live steps read devices and storms as they are, while catch-up uses counts frozen
 * beforehand and draws lightning by chance. Strikes and nests wait until the tutorial is done.
 */
#include "districts/funkturm/funk_modell.h"

#include <algorithm>
#include <cmath>

namespace sulvan {

using namespace funk;

namespace {

// Gives -1 for an id that is not billed. The fee sum uses the result as an index unchecked, so
// each district named in ANTENNEN must also stand in ABGERECHNET.
constexpr int index_von(std::string_view id) {
    for (int i = 0; i < BILLED; ++i)
        if (ABGERECHNET[static_cast<size_t>(i)] == id) return i;
    return -1;
}

// A number from the file, or the default when it is missing, of the wrong type or not finite.
double endlich(const Json& d, std::string_view key, double def) {
    // The finite check has to come before the callers' clamp, which would let NaN through.
    const double v = lies_real(d, key, def);
    return std::isfinite(v) ? v : def;
}

}  // namespace

// The noise generator gets a different seed derived from the same one, so drawing noise does not
// shift the random sequence of the rules.
FunkModell::FunkModell(uint64_t seed) : zufall(seed), rauschen_(seed ^ 0x9e3779b97f4a7c15ULL) {
    _neu();
}

// Shared by new game and load, so nothing live carries over from the previous state. The random
// generators run on.
void FunkModell::_leere_live() {
    stoerung.reset();
    stoer_takt = STOER_START_S;
    fund.reset();
    adler.reset();
    spur.fill(0);
    sturm_vorher_ = false;
    bericht_ = {};
}

void FunkModell::_neu() {
    // Antenna B is the broken one the first task repairs.
    antennen = {Antenne{0.95, false}, Antenne{0.3, false}, Antenne{0.9, false}};
    plattformen = 0;
    // With 15 coins the second task, cash below 1, is not already met at the start.
    kasse = 15;
    gefunden = 0;
    _leere_live();
}

// ---------------------------------------------------------------- save

void FunkModell::aus_json(const Json& d) {
    const Json liste = lies_liste(d, "antennen");
    for (size_t i = 0; i < antennen.size(); ++i) {
        // Antennas the file does not hold are added healthy.
        const Json a = i < liste.size() && liste[i].is_object() ? liste[i] : Json::object();
        // A stored 0 becomes 0.05 and 1.7 becomes 1, which keeps the range the signal and strike
        // rules rely on.
        antennen[i].gesund = std::clamp(endlich(a, "gesund", 1.0), GESUND_MIN, 1.0);
        antennen[i].nest = lies_bool(a, "nest", false);
    }
    kasse = std::clamp(endlich(d, "kasse", 0.0), 0.0, KASSE_MAX);
    gefunden = std::max<int64_t>(0, lies_ganz(d, "gefunden", 0));
    // Clamped while still 64 bits wide, so a huge number can't wrap when narrowed to int.
    plattformen = static_cast<int>(std::clamp<int64_t>(lies_ganz(d, "plattformen", 0), 0, PLATTFORMEN_MAX));
    _leere_live();
}

void FunkModell::nach_json(Json& d) const {
    Json liste = Json::array();
    for (const Antenne& a : antennen) liste.push_back({{"gesund", a.gesund}, {"nest", a.nest}});
    d["antennen"] = std::move(liste);
    d["kasse"] = kasse;
    d["gefunden"] = gefunden;
    d["plattformen"] = plattformen;
}

// ---------------------------------------------------------------- neighbours and fees

void FunkModell::setze_nachbarn(const Nachbarschaft& n) {
    // The pointers are kept, not owned: the neighbours must outlive their use here, or this must
    // be called again with new ones.
    wetter_ = n.wetter;
    quellen_.assign(n.funk.begin(), n.funk.end());
    for (int i = 0; i < BILLED; ++i) {
        // Stays null for a missing district, which then bills 0 devices. If an id occurs twice the
        // last entry counts here, whereas _geraete takes the first.
        const FunkQuelle* q = nullptr;
        for (const auto& [id, quelle] : quellen_)
            if (id == ABGERECHNET[static_cast<size_t>(i)]) q = quelle;
        abgerechnet_[static_cast<size_t>(i)] = q;
    }
}

int FunkModell::_geraete(std::string_view id) const {
    for (const auto& [name, q] : quellen_)
        if (name == id) return q ? std::max(0, q->funk_geraete()) : 0;
    return 0;
}

Geraete FunkModell::geraete_jetzt() const {
    Geraete g{};
    for (size_t i = 0; i < g.size(); ++i) g[i] = abgerechnet_[i] ? std::max(0, abgerechnet_[i]->funk_geraete()) : 0;
    return g;
}

int FunkModell::_alle_geraete() const {
    int summe = 0;
    for (int n : geraete_jetzt()) summe += n;
    return summe;
}

// Health 0.5 or more gives full signal; below that it falls linearly without a jump: 0.4 gives
// 0.8, and 0.4 with a nest.
double FunkModell::_signal(int i) const {
    if (!_gueltig(i)) return 0;
    const Antenne& a = antennen[static_cast<size_t>(i)];
    const double s = a.gesund >= SIGNAL_VOLL_AB ? 1.0 : 2.0 * a.gesund;
    return a.nest ? s / 2 : s;
}

// Example: strand 4 and hafen 2 devices on antenna B at health 0.3 bring 6 * 0.6 = 3.6 coins; one
// rocket device adds 2, making 5.6. An active interference halves that to 2.8.
double FunkModell::_einnahmen_pro_h(const Geraete& g) const {
    double summe = 0;
    for (int i = 0; i < ANTENNEN_ZAHL; ++i) {
        int geraete = 0;
        // Empty slots must be skipped, since index_von has no index for them.
        for (std::string_view id : ANTENNEN[static_cast<size_t>(i)].viertel)
            if (!id.empty()) geraete += g[static_cast<size_t>(index_von(id))];
        summe += geraete * GEBUEHR_PRO_GERAET_H * _signal(i);
    }
    summe += g[static_cast<size_t>(index_von(RAKETE))] * GEBUEHR_PRO_GERAET_H * SATELLIT_FAKTOR;
    return stoerung ? summe / 2 : summe;
}

double FunkModell::_einnahmen_pro_h() const {
    return _einnahmen_pro_h(geraete_jetzt());
}

bool FunkModell::sturm_jetzt() const {
    return wetter_ && wetter_->_sturm();
}

// ---------------------------------------------------------------- simulation

FunkBericht FunkModell::_simuliere(double stunden, bool live) {
    FunkBericht b;
    // Fees use the health from before this step's ageing, and whatever exceeds 300 coins is lost.
    kasse = std::min(KASSE_MAX, kasse + (live ? _einnahmen_pro_h() : _einnahmen_pro_h(aufhol_geraete_)) * stunden);
    for (Antenne& a : antennen) a.gesund = std::max(GESUND_MIN, a.gesund - ALTERN_PRO_H * stunden);

    // The storm is followed also during the tasks, so a storm already raging when they end
    // does not strike as if it had just begun.
    const bool sturm = live && sturm_jetzt();
    // Only the change from calm to storm counts, so a long storm strikes once and not at each
    // step.
    const bool sturm_beginnt = sturm && !sturm_vorher_;
    if (live) sturm_vorher_ = sturm;
    if (auftrag() < AUFTRAEGE) return b;

    // In catch-up a half-hour step strikes with chance 0.5 / 8 = 0.0625. A step brings one strike
    // at most, however long it is, so long absences need many short steps.
    if (live ? sturm_beginnt : zufall.uniform() < stunden * BLITZ_PRO_H) {
        _blitz();
        ++b.blitze;
    }
    if (zufall.uniform() < stunden * NEST_PRO_H) {
        const int frei = static_cast<int>(
            std::count_if(antennen.begin(), antennen.end(), [](const Antenne& a) { return !a.nest; }));
        if (frei > 0) {
            // Picks evenly among the free masts: wahl is how many of them to pass over. With a
            // nest on B and wahl 1, A is passed, B is skipped without counting, and C gets the
            // nest.
            int wahl = zufall.range(0, frei);
            for (int i = 0; i < ANTENNEN_ZAHL; ++i) {
                Antenne& a = antennen[static_cast<size_t>(i)];
                // The nest test must stand first: the short circuit keeps occupied masts from
                // using up wahl.
                if (a.nest || wahl-- > 0) continue;
                a.nest = true;
                if (live) adler = Adler{ADLER_START, i};
                break;
            }
            ++b.nester;
        }
    }
    return b;
}

// Health 0.95 drops to 0.35; 0.3 stops at 0.08; 0.06 stays 0.06.
void FunkModell::_blitz() {
    Antenne& a = antennen[static_cast<size_t>(zufall.range(0, ANTENNEN_ZAHL))];
    // A strike never heals: an antenna already below the floor keeps its health.
    a.gesund = std::min(a.gesund, std::max(BLITZ_REST, a.gesund - BLITZ_SCHADEN));
}

// Has to run before the first _aufhol_schritt, which bills these stored counts.
void FunkModell::_vor_aufholen(double /*weg_h*/) {
    // The neighbours have caught up before the tower; their devices stay as they are now.
    aufhol_geraete_ = geraete_jetzt();
}

void FunkModell::_aufhol_schritt(double h, AufholSummen& s) {
    const double vorher = kasse;
    const FunkBericht b = _simuliere(h, false);
    // Taken as the difference in cash, so only coins that fit count: from 295 the gain is 5 at
    // most.
    s.n[0] += kasse - vorher;
    s.n[1] += b.blitze;
    s.n[2] += b.nester;
}

std::vector<double> FunkModell::_aufhol_summen(const AufholSummen& s) {
    // Rounded once at the end, so fractions of single steps add up: 0.6 + 0.6 reports 1.
    return {std::floor(s.n[0]), s.n[1], s.n[2]};
}

// ---------------------------------------------------------------- tasks and map

bool FunkModell::_auftrag_erfuellt(int nr) const {
    switch (nr) {
        case 0:
            return antennen[1].gesund >= HEIL_AB;
        case 1:
            // The exact opposite of kann_kasse_holen: met once there is no whole coin left to
            // collect.
            return kasse < 1;
        case 2:
            return gefunden >= 1;
        default:
            return false;
    }
}

// An antenna that is both worn and nested counts once. A new game gives pflege 1, for antenna B at
// 0.3, and no ereignis, as 15 coins are below 20.
KartenStatus FunkModell::karten_status() const {
    KartenStatus k;
    for (const Antenne& a : antennen)
        if (a.gesund < SIGNAL_VOLL_AB || a.nest) ++k.pflege;
    k.ereignis = kasse >= 20;
    return k;
}

}  // namespace sulvan
