#pragma once
// The districts the game has, by id. The map builds them from this table in its fixed order and
// skips every id without an entry (it then counts as a district with nothing to report).
// A new district folder adds its line to spiel_viertel() in viertel_liste.cpp.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "districts/frame/viertel.h"
#include "engine/platform.h"

namespace sulvan {

struct ViertelBauplan {
    // Builds the screen; the map hands it its neighbours and then calls starte().
    std::function<std::unique_ptr<Viertel>(engine::Platform&)> bau;
    // Self-checks of a district's parts by name (the lantern street's "wohnungen" and
    // "strassenhandel"); empty when the district has none.
    std::function<std::vector<std::string>(Viertel&, std::string_view teil)> teil_pruefung;
};

using ViertelBauplaene = std::map<std::string, ViertelBauplan, std::less<>>;

ViertelBauplaene spiel_viertel();

// The order in which the map creates the districts.
inline constexpr std::string_view VIERTEL_REIHENFOLGE[] = {"laternen", "strand", "hain",  "park",
                                                          "hafen",    "rakete", "tower", "farm",
                                                          "ranch",    "restaurant", "funk", "hurrikan"};

}  // namespace sulvan
