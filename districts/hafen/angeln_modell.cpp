/*
 * Runs the fishing round as a state machine over `zustand`: a press leads from "bereit" to "wurf",
 * timers lead on to "warten" and "biss", a press in time starts "drill", and "fang" or "weg" show
 * the result before "bereit" returns. Besides the rod it keeps the worm supply, which refills by
 * clock time, and the crate, whose sale runs as a coroutine across frames. `rest` is the countdown
 * shared by the timed states; "drill" ignores it and ends by tension or distance. Landings, can
 * purchases and sales change the saved fields and then call the harbour's save hook.
 */
#include "districts/hafen/angeln_modell.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

using namespace angeln;

const Fang* angeln::fang_von(std::string_view a) {
    for (const Fang& f : FAENGE)
        if (f.art == a) return &f;
    return nullptr;
}

// Both market hooks start with the city's own and are public, so they can be replaced before a
// sale. Worm time starts at the clock's now, so a new model owes no worms.
AngelnModell::AngelnModell(const engine::Clock& uhr, uint64_t seed) : zufall(seed), uhr_(uhr) {
    wurm_zeit = uhr_.now();
    markt = markt_der_stadt();
    markt_frage = markt_frage_der_stadt();
}

// Returns a reference, so `+=` and `-=` change the city's balance directly; without a city the
// same code works on the model's own field. `kasse` is the read-only twin and must choose the same
// source.
double& AngelnModell::muenzen() {
    return Stadt ? Stadt->muenzen : muenzen_ohne_stadt_;
}
double AngelnModell::kasse() const {
    return Stadt ? Stadt->muenzen : muenzen_ohne_stadt_;
}

// ---------------------------------------------------------------- screen

void AngelnModell::setze_aktiv(bool an) {
    aktiv = an;
    halten = false;
    if (an) {
        zustand = "bereit";
        rest = 0;
        _wuermer_auffuellen();
    }
}

void AngelnModell::update(double dt) {
    if (!aktiv) return;
    // Worms come from the clock, not from `dt`, so those earned while the screen was closed are
    // caught up here or on opening.
    _wuermer_auffuellen();
    if (markt_meldung_rest > 0) markt_meldung_rest -= dt;
    if (zustand == "drill") {
        const Fang* f = fang_von(art);
        switch (drill_schritt(dt, f ? f->kraft : 0.5, halten)) {
            case DrillAusgang::Gerissen:
                _weg("AN_GERISSEN", tr("AN_GERISSEN"), WEG_S);
                break;
            case DrillAusgang::Entkommen:
                _weg("AN_ENTKOMMEN", tr("AN_ENTKOMMEN"), WEG_S);
                break;
            case DrillAusgang::Gelandet:
                _lande();
                break;
            case DrillAusgang::Laeuft:
                break;
        }
        return;
    }
    // "bereit" has no countdown and waits for a press; without this return the last branch below
    // would run on every frame.
    if (zustand == "bereit") return;
    rest -= dt;
    if (rest > 0) return;
    if (zustand == "wurf") {
        zustand = "warten";
        warte_s = zufall.uniform(2.0, 6.0);
        rest = warte_s;
        knabbern.clear();
        const int n = zufall.range(0, 3);
        // The wait is at least 2.0 s, so the upper bound is at least 1.5 s and the range stays
        // valid. Nibbles end half a second before the bite, which keeps them apart from it.
        for (int i = 0; i < n; ++i) knabbern.push_back(zufall.uniform(0.6, warte_s - 0.5));
        std::sort(knabbern.begin(), knabbern.end());
    } else if (zustand == "warten") {
        zustand = "biss";
        rest = BISS_S;
        // The kind is drawn at the bite, before the strike, because the reeling reads its `kraft`
        // from `art`.
        art = _ziehe_art();
    } else if (zustand == "biss") {
        _weg("AN_WURM_WEG", tr("AN_WURM_WEG"), WEG_S);
    } else {  // "fang" and "weg"
        zustand = "bereit";
        rest = 0;
    }
}

