// The radio reports of the lantern street: recording them, the hourly and daily reports,
// and the text of a report.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/format.h"
#include "core/texte.h"
#include "districts/laternen/laternen_modell.h"

namespace sulvan {

namespace {

// Reports whose text takes their own values; every other report names a lantern through "WO".
bool mit_eigenen_werten(std::string_view k) {
    // Decides how _funk_text reads the stored numbers. A new report with its own values must be
    // covered here, or its first two numbers would be printed as street and lantern.
    return k == "FUNK_HERZ" || k == "FUNK_HERZ_PFLEGE" || k == "FUNK_ENERGIE" || k == "FUNK_EINNAHMEN" ||
           k == "FUNK_AUSZUG" || k.starts_with("FUNK_W_");
}

// Keys the reports store and look up later.
[[maybe_unused]] constexpr std::string_view FUNK_SCHLUESSEL[] = {
    schluessel("FUNK_SCHMUTZ"),   schluessel("FUNK_BIRNE"),     schluessel("FUNK_AUS"),
    schluessel("FUNK_MOTTEN"),    schluessel("FUNK_RISS"),      schluessel("FUNK_SCHIEF"),
    schluessel("FUNK_EINNAHMEN"), schluessel("FUNK_HERZ"),      schluessel("FUNK_HERZ_PFLEGE"),
    schluessel("FUNK_ENERGIE"),   schluessel("FUNK_AUSZUG"),    schluessel("FUNK_W_KLIMA"),
    schluessel("FUNK_W_ROHR"),    schluessel("FUNK_W_FENSTER"), schluessel("FUNK_W_DACH"),
};

}  // namespace

void LaternenModell::_funk(int si, int i, std::string_view key) {
    if (si < 0 || si >= static_cast<int>(strassen.size()) || i < 0 || i >= LATERNEN_PRO_STRASSE) return;
    // A lantern without a radio module sends nothing, so callers can report an event without
    // asking first. Indices count from 0 but the stored values from 1: street 0, lantern 4 is kept
    // as 1 and 5.
    if (!strassen[static_cast<size_t>(si)].laternen[static_cast<size_t>(i)].funk) return;
    _funk_eintrag(key, {si + 1, i + 1});
}

void LaternenModell::_funk_eintrag(std::string_view key, std::span<const int64_t> werte) {
    if (key.size() > FunkMeldung::KENNUNG_MAX) return;  // no key of ours is that long
    FunkMeldung m;
    const double t = sim_uhr > 0 ? sim_uhr : _jetzt();
    m.t = static_cast<int64_t>(t);
    std::memcpy(m.k.data(), key.data(), key.size());
    m.n = static_cast<int>(std::min(werte.size(), FunkMeldung::WERTE_MAX));
    std::copy_n(werte.begin(), m.n, m.a.begin());
    // Newest first; the oldest falls off the end.
    const int bleiben = std::min(funk_anzahl, FUNK_MAX - 1);
    // Copies from the back so that no entry is overwritten before it has moved: with 3 stored, 2
    // goes to 3, 1 to 2 and 0 to 1. When the list is full, bleiben is FUNK_MAX - 1 and the last
    // entry is overwritten.
    for (int j = bleiben; j > 0; --j) funkmeldungen[static_cast<size_t>(j)] = funkmeldungen[static_cast<size_t>(j - 1)];
    funkmeldungen[0] = m;
    funk_anzahl = bleiben + 1;
}

std::string LaternenModell::wo_text(int64_t strasse, int64_t laterne) {
    return trf("WO", {strasse, laterne});
}

std::string LaternenModell::_funk_text(const FunkMeldung& m) const {
    const double jetzt = _jetzt();
    const int64_t versatz = uhr_.local(jetzt).utc_offset_s;
    // Local second of the day; the second modulo brings a negative remainder back into range. A
    // time of 82800 with an offset of 7200 gives 90000, which wraps to 3600 and reads 01:00.
    const int64_t sekunde_des_tages = ((m.t + versatz) % 86400 + 86400) % 86400;
    std::string text = fmt("%02d:%02d  ", {sekunde_des_tages / 3600, sekunde_des_tages / 60 % 60});

    if (mit_eigenen_werten(m.kennung())) {
        std::array<Arg, FunkMeldung::WERTE_MAX> args{Arg(0), Arg(0), Arg(0), Arg(0)};
        for (int j = 0; j < m.n; ++j) args[static_cast<size_t>(j)] = Arg(m.a[static_cast<size_t>(j)]);
        // The count of streets or lanterns is a report's second value ("Straße 2: 1 Funklaterne").
        const int64_t anzahl = m.n > 1 ? m.a[1] : 0;
        text += trn(m.kennung(), anzahl, std::span<const Arg>(args.data(), static_cast<size_t>(m.n)));
    } else {
        const int64_t s = m.n > 0 ? m.a[0] : 0;
        const int64_t l = m.n > 1 ? m.a[1] : 0;
        text += fuelle_text(tr(m.kennung()), {Arg(wo_text(s, l))});
    }
    return text;
}

void LaternenModell::_pruefe_stunde() {
    const int64_t h = static_cast<int64_t>(std::floor(_jetzt() / 3600.0));
    if (h == letzte_stunde) return;
    // -1 means no hour has been seen yet, so the first call sends no hourly reports. If several
    // hours pass between two calls, one set is sent, as only the change is noticed.
    if (letzte_stunde != -1) _lebenszeichen();
    letzte_stunde = h;
    _tagesbericht();
}

void LaternenModell::_lebenszeichen() {
    if (stunden_einnahmen >= 1)
        _funk_eintrag("FUNK_EINNAHMEN",
                      {static_cast<int64_t>(stunden_einnahmen), static_cast<int64_t>(strassen.size())});
    stunden_einnahmen = 0;
    for (size_t si = 0; si < strassen.size(); ++si) {
        int funk = 0, pflege = 0;
        for (const Laterne& l : strassen[si].laternen) {
            if (!l.funk) continue;
            ++funk;
            if (_braucht_pflege(l)) ++pflege;
        }
        if (funk == 0) continue;
        const int64_t nr = static_cast<int64_t>(si) + 1;
        // The second value picks the plural form in _funk_text, so it is the count the report is
        // about: all radio lanterns when none needs care, otherwise those that do.
        if (pflege == 0)
            _funk_eintrag("FUNK_HERZ", {nr, funk});
        else
            _funk_eintrag("FUNK_HERZ_PFLEGE", {nr, pflege, funk});
    }
}

void LaternenModell::_tagesbericht() {
    const std::string heute = uhr_.today();
    // With no day noted yet, only the date is stored; the energy counted so far stays in the sum
    // for the first change of day.
    if (bericht_tag.empty()) {
        bericht_tag = heute;
        return;
    }
    if (bericht_tag == heute) return;
    bericht_tag = heute;
    if (funk_geraete() > 0 && energie_tag_kwh >= 1) {
        _funk_eintrag("FUNK_ENERGIE",
                      {static_cast<int64_t>(energie_tag_kwh), static_cast<int64_t>(energie_tag_kwh * CO2_KG_PRO_KWH)});
    }
    // The day's sum starts over at every change of date, whether or not a report was sent.
    energie_tag_kwh = 0;
}

}  // namespace sulvan
