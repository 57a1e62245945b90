// The map's test runs: the self-check run ("--selbsttest") and the browser test.
#include <algorithm>
#include <cstdio>

#include "core/format.h"
#include "districts/frame/selbsttest_kopie.h"
#include "map/stadt_karte.h"
#include "online/online.h"
#include "overlays/ente.h"

namespace sulvan {

namespace {

// Fixed codes of the browser test: one the server has a market for, one it must not know.
constexpr const char* BROWSERTEST_MARKT_CODE = "KOKO-7351-KOKO";
constexpr const char* BROWSERTEST_UNBEKANNT = "BOJE-8264-WOLKE";

// The duck's place in the run: after the lantern street's parts, before the districts.
constexpr int ENTE_RANG = 2;

std::string als_liste(const std::vector<std::string>& zeilen) {
    std::string s = "[";
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i) s += ", ";
        s += zeilen[i];
    }
    return s + "]";
}

}  // namespace

std::vector<StadtKarte::Pruefpunkt> StadtKarte::_pruefpunkte() const {
    std::vector<Pruefpunkt> punkte;
    for (const ViertelBeschreibung* b : liste_)
        if (viertel(b->werte.id))
            for (const SelbsttestTeil& t : b->selbsttest) punkte.push_back({b, &t});
    std::stable_sort(punkte.begin(), punkte.end(),
                     [](const Pruefpunkt& a, const Pruefpunkt& b) { return a.teil->rang < b.teil->rang; });
    return punkte;
}

std::vector<std::pair<std::string, std::vector<std::string>>> StadtKarte::_pruefe_alle(bool mit_ansicht) {
    std::vector<std::pair<std::string, std::vector<std::string>>> ergebnisse;
    bool ente_geprueft = false;
    auto pruefe_ente = [&] {
        if (ente_ && !ente_geprueft) ergebnisse.emplace_back("ente", ente_->selbsttest());
        ente_geprueft = true;
    };
    for (const Pruefpunkt& p : _pruefpunkte()) {
        if (!mit_ansicht && (p.teil->pruefe_ansicht || !p.teil->im_browsertest)) continue;
        if (p.teil->rang > ENTE_RANG) pruefe_ente();
        PruefErgebnis e = pruefe_teil(*p.viertel, *p.teil, *viertel(p.viertel->werte.id));
        for (const std::string& z : e.zeilen)
            if (rueckrufe_.ausgabe) rueckrufe_.ausgabe("SELBSTTEST " + p.teil->id + ": " + z);
        ergebnisse.emplace_back(p.teil->id, std::move(e.fehler));
    }
    pruefe_ente();
    return ergebnisse;
}

std::vector<std::string> StadtKarte::selbsttest() {
    std::vector<std::string> zeilen;
    for (const auto& [name, fehler] : _pruefe_alle(true)) {
        std::string z = "SELBSTTEST " + name + (fehler.empty() ? " ok" : " FEHLER " + als_liste(fehler));
        zeilen.push_back(z);
        if (rueckrufe_.ausgabe) rueckrufe_.ausgabe(z);
    }
    return zeilen;
}

engine::Async<void> StadtKarte::_browsertest() {
    intro_->hide();
    std::vector<std::string> fehler;
    // The same checks as the self-check run, but a street's own check plays the screen and
    // ends in a reload, so it is left to that run.
    for (const auto& [name, f] : _pruefe_alle(false))
        if (!f.empty()) fehler.push_back(name + " " + als_liste(f));

    Online* online = Online::von(stadt_);
    Json rangliste = Json::object();
    if (online) rangliste = co_await online->rangliste();
    if (!rangliste.is_object() || !rangliste.contains("kategorien")) fehler.push_back("rangliste leer/unlesbar");

    ServerAntwort markt;
    if (online) markt = co_await online->_anfrage("GET", std::string("/markt?code=") + BROWSERTEST_MARKT_CODE, nullptr);
    if (markt.status != 200 || !markt.daten.is_object() || !markt.daten.contains("angebote"))
        fehler.push_back(fmt("markt unlesbar (status %d)", {markt.status}));

    ServerAntwort stand;
    if (online) stand = co_await online->_anfrage("GET", std::string("/stand/") + BROWSERTEST_UNBEKANNT, nullptr);
    if (stand.status != 404) fehler.push_back(fmt("unbekannter code ergibt %d statt 404", {stand.status}));

    std::string zeile = "BROWSERTEST " + (fehler.empty() ? std::string("OK") : "FEHLER " + als_liste(fehler));
    if (rueckrufe_.ausgabe) rueckrufe_.ausgabe(zeile);
}

}  // namespace sulvan
