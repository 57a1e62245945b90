#include "server/markt.h"

#include "online/code_woerter.h"
#include "server/wertungen.h"

#include <algorithm>

namespace sulvan::server {

namespace {

// The list shows the newest offers of others first, at most this many.
constexpr int64_t LISTE_MAX = 200;

struct Angebot {
    int64_t id = 0;
    std::string code, ware;
    int64_t menge = 0, preis = 0;
    std::optional<std::string> daten;
};

std::optional<Angebot> lies_angebot(Datenbank& db, int64_t id) {
    Anweisung a(db, "SELECT id, code, ware, menge, preis, daten FROM angebote WHERE id = ?");
    a.bind(1, id);
    if (!a.zeile()) return std::nullopt;
    Angebot g{a.ganz(0), a.text(1), a.text(2), a.ganz(3), a.ganz(4), std::nullopt};
    if (!a.ist_null(5)) g.daten = a.text(5);
    return g;
}

// The name of a known code, or nothing for an unknown one.
std::optional<std::string> name_von(Datenbank& db, const std::string& code) {
    Anweisung a(db, "SELECT name FROM spiele WHERE code = ?");
    a.bind(1, code);
    if (!a.zeile()) return std::nullopt;
    return a.text(0);
}

std::string oeffentlicher_name(const std::string& name) {
    return name.empty() ? std::string(OHNE_NAMEN) : name;
}

// A request body with a well-formed "code"; on failure `fehler` holds the answer.
std::optional<json> lies_koerper(std::string_view body, Antwort& fehler) {
    json d = parse_json(body);
    if (d.is_discarded() || !d.is_object()) {
        fehler = antwort_fehler(400, "kein JSON-Objekt");
        return std::nullopt;
    }
    auto code = lies_text(d, "code");
    if (!code || !code_hat_form(*code)) {
        fehler = antwort_fehler(400, "code fehlt oder hat nicht die Form eines Codes");
        return std::nullopt;
    }
    return d;
}

std::optional<int64_t> im_bereich(const json& d, std::string_view key, int64_t min, int64_t max) {
    auto v = lies_ganzzahl(d, key);
    if (!v || *v < min || *v > max) return std::nullopt;
    return v;
}

// {"ware", "menge", ... "daten"} with the stored street record spliced in unparsed.
std::string waren_antwort(const Angebot& g, int64_t menge, std::optional<int64_t> kosten) {
    std::string body = als_text(json{{"ware", g.ware}, {"menge", menge}});
    body.pop_back();
    if (kosten) body += ",\"kosten\":" + std::to_string(*kosten);
    if (g.daten) body += ",\"daten\":" + *g.daten;
    body += "}";
    return body;
}

}  // namespace

bool ist_ware(std::string_view ware) {
    return std::find(WAREN.begin(), WAREN.end(), ware) != WAREN.end();
}

bool kennung_gueltig(std::string_view kennung) {
    if (kennung.empty() || kennung.size() > 64) return false;
    return std::all_of(kennung.begin(), kennung.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

Antwort Markt::liste(const std::string& code) {
    std::lock_guard lock(k_.db.sperre());
    auto mein_name = name_von(k_.db, code);
    // The player's own offers always show, so each can be withdrawn however full the market is.
    Anweisung a(k_.db,
                "SELECT a.id, a.code, s.name, a.ware, a.menge, a.preis, a.wohnungen "
                "FROM angebote a JOIN spiele s ON s.code = a.code "
                "WHERE a.code = ?1 OR a.id IN "
                " (SELECT id FROM angebote WHERE code <> ?1 ORDER BY id DESC LIMIT ?2) "
                "ORDER BY a.id DESC");
    a.bind(1, code).bind(2, LISTE_MAX);
    json angebote = json::array();
    while (a.zeile()) {
        std::string ware = a.text(3);
        json info = json::object();
        if (ware == "strasse") info["wohnungen"] = a.ganz(6);
        angebote.push_back({{"id", a.ganz(0)},
                            {"name", oeffentlicher_name(a.text(2))},
                            {"eigen", a.text(1) == code},
                            {"ware", ware},
                            {"menge", a.ganz(4)},
                            {"preis", a.ganz(5)},
                            {"info", info}});
    }
    if (a.fehler()) return antwort_fehler(500, "Datenbankfehler");
    // An unknown code still sees the list (nothing of it is its own) and counts as a miss.
    Antwort antwort = antwort_ok({{"angebote", angebote}, {"mein_name", mein_name.value_or("")}});
    antwort.unbekannter_code = !mein_name;
    return antwort;
}

Antwort Markt::anbieten(std::string_view body) {
    Antwort fehler;
    auto d = lies_koerper(body, fehler);
    if (!d) return fehler;
    std::string code = *lies_text(*d, "code");
    auto ware = lies_text(*d, "ware");
    if (!ware || !ist_ware(*ware)) return antwort_fehler(400, "unbekannte Ware");
    bool strasse = *ware == "strasse";
    auto menge = im_bereich(*d, "menge", 1, strasse ? 1 : MAX_MENGE);
    auto preis = im_bereich(*d, "preis", 1, MAX_PREIS);
    if (!menge) return antwort_fehler(400, "menge ungueltig");
    if (!preis) return antwort_fehler(400, "preis ungueltig");
    std::optional<std::string> kennung;
    if (feld(*d, "kennung")) {
        kennung = lies_text(*d, "kennung");
        if (!kennung || !kennung_gueltig(*kennung)) return antwort_fehler(400, "kennung ungueltig");
    }
    std::optional<std::string> daten;
    int64_t wohnungen = 0;
    if (strasse) {
        const json* s = feld(*d, "daten");
        if (!s || !s->is_object()) return antwort_fehler(400, "daten muss ein Objekt sein");
        daten = als_text(*s);
        if (const json* w = feld(*s, "wohnungen")) wohnungen = zaehle_wohnungen(*w);
    }

    std::lock_guard lock(k_.db.sperre());
    Transaktion t(k_.db);
    if (!t.offen()) return antwort_fehler(500, "Datenbankfehler");
    if (!name_von(k_.db, code)) return antwort_unbekannt();
    if (kennung) {
        // The same offer sent again (its first answer was lost) is taken once.
        Anweisung schon(k_.db, "SELECT angebot FROM kennungen WHERE code = ? AND kennung = ?");
        schon.bind(1, code).bind(2, *kennung);
        if (schon.zeile()) return antwort_ok({{"ok", true}, {"id", schon.ganz(0)}});
    }
    Anweisung z(k_.db, "SELECT COUNT(*) FROM angebote WHERE code = ?");
    z.bind(1, code);
    int64_t offen = z.zeile() ? z.ganz(0) : 0;
    if (offen >= k_.einstellungen.max_angebote)
        return antwort_fehler(409, "zu viele Angebote");
    Anweisung a(k_.db,
                "INSERT INTO angebote (code, ware, menge, preis, daten, wohnungen, erstellt) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)");
    a.bind(1, code).bind(2, *ware).bind(3, *menge).bind(4, *preis);
    if (daten) a.bind(5, *daten); else a.bind_null(5);
    a.bind(6, wohnungen).bind(7, k_.jetzt());
    if (!a.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
    int64_t id = k_.db.letzte_id();
    if (kennung) {
        Anweisung alt(k_.db, "DELETE FROM kennungen WHERE code = ? AND erstellt < ?");
        alt.bind(1, code).bind(2, k_.jetzt() - KENNUNG_HALTEN_S);
        Anweisung neu(k_.db, "INSERT INTO kennungen (code, kennung, angebot, erstellt) VALUES (?, ?, ?, ?)");
        neu.bind(1, code).bind(2, *kennung).bind(3, id).bind(4, k_.jetzt());
        if (!alt.ausfuehren() || !neu.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
    }
    if (!t.bestaetige()) return antwort_fehler(500, "Datenbankfehler");
    return antwort_ok({{"ok", true}, {"id", id}});
}

Antwort Markt::kaufen(std::string_view body) {
    Antwort fehler;
    auto d = lies_koerper(body, fehler);
    if (!d) return fehler;
    std::string code = *lies_text(*d, "code");
    auto id = im_bereich(*d, "id", 1, INT64_MAX);
    auto menge = im_bereich(*d, "menge", 1, MAX_MENGE);
    if (!id) return antwort_fehler(400, "id ungueltig");
    if (!menge) return antwort_fehler(400, "menge ungueltig");

    // One transaction under the lock: the pieces are taken, the seller's proceeds written and
    // the answer built together, so no piece is ever sold twice.
    std::lock_guard lock(k_.db.sperre());
    Transaktion t(k_.db);
    if (!t.offen()) return antwort_fehler(500, "Datenbankfehler");
    auto kaeufer = name_von(k_.db, code);
    if (!kaeufer) return antwort_unbekannt();
    auto g = lies_angebot(k_.db, *id);
    if (!g) return antwort_fehler(404, "Angebot nicht mehr da");
    if (g->code == code) return antwort_fehler(403, "eigenes Angebot");
    if (*menge > g->menge) return antwort_fehler(409, "nicht mehr so viele da");
    int64_t kosten = *menge * g->preis;  // both bounded, no overflow
    Anweisung weg(k_.db, g->menge == *menge ? "DELETE FROM angebote WHERE id = ?"
                                            : "UPDATE angebote SET menge = menge - ? WHERE id = ?");
    if (g->menge == *menge) weg.bind(1, *id); else weg.bind(1, *menge).bind(2, *id);
    Anweisung erloes(k_.db,
                     "INSERT INTO erloese (code, von, ware, menge, taler) VALUES (?, ?, ?, ?, ?)");
    erloes.bind(1, g->code).bind(2, oeffentlicher_name(*kaeufer)).bind(3, g->ware);
    erloes.bind(4, *menge).bind(5, kosten);
    if (!weg.ausfuehren() || !erloes.ausfuehren() || !t.bestaetige())
        return antwort_fehler(500, "Datenbankfehler");
    return {200, waren_antwort(*g, *menge, kosten), false};
}

Antwort Markt::zurueck(std::string_view body) {
    Antwort fehler;
    auto d = lies_koerper(body, fehler);
    if (!d) return fehler;
    std::string code = *lies_text(*d, "code");
    auto id = im_bereich(*d, "id", 1, INT64_MAX);
    if (!id) return antwort_fehler(400, "id ungueltig");

    std::lock_guard lock(k_.db.sperre());
    Transaktion t(k_.db);
    if (!t.offen()) return antwort_fehler(500, "Datenbankfehler");
    if (!name_von(k_.db, code)) return antwort_unbekannt();
    auto g = lies_angebot(k_.db, *id);
    if (!g) return antwort_fehler(404, "Angebot nicht mehr da");
    if (g->code != code) return antwort_fehler(403, "nicht dein Angebot");
    Anweisung weg(k_.db, "DELETE FROM angebote WHERE id = ?");
    weg.bind(1, *id);
    if (!weg.ausfuehren() || !t.bestaetige()) return antwort_fehler(500, "Datenbankfehler");
    return {200, waren_antwort(*g, g->menge, std::nullopt), false};
}

Antwort Markt::erloese(const std::string& code) {
    std::lock_guard lock(k_.db.sperre());
    Transaktion t(k_.db);
    if (!t.offen()) return antwort_fehler(500, "Datenbankfehler");
    if (!name_von(k_.db, code)) return antwort_unbekannt();
    // Read and delete in one transaction: every entry is handed out exactly once.
    Anweisung a(k_.db, "SELECT von, menge, ware, taler FROM erloese WHERE code = ? ORDER BY id");
    a.bind(1, code);
    json liste = json::array();
    while (a.zeile())
        liste.push_back(
            {{"von", a.text(0)}, {"menge", a.ganz(1)}, {"ware", a.text(2)}, {"taler", a.ganz(3)}});
    Anweisung weg(k_.db, "DELETE FROM erloese WHERE code = ?");
    weg.bind(1, code);
    if (a.fehler() || !weg.ausfuehren() || !t.bestaetige())
        return antwort_fehler(500, "Datenbankfehler");
    return antwort_ok({{"erloese", liste}});
}

Antwort Markt::kennung(const std::string& code, const std::string& kennung) {
    if (!kennung_gueltig(kennung)) return antwort_fehler(400, "kennung ungueltig");
    std::lock_guard lock(k_.db.sperre());
    if (!name_von(k_.db, code)) return antwort_unbekannt();
    Anweisung a(k_.db, "SELECT 1 FROM kennungen WHERE code = ? AND kennung = ?");
    a.bind(1, code).bind(2, kennung);
    const bool bekannt = a.zeile();
    if (a.fehler()) return antwort_fehler(500, "Datenbankfehler");
    return antwort_ok({{"bekannt", bekannt}});
}

}  // namespace sulvan::server
