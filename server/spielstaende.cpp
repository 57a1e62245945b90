/*
 * Hands out game codes, reads and stores versioned saves, and manages which session holds a game.
 * Input is checked before the store is opened for writing; what depends on the stored row is
 * decided inside one unit of work. Two guards work together there: the hold keeps other sessions
 * out until it runs out or is taken over, and the version number stops an upload that is based on
 * an older save.
 */
#include "server/spielstaende.h"

#include "online/code_woerter.h"
#include "server/stand_leser.h"
#include "server/versionen.h"

#include <cstdio>

namespace sulvan::server {

namespace {

constexpr int NEU_VERSUCHE = 64;

}  // namespace

bool sitzung_gueltig(const std::string& s) {
    // The length counts bytes: 64 pass, 65 do not.
    return !s.empty() && s.size() <= SITZUNG_MAX_LAENGE;
}

std::string Spielstaende::_neuer_code() {
    // Requests on several threads share the one random source.
    std::lock_guard lock(zufall_sperre_);
    // Both ends of the range are included, hence size() - 1.
    std::uniform_int_distribution<size_t> wort(0, CODE_WOERTER.size() - 1);
    std::uniform_int_distribution<int> zahl(0, 9999);
    char ziffern[8];
    // Padded to four digits, so 42 becomes "0042"; the largest number, 9999, still fits the buffer
    // with its end mark.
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
        const std::string code = _neuer_code();
        const double jetzt = k_.jetzt();
        bool frei = false;
        Antwort a = k_.db.schreibe([&](Zugang& z) {
            // The primary key keeps a code from being handed out twice; a taken one is drawn again.
            Anweisung q(z, "INSERT INTO spiele (code, erstellt) VALUES (?, ?) ON CONFLICT DO NOTHING");
            q.bind(1, code).bind(2, jetzt);
            if (!q.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
            // A taken code makes the insert change no row without being an error: the answer is
            // 200, `frei` stays false and the loop draws again.
            frei = q.geaendert() == 1;
            return antwort_ok({{"code", code}, {"version", 0}});
        });
        if (a.status != 200 || frei) return a;
    }
    return antwort_fehler(503, "kein freier Code");
}

Antwort Spielstaende::hole(const std::string& code, const std::optional<std::string>& sitzung) {
    return k_.db.lies([&](Zugang& z) -> Antwort {
        auto e = lies_eintrag(z, code, true);
        if (!e) return antwort_unbekannt();
        std::string zusatz;
        if (sitzung) {
            // The piece starts with a comma because it is joined to fields already in the answer.
            bool fremd = fremd_gehalten(*e, *sitzung, k_.jetzt());
            zusatz = fremd ? ",\"anderes_geraet\":true" : ",\"anderes_geraet\":false";
        }
        return {200, stand_antwort(*e, zusatz), false};
    });
}

Antwort Spielstaende::schreibe(const std::string& code, std::string_view body) {
    Hochladung h = lies_hochladung(body);
    const json& daten = h.felder;
    if (daten.is_discarded() || !daten.is_object()) return antwort_fehler(400, "kein JSON-Objekt");
    auto version = lies_ganzzahl(daten, "version");
    const json* stand = feld(daten, "stand");
    auto sitzung = lies_text(daten, "sitzung");
    const json* uebernehmen = feld(daten, "uebernehmen");
    // 0 is valid: neu() hands out a code at version 0, so the first upload sends 0 and gets 1
    // back.
    if (!version || *version < 0) return antwort_fehler(400, "version fehlt oder ist ungueltig");
    if (!stand || !stand->is_object() || h.stand_text.empty()) return antwort_fehler(400, "stand muss ein Objekt sein");
    if (!sitzung || !sitzung_gueltig(*sitzung)) return antwort_fehler(400, "sitzung fehlt");
    if (uebernehmen && !uebernehmen->is_boolean()) return antwort_fehler(400, "uebernehmen muss wahr oder falsch sein");
    bool nimm = uebernehmen && uebernehmen->get<bool>();

    // Everything that needs no store is prepared first.
    const NeuerStand neu = bereite_vor(*stand, std::string(h.stand_text), k_.namen);

    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        const double jetzt = k_.jetzt();
        auto e = lies_eintrag(z, code, false);
        if (!e) return antwort_unbekannt();
        // Checked before the version, so a device without the hold learns that the game is held
        // even if its save is outdated too.
        if (fremd_gehalten(*e, *sitzung, jetzt) && !nimm) return antwort_gesperrt();
        // With version 7 stored, an upload saying 7 becomes 8; a second one still saying 7 is
        // answered as overtaken and overwrites nothing.
        if (*version != e->version) return antwort_ueberholt(z, code);
        std::optional<Uebernahme> uebernahme;
        // Only an upload that takes over passes on a new holder and end time.
        if (nimm) uebernahme = Uebernahme{*sitzung, jetzt + k_.einstellungen.haltezeit_s};
        switch (lege_version_ab(z, code, e->version, neu, jetzt, uebernahme)) {
            case Ablage::gespeichert:
                return antwort_ok({{"version", e->version + 1}});
            case Ablage::ueberholt:
                return antwort_ueberholt(z, code);
            case Ablage::fehler:
                break;
        }
        return antwort_fehler(500, "Datenbankfehler");
    });
}

