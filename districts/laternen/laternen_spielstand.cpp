// laternen.json: save, load, the daily bonus and the offline catch-up.
#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/laternen/laternen_modell.h"

namespace sulvan {

namespace {

Json laterne_nach_json(const Laterne& l) {
    return Json{{"schmutz", l.schmutz},      {"birne_h", l.birne_h}, {"led", l.led},      {"funk", l.funk},
                {"motten", l.motten.size()}, {"riss", l.riss},       {"schief", l.schief}};
}

Json meldung_nach_json(const FunkMeldung& m) {
    Json a = Json::array();
    for (int64_t v : m.werte()) a.push_back(v);
    return Json{{"t", m.t}, {"k", std::string(m.kennung())}, {"a", std::move(a)}};
}

}  // namespace

Json LaternenModell::strasse_nach_json(const Strasse& s) {
    Json laternen_j = Json::array();
    for (const Laterne& l : s.laternen) laternen_j.push_back(laterne_nach_json(l));
    return Json{{"laternen", std::move(laternen_j)},
                {"gefeiert", s.gefeiert},
                {"kisten", s.kisten},
                {"wohnungen", s.wohnungen.nach_json()}};
}

Json LaternenModell::nach_json() const {
    // A street on an offer still waiting for its answer is saved as that offer, where it stood,
    // so a game ended in that moment neither loses it nor keeps it as well as the market does.
    Json strassen_j = Json::array();
    OffeneMarktAngebote offen = markt_offen;
    int gezeigt = s_idx;
    for (size_t i = 0; i < strassen.size(); ++i) {
        const Strasse& s = strassen[i];
        OffenesMarktAngebot* a = s.angebot.empty() ? nullptr : offen.finde(s.angebot);
        if (!a) {
            strassen_j.push_back(strasse_nach_json(s));
            continue;
        }
        a->daten["platz"] = strassen_j.size();
        if (static_cast<int>(strassen_j.size()) < gezeigt) --gezeigt;
    }
    Json funk_j = Json::array();
    for (const FunkMeldung& m : meldungen()) funk_j.push_back(meldung_nach_json(m));

    Json d = Json::object();
    d["version"] = LATERNEN_VERSION;
    d["zeit"] = _jetzt();
    d["muenzen"] = muenzen();
    d["auftrag"] = auftrag();
    d["s_idx"] = std::clamp(gezeigt, 0, std::max(0, static_cast<int>(strassen_j.size()) - 1));
    d["tag"] = uhr_.today();
    d["energie"] = energie_kwh;
    d["energie_tag"] = energie_tag_kwh;
    d["bericht_tag"] = bericht_tag;
    d["funk"] = std::move(funk_j);
    d["strassen"] = std::move(strassen_j);
    offen.nach_json(d);
    return d;
}

void LaternenModell::nach_json(Json& d) const {
    // "version", "zeit" and "auftrag" are the frame's; the rest of the record is the street's.
    const Json ganz = nach_json();
    for (const auto& [k, v] : ganz.items())
        if (k != "version" && k != "zeit" && k != "auftrag") d[k] = v;
}

namespace {

// A real of the file, or the default when it is missing, of the wrong type or not finite
// (a record built in memory may hold NaN or infinity, which would spread into the balance).
double endlich(const Json& j, std::string_view key, double vorgabe) {
    const double v = lies_real(j, key, vorgabe);
    return std::isfinite(v) ? v : vorgabe;
}

}  // namespace

Laterne LaternenModell::_laterne_aus(const Json& j, const Laterne& vorgabe) {
    Laterne l = vorgabe;
    l.schmutz = std::clamp(endlich(j, "schmutz", vorgabe.schmutz), 0.0, 1.0);
    l.birne_h = std::max(0.0, endlich(j, "birne_h", vorgabe.birne_h));
    l.led = lies_bool(j, "led", false);
    l.funk = lies_bool(j, "funk", false);
    l.riss = lies_bool(j, "riss", false);
    l.schief = endlich(j, "schief", 0.0);
    // A count beyond what the game ever reaches would only fill memory.
    l.motten.leere();
    const int64_t motten = std::clamp<int64_t>(lies_ganz(j, "motten", 0), 0, MOTTEN_HOECHSTENS);
    for (int64_t k = 0; k < motten; ++k) _neue_motte(l);
    return l;
}

void LaternenModell::_lies_funk(const Json& liste) {
    funk_anzahl = 0;
    for (const Json& e : liste) {
        if (funk_anzahl >= FUNK_MAX) break;
        if (!e.is_object()) continue;
        const std::string k = lies_text(e, "k");
        if (k.empty() || k.size() > FunkMeldung::KENNUNG_MAX) continue;
        FunkMeldung m;
        m.t = lies_ganz(e, "t", 0);
        std::copy(k.begin(), k.end(), m.k.begin());
        for (const Json& v : lies_liste(e, "a")) {
            if (m.n >= static_cast<int>(FunkMeldung::WERTE_MAX)) break;
            m.a[static_cast<size_t>(m.n++)] = als_ganz(v, 0);
        }
        funkmeldungen[static_cast<size_t>(funk_anzahl++)] = m;
    }
}

bool LaternenModell::_lies_spielstand(const Json& d) {
    frisch_ = false;
    weg_h_ = 0;
    bonus_ = 0;
    // The street list, or the older single-street format with its lanterns at the top.
    std::vector<Json> strassen_j;
    if (hat_schluessel(d, "strassen")) {
        for (const Json& s : lies_liste(d, "strassen")) strassen_j.push_back(s);
    } else if (hat_schluessel(d, "laternen")) {
        strassen_j.push_back(Json{{"laternen", lies_liste(d, "laternen")}});
    }
    if (strassen_j.empty()) {
        // Nothing to play on: a new game, without the intro.
        _neues_spiel();
        frisch_ = true;
        return false;
    }

    strassen.clear();
    for (const Json& s : strassen_j) {
        Strasse st;
        const Json laternen_j = lies_liste(s, "laternen");
        // Always six lanterns: a short list is filled with new ones, a long one is cut.
        for (size_t i = 0; i < st.laternen.size(); ++i)
            st.laternen[i] = i < laternen_j.size() ? _laterne_aus(laternen_j[i], _neue_laterne()) : _neue_laterne();
        st.gefeiert = lies_bool(s, "gefeiert", false);
        st.kisten = static_cast<int>(std::clamp<int64_t>(lies_ganz(s, "kisten", 0), 0, KISTEN_LOHN.size()));
        st.wohnungen = WohnungsListe::aus_json(lies_objekt(s, "wohnungen"));
        strassen.push_back(std::move(st));
    }

    if (Stadt && !Stadt->hatte_spielstand) Stadt->muenzen = endlich(d, "muenzen", Stadt->muenzen);
    letzter_tag = lies_text(d, "tag");
    energie_kwh = std::max(0.0, endlich(d, "energie", 0.0));
    energie_tag_kwh = std::max(0.0, endlich(d, "energie_tag", 0.0));
    bericht_tag = lies_text(d, "bericht_tag");
    _lies_funk(lies_liste(d, "funk"));
    // Offers an earlier run left waiting; the street trade settles them after the start.
    markt_offen.aus_json(d, "strasse", [](OffenesMarktAngebot& a) {
        a.menge = 1;
        return a.ware == "strasse" && hat_objekt(a.daten, "paket");
    });
    const int64_t idx = lies_ganz(d, "s_idx", 0);
    _gehe_zu(static_cast<int>(std::clamp<int64_t>(idx, 0, static_cast<int64_t>(strassen.size()))));

    const double jetzt = _jetzt();
    weg_h_ = weg_stunden(jetzt, endlich(d, "zeit", jetzt));
    if (letzter_tag != uhr_.today()) {
        muenzen() += TAGESBONUS;
        bonus_ = TAGESBONUS;
    }
    return true;
}

bool LaternenModell::_aufholen_noetig(double weg_h) const {
    return !frisch_ && (aufholen_faellig(weg_h, 10) || bonus_ > 0);
}

bool LaternenModell::_lade_spielstand(const std::optional<std::string>& text) {
    std::optional<Json> d = text ? lies_json_objekt(*text) : std::nullopt;
    if (!d) {
        _neues_spiel();
        frisch_ = true;
        return false;
    }
    if (!_lies_spielstand(*d) || !_aufholen_noetig(weg_h_)) return false;
    _hole_nach(weg_h_, bonus_);
    // The time away is paid now: written at once, so the same hours are not paid twice.
    _speichere();
    return true;
}

void LaternenModell::_hole_nach(double weg_h, double bonus) {
    _vor_aufholen(weg_h);
    aufhol_schleife(weg_h, _jetzt(), [this](int64_t, double) { _aufhol_schritt(); });
    bonus_ = bonus;
    _nach_aufholen();
}

void LaternenModell::_vor_aufholen(double weg_h) {
    weg_h_ = std::clamp(weg_h, 0.0, MAX_WEG_H);
    war_hell_.assign(strassen.size(), {});
    for (size_t si = 0; si < strassen.size(); ++si)
        for (size_t i = 0; i < LATERNEN_PRO_STRASSE; ++i) war_hell_[si][i] = strassen[si].laternen[i].birne_h > 0;
    aufhol_start_ = _jetzt() - weg_h_ * 3600.0;
    aufhol_i_ = 0;
    verdient_ = 0;
    zufriedenheit_.resize(strassen.size());
}

void LaternenModell::_aufhol_schritt() {
    // Reports of this step carry the minute it stands for.
    sim_uhr = aufhol_start_ + static_cast<double>(aufhol_i_) * 60.0;
    ++aufhol_i_;
    simuliere_strassen(AUFHOL_SCHRITT_H);
    verdient_ += einnahmen_nach_schritt() / 60.0;
}

std::vector<double> LaternenModell::_aufhol_summen(const AufholSummen&) {
    _nach_aufholen();
    return {static_cast<double>(rueckkehr.verdient), rueckkehr.bonus};
}

void LaternenModell::_nach_aufholen() {
    sim_uhr = 0;
    const double ganz = std::floor(verdient_);
    muenzen() += ganz;
    _lebenszeichen();
    _tagesbericht();

    rueckkehr = Rueckkehr{};
    rueckkehr.weg_h = weg_h_;
    rueckkehr.verdient = ganz_teil(ganz);
    rueckkehr.bonus = bonus_;
    for (size_t si = 0; si < strassen.size() && si < war_hell_.size(); ++si)
        for (size_t i = 0; i < LATERNEN_PRO_STRASSE; ++i)
            if (war_hell_[si][i] && strassen[si].laternen[i].birne_h <= 0)
                rueckkehr.erloschen.emplace_back(static_cast<int>(si) + 1, static_cast<int>(i) + 1);
}

}  // namespace sulvan