void AngelnModell::druecken() {
    if (!aktiv) return;
    // Set in every state, so the press that strikes already counts as reeling in the first drill
    // step.
    halten = true;
    if (zustand == "bereit") {
        // The storm is asked before the worms are counted, so a refused cast costs no worm.
        if (sturm && sturm()) {
            _weg("AN_STURM", tr("AN_STURM"), WEG_S);
            return;
        }
        if (wuermer <= 0) {
            _weg("AN_KEINE_WUERMER", trf("AN_KEINE_WUERMER", {DOSE_PREIS}), WEG_S);
            return;
        }
        const bool war_voll = wuermer >= WUERMER_FREI;
        --wuermer;
        // The refill interval starts with the cast that drops the supply below the free limit: 10
        // to 9 starts it, while 11 to 10 does not, because canned worms above the limit do not
        // refill.
        if (war_voll && wuermer < WUERMER_FREI) wurm_zeit = uhr_.now();
        zustand = "wurf";
        rest = WURF_S;
        pose = {static_cast<float>(zufall.uniform(BUCHT.x, BUCHT.x + BUCHT.w)),
                static_cast<float>(zufall.uniform(BUCHT.y, BUCHT.y + BUCHT.h))};
    } else if (zustand == "warten") {
        // Pressing during the wait ends the round, and the worm spent at the cast is not given
        // back.
        _weg("AN_ZU_FRUEH", tr("AN_ZU_FRUEH"), WEG_S);
    } else if (zustand == "biss") {
        _beginne_drill();
    }
}

void AngelnModell::loslassen() {
    halten = false;
}

bool AngelnModell::verlassen() {
    if (!darf_verlassen()) return false;
    // The model is closed before `fertig` runs, so the harbour's handler already sees `aktiv` as
    // false when it shows its controls.
    setze_aktiv(false);
    if (fertig) fertig();
    return true;
}

// ---------------------------------------------------------------- catch

std::string_view angeln::art_fuer_zahl(int z) {
    for (const Fang& f : FAENGE) {
        // Subtracts weights until the draw is used up. For z = 71: 71 - 48 = 23, 23 - 22 = 1, 1 -
        // 10 = -9, so a kugelfisch; z = 70 reaches exactly 0 at the snapper. The weights add up to
        // 100, and a larger z falls back to the last entry.
        z -= f.gewicht;
        if (z <= 0) return f.art;
    }
    return FAENGE.back().art;
}

std::string AngelnModell::_ziehe_art() {
    return std::string(art_fuer_zahl(zufall.range(1, 101)));
}

void AngelnModell::_beginne_drill() {
    zustand = "drill";
    abstand = 1.0;
    spannung = 0.3;
    spurt = 0;
    naechster_spurt = zufall.uniform(0.5, 1.2);
}

// Advances one step of reeling and is also driven by the self check, so it must depend only on its
// arguments, the four reeling fields and `zufall`.
DrillAusgang AngelnModell::drill_schritt(double dt, double kraft, bool h) {
    naechster_spurt -= dt;
    spurt -= dt;
    if (naechster_spurt <= 0) {
        spurt = zufall.uniform(0.4, 0.8);
        // Both timers run down together, so adding the sprint's length makes 0.7 to 1.8 s the
        // pause after the sprint, not the gap between two starts.
        naechster_spurt = spurt + zufall.uniform(0.7, 1.8);
    }
    const bool sprintet = spurt > 0;
    const double zug = kraft * (sprintet ? 1.6 : 0.5);
    if (h) {
        // Holding gains distance but loads the line. For a snapper (kraft 0.78) at rest, zug is
        // 0.39 and tension rises 0.575 per second, so from 0.3 it tears after about 1.2 s. In a
        // sprint zug is 1.248, the rise is 1.004 per second and the reeling speed falls to 0.126.
        spannung += (0.38 + 0.5 * zug) * dt;
        abstand -= 0.42 * dt * (sprintet ? 0.3 : 1.0);
    } else {
        spannung = std::max(0.0, spannung - 1.1 * dt);
        abstand += (0.05 + 0.15 * zug) * dt;
    }
    // Tearing is tested first: a step that brings the fish in and overloads the line at once loses
    // the fish.
    if (spannung >= 1.0) return DrillAusgang::Gerissen;
    if (abstand >= ABSTAND_WEG) return DrillAusgang::Entkommen;
    if (abstand <= 0) return DrillAusgang::Gelandet;
    return DrillAusgang::Laeuft;
}

