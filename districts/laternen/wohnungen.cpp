/*
 * Runs the rental life of the apartments and prepares what the street screen shows of them.
 * Records live in the streets of the model: simuliere passes the existing ones to _schritt, which
 * moves them between rented, broken and vacant, and sturm adds roof damage through _kaputt. On the
 * screen's side klick sets auswahl, fenster describes the selected house and _aktion spends the
 * coins, both testing the same states in the same order. Rent is computed on demand from level,
 * state and lamp brightness and is not stored.
 */
#include "districts/laternen/wohnungen.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

using namespace wohnung;

namespace {

constexpr std::array<std::string_view, STUFE_MAX> STUFE_TEXT{schluessel("W_STUFE_1"), schluessel("W_STUFE_2"),
                                                             schluessel("W_STUFE_3")};

// Level n has its text at index n - 1; the clamp makes level 0 use the text of level 1.
std::string stufe_text(int stufe) {
    return tr(STUFE_TEXT[static_cast<size_t>(std::clamp(stufe, 1, STUFE_MAX) - 1)]);
}

int64_t gerundet(double v) {
    return static_cast<int64_t>(std::lround(v));
}

}  // namespace

// --- the component

Wohnungen::Wohnungen(LaternenModell& modell, uint64_t seed) : zufall(seed), m_(modell) {}

bool Wohnungen::_smart(int si) const {
    if (si < 0 || si >= static_cast<int>(m_.strassen.size())) return false;
    return m_.strassen[static_cast<size_t>(si)].gefeiert;
}

// Half is granted outright and the other half is the mean brightness of the street's lamps: all at
// 0 give 0.5, all at 1 give 1.0. A street index out of range gives the bare 0.5.
double Wohnungen::_zufriedenheit(int si) const {
    if (si < 0 || si >= static_cast<int>(m_.strassen.size())) return 0.5;
    const auto& laternen = m_.strassen[static_cast<size_t>(si)].laternen;
    double summe = 0;
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) summe += m_._hell_von(laternen[static_cast<size_t>(i)], i, false);
    return 0.5 + 0.5 * summe / std::max(1, LATERNEN_PRO_STRASSE);
}

// A level 2 apartment at satisfaction 0.75 pays 12 * 0.75 = 9 per hour; an empty plot, a defect or
// a vacancy pays 0.
double Wohnungen::_miete(int si, const Wohnung& w) const {
    if (w.stufe <= 0 || w.kaputt() || w.leer_h > 0) return 0;
    return STUFEN[static_cast<size_t>(w.stufe - 1)].miete * _zufriedenheit(si);
}

// The conditions must match those of _miete, or the totals would differ from the rent shown on the
// signs.
double Wohnungen::_stufen_miete(size_t si) const {
    double summe = 0;
    for (const auto& w : m_.strassen[si].wohnungen.haus)
        if (w && w->stufe > 0 && w->leer_h <= 0 && !w->kaputt())
            summe += STUFEN[static_cast<size_t>(w->stufe - 1)].miete;
    return summe;
}

double Wohnungen::mieten_pro_h() const {
    double summe = 0;
    for (size_t si = 0; si < m_.strassen.size(); ++si) {
        const double m = _stufen_miete(si);
        // Satisfaction is a common factor of the whole street, so the lamps are summed once per
        // street, and not at all where nobody pays.
        if (m > 0) summe += m * _zufriedenheit(static_cast<int>(si));
    }
    return summe;
}

double Wohnungen::mieten_bei(std::span<const double> zufriedenheit) const {
    double summe = 0;
    // The span is indexed by street; streets beyond its end add nothing.
    for (size_t si = 0; si < m_.strassen.size() && si < zufriedenheit.size(); ++si) {
        const double m = _stufen_miete(si);
        if (m > 0) summe += m * zufriedenheit[si];
    }
    return summe;
}

