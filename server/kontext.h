#pragma once
// What the request handlers share: the database, the settings, the name check and the clock.
#include "server/datenbank.h"
#include "server/einstellungen.h"
#include "server/namen.h"

#include <functional>

namespace sulvan::server {

struct Kontext {
    Datenbank& db;
    const Einstellungen& einstellungen;
    const NamensPruefer& namen;
    std::function<double()> jetzt;  // Unix seconds
};

double systemzeit();

// The rows the leaderboard ranks: a save was uploaded and the player has a public name.
inline constexpr const char* RANGIERT = "hat_stand = 1 AND name <> ''";

// Creates the tables when they are missing; false when the file is not usable.
bool lege_schema_an(Datenbank& db);

}  // namespace sulvan::server
