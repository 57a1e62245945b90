// The staged street of "--ereignisbild": every live event at once, for a picture.
#include <algorithm>

#include "districts/frame/info_fenster.h"
#include "districts/laternen/laternen_ansicht.h"

namespace sulvan {

void LaternenViertel::stelle_ereignisbild() {
    auftrag = 4;
    if (fenster_offen) {
        fenster_offen = false;
        fenster().hide();
    }
    auto& l = modell.laternen();
    l[0].riss = true;
    l[1].katze = 60;
    l[2].vogel = 20;
    l[4].schief = 0.3;
    l[3].led = true;
    l[3].funk = true;
    l[3].birne_h = std::max(l[3].birne_h, BIRNE_H_LED[0]);
    // Far enough from its lantern that the README's picture (90 frames) catches it in flight.
    leben.ball = Ball{5, 0.3, {-20, BODEN_Y}};
    // A swarm round the LED lantern.
    for (int k = 0; k < 4 && !l[3].motten.voll(); ++k) modell._neue_motte(l[3]);
    // The cracked and the leaning lantern carry radio modules too, so the radio box shows what
    // such lanterns report, as the events would have sent it.
    for (int i : {0, 4}) l[static_cast<size_t>(i)].funk = true;
    modell._funk(modell.s_idx, 0, "FUNK_RISS");
    modell._funk(modell.s_idx, 4, "FUNK_SCHIEF");
    modell._funk(modell.s_idx, 3, "FUNK_MOTTEN");
    strassen_zahl_ = modell.strassen.size();
}

}  // namespace sulvan
