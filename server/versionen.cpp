#include "server/versionen.h"

#include "server/spielerzahl.h"

#include <cmath>

namespace sulvan::server {

namespace {

int64_t tag_von(double zeit) {
    return static_cast<int64_t>(std::floor(zeit / TAG_S));
}

// Drops what the history no longer keeps: all but the newest replaced versions and, of the
// past days (today included), the newest version of each day.
bool kuerze_verlauf(Zugang& z, const std::string& code, int64_t aktuell, double jetzt) {
    Anweisung a(z,
                "DELETE FROM staende WHERE code = ?1 AND version < ?2"
                " AND version NOT IN (SELECT version FROM staende WHERE code = ?1 AND version < ?2"
                "  ORDER BY version DESC LIMIT ?3)"
                " AND version NOT IN (SELECT MAX(version) FROM staende WHERE code = ?1 AND version < ?2"
                "  AND tag > ?4 GROUP BY tag)");
    a.bind(1, code).bind(2, aktuell).bind(3, VERLAUF_VERSIONEN).bind(4, tag_von(jetzt) - VERLAUF_TAGE);
    return a.ausfuehren();
}

// The name and the leaderboard's values, only where they changed: each of them is in an index
// of the leaderboard, and a save uploaded again mostly holds the same ones, so most uploads
// leave those indexes alone.
std::string wertungs_sql() {
    std::string setzen = "UPDATE spiele SET hat_stand = 1, name = ?1";
    std::string gleich = " WHERE code = ?" + std::to_string(WERTUNGEN.size() + 2) +
                         " AND NOT (hat_stand = 1 AND name = ?1";
    for (size_t i = 0; i < WERTUNGEN.size(); ++i) {
        const std::string spalte(WERTUNGEN[i].spalte), wert = "?" + std::to_string(i + 2);
        setzen += ", " + spalte + " = " + wert;
        gleich += " AND " + spalte + " = " + wert;
    }
    return setzen + gleich + ")";
}

bool setze_wertungen(Zugang& z, const std::string& code, const NeuerStand& neu) {
    static const std::string sql = wertungs_sql();
    Anweisung a(z, sql);
    a.bind(1, neu.name);
    int i = 2;
    for (int64_t w : neu.werte) a.bind(i++, w);
    a.bind(i, code);
    return a.ausfuehren();
}

}  // namespace

std::optional<Eintrag> lies_eintrag(Zugang& z, const std::string& code, bool mit_stand) {
    Anweisung a(z, mit_stand ? "SELECT s.version, s.sitzung, s.sitzung_bis, t.stand FROM spiele s "
                               "LEFT JOIN staende t ON t.code = s.code AND t.version = s.version WHERE s.code = ?"
                             : "SELECT version, sitzung, sitzung_bis FROM spiele WHERE code = ?");
    a.bind(1, code);
    if (!a.zeile()) return std::nullopt;
    Eintrag e;
    e.version = a.ganz(0);
    e.sitzung = a.text(1);
    e.sitzung_bis = a.real(2);
    if (mit_stand && !a.ist_null(3)) e.stand = a.text(3);
    return e;
}

bool fremd_gehalten(const Eintrag& e, const std::string& sitzung, double jetzt) {
    return !e.sitzung.empty() && e.sitzung != sitzung && e.sitzung_bis > jetzt;
}

std::string stand_antwort(const Eintrag& e, const std::string& zusatz) {
    std::string body = "{\"version\":" + std::to_string(e.version) + ",\"stand\":";
    body += e.stand ? *e.stand : "{}";
    body += zusatz;
    body += "}";
    return body;
}

NeuerStand bereite_vor(const json& teile, std::string text, const NamensPruefer& namen) {
    NeuerStand n;
    n.text = std::move(text);
    n.werte = werte_aus_stand(teile);
    if (const json* stadt = feld(teile, "stadt")) {
        if (auto name = lies_text(*stadt, "name")) n.name = namen.oeffentlich(*name);
        const json* m = feld(*stadt, "muenzen");
        if (m && m->is_number() && std::isfinite(m->get<double>())) n.muenzen = m->get<double>();
    }
    return n;
}

Ablage lege_version_ab(Zugang& z, const std::string& code, int64_t alt, const NeuerStand& neu, double jetzt,
                       const std::optional<Uebernahme>& uebernahme) {
    // The game's row first: its conditional update is what lets exactly one of several writers
    // of the same version through. It changes no indexed column, so it stays cheap.
    std::string sql = "UPDATE spiele SET version = ?, geaendert = ?";
    if (uebernahme) sql += ", sitzung = ?, sitzung_bis = ?";
    sql += " WHERE code = ? AND version = ?";
    Anweisung a(z, sql);
    a.bind(1, alt + 1).bind(2, jetzt);
    int i = 3;
    if (uebernahme) {
        a.bind(i, uebernahme->sitzung).bind(i + 1, uebernahme->bis);
        i += 2;
    }
    a.bind(i, code).bind(i + 1, alt);
    if (!a.ausfuehren()) return Ablage::fehler;
    if (a.geaendert() != 1) return Ablage::ueberholt;
    // The row is this writer's now: its name is the one the count knows.
    if (!zaehle_spieler(z, code, !neu.name.empty()) || !setze_wertungen(z, code, neu)) return Ablage::fehler;

    Anweisung paket(z, "INSERT INTO staende (code, version, zeit, tag, muenzen, stand) VALUES (?, ?, ?, ?, ?, ?)");
    paket.bind(1, code).bind(2, alt + 1).bind(3, jetzt).bind(4, tag_von(jetzt));
    if (neu.muenzen)
        paket.bind(5, *neu.muenzen);
    else
        paket.bind_null(5);
    paket.bind(6, neu.text);
    return paket.ausfuehren() && kuerze_verlauf(z, code, alt + 1, jetzt) ? Ablage::gespeichert : Ablage::fehler;
}

Antwort antwort_ueberholt(Zugang& z, const std::string& code) {
    auto e = lies_eintrag(z, code, true);
    if (!e) return antwort_fehler(500, "Datenbankfehler");
    return {409, stand_antwort(*e), false};
}

}  // namespace sulvan::server
