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
    "tomate", "melone", "orange", "krabbe", "makrele", "snapper", "tang",
    "ei", "milch", "rind", "eis_vanille", "eis_schoko", "eis_erdbeere", "strasse"};

inline constexpr int64_t MAX_MENGE = 1000000;  // pieces in one offer or purchase
inline constexpr int64_t MAX_PREIS = 1000000;  // coins per piece (a street: the whole price)

// Shown for sellers and buyers without a public name.
inline constexpr std::string_view OHNE_NAMEN = "Anonym";

bool ist_ware(std::string_view ware);

class Markt {
public:
    explicit Markt(Kontext k) : k_(k) {}

    Antwort liste(const std::string& code);           // GET /markt?code=
    Antwort anbieten(std::string_view body);          // POST /markt/anbieten
    Antwort kaufen(std::string_view body);            // POST /markt/kaufen
    Antwort zurueck(std::string_view body);           // POST /markt/zurueck
    Antwort erloese(const std::string& code);         // GET /markt/erloes?code=

private:
    Kontext k_;
};

}  // namespace sulvan::server