// Broken apartments whose tenant has already left count too, because the defect stays until it is
// repaired.
int Wohnungen::defekte() const {
    int n = 0;
    for (const Strasse& s : m_.strassen)
        for (const auto& w : s.wohnungen.haus) n += (w && w->stufe > 0 && w->kaputt()) ? 1 : 0;
    return n;
}

// The scaled picture is 1921 * 0.95 = 1824.95 wide, so a shift below 544.95 still covers the 1280
// of the screen. Street 0 gives 272, street 1 gives 483, and street 2 wraps from 694 to 149.05.
double wohnung::strassen_versatz(int si) {
    return std::fmod(si * 211.0 + 272.0, HG_BREITE * HG_SKALA - 1280.0);
}

// Places each house by shift, scale and mirror, then snaps its sign to the nearest gap in LUECKEN.
// In street 0, house 1 lands at 625 * 0.95 - 272 = 321.75 and takes gap 248, house 2 lands at 982
// and takes 1032, and houses 0 and 3 fall outside the picture.
std::vector<WohnHaus> Wohnungen::haeuser(int si) {
    std::vector<WohnHaus> liste;
    const double v = -strassen_versatz(si);
    std::array<bool, LUECKEN.size()> belegt{};
    for (int n = 0; n < HAEUSER; ++n) {
        double x = v + HAUS_MITTE[static_cast<size_t>(n)] * HG_SKALA;
        if (si % 2 == 1) x = 1280.0 - x;
        if (x <= 100 || x >= 1180) continue;
        size_t beste = 0;
        for (size_t g = 1; g < LUECKEN.size(); ++g)
            if (std::abs(LUECKEN[g] - x) < std::abs(LUECKEN[beste] - x)) beste = g;
        // Each gap holds one sign; if two houses are nearest to the same gap, the lower house
        // number keeps it.
        if (belegt[beste]) continue;
        belegt[beste] = true;
        liste.push_back({n, LUECKEN[beste]});
    }
    return liste;
}

Wohnung& Wohnungen::_eintrag(int si, int haus) {
    return m_.strassen[static_cast<size_t>(si)].wohnungen.eintrag(haus);
}

// Ignores an unknown kind, a missing record, an empty plot and an apartment already broken, so a
// second defect cannot replace the first or restart its hours. Vacancy is not tested, so a storm
// can also damage a vacant apartment. The report gets numbers counted from 1.
void Wohnungen::_kaputt(int si, int haus, std::string_view art) {
    const Defekt* d = defekt_von(art);
    if (!d || si < 0 || si >= static_cast<int>(m_.strassen.size())) return;
    Wohnung* w = m_.strassen[static_cast<size_t>(si)].wohnungen.finde(haus);
    if (!w || w->stufe <= 0 || w->kaputt()) return;
    w->defekt = d->art;
    w->defekt_h = 0;
    m_._funk_eintrag(d->funk, {si + 1, haus + 1});
}

// Advances one apartment by one step, in the order vacant, broken, rented; a step handles one
// state and leaves the rest of its time unused.
void Wohnungen::_schritt(int si, int haus, Wohnung& w, double stunden, bool darf_brechen) {
    if (w.stufe == 0) return;
    if (w.leer_h > 0) {
        // A vacant apartment cannot break; the search for a tenant waits for the repair.
        if (!w.kaputt()) w.leer_h = std::max(0.0, w.leer_h - stunden);
        return;
    }
    if (w.kaputt()) {
        w.defekt_h += stunden;
        if (w.defekt_h >= AUSZUG_NACH_H) {
            // The defect stays when the tenant leaves. From the next step the vacancy branch above
            // catches the apartment, so the departure is reported once.
            w.leer_h = NEUER_MIETER_H;
            m_._funk_eintrag("FUNK_AUSZUG", {si + 1, haus + 1});
        }
        return;
    }
    // The number is drawn before darf_brechen is looked at, so a rented apartment uses up one draw
    // either way.
    const double wurf = zufall.uniform();
    // The chance grows with the step: 0.2 hours give 0.2 * 0.1 = 0.02.
    if (darf_brechen && wurf < stunden * DEFEKT_PRO_H) {
        const Defekt& d = REPARATUR[static_cast<size_t>(zufall.range(0, static_cast<int>(REPARATUR.size())))];
        _kaputt(si, haus, d.art);
    }
}

