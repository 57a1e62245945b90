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

std::optional<Angebot> lies_angebot(Zugang& z, int64_t id) {
    Anweisung a(z, "SELECT id, code, ware, menge, preis, daten FROM angebote WHERE id = ?");
    a.bind(1, id);
    if (!a.zeile()) return std::nullopt;
    Angebot g{a.ganz(0), a.text(1), a.text(2), a.ganz(3), a.ganz(4), std::nullopt};
    if (!a.ist_null(5)) g.daten = a.text(5);
    return g;
}

// The name of a known code, or nothing for an unknown one.
std::optional<std::string> name_von(Zugang& z, const std::string& code) {
    Anweisung a(z, "SELECT name FROM spiele WHERE code = ?");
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

// How often a purchase reads an offer again that changed under it before it gives up.
constexpr int NEU_LESEN = 8;

// Takes `menge` of the pieces the offer held when it was read (all of them: the offer goes);
// false when it holds another number by now, or on failure.
bool nimm_stuecke(Zugang& z, const Angebot& g, int64_t menge) {
    const bool alles = menge == g.menge;
    Anweisung weg(z, alles ? "DELETE FROM angebote WHERE id = ? AND menge = ?"
                           : "UPDATE angebote SET menge = menge - ? WHERE id = ? AND menge = ?");
    if (alles)
        weg.bind(1, g.id).bind(2, g.menge);
    else
        weg.bind(1, menge).bind(2, g.id).bind(3, g.menge);
    return weg.ausfuehren() && weg.geaendert() == 1;
}

// Takes the player's row for the rest of the transaction, so that the player's own market
// actions take turns across every server process (the count of offers, the ids they were sent
// under); false for an unknown code.
bool halte_spieler(Zugang& z, const std::string& code) {
    Anweisung a(z, "UPDATE spiele SET version = version WHERE code = ?");
    a.bind(1, code);
    return a.ausfuehren() && a.geaendert() == 1;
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
    return k_.db.lies([&](Zugang& z) { return _liste(z, code); });
}

Antwort Markt::_liste(Zugang& z, const std::string& code) {
    auto mein_name = name_von(z, code);
    // The player's own offers always show, so each can be withdrawn however full the market is.
    Anweisung a(z,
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

    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        const double jetzt = k_.jetzt();
        if (!halte_spieler(z, code)) return antwort_unbekannt();
        if (kennung) {
            // The same offer sent again (its first answer was lost) is taken once.
            Anweisung schon(z, "SELECT angebot FROM kennungen WHERE code = ? AND kennung = ?");
            schon.bind(1, code).bind(2, *kennung);
            if (schon.zeile()) return antwort_ok({{"ok", true}, {"id", schon.ganz(0)}});
        }
        Anweisung zahl(z, "SELECT COUNT(*) FROM angebote WHERE code = ?");
        zahl.bind(1, code);
        int64_t offen = zahl.zeile() ? zahl.ganz(0) : 0;
        if (offen >= k_.einstellungen.max_angebote) return antwort_fehler(409, "zu viele Angebote");
        Anweisung a(z,
                    "INSERT INTO angebote (code, ware, menge, preis, daten, wohnungen, erstellt) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id");
        a.bind(1, code).bind(2, *ware).bind(3, *menge).bind(4, *preis);
        if (daten)
            a.bind(5, *daten);
        else
            a.bind_null(5);
        a.bind(6, wohnungen).bind(7, jetzt);
        if (!a.zeile()) return antwort_fehler(500, "Datenbankfehler");
        const int64_t id = a.ganz(0);
        if (!a.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
        if (kennung) {
            Anweisung alt(z, "DELETE FROM kennungen WHERE code = ? AND erstellt < ?");
            alt.bind(1, code).bind(2, jetzt - KENNUNG_HALTEN_S);
            Anweisung neu(z, "INSERT INTO kennungen (code, kennung, angebot, erstellt) VALUES (?, ?, ?, ?)");
            neu.bind(1, code).bind(2, *kennung).bind(3, id).bind(4, jetzt);
            if (!alt.ausfuehren() || !neu.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
        }
        return antwort_ok({{"ok", true}, {"id", id}});
    });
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

    // One transaction: the pieces are taken, the seller's proceeds written and the answer built
    // together. The pieces go by a statement that names what it found, so of buyers racing for
    // the last ones (in any server process) exactly one gets them; one that finds the offer
    // changed reads it again.
    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        auto kaeufer = name_von(z, code);
        if (!kaeufer) return antwort_unbekannt();
        for (int versuch = 0; versuch < NEU_LESEN; ++versuch) {
            auto g = lies_angebot(z, *id);
            if (!g) return antwort_fehler(404, "Angebot nicht mehr da");
            if (g->code == code) return antwort_fehler(403, "eigenes Angebot");
            if (*menge > g->menge) return antwort_fehler(409, "nicht mehr so viele da");
            if (!nimm_stuecke(z, *g, *menge)) continue;
            const int64_t kosten = *menge * g->preis;  // both bounded, no overflow
            Anweisung erloes(z, "INSERT INTO erloese (code, von, ware, menge, taler) VALUES (?, ?, ?, ?, ?)");
            erloes.bind(1, g->code).bind(2, oeffentlicher_name(*kaeufer)).bind(3, g->ware);
            erloes.bind(4, *menge).bind(5, kosten);
            if (!erloes.ausfuehren()) return antwort_fehler(500, "Datenbankfehler");
            return {200, waren_antwort(*g, *menge, kosten), false};
        }
        return antwort_fehler(409, "Angebot aendert sich gerade");
    });
}

