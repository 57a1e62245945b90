#include "server/rangliste.h"

#include "server/spielerzahl.h"
#include "server/wertungen.h"

namespace sulvan::server {

namespace {

struct Eigen {
    std::string name;
    Werte werte{};
};

std::optional<Eigen> lies_eigen(Zugang& db, const std::string& code) {
    std::string sql = "SELECT name";
    for (const auto& w : WERTUNGEN) sql += ", " + std::string(w.spalte);
    sql += std::string(" FROM spiele WHERE code = ? AND ") + RANGIERT;
    Anweisung a(db, sql);
    a.bind(1, code);
    if (!a.zeile()) return std::nullopt;
    Eigen e;
    e.name = a.text(0);
    for (size_t i = 0; i < WERTUNGEN.size(); ++i) e.werte[i] = a.ganz(static_cast<int>(i) + 1);
    return e;
}

json liste(Zugang& db, const Wertung& w, const std::optional<std::string>& code, const std::optional<Eigen>& eigen,
           size_t index) {
    const std::string spalte(w.spalte);
    json eintraege = json::array();
    // The limit is part of the text, not a value: PostgreSQL plans a statement with values anew
    // each time unless a plan for any value looks as cheap, which one for any limit does not,
    // and with an index for every category planning took ten times as long as running.
    Anweisung a(db, "SELECT code, name, " + spalte + " FROM spiele WHERE " + RANGIERT + " AND " + spalte +
                        " > 0 ORDER BY " + spalte + " DESC, code LIMIT " + std::to_string(RANGLISTE_PLAETZE));
    // Equal values share a place (1, 2, 2, 4).
    int64_t platz = 0, vorher = -1;
    int64_t position = 0;
    bool eigen_dabei = false;
    while (a.zeile()) {
        ++position;
        int64_t wert = a.ganz(2);
        if (wert != vorher) platz = position;
        vorher = wert;
        bool du = code && a.text(0) == *code;
        eigen_dabei = eigen_dabei || du;
        eintraege.push_back({{"platz", platz}, {"name", a.text(1)}, {"wert", wert}, {"du", du}});
    }
    int64_t mein_wert = eigen ? eigen->werte[index] : 0;
    if (eigen && !eigen_dabei && mein_wert > 0) {
        Anweisung z(db, "SELECT COUNT(*) FROM spiele WHERE " + std::string(RANGIERT) + " AND " + spalte + " > ?");
        z.bind(1, mein_wert);
        int64_t besser = z.zeile() ? z.ganz(0) : 0;
        eintraege.push_back({{"platz", besser + 1}, {"name", eigen->name}, {"wert", mein_wert}, {"du", true}});
    }
    return eintraege;
}

Antwort rangliste_lesen(Zugang& z, const std::optional<std::string>& code) {
    bool bekannt = true;
    std::optional<Eigen> eigen;
    if (code) {
        Anweisung a(z, "SELECT 1 FROM spiele WHERE code = ?");
        a.bind(1, *code);
        bekannt = a.zeile();
        if (bekannt) eigen = lies_eigen(z, *code);
    }
    json kategorien = json::object();
    for (size_t i = 0; i < WERTUNGEN.size(); ++i)
        kategorien[std::string(WERTUNGEN[i].id)] = liste(z, WERTUNGEN[i], code, eigen, i);
    Antwort a = antwort_ok({{"kategorien", kategorien}, {"spieler", spielerzahl(z)}});
    // The answer stays 200, so an unknown code reveals nothing, but it still counts as a miss.
    a.unbekannter_code = !bekannt;
    return a;
}

}  // namespace

Antwort rangliste(Kontext& k, const std::optional<std::string>& code) {
    // On a connection of its own: reading every list never holds up an upload.
    return k.db.lies([&](Zugang& z) { return rangliste_lesen(z, code); });
}

}  // namespace sulvan::server
