// The history of a game's saves: listing the versions it keeps, and bringing one back.
#include "server/spielstaende.h"
#include "server/stand_leser.h"
#include "server/versionen.h"

#include <cmath>

namespace sulvan::server {

Antwort Spielstaende::verlauf(const std::string& code) {
    return k_.db.lies([&](Zugang& z) { return _verlauf(z, code); });
}

Antwort Spielstaende::_verlauf(Zugang& z, const std::string& code) {
    // The left join tells two cases apart: a known game without earlier versions still yields one
    // row, with nulls from staende, while an unknown code yields none.
    Anweisung a(z,
                "SELECT s.version, t.version, t.zeit, t.muenzen FROM spiele s"
                " LEFT JOIN staende t ON t.code = s.code AND t.version < s.version"
                " WHERE s.code = ? ORDER BY t.version DESC");
    a.bind(1, code);
    bool bekannt = false;
    json liste = json::array();
    while (a.zeile()) {
        bekannt = true;
        if (a.ist_null(1)) continue;  // a game without earlier versions
        // A version stored without a balance is listed as null, which keeps it distinct from a
        // balance of 0.
        json muenzen = a.ist_null(3) ? json(nullptr) : json(a.real(3));
        liste.push_back(
            {{"version", a.ganz(1)}, {"zeit", static_cast<int64_t>(std::floor(a.real(2)))}, {"muenzen", muenzen}});
    }
    // Checked before bekannt, because a query that fails at once also delivers no row and would
    // pass for an unknown game.
    if (a.fehler()) return antwort_fehler(500, "Datenbankfehler");
    if (!bekannt) return antwort_unbekannt();
    return antwort_ok({{"verlauf", liste}});
}

Antwort Spielstaende::zurueck(const std::string& code, std::string_view body) {
    json daten = parse_json(body);
    if (daten.is_discarded() || !daten.is_object()) return antwort_fehler(400, "kein JSON-Objekt");
    auto version = lies_ganzzahl(daten, "version");
    auto aktuell = lies_ganzzahl(daten, "aktuell");
    auto sitzung = lies_text(daten, "sitzung");
    if (!version || *version < 0) return antwort_fehler(400, "version fehlt oder ist ungueltig");
    if (!aktuell || *aktuell < 0) return antwort_fehler(400, "aktuell fehlt oder ist ungueltig");
    if (!sitzung || !sitzung_gueltig(*sitzung)) return antwort_fehler(400, "sitzung fehlt");

    // The checks and the store share one unit of work. Restoring adds a version instead of
    // rewinding: with version 7 current, bringing back 4 stores its text as version 8, and 7 joins
    // the history.
    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        const double jetzt = k_.jetzt();
        auto e = lies_eintrag(z, code, false);
        if (!e) return antwort_unbekannt();
        if (fremd_gehalten(*e, *sitzung, jetzt)) return antwort_gesperrt();
        // The client must name the version it believes is current; if that has moved on, it gets
        // the stored packet instead of overwriting it unseen.
        if (*aktuell != e->version) return antwort_ueberholt(z, code);
        std::optional<std::string> alt;
        // Only replaced versions qualify. The current number or a higher one leaves alt empty and
        // ends in the same 404 as a version already dropped from the history.
        if (*version < e->version) {
            Anweisung a(z, "SELECT stand FROM staende WHERE code = ? AND version = ?");
            a.bind(1, code).bind(2, *version);
            if (a.zeile()) alt = a.text(0);
            if (a.fehler()) return antwort_fehler(500, "Datenbankfehler");
        }
        if (!alt) return antwort_fehler(404, "diese Version ist nicht mehr da");

        // The old packet is read again for what the leaderboard takes from it; it goes back as
        // stored, so it is the same text the history held.
        json teile = lies_stand_teile(*alt);
        if (!teile.is_object()) return antwort_fehler(500, "gespeicherter Stand unlesbar");
        // teile was parsed from alt, so the text may be moved only after that.
        NeuerStand neu = bereite_vor(teile, std::move(*alt), k_.namen);
        // No Uebernahme is passed, so the session hold stays as it was.
        switch (lege_version_ab(z, code, e->version, neu, jetzt)) {
            case Ablage::gespeichert:
                break;
            case Ablage::ueberholt:
                return antwort_ueberholt(z, code);
            case Ablage::fehler:
                return antwort_fehler(500, "Datenbankfehler");
        }
        // The entry was read without its packet; version and text are filled in here to answer
        // with what was just stored. neu.text can be moved out because the insert has already used
        // it.
        Eintrag jetzt_aktuell = *e;
        jetzt_aktuell.version = e->version + 1;
        jetzt_aktuell.stand = std::move(neu.text);
        return {200, stand_antwort(jetzt_aktuell), false};
    });
}

}  // namespace sulvan::server