Antwort Markt::zurueck(std::string_view body) {
    Antwort fehler;
    auto d = lies_koerper(body, fehler);
    if (!d) return fehler;
    std::string code = *lies_text(*d, "code");
    auto id = im_bereich(*d, "id", 1, INT64_MAX);
    if (!id) return antwort_fehler(400, "id ungueltig");

    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        if (!name_von(z, code)) return antwort_unbekannt();
        auto g = lies_angebot(z, *id);
        if (!g) return antwort_fehler(404, "Angebot nicht mehr da");
        if (g->code != code) return antwort_fehler(403, "nicht dein Angebot");
        // All that is left goes back; a purchase in between leaves less, so read again.
        if (!nimm_stuecke(z, *g, g->menge)) {
            g = lies_angebot(z, *id);
            if (!g) return antwort_fehler(404, "Angebot nicht mehr da");
            if (!nimm_stuecke(z, *g, g->menge)) return antwort_fehler(409, "Angebot aendert sich gerade");
        }
        return {200, waren_antwort(*g, g->menge, std::nullopt), false};
    });
}

Antwort Markt::erloese(const std::string& code) {
    return k_.db.schreibe([&](Zugang& z) -> Antwort {
        if (!name_von(z, code)) return antwort_unbekannt();
        // Taken out by the statement that hands them over: every entry is handed out exactly
        // once, however many fetches of one player race.
        Anweisung a(z, "DELETE FROM erloese WHERE code = ? RETURNING id, von, menge, ware, taler");
        a.bind(1, code);
        std::vector<std::pair<int64_t, json>> eintraege;
        while (a.zeile())
            eintraege.emplace_back(
                a.ganz(0), json{{"von", a.text(1)}, {"menge", a.ganz(2)}, {"ware", a.text(3)}, {"taler", a.ganz(4)}});
        if (a.fehler()) return antwort_fehler(500, "Datenbankfehler");
        std::sort(eintraege.begin(), eintraege.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        json liste = json::array();
        for (auto& [id, e] : eintraege) liste.push_back(std::move(e));
        return antwort_ok({{"erloese", liste}});
    });
}

Antwort Markt::kennung(const std::string& code, const std::string& kennung) {
    if (!kennung_gueltig(kennung)) return antwort_fehler(400, "kennung ungueltig");
    return k_.db.lies([&](Zugang& z) -> Antwort {
        if (!name_von(z, code)) return antwort_unbekannt();
        Anweisung a(z, "SELECT 1 FROM kennungen WHERE code = ? AND kennung = ?");
        a.bind(1, code).bind(2, kennung);
        const bool bekannt = a.zeile();
        if (a.fehler()) return antwort_fehler(500, "Datenbankfehler");
        return antwort_ok({{"bekannt", bekannt}});
    });
}

}  // namespace sulvan::server
