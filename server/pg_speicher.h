#pragma once
// The PostgreSQL store (libpq): any number of server processes on one database, each with a
// pool of connections. Every rule that the SQLite store keeps by taking turns holds across
// processes through the statements themselves (updates that name the version or amount they
// found, rows taken out by the statement that hands them over), and a transaction the database
// refuses (a serialisation failure, a deadlock, a lost connection before the commit) runs
// again. So a distributed store that speaks PostgreSQL's protocol can take its place.
#include "server/speicher.h"

namespace sulvan::server {

std::unique_ptr<Speicher> oeffne_postgres(const std::string& url, size_t verbindungen, std::string& fehler);

// "?" and "?N" as PostgreSQL writes them ("$1", "$N"); quoted text is left alone. Also sets
// how many values the statement takes.
std::string pg_platzhalter(std::string_view sql, int& werte);

}  // namespace sulvan::server
