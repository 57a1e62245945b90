#include "server/spielstaende.h"

#include "online/code_woerter.h"
#include "server/versionen.h"

#include <cstdio>

namespace sulvan::server {

namespace {

constexpr int NEU_VERSUCHE = 64;

}  // namespace

bool sitzung_gueltig(const std::string& s) {
    return !s.empty() && s.size() <= SITZUNG_MAX_LAENGE;
}

std::string Spielstaende::_neuer_code() {
    std::lock_guard lock(zufall_sperre_);
    std::uniform_int_distribution<size_t> wort(0, CODE_WOERTER.size() - 1);
    std::uniform_int_distribution<int> zahl(0, 9999);
    char ziffern[8];
    std::snprintf(ziffern, sizeof ziffern, "%04d", zahl(zufall_));
    std::string code(CODE_WOERTER[wort(zufall_)]);
    code += "-";
    code += ziffern;
    code += "-";
    code += CODE_WOERTER[wort(zufall_)];
    return code;
}

Antwort Spielstaende::neu() {
    for (int versuch = 0; versuch < NEU_VERSUCHE; ++versuch) {
        std::string code = _neuer_code();
        std::lock_guard lock(k_.db.sperre());
        // The primary key keeps a code from being handed out twice; a taken one is drawn again.
        Anweisung a(k_.db, "INSERT OR IGNORE INTO spiele (code, erstellt) VALUES (?, ?)");
        a.bind(1, code).bind(2, k_.jetzt());
        if (!a.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
        if (k_.db.geaenderte_zeilen() == 1) return antwort_ok({{"code", code}, {"version", 0}});
    }
    return antwort_fehler(503, "kein freier Code");
}

Antwort Spielstaende::hole(const std::string& code, const std::optional<std::string>& sitzung) {
    std::optional<Eintrag> e;
    {
        std::lock_guard lock(k_.db.sperre());
        e = lies_eintrag(k_.db, code, true);
    }
    if (!e) return antwort_unbekannt();
    std::string zusatz;
    if (sitzung) {
        bool fremd = fremd_gehalten(*e, *sitzung, k_.jetzt());
        zusatz = fremd ? ",\"anderes_geraet\":true" : ",\"anderes_geraet\":false";
    }
    return {200, stand_antwort(*e, zusatz), false};
}

Antwort Spielstaende::schreibe(const std::string& code, std::string_view body) {
    json daten = parse_json(body);
    if (daten.is_discarded() || !daten.is_object()) return antwort_fehler(400, "kein JSON-Objekt");
    auto version = lies_ganzzahl(daten, "version");
    const json* stand = feld(daten, "stand");
    auto sitzung = lies_text(daten, "sitzung");
    const json* uebernehmen = feld(daten, "uebernehmen");
    if (!version || *version < 0) return antwort_fehler(400, "version fehlt oder ist ungueltig");
    if (!stand || !stand->is_object()) return antwort_fehler(400, "stand muss ein Objekt sein");
    if (!sitzung || !sitzung_gueltig(*sitzung)) return antwort_fehler(400, "sitzung fehlt");
    if (uebernehmen && !uebernehmen->is_boolean())
        return antwort_fehler(400, "uebernehmen muss wahr oder falsch sein");
    bool nimm = uebernehmen && uebernehmen->get<bool>();

    // Everything that needs no lock is prepared first.
    const NeuerStand neu = bereite_vor(*stand, k_.namen);

    std::lock_guard lock(k_.db.sperre());
    Transaktion t(k_.db);
    if (!t.offen()) return antwort_fehler(500, "Datenbankfehler");
    double jetzt = k_.jetzt();
    auto e = lies_eintrag(k_.db, code, false);
    if (!e) return antwort_unbekannt();
    if (fremd_gehalten(*e, *sitzung, jetzt) && !nimm) return antwort_gesperrt();
    if (*version != e->version) {
        auto voll = lies_eintrag(k_.db, code, true);
        return {409, stand_antwort(voll ? *voll : *e), false};
    }
    std::optional<Uebernahme> uebernahme;
    if (nimm) uebernahme = Uebernahme{*sitzung, jetzt + k_.einstellungen.haltezeit_s};
    if (!lege_version_ab(k_.db, code, e->version, neu, jetzt, uebernahme) || !t.bestaetige())
        return antwort_fehler(500, "Datenbankfehler");
    return antwort_ok({{"version", e->version + 1}});
}

Antwort Spielstaende::sitzung(const std::string& code, std::string_view body) {
    json daten = parse_json(body);
    if (daten.is_discarded() || !daten.is_object()) return antwort_fehler(400, "kein JSON-Objekt");
    auto sitzung = lies_text(daten, "sitzung");
    if (!sitzung || !sitzung_gueltig(*sitzung)) return antwort_fehler(400, "sitzung fehlt");
    bool schalter[2] = {false, false};
    const char* namen[2] = {"uebernehmen", "freigeben"};
    for (int n = 0; n < 2; ++n) {
        if (const json* v = feld(daten, namen[n])) {
            if (!v->is_boolean()) return antwort_fehler(400, "Schalter muss wahr oder falsch sein");
            schalter[n] = v->get<bool>();
        }
    }
    const bool uebernehmen = schalter[0], freigeben = schalter[1];

    std::lock_guard lock(k_.db.sperre());
    Transaktion t(k_.db);
    if (!t.offen()) return antwort_fehler(500, "Datenbankfehler");
    double jetzt = k_.jetzt();
    auto e = lies_eintrag(k_.db, code, false);
    if (!e) return antwort_unbekannt();
    bool fremd = fremd_gehalten(*e, *sitzung, jetzt);
    const Antwort gesperrt = antwort_gesperrt();

    Anweisung a(k_.db, "UPDATE spiele SET sitzung = ?, sitzung_bis = ? WHERE code = ?");
    if (freigeben) {
        // Only the holder (or anyone, once the hold ran out) may release the code.
        if (fremd) return gesperrt;
        a.bind(1, std::string_view("")).bind(2, 0.0).bind(3, code);
    } else {
        if (fremd && !uebernehmen) return gesperrt;
        a.bind(1, *sitzung).bind(2, jetzt + k_.einstellungen.haltezeit_s).bind(3, code);
    }
    if (!a.ausfuehren() || !t.bestaetige()) return antwort_fehler(500, "Datenbankfehler");
    return antwort_ok({{"ok", true}});
}

}  // namespace sulvan::server
