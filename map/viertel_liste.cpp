/*
 * Builds the table of districts, where each id gets a function that creates its screen, and
 * "laternen" also gets a self-check.
 */
#include "map/viertel_liste.h"

#include "districts/hafen/hafen_ansicht.h"
#include "districts/laternen/laternen_ansicht.h"

namespace sulvan {

ViertelBauplaene spiel_viertel() {
    ViertelBauplaene plaene;
    // One line per district, e.g.
    //   plaene["strand"] = {[](engine::Platform& p) { return std::make_unique<Strand>(p); }, {}};
    plaene["laternen"] = {[](engine::Platform& p) { return std::make_unique<LaternenViertel>(p); },
                          [](Viertel& v, std::string_view teil) {
                              // The check receives the base type; a district of another class
                              // yields an error line instead of a null access.
                              auto* l = dynamic_cast<LaternenViertel*>(&v);
                              if (!l) return std::vector<std::string>{"kein Laternenviertel"};
                              // Every name other than "wohnungen" runs the trade check.
                              return teil == "wohnungen" ? l->wohnungen.selbsttest() : l->handel.selbsttest();
                          }};
    // The empty check function must be tested before a call, since calling an empty std::function
    // throws.
    plaene["hafen"] = {[](engine::Platform& p) { return std::make_unique<HafenAnsicht>(p); }, {}};
    return plaene;
}

}  // namespace sulvan
