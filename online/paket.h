#pragma once
// The save packet: the city part plus the content of every district file, as it goes to the
// server and comes back from it.
#include <map>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "core/stadt_daten.h"
#include "engine/files.h"

namespace sulvan {

// District id to the last content of its file that parsed as a JSON object during this run.
using LetzteGute = std::map<std::string, nlohmann::json, std::less<>>;

// Reads the file of every district given. A file that parses as an object
// becomes its district's last good copy; a file that exists travels as its last good copy (so a
// half-broken file never replaces the online copy), a missing file is left out.
nlohmann::json baue_paket(const nlohmann::json& stadt_teil, std::span<const ViertelDatei> viertel,
                          const engine::DataFolder& daten, LetzteGute& letzter_guter);

}  // namespace sulvan
