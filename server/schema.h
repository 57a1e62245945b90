#pragma once
// The tables of each store, created when missing and upgraded from older layouts at start.
// Both hold the same tables with the same columns; only the types and keys are written in each
// store's own words.
#include "server/speicher.h"

namespace sulvan::server {

bool lege_sqlite_schema_an(Zugang& z);
// Partial indexes matching the leaderboard's filter serve its top lists and places: one per
// category, written the same in both stores.
bool lege_wertungs_indizes_an(Zugang& z);
bool lege_pg_schema_an(Zugang& z);
// The number of ranked players, kept up to date by the uploads (spielerzahl.h), so the
// leaderboard need not count them on every read. Counted once when the table is new.
bool lege_spielerzahl_an(Zugang& z);

}  // namespace sulvan::server