Antwort Spielstaende::sitzung(const std::string& code, std::string_view body) {
    json daten = parse_json(body);
    if (daten.is_discarded() || !daten.is_object()) return antwort_fehler(400, "kein JSON-Objekt");
    auto sitzung = lies_text(daten, "sitzung");
    if (!sitzung || !sitzung_gueltig(*sitzung)) return antwort_fehler(400, "sitzung fehlt");
    // With neither switch set the request is a heartbeat: it takes a free hold or extends its own.
    bool schalter[2] = {false, false};
    const char* namen[2] = {"uebernehmen", "freigeben"};
    for (int n = 0; n < 2; ++n) {
        if (const json* v = feld(daten, namen[n])) {
            if (!v->is_boolean()) return antwort_fehler(400, "Schalter muss wahr oder falsch sein");
            schalter[n] = v->get<bool>();
        }
    }
    const bool uebernehmen = schalter[0], freigeben = schalter[1];

    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        const double jetzt = k_.jetzt();
        // One statement takes, renews, moves or releases the hold, and only while no other
        // session holds it (a take-over moves it regardless): two devices racing for a free code
        // cannot both come away holding it.
        const char* frei = " AND (sitzung = ?4 OR sitzung = '' OR sitzung_bis <= ?5)";
        // Numbered parameters let the optional condition add ?4 and ?5 without shifting the first
        // three.
        std::string sql = "UPDATE spiele SET sitzung = ?1, sitzung_bis = ?2 WHERE code = ?3";
        // Only a plain take-over skips the condition. A release keeps it even when both switches
        // are set, so one session cannot end another's hold.
        if (!uebernehmen || freigeben) sql += frei;
        Anweisung a(z, sql);
        if (freigeben) {
            // An empty session with end time 0 is what the condition above accepts as free.
            a.bind(1, std::string_view("")).bind(2, 0.0);
        } else {
            a.bind(1, *sitzung).bind(2, jetzt + k_.einstellungen.haltezeit_s);
        }
        a.bind(3, code);
        // Must repeat the test that added the condition: binding ?4 to a statement without it is
        // an error.
        if (!uebernehmen || freigeben) a.bind(4, *sitzung).bind(5, jetzt);
        if (!a.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
        if (a.geaendert() == 1) return antwort_ok({{"ok", true}});
        // Nothing changed: the code is unknown, or held by another session.
        if (!lies_eintrag(z, code, false)) return antwort_unbekannt();
        return antwort_gesperrt();
    });
}

}  // namespace sulvan::server
