#pragma once
// The SQLite store: one file in WAL mode. Writes take turns on one connection (the file has one
// writer at a time anyway); reads run on connections of their own, so a leaderboard being
// read never holds up an upload. One server process per file.
#include "server/speicher.h"

namespace sulvan::server {

// `lesende`: how many reads may run at once (each on its own connection).
std::unique_ptr<Speicher> oeffne_sqlite(const std::string& pfad, size_t lesende, std::string& fehler);

}  // namespace sulvan::server
