#pragma once
// The market window's rules, without widgets: the list of offers from the game server and the
// lines built from it, offering goods from the restaurant's stock, buying goods (into the
// restaurant's own store) and whole lantern streets (into the lantern street, on loan if
// wanted), withdrawing own offers, the player's name, and the proceeds of sold offers, collected
// in the background. The window (markt_fenster.h) shows this and turns clicks into its calls.
//
// Every action waits for the server while frames go on; laedt keeps a second action from
// starting meanwhile, holt keeps proceeds requests from overlapping. Coins always move by what
// the server answers ("kosten"), never by the price shown.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_lesen.h"
#include "engine/task.h"
#include "online/server.h"

namespace sulvan {

class RestaurantModell;
struct OffenesMarktAngebot;

namespace markt {
inline constexpr int ZEILEN = 10;
// The wares that can be offered from the window, one row each, with their start prices.
inline constexpr std::array<std::string_view, ZEILEN> WAREN{"tomate",  "melone", "orange", "krabbe", "makrele",
                                                            "snapper", "tang",   "ei",     "milch",  "rind"};
inline constexpr std::array<int, ZEILEN> STARTPREIS{2, 8, 3, 4, 3, 6, 1, 2, 4, 8};
inline constexpr int64_t PREIS_MIN = 1, PREIS_MAX = 99;
inline constexpr int64_t MENGE_START = 5;
}  // namespace markt

// An offer as the server lists it.
struct MarktAngebot {
    int64_t id = 0;
    std::string ware;   // a ware name, or "strasse" for a lantern street
    int64_t menge = 0;  // 1 for a street
    int64_t preis = 0;  // per piece; a street's whole price
    bool eigen = false;
    std::string name;       // the seller's player name, plain text
    int64_t wohnungen = 0;  // apartments in a street
    bool strasse() const { return ware == "strasse"; }
};

enum class MarktAktion { Zurueck, KaufEins, KaufAlle, KaufStrasse, KaufKredit };
enum class ZeilenArt { Leer, Eigen, Strasse, Waren };

struct MarktKnopf {
    MarktAktion aktion;
    std::string text;
    bool aktiv = false;  // fixed when the list is filled
};

// One line of the buy list, built when the list is filled.
struct MarktZeile {
    ZeilenArt art = ZeilenArt::Leer;
    std::string text;
    std::vector<MarktKnopf> knoepfe;
    MarktAngebot angebot;
};

// A request to the game server: method, path below its base, JSON body (null for none).
using MarktAnfrage = std::function<engine::Async<ServerAntwort>(std::string methode, std::string pfad, Json inhalt)>;

class Markt {
public:
    explicit Markt(RestaurantModell& rest);
    ~Markt();
    Markt(const Markt&) = delete;
    Markt& operator=(const Markt&) = delete;

    RestaurantModell& rest;
    std::vector<MarktAngebot> angebote;
    std::string mein_name;
    bool laedt = false;  // a list, offer, buy or withdraw request waits for its answer
    bool holt = false;   // a proceeds request waits for its answer
    std::vector<MarktZeile> zeilen;
    uint64_t zeilen_stand = 0;  // counts fillings, so the window knows when to rebuild its list
    // Default: the city's online part; status 0 without one.
    MarktAnfrage anfrage;

    // --- what the window and the restaurant call
    // Collects the proceeds, then loads the list (both waited for, in that order).
    void zeige();
    void hole_erloese();
    void lade();
    // Offers goods of a row; false (nothing sent) when the stock is short, a request waits or
    // there is no game code.
    bool anbieten(std::string_view ware, int64_t menge, int64_t preis);
    bool kann_anbieten(std::string_view ware) const;
    // Buys with a line's button (one piece, all, a street, a street on credit) or withdraws an
    // own offer; false when refused before anything was sent.
    bool handle(const MarktZeile& z, MarktAktion a);
    bool kaufen(const MarktAngebot& a, MarktAktion art);
    bool zurueck(const MarktAngebot& a);
    // Cleans a typed name and sends it; false when nothing was left of it or a name is on its way.
    bool setze_namen(std::string_view getippt);

    // --- what the window shows
    std::string code() const;  // usable game code, "" when there is none or the run is offline
    bool namen_zeile_sichtbar() const;
    std::string namen_text() const;
    std::string status_text() const { return status_text_ ? status_text_() : std::string(); }
    const std::string& status_schluessel() const { return status_schluessel_; }
    // The down payment of a street bought on credit: its price's share, rounded up.
    static int64_t anzahlung(int64_t preis);
    // Rebuilds the lines from the list (also after a language switch).
    void fuelle();

    // --- the coroutines behind the calls
    engine::Async<void> _zeige();
    engine::Async<void> _lade(bool status_behalten);
    engine::Async<void> _hole_erloese();
    engine::Async<void> _biete_an(OffenesMarktAngebot a);
    engine::Async<void> _kaufe(MarktAngebot a, int64_t n, bool kredit);
    engine::Async<void> _zurueck(MarktAngebot a);
    engine::Async<void> _sende_namen(std::string name);

private:
    void _status(std::string_view key, std::function<std::string()> text = {});
    MarktZeile _zeile(const MarktAngebot& a) const;

    std::string status_schluessel_;
    std::function<std::string()> status_text_;
    uint64_t abruf_ = 0;  // counts list requests; only the newest one fills
    bool name_laeuft_ = false;
    engine::TaskGroup aufgaben_;  // every request of the window, cancelled with it
};

// Offers of a list answer, read field by field (entries that are no records are skipped).
std::vector<MarktAngebot> lies_angebote(const Json& liste);

}  // namespace sulvan
