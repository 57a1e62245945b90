#pragma once
// Every district of the game, in the order the map creates them. Adding a district is its own
// folder with its descriptor plus one line in viertel_liste.cpp.
#include <string_view>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/frame/beschreibung.h"

namespace sulvan {

using ViertelListe = std::vector<const ViertelBeschreibung*>;

const ViertelListe& alle_viertel();
// The descriptor of an id in a list, nullptr for none.
const ViertelBeschreibung* finde_viertel(const ViertelListe& liste, std::string_view id);
// Each district's id and save file, in the list's order (what the online copy carries).
std::vector<ViertelDatei> speicher_dateien(const ViertelListe& liste);

}  // namespace sulvan
