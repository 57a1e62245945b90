// The map's test runs: the self-check run ("--selbsttest") and the browser test.
#include <cstdio>

#include "core/format.h"
#include "map/stadt_karte.h"
#include "online/online.h"
#include "overlays/ente.h"

namespace sulvan {

namespace {

// Fixed codes of the browser test: one the server has a market for, one it must not know.
constexpr const char* BROWSERTEST_MARKT_CODE = "KOKO-7351-KOKO";
constexpr const char* BROWSERTEST_UNBEKANNT = "BOJE-8264-WOLKE";

// The districts checked after the lantern street's parts, in this order.
constexpr std::string_view GEPRUEFTE_VIERTEL[] = {"strand", "hain",     "park", "hafen",      "funk", "rakete",
                                                  "tower",  "hurrikan", "farm", "restaurant", "ranch"};

std::string als_liste(const std::vector<std::string>& zeilen) {
    std::string s = "[";
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i) s += ", ";
        s += zeilen[i];
    }
    return s + "]";
}

}  // namespace

std::vector<std::string> StadtKarte::selbsttest() {
    std::vector<std::string> zeilen;
    auto melde = [&](const std::string& name, const std::vector<std::string>& fehler) {
        std::string z = "SELBSTTEST " + name + (fehler.empty() ? " ok" : " FEHLER " + als_liste(fehler));
        zeilen.push_back(z);
        if (rueckrufe_.ausgabe) rueckrufe_.ausgabe(z);
    };
    if (laternen_) melde("laternen", laternen_->selbsttest());
    auto plan = plaene_.find("laternen");
    if (laternen_ && plan != plaene_.end() && plan->second.teil_pruefung) {
        melde("wohnungen", plan->second.teil_pruefung(*laternen_, "wohnungen"));
        melde("strassenhandel", plan->second.teil_pruefung(*laternen_, "strassenhandel"));
    }
    if (ente_) melde("ente", ente_->selbsttest());
    for (std::string_view id : GEPRUEFTE_VIERTEL)
        if (Viertel* v = viertel(id)) melde(std::string(id), v->selbsttest());
    return zeilen;
}

engine::Async<void> StadtKarte::_browsertest() {
    auto lebt = lebt_;
    intro_->hide();
    std::vector<std::string> fehler;
    auto plan = plaene_.find("laternen");
    if (laternen_ && plan != plaene_.end() && plan->second.teil_pruefung) {
        auto f = plan->second.teil_pruefung(*laternen_, "wohnungen");
        if (!f.empty()) fehler.push_back("wohnungen " + als_liste(f));
    }
    if (ente_) {
        auto f = ente_->selbsttest();
        if (!f.empty()) fehler.push_back("ente " + als_liste(f));
    }
    for (std::string_view id : GEPRUEFTE_VIERTEL)
        if (Viertel* v = viertel(id)) {
            auto f = v->selbsttest();
            if (!f.empty()) fehler.push_back(std::string(id) + " " + als_liste(f));
        }

    Online* online = Online::von(stadt_);
    Json rangliste = Json::object();
    if (online) rangliste = co_await online->rangliste();
    if (!*lebt) co_return;
    if (!rangliste.is_object() || !rangliste.contains("kategorien")) fehler.push_back("rangliste leer/unlesbar");

    ServerAntwort markt;
    if (online) markt = co_await online->_anfrage("GET", std::string("/markt?code=") + BROWSERTEST_MARKT_CODE, nullptr);
    if (!*lebt) co_return;
    if (markt.status != 200 || !markt.daten.is_object() || !markt.daten.contains("angebote"))
        fehler.push_back(fmt("markt unlesbar (status %d)", {markt.status}));

    ServerAntwort stand;
    if (online) stand = co_await online->_anfrage("GET", std::string("/stand/") + BROWSERTEST_UNBEKANNT, nullptr);
    if (!*lebt) co_return;
    if (stand.status != 404) fehler.push_back(fmt("unbekannter code ergibt %d statt 404", {stand.status}));

    std::string zeile = "BROWSERTEST " + (fehler.empty() ? std::string("OK") : "FEHLER " + als_liste(fehler));
    if (rueckrufe_.ausgabe) rueckrufe_.ausgabe(zeile);
}

}  // namespace sulvan
