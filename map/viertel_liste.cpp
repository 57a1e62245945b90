#include "map/viertel_liste.h"

namespace sulvan {

ViertelBauplaene spiel_viertel() {
    ViertelBauplaene plaene;
    // One line per district, e.g.
    //   plaene["strand"] = {[](engine::Platform& p) { return std::make_unique<Strand>(p); }, {}};
    return plaene;
}

}  // namespace sulvan