void AngelnModell::_lande() {
    const Fang* f = fang_von(art);
    // An unknown `art` counts as the first table entry, so a landing still has a name and a
    // reward.
    if (!f) f = &FAENGE.front();
    ++fangbuch[std::string(f->art)];
    std::string text = tr(f->name);
    if (f->kiste) {
        ++fische[std::string(f->art)];
        // One dash between name and where it goes: a wide gap tore the line apart on screen.
        text += " – " + tr("AN_IN_KISTE");
    } else {
        // Kinds outside the crate pay at once; a schatz adds 25 coins and " +25" to the text,
        // while a stiefel pays 0 and shows no number.
        muenzen() += f->lohn;
        if (f->lohn > 0) text += " +" + fuelle_text("%d", {f->lohn});
    }
    meldung = std::move(text);
    meldung_schluessel = std::string(f->name);
    zustand = "fang";
    rest = FANG_S;
    halten = false;
    _speichern();
}

// Serves every passing message, not just lost fish: refused casts and the sale's answer use it
// too. It replaces the current state, so callers must not use it while a fish should stay on the
// line.
void AngelnModell::_weg(std::string schluessel, std::string text, double dauer) {
    meldung_schluessel = std::move(schluessel);
    meldung = std::move(text);
    zustand = "weg";
    rest = dauer;
}

// ---------------------------------------------------------------- worms and can

void AngelnModell::_wuermer_auffuellen() {
    const double jetzt = uhr_.now();
    // A clock set back would hold the worms for as long; the interval starts again instead.
    if (wuermer >= WUERMER_FREI || !std::isfinite(wurm_zeit) || wurm_zeit > jetzt) {
        wurm_zeit = jetzt;
        return;
    }
    const double n = std::floor((jetzt - wurm_zeit) / WURM_ALLE_S);
    // The cap is applied while the number is still a double, so a very long absence cannot
    // overflow the integer conversion.
    const int64_t dazu = static_cast<int64_t>(std::min<double>(n, static_cast<double>(WUERMER_FREI - wuermer)));
    if (dazu <= 0) return;
    wuermer += dazu;
    // Advances by whole intervals and keeps the remainder. With 4 worms and 800 s elapsed, 2 worms
    // are added, the time moves on by 720 s and 80 s already count toward the next.
    wurm_zeit += static_cast<double>(dazu) * WURM_ALLE_S;
    if (wuermer >= WUERMER_FREI) wurm_zeit = jetzt;
}

double AngelnModell::naechster_wurm_s() const {
    if (wuermer >= WUERMER_FREI) return 0;
    return std::clamp(WURM_ALLE_S - (uhr_.now() - wurm_zeit), 0.0, WURM_ALLE_S);
}

bool AngelnModell::kann_dose() const {
    return kasse() >= DOSE_PREIS && wuermer < WUERMER_MAX;
}

bool AngelnModell::dose_kaufen() {
    if (!kann_dose()) return false;
    muenzen() -= DOSE_PREIS;
    // The limit cuts off the excess at full price: 35 worms become 40, not 45.
    wuermer = std::min<int64_t>(WUERMER_MAX, wuermer + DOSE_WUERMER);
    _speichern();
    return true;
}

// ---------------------------------------------------------------- market

int64_t AngelnModell::kiste_wert() const {
    int64_t wert = 0;
    for (std::string_view a : KISTE_ARTEN) {
        auto it = fische.find(std::string(a));
        // Needs every kind in `KISTE_ARTEN` to have a table entry, since the lookup is not
        // checked. Three makrele and two snapper give 3 * 3 + 2 * 6 = 21.
        if (it != fische.end() && it->second > 0) wert += it->second * fang_von(a)->lohn;
    }
    return wert;
}

bool AngelnModell::markt_schritt() {
    if (auf_markt || kiste_wert() <= 0) return false;
    // The crate empties at the press: fish the restaurant takes while the market answers are
    // no longer in it, so none is cooked and sold as well. Until each answer they are saved as
    // an open offer, never as still in the crate.
    std::vector<OffenesMarktAngebot> angebote;
    for (std::string_view art : KISTE_ARTEN) {
        int64_t& n = fische[std::string(art)];
        if (n <= 0) continue;
        angebote.push_back(markt_offen.eroeffne(std::string(art), n, fang_von(art)->lohn, zufall));
        n = 0;
    }
    // Set before the spawn because the coroutine clears it; until then it blocks a second sale.
    auf_markt = true;
    _speichern();
    aufgaben_.spawn(_verkaufe(std::move(angebote)));
    return true;
}

