#pragma once
// How many players the leaderboard ranks (a save with a public name), kept up to date by each
// upload and restore that makes a player ranked or no longer ranked. The count is split over
// a few rows, each code always in the same one, so on PostgreSQL new players arriving at once
// from several processes do not all queue for one row.
#include "server/speicher.h"

#include <cstdint>
#include <string>

namespace sulvan::server {

inline constexpr int64_t SPIELERZAHL_TEILE = 16;

// Inside the unit of work that stores a new version, after the game's row was taken and before
// its name changes: counts the player in or out when `rangiert` (the new version has a public
// name) differs from what the row holds now. False on a database error.
bool zaehle_spieler(Zugang& z, const std::string& code, bool rangiert);

// The number of ranked players.
int64_t spielerzahl(Zugang& z);

}  // namespace sulvan::server
