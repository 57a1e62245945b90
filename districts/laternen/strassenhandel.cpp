/*
 * Turns a street into a package and back, and keeps the street list consistent while streets leave
 * and join it. Removal and insertion both end in _neu_ordnen, which settles apartments after the
 * indices have shifted. An offer is recorded and saved under an id before the server is asked, and
 * the answer then either removes the street or clears the id from it. Offers still open from an
 * earlier run come back through klaere_markt to _geklaert, which follows the same two outcomes.
 * The self-check runs the round trip on the live model and then restores the values it copied.
 */
#include "districts/laternen/strassenhandel.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/stadt_daten.h"
#include "core/texte.h"
#include "online/markt_haken.h"
#include "online/online.h"

namespace sulvan {

using namespace handel;

Strassenhandel::Strassenhandel(LaternenModell& modell, Wohnungen& wohnungen)
    : markt_frage(markt_frage_der_stadt()), m_(modell), w_(wohnungen) {}

Json Strassenhandel::exportiere(int si) const {
    if (si < 0 || si >= static_cast<int>(m_.strassen.size())) return Json::object();
    // The save record holds its own copy of the apartments.
    return LaternenModell::strasse_nach_json(m_.strassen[static_cast<size_t>(si)]);
}

// An index outside the list gives the bare lantern value. Each apartment adds the total cost of
// its level, so one of level 2 adds 250; the level is clamped because it indexes BAUKOSTEN.
int64_t Strassenhandel::wert(int si) const {
    int64_t summe = LATERNEN_ANZAHL * LATERNE_WERT;
    if (si < 0 || si >= static_cast<int>(m_.strassen.size())) return summe;
    for (const auto& w : m_.strassen[static_cast<size_t>(si)].wohnungen.haus)
        if (w) summe += BAUKOSTEN[static_cast<size_t>(std::clamp(w->stufe, 0, wohnung::STUFE_MAX))];
    return summe;
}

// Reads a package leniently: absent fields take defaults, surplus lanterns are ignored, and
// lanterns missing from the list become new ones. The lantern count is therefore fixed whatever
// the package holds.
Strasse Strassenhandel::_auspacken(const Json& paket) {
    Strasse s;
    const Json laternen_j = lies_liste(paket, "laternen");
    for (size_t i = 0; i < s.laternen.size(); ++i) {
        // A package's lantern defaults to clean glass and a bulb of 100 hours.
        Laterne vorgabe = m_._neue_laterne();
        vorgabe.schmutz = 0.0;
        vorgabe.birne_h = 100.0;
        s.laternen[i] = i < laternen_j.size() ? m_._laterne_aus(laternen_j[i], vorgabe) : m_._neue_laterne();
    }
    s.gefeiert = lies_bool(paket, "gefeiert", false);
    s.kisten = static_cast<int>(std::clamp<int64_t>(lies_ganz(paket, "kisten", 0), 0, KISTEN_LOHN.size()));
    s.wohnungen = WohnungsListe::aus_json(lies_objekt(paket, "wohnungen"));
    return s;
}

// Works street by street, since an apartment never moves to another street. The refund is summed
// over all streets and paid once at the end.
int64_t Strassenhandel::_neu_ordnen(bool melden) {
    int64_t erstattet = 0;
    for (size_t i = 0; i < m_.strassen.size(); ++i) {
        WohnungsListe& alle = m_.strassen[i].wohnungen;
        const std::vector<WohnHaus> sichtbar = Wohnungen::haeuser(static_cast<int>(i));
        auto ist_sichtbar = [&](int nr) {
            return std::any_of(sichtbar.begin(), sichtbar.end(), [&](const WohnHaus& h) { return h.haus == nr; });
        };
        std::vector<Wohnung> gebaut;
        bool alle_sichtbar = true;
        for (int nr = 0; nr < wohnung::HAEUSER; ++nr) {
            const Wohnung* w = alle.finde(nr);
            if (!w || w->stufe <= 0) continue;
            gebaut.push_back(*w);
            alle_sichtbar = alle_sichtbar && ist_sichtbar(nr);
        }
        // A street whose apartments can all be seen is left untouched, so nobody's apartment moves
        // without need.
        if (alle_sichtbar) continue;
        // Highest level first, so the cheapest ones lose their house when room is short; equal
        // levels keep their house order.
        std::stable_sort(gebaut.begin(), gebaut.end(),
                         [](const Wohnung& a, const Wohnung& b) { return a.stufe > b.stufe; });
        WohnungsListe neu;
        // With levels 3, 2 and 1 and two visible houses, levels 3 and 2 move in and 100 coins come
        // back for level 1.
        for (size_t n = 0; n < gebaut.size(); ++n) {
            if (n < sichtbar.size())
                neu.eintrag(sichtbar[n].haus) = gebaut[n];
            else
                erstattet += BAUKOSTEN[static_cast<size_t>(gebaut[n].stufe)];
        }
        alle = neu;
    }
    if (erstattet > 0) {
        m_.muenzen() += static_cast<double>(erstattet);
        if (Stadt && !still_ && melden) Stadt->nachricht_zeigen(trf("SH_ERSTATTET", {erstattet}));
    }
    return erstattet;
}

int64_t Strassenhandel::_entferne(int si, bool melden) {
    if (si < 0 || si >= static_cast<int>(m_.strassen.size())) return 0;
    m_.strassen.erase(m_.strassen.begin() + si);
    // Must run before the index below is taken: it makes sure the list is not empty, so size - 1
    // is a valid street.
    const int64_t erstattet = _nach_entfernen(melden);
    m_._gehe_zu(std::min(si, static_cast<int>(m_.strassen.size()) - 1));
    if (w_.auswahl) w_.schliesse();
    return erstattet;
}

int64_t Strassenhandel::_nach_entfernen(bool melden) {
    // Keeps the rule that the list ends with an unfinished street, which is also where fuege_ein
    // expects it.
    if (m_.strassen.empty() || m_.strassen.back().gefeiert)
        m_.strassen.push_back(m_._neue_strasse(static_cast<int>(m_.strassen.size())));
    return _neu_ordnen(melden);
}

int Strassenhandel::fuege_ein(const Json& paket) {
    Strasse s = _auspacken(paket);
    const int n = static_cast<int>(m_.strassen.size());
    // An unfinished last street stays last: with three streets the new one goes to index 2 and the
    // unfinished one moves to 3. If the last is finished, the new street is appended.
    const int idx = (n > 0 && !m_.strassen.back().gefeiert) ? n - 1 : n;
    m_.strassen.insert(m_.strassen.begin() + idx, std::move(s));
    // Needed for the later streets too, since the insertion changed their index and with it their
    // visible houses.
    _neu_ordnen();
    m_._gehe_zu(idx);
    if (w_.auswahl) w_.schliesse();
    m_._speichere();
    return idx;
}

// --- offer

bool Strassenhandel::knopf_sichtbar(bool gezeigt, bool info_offen) const {
    // The size check keeps the only street from being sold, and a street whose offer is still
    // waiting cannot be offered twice.
    return gezeigt && !info_offen && m_.strassen.size() >= 2 && m_.strasse().gefeiert && m_.strasse().angebot.empty();
}

void Strassenhandel::setze_preis(int64_t p) {
    p = std::clamp(p, PREIS_MIN, PREIS_MAX);
    // Rounds to the nearest step, halves up: 1234 gives 1230 and 1235 gives 1240. The clamp before
    // it keeps the addition from overflowing.
    preis = std::clamp((p + PREIS_SCHRITT / 2) / PREIS_SCHRITT * PREIS_SCHRITT, PREIS_MIN, PREIS_MAX);
}

void Strassenhandel::oeffne() {
    const int64_t w = wert(m_.s_idx);
    setze_preis(w);
    titel = trf("SH_TITEL", {m_.s_idx + 1});
    text = trf("SH_TEXT", {m_.strasse().wohnungen.gebaute(), w});
    offen = true;
}

bool Strassenhandel::anbieten_aktiv() const {
    return !anfrage_laeuft && Stadt && !Stadt->code.empty();
}

engine::Async<void> Strassenhandel::_anbieten() {
    // The view starts the offer; it belongs to the trade all the same and goes with it.
    auto teil = aufgaben_.guard();
    // One offer at a time: a second call while the server is being asked ends here without effect.
    if (anfrage_laeuft || m_.strassen.empty()) co_return;
    const int si = m_.s_idx;
    // Street index and price are copied now, because the player can change both while the answer
    // is awaited.
    const int64_t angebot = preis;
    Online* online = Stadt ? Online::von(*Stadt) : nullptr;
    if (!online || !Stadt || Stadt->code.empty()) {
        text = tr("RL_OFFLINE");
        co_return;
    }
    anfrage_laeuft = true;
    // The street stays on show while the server answers, but from now on a save holds it as
    // this open offer: a game ended before the answer asks the market at its next start.
    const Json paket = exportiere(si);
    const OffenesMarktAngebot a = m_.markt_offen.eroeffne("strasse", 1, angebot, m_.zufall, Json{{"paket", paket}});
    m_.strassen[static_cast<size_t>(si)].angebot = a.kennung;
    m_._speichere();
    const bool ok = co_await online->markt_anbieten("strasse", 1, static_cast<double>(angebot), paket, a.kennung);
    anfrage_laeuft = false;
    // Closed for either answer and before the saves below, so a settled offer is not written as
    // open again.
    m_.markt_offen.schliesse(a.kennung);
    // The street the server took is the one that was offered, wherever it stands now.
    auto it = std::find_if(m_.strassen.begin(), m_.strassen.end(),
                           [&](const Strasse& s) { return s.angebot == a.kennung; });
    if (it == m_.strassen.end()) co_return;
    if (!ok) {
        // With the id cleared the street can be offered again; the window stays open and shows the
        // failure text.
        it->angebot.clear();
        m_._speichere();
        text = tr("RL_OFFLINE");
        co_return;
    }
    // The index is taken from the iterator before the erase makes it invalid. No notice here, as
    // the refund goes into the joint one below.
    const int64_t erstattet = _entferne(static_cast<int>(it - m_.strassen.begin()), false);
    m_._speichere();
    offen = false;
    _zeige_angeboten(angebot, erstattet);
}

void Strassenhandel::_zeige_angeboten(int64_t angebot, int64_t erstattet) {
    // One notice for both, so the refund never arrives unexplained.
    std::string notiz = trf("SH_ANGEBOTEN", {angebot});
    if (erstattet > 0) notiz += "  ·  " + trf("SH_ERSTATTET", {erstattet});
    if (Stadt && !still_) Stadt->nachricht_zeigen(notiz);
}

void Strassenhandel::klaere_markt() {
    m_.markt_offen.klaere(markt_frage, aufgaben_,
                          [this](const OffenesMarktAngebot& a, bool auf_dem_markt) { _geklaert(a, auf_dem_markt); });
}

// Runs once the market's answer for a leftover offer is known. Both branches change the list, so
// the save at the end covers either.
void Strassenhandel::_geklaert(const OffenesMarktAngebot& a, bool auf_dem_markt) {
    if (auf_dem_markt) {
        // The save left it out already: the list only needs what follows a street's leaving.
        _zeige_angeboten(a.preis, _nach_entfernen(false));
    } else {
        // It never reached the market: back where it stood.
        const int n = static_cast<int>(m_.strassen.size());
        // Without a stored place the street goes to the end, and a place beyond the list is pulled
        // back: 5 in a list of three becomes 3.
        const int platz = static_cast<int>(std::clamp<int64_t>(lies_ganz(a.daten, "platz", n), 0, n));
        m_.strassen.insert(m_.strassen.begin() + platz, _auspacken(lies_objekt(a.daten, "paket")));
        _neu_ordnen();
        // Keeps the same street on show: with street index 1 in view, an insertion at 0 moves the
        // view to 2.
        m_._gehe_zu(m_.s_idx >= platz ? m_.s_idx + 1 : m_.s_idx);
    }
    m_._speichere();
}

// --- self-check: export, remove and insert street 1 again

std::vector<std::string> Strassenhandel::selbsttest() {
    // Works on the real model, so everything it changes is copied first and put back at the end; a
    // new side effect of the trade needs a copy here too. An empty result means that all checks
    // passed.
    std::vector<std::string> fehler;
    const std::vector<Strasse> strassen_vorher = m_.strassen;
    const int s_idx_vorher = m_.s_idx;
    const double geld_vorher = m_.muenzen();
    const auto funk_vorher = m_.funkmeldungen;
    const int funk_anzahl_vorher = m_.funk_anzahl;
    const bool sperre_vorher = Stadt && Stadt->sperre;
    // The check's streets must never reach the save file.
    if (Stadt) Stadt->sperre = true;
    still_ = true;

    while (m_.strassen.size() < 3) m_.strassen.push_back(m_._neue_strasse(static_cast<int>(m_.strassen.size())));
    m_.strassen.resize(3);
    // Two finished streets and an unfinished one: removing the first must leave exactly two, with
    // no new street appended.
    for (int i = 0; i < 3; ++i) m_.strassen[static_cast<size_t>(i)].gefeiert = i < 2;
    WohnungsListe& w1 = m_.strassen[0].wohnungen;
    w1 = WohnungsListe{};
    // All test apartments have level 2, so a refund can be turned back into a number of apartments
    // below.
    for (const WohnHaus& h : Wohnungen::haeuser(0)) w1.eintrag(h.haus) = Wohnung{2, "", 0, 0};
    const int vorher = w1.gebaute();
    const Json paket = exportiere(0);

    entferne(0);
    const int n = static_cast<int>(m_.strassen.size());
    const bool letzte_fertig = n > 0 && m_.strassen.back().gefeiert;
    if (n != 2 || letzte_fertig)
        fehler.push_back(fmt("Entfernen: %d Straßen, letzte fertig=%s", {n, letzte_fertig ? "ja" : "nein"}));

    const double geld_vor_einfuegen = m_.muenzen();
    // Goes through text as a real package would. Unreadable text yields an empty object, whose
    // street is not finished, so the check after the insertion reports it.
    const auto zurueck = Json::parse(paket.dump(), nullptr, false);
    const int idx = fuege_ein(zurueck.is_discarded() ? Json::object() : zurueck);
    const int anzahl = static_cast<int>(m_.strassen.size());
    // With two streets left the insertion must land at index 1 of three, ahead of the unfinished
    // one, and be on show.
    if (idx != anzahl - 2 || !m_.strassen[static_cast<size_t>(idx)].gefeiert || m_.s_idx != idx)
        fehler.push_back(fmt("Einfügen an Platz %d von %d", {idx, anzahl}));

    const int64_t erstattet = static_cast<int64_t>(std::llround(m_.muenzen() - geld_vor_einfuegen));
    const WohnungsListe& neu = m_.strassen[static_cast<size_t>(idx)].wohnungen;
    const int da = neu.gebaute();
    // Nothing may vanish: of six apartments, four standing and 500 coins refunded at 250 each add
    // up to six again.
    if (da + erstattet / BAUKOSTEN[2] != vorher)
        fehler.push_back(fmt("Wohnungen beim Umzug verloren: %d da, %d erstattet, %d vorher", {da, erstattet, vorher}));
    const std::vector<WohnHaus> sichtbar = Wohnungen::haeuser(idx);
    for (int nr = 0; nr < wohnung::HAEUSER; ++nr) {
        if (!neu.finde(nr)) continue;
        const bool steht = std::any_of(sichtbar.begin(), sichtbar.end(),
                                       [&](const WohnHaus& h) { return h.haus == nr; });
        if (!steht) fehler.push_back(fmt("Wohnung %s steht an keinem sichtbaren Haus", {std::to_string(nr)}));
    }

    // The list goes back before the view is moved, because the old index belongs to the old list.
    m_.strassen = strassen_vorher;
    m_._gehe_zu(s_idx_vorher);
    m_.muenzen() = geld_vorher;
    m_.funkmeldungen = funk_vorher;
    m_.funk_anzahl = funk_anzahl_vorher;
    // Restores the earlier value rather than clearing it, so a lock that was already set stays.
    if (Stadt) Stadt->sperre = sperre_vorher;
    still_ = false;
    return fehler;
}

}  // namespace sulvan
