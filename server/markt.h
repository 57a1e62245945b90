#pragma once
// The market between players: offers of goods and whole streets, atomic purchases, withdrawals
// and the proceeds of sold offers, each handed out once.
#include "server/antwort.h"
#include "server/kontext.h"

#include <array>
#include <string>
#include <string_view>

namespace sulvan::server {

inline constexpr std::array<std::string_view, 14> WAREN = {
    "tomate", "melone", "orange", "krabbe",      "makrele",    "snapper",      "tang",
    "ei",     "milch",  "rind",   "eis_vanille", "eis_schoko", "eis_erdbeere", "strasse"};

inline constexpr int64_t MAX_MENGE = 1000000;  // pieces in one offer or purchase
inline constexpr int64_t MAX_PREIS = 1000000;  // coins per piece (a street: the whole price)

// Shown for sellers and buyers without a public name.
inline constexpr std::string_view OHNE_NAMEN = "Anonym";

bool ist_ware(std::string_view ware);
// An id a client sends its offer under: 1 to 64 letters, digits, "-" or "_".
bool kennung_gueltig(std::string_view kennung);
// Ids are forgotten after this long (no client waits a year for an answer).
inline constexpr double KENNUNG_HALTEN_S = 365.0 * 24 * 3600;

class Markt {
public:
    explicit Markt(Kontext k) : k_(k) {}

    Antwort liste(const std::string& code);    // GET /markt?code=
    Antwort anbieten(std::string_view body);   // POST /markt/anbieten
    Antwort kaufen(std::string_view body);     // POST /markt/kaufen
    Antwort zurueck(std::string_view body);    // POST /markt/zurueck
    Antwort erloese(const std::string& code);  // GET /markt/erloes?code=
    // GET /markt/kennung?code=&kennung=: whether an offer was taken under that id.
    Antwort kennung(const std::string& code, const std::string& kennung);

private:
    Antwort _liste(Zugang& z, const std::string& code);

    Kontext k_;
};

}  // namespace sulvan::server
