// The beach's simulation step, its catch-up form, the litter rule, the bot, the buy button,
// the tasks and the values the map reads.
#include "districts/strand/strand_modell.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/dauer.h"

namespace sulvan {

using namespace strand;

namespace {

// Advances the beach by hours and turns its state into coins, tasks, prices and map values.
// _schritt serves both live play and the catch-up; whether it gets an AufholSummen decides if a
// hatching nest sends out hatchlings or is settled in numbers. The lamps link the parts: white
// ones lower meer_chance, which every hatching uses, and a radio bought through kaufen turns its
// lamp amber. For a catch-up, _vor_aufholen has to run before the steps and _aufhol_summen after
// them, since the coin total is a difference of two balances.
engine::Vec2 ueber_nest(int platz) {
    return NEST_ORT[static_cast<size_t>(platz)] - engine::Vec2{0, 46};
}
engine::Vec2 ueber_lampe(int slot) {
    return lampen_kopf(slot) - engine::Vec2{0, 14};
}

}  // namespace

StrandModell::StrandModell(uint64_t seed) : zufall(seed) {
    _reserviere();
}

// The catch-up adds nests and litter but must not allocate: room for the most there can be.
void StrandModell::_reserviere() {
    nester.reserve(PLAETZE);
    // A loaded save may hold more pieces than the storm cap. muell_dazu refuses to add any then,
    // so room for the present count is enough.
    muell.reserve(std::max<size_t>(STURM_MUELL_MAX, muell.size()));
}

// naechste_kennung_ keeps counting through a reset, so an identity from the old beach cannot match
// a new nest.
void StrandModell::_neu() {
    nester.clear();
    muell.clear();
    lampen = {};
    gerettet = 0;
    verirrt = 0;
    babys.clear();
    krabbe.reset();
    auswahl = {};
    ereignis_takt = EREIGNIS_START_S;
    muell_takt = MUELL_TAKT_START_S;
    war_sturm = false;
    _reserviere();
    // Laid directly instead of through _neues_nest: the places are fixed and no announcement is
    // made.
    _lege_nest(1, ERSTES_NEST_H);
    _lege_nest(2, zufall.uniform(BRUT_H.von, BRUT_H.bis));
    for (int i = 0; i < MUELL_START; ++i) muell_dazu();
}

// The harbour's weather is kept as a plain pointer and read on later calls, so it must outlive its
// use here. The storm memory is dropped just when the pointer changes; repeating the same
// neighbour leaves it alone.
void StrandModell::setze_nachbarn(const Nachbarschaft& n) {
    if (n.wetter != wetter_) sturm_bekannt_ = false;
    wetter_ = n.wetter;
}

// ---------------------------------------------------------------- rules

int StrandModell::weisse_lampen() const {
    return static_cast<int>(std::count_if(lampen.begin(), lampen.end(), [](const Lampe& l) { return !l.amber; }));
}

// With three lamps this stays between 0.25 (all white) and 1.0 (all amber).
double StrandModell::meer_chance() const {
    return 1.0 - 0.25 * weisse_lampen();
}

int StrandModell::muell_grenze() const {
    return _sturm() ? STURM_MUELL_MAX : MUELL_MAX;
}

// Moves x alone. A piece at x 200 is 30 from the lamp at 170 and goes to 240; one at 150 goes to
// 100, and one exactly on the lamp goes right. The lamps stand 470 apart, so a push from one
// cannot land near another.
engine::Vec2 StrandModell::von_lampen_weg(engine::Vec2 p) {
    for (float x : LAMPE_X) {
        if (std::fabs(p.x - x) >= MUELL_LAMPEN_ABSTAND) continue;
        p.x = p.x >= x ? x + MUELL_LAMPEN_ABSTAND : x - MUELL_LAMPEN_ABSTAND;
    }
    return p;
}

bool StrandModell::muell_dazu() {
    // At or above, not just equal: after a storm 15 pieces may lie under a cap of 12. They stay,
    // and new ones are refused until the count falls below 12.
    if (static_cast<int>(muell.size()) >= muell_grenze()) return false;
    Muell m;
    const auto x = static_cast<float>(zufall.uniform(MUELL_X_MIN, MUELL_X_MAX));
    const auto y = static_cast<float>(zufall.uniform(MUELL_Y_MIN, MUELL_Y_MAX));
    m.pos = von_lampen_weg({x, y});
    m.art = zufall.range(0, MUELL_ARTEN);
    m.dreh = zufall.uniform(-MUELL_DREH, MUELL_DREH);
    muell.push_back(m);
    return true;
}

// The returned reference holds until nester next changes.
Nest& StrandModell::_lege_nest(int platz, double rest_h) {
    Nest n;
    n.platz = platz;
    n.rest_h = rest_h;
    n.kennung = naechste_kennung_++;
    nester.push_back(n);
    return nester.back();
}

// Null once the nest has hatched or gone, so a stored identity may be stale and callers must
// check.
const Nest* StrandModell::nest(uint64_t kennung) const {
    for (const Nest& n : nester)
        if (n.kennung == kennung) return &n;
    return nullptr;
}

Nest* StrandModell::_nest(uint64_t kennung) {
    // Shares the const search; the cast gives back the write access this non-const method already
    // has.
    return const_cast<Nest*>(std::as_const(*this).nest(kennung));
}

// ---------------------------------------------------------------- simulation step

void StrandModell::_simuliere(double h) {
    _schritt(h, nullptr);
}

void StrandModell::_vor_aufholen(double) {
    muenzen_vorher_ = muenzen();
}

void StrandModell::_aufhol_schritt(double h, AufholSummen& s) {
    _schritt(h, &s);
}

std::vector<double> StrandModell::_aufhol_summen(const AufholSummen& s) {
    // Whole coins, with any fraction cut off toward zero.
    const double gewonnen = std::trunc(muenzen() - muenzen_vorher_);
    return {s.n[GESCHLUEPFT], s.n[GERETTET], s.n[VERIRRT], gewonnen, static_cast<double>(muell.size())};
}

// One step: hatching, a new nest, catch-up litter. Live, a hatched nest sends out crawling
// hatchlings; in the catch-up (aufholen set) its outcome is settled at once.
void StrandModell::_schritt(double h, AufholSummen* aufholen) {
    for (Nest& n : nester) n.rest_h -= h;
    for (size_t i = 0; i < nester.size();) {
        if (nester[i].rest_h > 0) {
            ++i;
            continue;
        }
        // Copied before the erase, which moves later nests into this slot. The index stays put so
        // the nest that moved up is checked too.
        const Nest n = nester[i];
        nester.erase(nester.begin() + static_cast<std::ptrdiff_t>(i));
        _schluepft(n, aufholen);
    }

    // The chance grows with the step: 0.3 hours give 0.3 / 3 = 10 percent. Hatching came first, so
    // a place freed in this step can be taken again at once.
    if (auftrag() >= AUFTRAEGE && zufall.uniform() < h / NEUES_NEST_H)
        _neues_nest(zufall.uniform(BRUT_H.von, BRUT_H.bis));
    else if (auftrag() == 1 && nester.empty())
        // The fence task needs a nest; without this a tutorial whose nests all hatched before
        // the player fenced one could never go on (new nests only come after it).
        _neues_nest(zufall.uniform(BRUT_H.von, BRUT_H.bis));

    // At most one piece per step, so 0.1 hours give a 30 percent chance; steps longer than a third
    // of an hour would fall short of the hourly rate.
    if (aufholen && zufall.uniform() < h * MUELL_PRO_H) muell_dazu();
}

void StrandModell::_neues_nest(double rest_h) {
    std::array<int, PLAETZE> frei{};
    int anzahl = 0;
    // Packs the free places at the front of frei: with nests on 0 and 2 it begins 1, 3 and anzahl
    // is 2, so the draw picks evenly among free places.
    for (int p = 0; p < PLAETZE; ++p)
        if (std::none_of(nester.begin(), nester.end(), [p](const Nest& n) { return n.platz == p; }))
            frei[static_cast<size_t>(anzahl++)] = p;
    if (anzahl == 0) return;
    _lege_nest(frei[static_cast<size_t>(zufall.range(0, anzahl))], rest_h);
    _ansage(schluessel("S_NEUES_NEST"));
}

void StrandModell::_schluepft(const Nest& n, AufholSummen* aufholen) {
    if (auswahl.art == AuswahlArt::Nest && auswahl.nest == n.kennung) auswahl = {};
    if (aufholen) {
        // The expected share, rounded with halves up, not a draw per egg. One white lamp: 6 * 0.75
        // = 4.5 gives 5 saved and 1 lost, 10 coins. All amber: 6 saved, 12 coins plus 5 for the
        // full nest. The test for eggs keeps an empty nest from earning that bonus.
        const double gerettet_hier = std::round(n.eier * meer_chance());
        const auto gut = static_cast<int64_t>(gerettet_hier);
        const int64_t verloren = n.eier - gut;
        aufholen->n[GESCHLUEPFT] += 1;
        aufholen->n[GERETTET] += static_cast<double>(gut);
        aufholen->n[VERIRRT] += static_cast<double>(verloren);
        gerettet += gut;
        verirrt += verloren;
        muenzen() += LOHN_BABY * static_cast<double>(gut) + (gut == n.eier && n.eier > 0 ? LOHN_NEST : 0);
        return;
    }
    const engine::Vec2 ort = NEST_ORT[static_cast<size_t>(n.platz)];
    // Live, each egg draws for itself, and neither the counters nor the coins change here.
    const double chance = meer_chance();
    for (int j = 0; j < n.eier; ++j) {
        Baby b;
        b.pos = ort +
                engine::Vec2{static_cast<float>(zufall.uniform(-30, 30)), static_cast<float>(zufall.uniform(-10, 5))};
        b.warte = j * BABY_WARTE_S;
        b.phase = zufall.uniform(0, 4);
        std::optional<int> lampe;
        // With no white lamp the chance is 1.0 and no draw exceeds it, so a stray hatchling has a
        // lamp to head for.
        if (zufall.uniform() > chance) {
            // The white lamp nearest to the nest, the lower slot on a tie.
            for (int s = 0; s < LAMPEN; ++s) {
                if (lampen[static_cast<size_t>(s)].amber) continue;
                if (!lampe || std::fabs(LAMPE_X[static_cast<size_t>(s)] - ort.x) <
                                  std::fabs(LAMPE_X[static_cast<size_t>(*lampe)] - ort.x))
                    lampe = s;
            }
        }
        if (lampe) {
            b.verirrt = true;
            b.ziel = {LAMPE_X[static_cast<size_t>(*lampe)] +
                          static_cast<float>(zufall.uniform(-BABY_LAMPE_STREU, BABY_LAMPE_STREU)),
                      BABY_LAMPE_Y};
        } else {
            b.ziel = {ort.x + static_cast<float>(zufall.uniform(-BABY_MEER_STREU, BABY_MEER_STREU)), BABY_MEER_Y};
        }
        babys.push_back(b);
    }
    _ansage(schluessel("S_SCHLUEPFT"));
}

void StrandModell::_bot() {
    if (muell.empty()) return;
    // Counted before the list is cleared, as both the report and the pay need the number.
    const auto n = static_cast<int64_t>(muell.size());
    if (Stadt) Stadt->bot_melde("muell", n);
    muenzen() += LOHN_MUELL * static_cast<double>(n);
    muell.clear();
}

// ---------------------------------------------------------------- selection and buying

const Nest* StrandModell::gewaehltes_nest() const {
    return auswahl.art == AuswahlArt::Nest ? nest(auswahl.nest) : nullptr;
}

std::optional<int> StrandModell::gewaehlte_lampe() const {
    if (auswahl.art != AuswahlArt::Lampe || auswahl.lampe < 0 || auswahl.lampe >= LAMPEN) return std::nullopt;
    return auswahl.lampe;
}

// A fenced nest or a lamp with a radio yields the empty offer. For a nest the offer carries no
// identity; kaufen takes that from auswahl.
Angebot StrandModell::angebot() const {
    if (const Nest* n = gewaehltes_nest(); n && !n->zaun) return {AuswahlArt::Nest, 0, PREIS_ZAUN};
    if (std::optional<int> l = gewaehlte_lampe(); l && !lampen[static_cast<size_t>(*l)].funk)
        return {AuswahlArt::Lampe, *l, PREIS_FUNK};
    return {};
}

bool StrandModell::kann_kaufen() const {
    const Angebot a = angebot();
    return a.art != AuswahlArt::Keine && muenzen() >= a.preis;
}

bool StrandModell::kaufen() {
    const bool geht = kann_kaufen();
    if (geht) {
        const Angebot a = angebot();
        muenzen() -= a.preis;
        if (a.art == AuswahlArt::Nest) {
            // Not null here: angebot has just found this nest through the same selection.
            Nest* n = _nest(auswahl.nest);
            n->zaun = true;
            _melde(schluessel("S_ZAUN_DA"), {}, ueber_nest(n->platz), FARBE_GEWINN);
        } else {
            Lampe& l = lampen[static_cast<size_t>(a.lampe)];
            l.funk = true;
            // Switching to amber along with the radio raises meer_chance by 0.25 if the lamp was
            // white.
            l.amber = true;
            _melde(schluessel("S_AMBER"), {}, ueber_lampe(a.lampe), FARBE_AMBER);
        }
    }
    speichere();
    return geht;
}

// ---------------------------------------------------------------- tasks and contract values

bool StrandModell::_auftrag_erfuellt(int nr) const {
    switch (nr) {
        case 0:
            // A new beach starts with five pieces, so three must go.
            return muell.size() <= 2;
        case 1:
            return std::any_of(nester.begin(), nester.end(), [](const Nest& n) { return n.zaun; });
        case 2:
            return std::any_of(lampen.begin(), lampen.end(), [](const Lampe& l) { return l.funk && l.amber; });
        default:
            return false;
    }
}

std::optional<engine::Vec2> StrandModell::hilfe_ziel() const {
    switch (auftrag()) {
        case 0:
            if (muell.empty()) return std::nullopt;
            return muell.front().pos - engine::Vec2{0, 16};
        case 1:
            if (nester.empty()) return std::nullopt;
            return NEST_ORT[static_cast<size_t>(nester.front().platz)] - engine::Vec2{0, 30};
        case 2:
            return ueber_lampe(1) + engine::Vec2{0, 4};
        default:
            return std::nullopt;
    }
}

KartenStatus StrandModell::karten_status() const {
    KartenStatus k;
    // Litter adds one however much lies there, each nest close to hatching adds one more: 7 pieces
    // and two such nests make 3.
    k.pflege = static_cast<int>(muell.size()) >= PFLEGE_MUELL ? 1 : 0;
    k.pflege += static_cast<int>(
        std::count_if(nester.begin(), nester.end(), [](const Nest& n) { return n.rest_h < PFLEGE_NEST_H; }));
    k.ereignis = (krabbe && !krabbe->geht) || !babys.empty() || _sturm();
    return k;
}

int StrandModell::funk_geraete() const {
    return static_cast<int>(std::count_if(lampen.begin(), lampen.end(), [](const Lampe& l) { return l.funk; }));
}

std::string StrandModell::nest_zeile(const Nest& n) {
    // Rounded up to whole minutes: 0.02 hours are 1.2 minutes, become 2 and show a time; a minute
    // or less shows the hatching text.
    const double minuten = std::ceil(n.rest_h * 60.0);
    if (minuten > 1) return trf("S_NEST_ZEIT", {n.eier, dauer_text(n.rest_h, DauerArt::Normal)});
    return tr("S_NEST_GLEICH");
}

void StrandModell::_melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos,
                          engine::Color farbe) const {
    if (leise()) return;
    melde(Meldung{trf(key, werte), pos, farbe, false, std::string(key)});
}

void StrandModell::_ansage(std::string_view key) const {
    if (leise()) return;
    melde(Meldung{tr(key), {640, 360}, FARBE_GEWINN, true, std::string(key), std::vector<Arg>{}});
}

}  // namespace sulvan