// Houses without a record are skipped and none is created here.
void Wohnungen::simuliere(double stunden) {
    for (size_t si = 0; si < m_.strassen.size(); ++si) {
        auto& haeuser_ = m_.strassen[si].wohnungen.haus;
        for (size_t n = 0; n < haeuser_.size(); ++n)
            if (haeuser_[n]) _schritt(static_cast<int>(si), static_cast<int>(n), *haeuser_[n], stunden, true);
    }
}

void Wohnungen::sturm(bool tobt) {
    // The first frame only learns the state: a storm already raging at the start has begun
    // while nobody was there.
    const bool beginnt = tobt && sturm_vorher_.has_value() && !*sturm_vorher_;
    // Stored before the early return, so a storm counts as beginning only in the frame where the
    // state turns from false to true.
    sturm_vorher_ = tobt;
    if (!beginnt) return;
    for (size_t si = 0; si < m_.strassen.size(); ++si)
        for (size_t n = 0; n < HAEUSER; ++n)
            if (m_.strassen[si].wohnungen.haus[n] && zufall.chance(STURM_DACH))
                _kaputt(static_cast<int>(si), static_cast<int>(n), "dach");
}

std::optional<double> Wohnungen::_haus_x(int si, int haus) const {
    for (const WohnHaus& h : haeuser(si))
        if (h.haus == haus) return h.x;
    return std::nullopt;
}

// Works on a copy, though _eintrag creates the record if it is missing. The defect is tested
// before the vacancy, so a broken apartment without a tenant shows what needs repair, not the
// search.
Schild Wohnungen::schild(int haus) {
    const int si = m_.s_idx;
    const Wohnung w = _eintrag(si, haus);
    Schild s;
    if (!_smart(si)) {
        s.art = SchildArt::Gesperrt;
        s.zeile1 = tr("W_SCHILD_SPAETER");
        s.zeile2 = tr("W_SCHILD_SMART");
    } else if (w.stufe == 0) {
        s.art = SchildArt::Frei;
        s.zeile1 = tr("W_SCHILD_FREI");
        s.zeile2 = trf("W_SCHILD_BAUEN", {gerundet(STUFEN[0].kosten)});
    } else if (const Defekt* d = defekt_von(w.defekt)) {
        s.art = SchildArt::Kaputt;
        s.zeile1 = tr("W_SCHILD_KAPUTT");
        s.zeile2 = tr(d->text);
        s.bild = d->bild;
    } else if (w.leer_h > 0) {
        s.art = SchildArt::Suche;
        s.zeile1 = tr("W_SCHILD_SUCHE");
        s.zeile2 = stufe_text(w.stufe);
    } else {
        s.art = SchildArt::Vermietet;
        s.zeile1 = trf("W_SCHILD_VERMIETET", {gerundet(_miete(si, w))});
        s.zeile2 = stufe_text(w.stufe);
    }
    return s;
}

// The hit area is the sign plus its margin: y from 430 to 500, and 95 to either side of its
// centre. Gap 248 thus reaches to 343 and gap 444 starts at 349, so neighbouring signs do not
// overlap.
bool Wohnungen::klick(engine::Vec2 p) {
    const int si = m_.s_idx;
    const double oben = BODEN_Y - SCHILD_OBEN - SCHILD_RAND;
    const double unten = BODEN_Y - SCHILD_OBEN + SCHILD_H + SCHILD_RAND;
    for (const WohnHaus& h : haeuser(si)) {
        const double halb = SCHILD_B / 2 + SCHILD_RAND;
        if (p.x >= h.x - halb && p.x <= h.x + halb && p.y >= oben && p.y <= unten) {
            _eintrag(si, h.haus);
            auswahl = Auswahl{si, h.haus};
            return true;
        }
    }
    return false;
}

