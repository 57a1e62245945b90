// The farm's live frame: the caterpillar and the raccoon (only while the farm is shown), the
// animations that never pause, and what a left press on the field does.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/farm/farm_modell.h"

namespace sulvan {

using namespace farm;

namespace {

engine::Vec2 waschbaer_ziel(int beet) {
    return fuss(beet) + WASCHBAER_VERSATZ * skala(beet);
}

// Used both to pick a caterpillar's bed and to check it while it eats, so a visitor is not sent to
// a plant it would leave again in the next frame.
bool raupen_futter(Stufe s) {
    return s == Stufe::TGruen || s == Stufe::TReif;
}

}  // namespace

void FarmModell::_animiere(double dt) {
    for (Flug& f : fluege) f.t += dt;
    // A harvest starts its later pieces with a negative t, so they stay in the list for their
    // waiting time plus FLUG_S.
    std::erase_if(fluege, [](const Flug& f) { return f.t >= FLUG_S; });
    for (double& s : spritzer) s = std::max(0.0, s - dt);
}

void FarmModell::_live(double dt) {
    // While the screen is hidden the visitors stand still and the timer stops too, so nothing is
    // eaten or stolen unseen.
    if (!gezeigt) return;
    if (raupe) _raupe_live(dt);
    if (waschbaer) _waschbaer_live(dt);
    _besucher_kommen(dt);
}

void FarmModell::_besucher_kommen(double dt) {
    if (raupe || waschbaer) return;
    // Before the tutorial is done the timer runs on past zero, so the first visitor may come
    // in the first frame after the last task.
    ereignis_takt -= dt;
    if (ereignis_takt > 0 || auftrag() < AUFTRAEGE) return;
    // Drawn before a bed is looked for, so a garden with nothing to take waits a whole new
    // interval instead of trying again in the next frame.
    ereignis_takt = zufall.uniform(EREIGNIS_MIN_S, EREIGNIS_MAX_S);

    std::array<int, BEETE> tomaten{}, melonen{};
    int n_tomaten = 0, n_melonen = 0;
    for (int i = 0; i < BEETE; ++i) {
        const Stufe s = beet(i).stufe;
        if (raupen_futter(s)) tomaten[static_cast<size_t>(n_tomaten++)] = i;
        if (s == Stufe::MReif) melonen[static_cast<size_t>(n_melonen++)] = i;
    }
    // With both targets present either visitor comes with even odds; with only one kind its own
    // visitor comes and no odds are drawn. With neither, nothing happens until the timer runs out
    // again.
    if (n_melonen > 0 && (n_tomaten == 0 || zufall.uniform() < 0.5)) {
        waschbaer = Waschbaer{melonen[static_cast<size_t>(zufall.range(0, n_melonen))], WASCHBAER_START, 0};
        _ansage(schluessel("FM_WASCHBAER"));
    } else if (n_tomaten > 0) {
        raupe = Raupe{tomaten[static_cast<size_t>(zufall.range(0, n_tomaten))], 0};
        _ansage(schluessel("FM_RAUPE"));
    }
}

void FarmModell::_raupe_live(double dt) {
    Beet& b = _beet(raupe->beet);
    // Harvested or rotted under it: nothing left to eat.
    if (!raupen_futter(b.stufe)) {
        raupe.reset();
        return;
    }
    raupe->gefressen_s += dt;
    if (raupe->gefressen_s < RAUPE_FRISST_S) return;
    // The plant goes back to blossom as after a harvest, but ernten is not raised, so the loss
    // does not use up one of its harvests.
    b.stufe = Stufe::TBluete;
    b.rest_min = NACHWUCHS_MIN;
    b.reif_h = 0;
    _schwebe(schluessel("FM_ANGEFRESSEN"), {}, raupe_pos(), VERLUST);
    raupe.reset();
}

void FarmModell::_waschbaer_live(double dt) {
    Waschbaer& w = *waschbaer;
    if (beet(w.beet).stufe != Stufe::MReif) {
        waschbaer.reset();
        return;
    }
    const engine::Vec2 ziel = waschbaer_ziel(w.beet);
    const float weg = engine::distance(w.pos, ziel);
    if (weg > WASCHBAER_NAH) {
        // The step is capped at the distance left, so a long frame ends at the target and not
        // beyond it. With 100 to go and a step of 5, the raccoon moves 5/100 of the way.
        const float schritt = std::min(weg, WASCHBAER_TEMPO * static_cast<float>(dt));
        w.pos = w.pos + (ziel - w.pos) * (schritt / weg);
        return;
    }
    w.am_beet_s += dt;
    if (w.am_beet_s < WASCHBAER_KLAUT_S) return;
    // The bed keeps what it last grew, so the bot can sow the same again.
    _leere(w.beet, beet(w.beet).letzte);
    _schwebe(schluessel("FM_GEKLAUT"), {}, w.pos + engine::Vec2{0, -80}, VERLUST);
    waschbaer.reset();
}

engine::Vec2 FarmModell::raupe_pos() const {
    if (!raupe) return {};
    const float k = skala(raupe->beet);
    const float wippen = 4.0f * static_cast<float>(std::sin(3.0 * zeit()));
    return fuss(raupe->beet) + engine::Vec2{RAUPE_VERSATZ.x, RAUPE_VERSATZ.y + wippen} * k;
}

bool FarmModell::klick(engine::Vec2 pos) {
    if (waschbaer &&
        engine::distance(pos, waschbaer->pos + engine::Vec2{0, -WASCHBAER_KLICK_HOEHE}) <= WASCHBAER_KLICK_R) {
        // Copied before the reset, which destroys the position.
        const engine::Vec2 wo = waschbaer->pos + engine::Vec2{0, -WASCHBAER_KLICK_HOEHE};
        waschbaer.reset();
        muenzen() += WASCHBAER_LOHN;
        _schwebe(schluessel("FM_WASCHBAER_WEG"), {WASCHBAER_LOHN}, wo);
        return true;
    }
    if (raupe && engine::distance(pos, raupe_pos()) <= RAUPE_KLICK_R) {
        const engine::Vec2 wo = raupe_pos();
        raupe.reset();
        muenzen() += RAUPE_LOHN;
        _schwebe(schluessel("FM_RAUPE_WEG"), {RAUPE_LOHN}, wo);
        return true;
    }
    for (int i = 0; i < BEETE; ++i) {
        if (!im_feld(i, pos)) continue;
        // The bed is selected before anything is done with it, so the box can follow the press. A
        // bed that needs nothing still takes the press.
        auswahl = i;
        const Beet& b = beet(i);
        if (b.reif()) {
            _ernte(i, false);
        } else if (b.welk()) {
            _leere(i, std::nullopt);  // cleared by hand: the bot leaves it empty
            _schwebe(schluessel("FM_ABGERAEUMT"), {}, fuss(i) + engine::Vec2{0, -90 * skala(i)}, HINWEIS);
        } else if (b.bepflanzt() && b.wasser < GIESSEN_UNTER) {
            _beet(i).wasser = 1.0;
            spritzer[static_cast<size_t>(i)] = SPRITZER_S;
            _schwebe(schluessel("H_GEGOSSEN"), {}, fuss(i) + engine::Vec2{0, -90 * skala(i)}, HINWEIS);
        }
        return true;
    }
    return false;
}

}  // namespace sulvan
