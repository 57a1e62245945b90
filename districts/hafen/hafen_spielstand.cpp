// The harbour's own keys of hafen.json ("version", "zeit" and "auftrag" are the frame's) and the
// built-in self check.
#include <algorithm>
#include <cmath>

#include "districts/hafen/hafen_modell.h"

#include "districts/hafen/angeln_modell.h"

namespace sulvan {

using namespace hafen;

namespace {

constexpr int64_t LAGER_MAX = int64_t{1} << 40;  // far beyond play, far from overflow

Json boot_nach_json(const Boot& b) {
    Json j = Json::object();
    j["zustand"] = zustand_text(b.zustand);
    j["rest_h"] = b.rest_h;
    j["fang"] = b.fang;
    j["funk"] = b.funk;
    j["akku"] = b.akku;
    j["laedt"] = b.laedt;
    return j;
}

// A damaged entry keeps what it can: unknown states are at the jetty, numbers stay in range,
// and a boat that claims a catch it does not hold waits empty at the jetty.
Boot boot_aus_json(const Json& j) {
    Boot b;
    if (!j.is_object()) return b;
    b.zustand = zustand_aus_text(lies_text(j, "zustand", "hafen"));
    b.rest_h = lies_real(j, "rest_h", 0.0);
    if (!std::isfinite(b.rest_h)) b.rest_h = 0;
    b.fang = static_cast<int>(std::clamp<int64_t>(lies_ganz(j, "fang", 0), 0, FANG_MAX));
    b.funk = lies_bool(j, "funk", false);
    b.akku = lies_real(j, "akku", 1.0);
    b.akku = std::isfinite(b.akku) ? std::clamp(b.akku, 0.0, 1.0) : 1.0;
    b.laedt = lies_bool(j, "laedt", false) && b.akku < 1.0;
    if (b.zustand == BootZustand::Fang && b.fang == 0) b.zustand = BootZustand::Hafen;
    return b;
}

double endlich(double v, double def) {
    return std::isfinite(v) ? v : def;
}

}  // namespace

void HafenModell::nach_json(Json& d) const {
    Json liste = Json::array();
    for (const Boot& b : boote) liste.push_back(boot_nach_json(b));
    d["boote"] = std::move(liste);
    // Crabs out on an offer are saved as that offer, so a game ended while the market answers
    // neither loses them nor keeps them twice: its next start asks the market.
    d["lager"] = lager;
    markt_offen.nach_json(d);
    d["preis"] = preis;
    d["preis_takt"] = preis_takt;
    d["sturm_in_h"] = sturm_in_h;
    d["verkauft"] = verkauft;
    d["angeln"] = angel ? angel->speicher() : angeln;
}

void HafenModell::aus_json(const Json& d) {
    _neu();
    const Json liste = lies_liste(d, "boote");
    for (size_t i = 0; i < boote.size() && i < liste.size(); ++i) boote[i] = boot_aus_json(liste[i]);
    lager = std::clamp<int64_t>(lies_ganz(d, "lager", 0), 0, LAGER_MAX);
    preis = static_cast<int>(std::clamp<int64_t>(lies_ganz(d, "preis", 3), PREIS_MIN, PREIS_MAX));
    preis_takt = endlich(lies_real(d, "preis_takt", 0.5), 0.5);
    sturm_in_h = endlich(lies_real(d, "sturm_in_h", 3.0), 3.0);
    verkauft = std::clamp<int64_t>(lies_ganz(d, "verkauft", 0), 0, LAGER_MAX);
    markt_offen.aus_json(d, "krabbe", [](OffenesMarktAngebot& a) {
        a.menge = std::clamp<int64_t>(a.menge, 0, LAGER_MAX);
        a.preis = std::clamp<int64_t>(a.preis, PREIS_MIN, PREIS_MAX);
        return a.ware == "krabbe";
    });
    // Missing or not an object: the fishing game keeps its fresh state.
    if (hat_objekt(d, "angeln")) {
        angeln = lies_objekt(d, "angeln");
        if (angel) angel->lade(angeln);
    }
    setze_anzeige();
}

// The storm and charge scenarios run on harbours of their own, so the checked one keeps its
// boats; the fishing game checks itself.
std::vector<std::string> HafenModell::selbsttest() {
    std::vector<std::string> fehler;
    if (angel) fehler = angel->selbsttest();

    HafenModell sturm(zufall.next_u64());
    sturm.eigener_rahmen().auftrag_nr = AUFTRAEGE;
    sturm.sturm_in_h = 0.5;
    for (int i = 0; i < 2; ++i) {
        Boot& b = sturm.boote[static_cast<size_t>(i)];
        b.zustand = BootZustand::Draussen;
        b.funk = i == 0;
        b.rest_h = 1.0;
        b.fang = 8;
    }
    for (int i = 0; i < 120; ++i) sturm._simuliere(1.0 / 60.0);
    const Boot& funk = sturm.boote[0];
    const Boot& ohne = sturm.boote[1];
    if (funk.zustand != BootZustand::Fang || funk.fang != 5)
        fehler.push_back("Funkboot: " + std::string(zustand_text(funk.zustand)) + " mit " + std::to_string(funk.fang) +
                         " statt fang mit 5");
    if (ohne.zustand != BootZustand::Hafen || ohne.fang != 0)
        fehler.push_back("Boot ohne Funk: " + std::string(zustand_text(ohne.zustand)) + " mit " +
                         std::to_string(ohne.fang) + " statt hafen mit 0");
    if (funk.akku >= 1.0) fehler.push_back("Funkboot: Akku nach der Fahrt noch voll");

    HafenModell laden(zufall.next_u64());
    laden.boote[0].akku = 0.2;
    laden.boote[0].laedt = true;
    laden._simuliere(0.5);
    if (laden.boote[0].akku < 1.0 || laden.boote[0].laedt) fehler.push_back("Laden: nach 0,5 h nicht voll");
    return fehler;
}

}  // namespace sulvan