// Without a selection, or if its street is gone, the window stays empty. Unlike schild it creates
// no record; a missing one is described as an empty plot.
WohnFenster Wohnungen::fenster() {
    WohnFenster f;
    if (!auswahl || auswahl->si >= static_cast<int>(m_.strassen.size())) return f;
    const int si = auswahl->si;
    const Wohnung* gefunden = m_.strassen[static_cast<size_t>(si)].wohnungen.finde(auswahl->haus);
    const Wohnung w = gefunden ? *gefunden : Wohnung{};
    const double geld = m_.muenzen();
    const int64_t prozent = gerundet(_zufriedenheit(si) * 100);
    f.titel = trf("W_TITEL", {auswahl->haus + 1, si + 1});
    if (!_smart(si)) {
        f.text = tr("W_TEXT_GESPERRT");
    } else if (const Defekt* d = defekt_von(w.defekt)) {
        // Whole hours left, rounded down: 22.5 hours of damage show 1. A step can carry defekt_h
        // past 24, hence the lower bound of 0.
        const int64_t rest = std::max<int64_t>(0, static_cast<int64_t>(AUSZUG_NACH_H - w.defekt_h));
        f.text = trn("W_TEXT_KAPUTT", rest, {tr(d->text), rest});
        f.knopf = trf("W_KNOPF_REPARIEREN", {gerundet(d->preis)});
        f.knopf_sichtbar = true;
        f.knopf_aktiv = geld >= d->preis;
    } else if (w.stufe == 0) {
        f.text = trf("W_TEXT_FREI", {STUFEN[0].miete, prozent});
        f.knopf = trf("W_KNOPF_BAUEN", {gerundet(STUFEN[0].kosten)});
        f.knopf_sichtbar = true;
        f.knopf_aktiv = geld >= STUFEN[0].kosten;
    } else {
        f.text = trf("W_TEXT_STUFE", {stufe_text(w.stufe)});
        f.text += "\n";
        f.text += w.leer_h > 0 ? tr("W_TEXT_LEER") : trf("W_TEXT_MIETE", {gerundet(_miete(si, w))});
        f.text += "\n" + trf("W_TEXT_ZUFRIEDEN", {prozent});
        if (w.stufe < STUFE_MAX) {
            // STUFEN counts from 0, so the current level is the index of the next one: level 1
            // reads STUFEN[1] with its cost of 150. At STUFE_MAX this would run past the end.
            const Stufe& naechste = STUFEN[static_cast<size_t>(w.stufe)];
            f.text += "\n\n" + trf("W_TEXT_AUSBAU", {stufe_text(w.stufe + 1), naechste.miete});
            f.knopf = trf("W_KNOPF_AUSBAUEN", {gerundet(naechste.kosten)});
            f.knopf_sichtbar = true;
            f.knopf_aktiv = geld >= naechste.kosten;
        }
    }
    return f;
}

void Wohnungen::_schwebe(const std::string& text, int si, int haus) {
    if (still_ || !schwebe) return;
    if (auto x = _haus_x(si, haus)) schwebe(text, *x);
}

// Checks street, state and price again instead of relying on the button state from fenster. Coins
// are taken through a reference into the model, in the same branch that changes the record.
void Wohnungen::_aktion() {
    if (!auswahl || auswahl->si >= static_cast<int>(m_.strassen.size())) return;
    const int si = auswahl->si;
    const int haus = auswahl->haus;
    if (!_smart(si)) return;
    Wohnung& w = _eintrag(si, haus);
    double& geld = m_.muenzen();
    if (const Defekt* d = defekt_von(w.defekt)) {
        if (geld >= d->preis) {
            geld -= d->preis;
            // leer_h is left alone: if the tenant has already moved out, the search only starts to
            // run down after this repair.
            w.defekt.clear();
            w.defekt_h = 0;
            _schwebe(tr("W_REPARIERT"), si, haus);
        }
    } else if (w.stufe < STUFE_MAX) {
        const Stufe& naechste = STUFEN[static_cast<size_t>(w.stufe)];
        if (geld >= naechste.kosten) {
            geld -= naechste.kosten;
            // Only the first build starts with a vacancy; an upgrade keeps the tenant. It must run
            // before the level is raised, since it tests for level 0.
            if (w.stufe == 0) w.leer_h = ERSTER_MIETER_H;
            ++w.stufe;
            _schwebe(tr("W_GEBAUT"), si, haus);
        }
    }
    if (!still_) m_._speichere();
}

