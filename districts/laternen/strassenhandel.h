#pragma once
// Street trade: a smart street is packed with its lanterns and apartments and offered on the
// player market; a street bought there (or an own offer taken back) is inserted again. Since
// the houses a street shows depend on its place in the list, apartments are moved to visible
// houses after every removal and insertion, and those without a house are refunded.
// A model only: the street screen shows the offer button and window from what it offers here.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/json_lesen.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/wohnungen.h"
#include "engine/task.h"

namespace sulvan {

namespace handel {
inline constexpr std::array<int64_t, 4> BAUKOSTEN{0, 100, 250, 550};  // total cost of a level
inline constexpr int64_t LATERNE_WERT = 180;                          // an LED plus a radio module
inline constexpr int LATERNEN_ANZAHL = LATERNEN_PRO_STRASSE;
inline constexpr int64_t PREIS_MIN = 10;
inline constexpr int64_t PREIS_MAX = 50000;
inline constexpr int64_t PREIS_SCHRITT = 10;
}  // namespace handel

class Strassenhandel {
public:
    Strassenhandel(LaternenModell& modell, Wohnungen& wohnungen);
    Strassenhandel(const Strassenhandel&) = delete;
    Strassenhandel& operator=(const Strassenhandel&) = delete;

    Json exportiere(int si) const;
    int64_t wert(int si) const;
    void entferne(int si) { _entferne(si, true); }
    // Inserts a received street and returns its index.
    int fuege_ein(const Json& paket);
    std::vector<std::string> selbsttest();

    // --- offer button and window
    bool knopf_sichtbar(bool gezeigt, bool info_offen) const;
    // Fills the price and the text for the shown street and opens the window.
    void oeffne();
    void schliesse() { offen = false; }
    // Whole numbers in steps of 10 within 10..50,000.
    void setze_preis(int64_t p);
    bool anbieten_aktiv() const;
    engine::Async<void> _anbieten();
    // Settles the street offers an earlier run left waiting (once, after the start): a street
    // the server holds is gone for good, any other comes back where it stood.
    void klaere_markt();
    // Whether the server holds an offer sent under an id; default: the city's online part.
    MarktFrage markt_frage;

    bool offen = false;
    int64_t preis = handel::PREIS_MIN;
    std::string titel;
    std::string text;
    bool anfrage_laeuft = false;

    // --- rules
    Strasse _auspacken(const Json& paket);
    // Moves apartments to visible houses; returns the refunded sum (already paid, and noticed
    // when `melden` is set).
    int64_t _neu_ordnen(bool melden = true);
    // entferne; returns the refund it paid, whose notice the caller shows when `melden` is off.
    int64_t _entferne(int si, bool melden);
    // What follows a street's leaving: a new one when the list ends smart, apartments moved.
    int64_t _nach_entfernen(bool melden);

private:
    LaternenModell& m_;
    Wohnungen& w_;
    void _zeige_angeboten(int64_t preis, int64_t erstattet);
    void _geklaert(const OffenesMarktAngebot& a, bool auf_dem_markt);

    bool still_ = false;          // the self-check shows no notice
    engine::TaskGroup aufgaben_;  // the offer and the settling's questions, cancelled with the trade
};

}  // namespace sulvan
