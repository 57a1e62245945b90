// What the beach does only in live frames: hatchlings crawling, the crab, the storm's edge, the
// litter timer and the player's clicks. Never in the catch-up.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/strand/strand_modell.h"

namespace sulvan {

using namespace strand;

namespace {

// Used for messages; the coins themselves are credited with the uncut amount.
int64_t ganz(double taler) {
    return static_cast<int64_t>(taler);
}

}  // namespace

// Events come last, so a crab that appears in this frame takes its first step in the next one.
void StrandModell::_live(double dt) {
    _babys_live(dt);
    _krabbe_live(dt);
    _ereignisse_live(dt);
}

void StrandModell::_babys_live(double dt) {
    const auto weg = static_cast<float>(BABY_TEMPO * dt);
    // No step in the loop header: erasing moves the next hatchling to index i, so i advances just
    // where one stays in the list.
    for (size_t i = 0; i < babys.size();) {
        Baby& b = babys[i];
        if (b.warte > 0) {
            b.warte -= dt;
            ++i;
            continue;
        }
        engine::move_toward(b.pos, b.ziel, weg);
        b.phase += 8.0 * dt;
        if (engine::distance(b.pos, b.ziel) > BABY_NAH) {
            ++i;
            continue;
        }
        // The outcome is settled on arrival, not at the start: a hatchling that klick() has
        // carried to the sea has lost its mark by then, counts as saved and brings the reward.
        if (b.verirrt) {
            ++verirrt;
            _melde(schluessel("S_VERIRRT"), {}, b.pos - engine::Vec2{0, 20}, FARBE_VERLUST);
        } else {
            ++gerettet;
            muenzen() += LOHN_BABY;
            _melde(schluessel("S_PLUS"), {ganz(LOHN_BABY)}, b.pos - engine::Vec2{0, 20}, FARBE_GEWINN);
        }
        babys.erase(babys.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The crab has two states: it heads for its nest, or with geht set it leaves for the nearer edge
// at its present height and is removed there.
void StrandModell::_krabbe_live(double dt) {
    if (!krabbe) return;
    Krabbe& k = *krabbe;
    if (k.geht) {
        const engine::Vec2 rand{k.pos.x < 640 ? KRABBE_LINKS : KRABBE_RECHTS, k.pos.y};
        if (engine::move_toward(k.pos, rand, static_cast<float>(KRABBE_FLUCHT_TEMPO * dt))) krabbe.reset();
        return;
    }
    // Looked up by id in each approaching frame, since the nest may be gone or fenced by now;
    // either turns the crab away.
    Nest* n = _nest(k.nest);
    if (!n || n->zaun) {
        k.geht = true;
        return;
    }
    const engine::Vec2 ziel = NEST_ORT[static_cast<size_t>(n->platz)] - engine::Vec2{0, KRABBE_UEBER_NEST};
    engine::move_toward(k.pos, ziel, static_cast<float>(KRABBE_TEMPO * dt));
    if (engine::distance(k.pos, ziel) > KRABBE_NAH) return;
    n->eier = std::max(0, n->eier - KRABBE_FRISST);
    _melde(schluessel("S_KRABBE_FRISST"), {KRABBE_FRISST}, k.pos - engine::Vec2{0, 30}, FARBE_VERLUST);
    if (n->eier == 0) {
        // The selection has to be cleared before the erase: n points into nester and must not be
        // used after it, and the buy button would otherwise follow a nest that no longer exists.
        if (auswahl.art == AuswahlArt::Nest && auswahl.nest == n->kennung) auswahl = {};
        std::erase_if(nester, [&](const Nest& x) { return x.kennung == k.nest; });
    }
    // One meal per visit, whether or not eggs are left.
    k.geht = true;
}

void StrandModell::_ereignisse_live(double dt) {
    const bool sturm = _sturm();
    // The first frame with a harbour takes its weather as it is: a game started during a storm
    // has missed its edge and gets neither the announcement nor the burst of litter.
    if (wetter_ && !sturm_bekannt_) {
        war_sturm = sturm;
        sturm_bekannt_ = true;
    }
    // Acts on the change from calm to storm alone; war_sturm is updated after this check, so a
    // lasting storm is announced once.
    if (sturm && !war_sturm) {
        _ansage(schluessel("S_STURM"));
        muell_takt = STURM_MUELL_TAKT_S;
    }
    war_sturm = sturm;

    muell_takt -= dt;
    if (muell_takt <= 0) {
        const Bereich b = sturm ? MUELL_TAKT_STURM_S : MUELL_TAKT_S;
        // The wait is drawn afresh from the range of the present weather, so a change of weather
        // otherwise takes effect with the next draw.
        muell_takt = zufall.uniform(b.von, b.bis);
        muell_dazu();
    }

    ereignis_takt -= dt;
    const bool krabbe_da = krabbe && !krabbe->geht;
    // The timer keeps running below zero while the task is too low or a crab is on its way, so the
    // next one comes in the first frame that allows it. A fleeing crab does not count and is
    // replaced. With no open nest the new wait starts all the same.
    if (ereignis_takt <= 0 && auftrag() >= AUFTRAG_KRABBE && !krabbe_da) {
        ereignis_takt = zufall.uniform(EREIGNIS_S.von, EREIGNIS_S.bis);
        _krabbe_kommt();
    }
}

// Picks a random nest without a fence. The pointers hold because nester is not changed here; the
// crab itself keeps the nest's id, which stays usable when the list changes.
void StrandModell::_krabbe_kommt() {
    std::array<const Nest*, PLAETZE> offen{};
    int anzahl = 0;
    for (const Nest& n : nester)
        if (!n.zaun && anzahl < PLAETZE) offen[static_cast<size_t>(anzahl++)] = &n;
    if (anzahl == 0) return;
    const Nest& ziel = *offen[static_cast<size_t>(zufall.range(0, anzahl))];
    // From the side away from its nest, so it crosses the beach where the player sees it.
    const bool von_links = NEST_ORT[static_cast<size_t>(ziel.platz)].x > 640;
    Krabbe k;
    k.pos = {von_links ? KRABBE_LINKS : KRABBE_RECHTS, static_cast<float>(zufall.uniform(KRABBE_Y_MIN, KRABBE_Y_MAX))};
    k.nest = ziel.kennung;
    krabbe = k;
    _ansage(schluessel("S_KRABBE"));
}

// The first hit wins, in the order hatchlings, crab, litter, lamps, nests, so a hatchling in front
// of a nest is picked up before the nest is selected. False means that nothing was hit.
bool StrandModell::klick(engine::Vec2 pos) {
    for (Baby& b : babys) {
        if (!b.verirrt || b.warte > 0 || engine::distance(pos, b.pos) > BABY_KLICK_R) continue;
        // Set down at the same x with its goal straight in line at the sea. The reward follows in
        // _babys_live() when it arrives.
        b.pos = {b.pos.x, BABY_GETRAGEN_Y};
        b.ziel = {b.pos.x, BABY_MEER_Y};
        b.verirrt = false;
        _melde(schluessel("S_GETRAGEN"), {}, b.pos - engine::Vec2{0, 24}, FARBE_MEER);
        return true;
    }
    if (krabbe && !krabbe->geht && engine::distance(pos, krabbe->pos) <= KRABBE_KLICK_R) {
        // Also blocks a second reward, since a fleeing crab is no longer hit.
        krabbe->geht = true;
        muenzen() += LOHN_KRABBE;
        _melde(schluessel("S_KRABBE_WEG"), {ganz(LOHN_KRABBE)}, krabbe->pos - engine::Vec2{0, 30}, FARBE_GEWINN);
        return true;
    }
    for (size_t i = 0; i < muell.size(); ++i) {
        if (engine::distance(pos, muell[i].pos) > MUELL_KLICK_R) continue;
        // Copied before the erase, because the message still needs the place.
        const engine::Vec2 ort = muell[i].pos;
        muell.erase(muell.begin() + static_cast<std::ptrdiff_t>(i));
        muenzen() += LOHN_MUELL;
        _melde(schluessel("S_PLUS"), {ganz(LOHN_MUELL)}, ort - engine::Vec2{0, 20}, FARBE_GEWINN);
        return true;
    }
    for (int s = 0; s < LAMPEN; ++s) {
        const float x = LAMPE_X[static_cast<size_t>(s)];
        if (pos.x < x - LAMPE_HALB_BREITE || pos.x > x + LAMPE_HALB_BREITE || pos.y < LAMPE_FUSS_Y - LAMPE_HOEHE ||
            pos.y > LAMPE_FUSS_Y)
            continue;
        // The click selects the lamp in either case, so the button can offer a radio; a lamp that
        // has one also switches its colour.
        auswahl = {AuswahlArt::Lampe, s, 0};
        Lampe& l = lampen[static_cast<size_t>(s)];
        if (l.funk) {
            l.amber = !l.amber;
            _melde(l.amber ? schluessel("S_AMBER") : schluessel("S_WEISS"), {}, lampen_kopf(s) - engine::Vec2{0, 14},
                   l.amber ? FARBE_AMBER : FARBE_WEISS);
        }
        return true;
    }
    for (const Nest& n : nester) {
        if (engine::distance(pos, NEST_ORT[static_cast<size_t>(n.platz)]) > NEST_KLICK_R) continue;
        // Keeps the id and not the index, so the selection survives when another nest is removed.
        auswahl = {AuswahlArt::Nest, 0, n.kennung};
        return true;
    }
    return false;
}

}  // namespace sulvan
