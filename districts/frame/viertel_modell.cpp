/*
 * Chooses which balance a free-standing frame lends and whether time away needs catching up.
 */
#include "districts/frame/viertel_modell.h"

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"

namespace sulvan {

double& FreierRahmen::muenzen() {
    // With stadt_kasse on but no Stadt, this still yields kasse.
    return stadt_kasse && Stadt ? Stadt->muenzen : kasse;
}

bool ViertelModell::_aufholen_noetig(double weg_h, int schwelle_min) const {
    return aufholen_faellig(weg_h, schwelle_min);
}

}  // namespace sulvan