// --- self-check: build, rent, break, repair and the tenant leaving, on street 1

std::vector<std::string> Wohnungen::selbsttest() {
    // Plays through real methods on the live model, so whatever it changes is copied first and put
    // back at the end. Any return added between those two points would leave the test state in the
    // game.
    std::vector<std::string> fehler;
    const std::vector<WohnHaus> hs = haeuser(0);
    if (m_.strassen.empty() || hs.empty()) return {"keine Häuser in Straße 1 sichtbar"};
    Strasse& s = m_.strassen[0];
    const double geld_vorher = m_.muenzen();
    const bool smart_vorher = s.gefeiert;
    const WohnungsListe wohnungen_vorher = s.wohnungen;
    const auto auswahl_vorher = auswahl;
    const auto funk_vorher = m_.funkmeldungen;
    const int funk_anzahl_vorher = m_.funk_anzahl;
    // Set before the first _aktion, which would otherwise save the test state.
    still_ = true;

    s.gefeiert = true;
    s.wohnungen = WohnungsListe{};
    m_.muenzen() = 1000;
    const int haus = hs[0].haus;
    auswahl = Auswahl{0, haus};
    _aktion();
    Wohnung w = _eintrag(0, haus);
    if (w.stufe != 1 || m_.muenzen() != 900)
        fehler.push_back(fmt("Bauen: Stufe %d bei %d Talern", {w.stufe, gerundet(m_.muenzen())}));
    // 0.2 hours outlast the 0.1 of the first vacancy, so rent is due afterwards. This step ends in
    // the vacancy branch and the later one in the broken branch, so neither draws from zufall.
    _schritt(0, haus, _eintrag(0, haus), 0.2, false);
    if (_miete(0, _eintrag(0, haus)) <= 0) fehler.push_back("keine Miete nach 0,2 Stunden");
    _kaputt(0, haus, "rohr");
    if (_miete(0, _eintrag(0, haus)) > 0) fehler.push_back("kaputte Wohnung zahlt Miete");
    _aktion();
    w = _eintrag(0, haus);
    // 900 coins less 20 for the pipe leave 880.
    if (w.kaputt() || m_.muenzen() != 880)
        fehler.push_back(fmt("Reparatur: %d Taler, defekt=%s", {gerundet(m_.muenzen()), w.defekt}));
    _kaputt(0, haus, "dach");
    // The new defect starts at 0 hours, so 24.1 passes the limit of 24 in a single step.
    _schritt(0, haus, _eintrag(0, haus), 24.1, false);
    w = _eintrag(0, haus);
    if (w.leer_h <= 0) fehler.push_back("Mieter bleibt nach 24,1 Stunden Dachschaden");
    if (m_.funk_anzahl == 0 || m_.meldungen()[0].kennung() != "FUNK_AUSZUG")
        fehler.push_back("keine Meldung FUNK_AUSZUG");

    m_.muenzen() = geld_vorher;
    s.gefeiert = smart_vorher;
    s.wohnungen = wohnungen_vorher;
    auswahl = auswahl_vorher;
    m_.funkmeldungen = funk_vorher;
    m_.funk_anzahl = funk_anzahl_vorher;
    still_ = false;
    return fehler;
}

}  // namespace sulvan