// Takes the offers by value so that they live in the coroutine's frame while it waits for answers.
engine::Async<void> AngelnModell::_verkaufe(std::vector<OffenesMarktAngebot> angebote) {
    bool eins_angenommen = false;
    double direkt = 0;
    for (const OffenesMarktAngebot& a : angebote) {
        bool angenommen = false;
        if (markt) angenommen = co_await markt(a.ware, a.menge, static_cast<double>(a.preis), a.kennung);
        markt_offen.schliesse(a.kennung);
        if (angenommen) {
            eins_angenommen = true;
        } else {
            // A refused offer, or one without a market hook, is paid by the harbour at the fixed
            // price. If 4 makrele are accepted and 2 snapper refused, 12 coins are paid here.
            direkt += static_cast<double>(a.menge * a.preis);
        }
    }
    muenzen() += direkt;
    auf_markt = false;
    // The market explanation only where something really went to the market; a crate that
    // was paid at once says so instead.
    const char* meldung_von = eins_angenommen ? "MK_ERKLAERUNG" : "AN_VERKAUFT";
    const std::string text = eins_angenommen ? tr("MK_ERKLAERUNG") : trf("AN_VERKAUFT", {static_cast<int64_t>(direkt)});
    // A fish on the line stays on it: the answer shows beside the rod instead.
    if (zustand == "bereit" || zustand == "weg" || zustand == "fang") {
        _weg(meldung_von, text, MARKT_MELDUNG_S);
    } else {
        markt_meldung = text;
        markt_meldung_rest = MARKT_MELDUNG_S;
    }
    _speichern();
}

void AngelnModell::klaere_markt() {
    markt_offen.klaere(markt_frage, aufgaben_, [this](const OffenesMarktAngebot& a, bool auf_dem_markt) {
        // On the market its money comes through the market; else it never left the harbour.
        if (!auf_dem_markt) fische[a.ware] += a.menge;
        _speichern();
    });
}

void AngelnModell::_speichern() {
    if (bei_speichern) bei_speichern();
}

// ---------------------------------------------------------------- save

Json AngelnModell::speicher() const {
    Json kiste = Json::object();
    for (std::string_view a : KISTE_ARTEN) {
        const std::string k(a);
        auto it = fische.find(k);
        kiste[k] = it != fische.end() ? it->second : 0;
    }
    Json buch = Json::object();
    for (const auto& [k, n] : fangbuch) buch[k] = n;
    Json d = Json::object();
    d["wuermer"] = wuermer;
    d["wurm_zeit"] = wurm_zeit;
    d["fangbuch"] = std::move(buch);
    d["fische"] = std::move(kiste);
    markt_offen.nach_json(d);
    return d;
}

void AngelnModell::lade(const Json& d) {
    const Json leer = Json::object();
    // Anything but an object loads as empty: 10 worms, nothing caught, an empty crate.
    const Json& o = d.is_object() ? d : leer;
    wuermer = std::max<int64_t>(0, lies_ganz(o, "wuermer", WUERMER_FREI));
    wurm_zeit = lies_real(o, "wurm_zeit", uhr_.now());
    fangbuch.clear();
    const Json buch = lies_objekt(o, "fangbuch");
    // Reading by the table instead of by the saved keys drops unknown kinds; zero and negative
    // counts are left out as well.
    for (const Fang& f : FAENGE) {
        const int64_t n = lies_ganz(buch, f.art, 0);
        if (n > 0) fangbuch[std::string(f.art)] = n;
    }
    const Json kiste = lies_objekt(o, "fische");
    for (std::string_view a : KISTE_ARTEN) fische[std::string(a)] = std::max<int64_t>(0, lies_ganz(kiste, a, 0));
    markt_offen.aus_json(o, "", [](OffenesMarktAngebot& a) {
        const angeln::Fang* f = fang_von(a.ware);
        if (!f || !f->kiste) return false;
        a.preis = f->lohn;  // the crate's fish are offered at their fixed price
        return true;
    });
    // Runs last because it needs both loaded worm fields: it credits the time away and resets a
    // start time that is not finite or lies in the future.
    _wuermer_auffuellen();
}

}  // namespace sulvan
