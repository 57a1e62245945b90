// The ranch's trip to the market: eggs, milk and beef, one offer after the other, while the
// game runs on. What the market refuses is sold directly, so no goods are lost.
#include "core/texte.h"
#include "districts/ranch/ranch_modell.h"

namespace sulvan {

using namespace ranch;

bool RanchModell::zum_markt() {
    if (!kann_zum_markt()) return false;
    auf_markt = true;
    aufgaben_.spawn(_fahre_zum_markt());
    return true;
}

engine::Async<void> RanchModell::_fahre_zum_markt() {
    bool angenommen_eins = false;
    for (size_t i = 0; i < GUETER; ++i) {
        const int64_t menge = lager[i];
        if (menge <= 0) continue;
        // The goods leave the store when their offer is sent: what the restaurant takes while
        // the market answers can no longer be sold as well.
        const int p = preis[i];
        lager[i] = 0;
        unterwegs[i] = {menge, p};
        bool angenommen = false;
        if (markt) angenommen = co_await markt(std::string(WAREN[i]), menge, static_cast<double>(p));
        unterwegs[i] = {};
        verkauft += menge;
        // A refused offer is paid at the price that was offered, not at the price of the answer.
        if (angenommen)
            angenommen_eins = true;
        else
            muenzen() += static_cast<double>(menge * p);
    }
    auf_markt = false;
    // The market explains itself only when something is really waiting there for a buyer.
    if (angenommen_eins && !leise())
        melde({.text = tr("MK_ERKLAERUNG"), .ansage = true, .schluessel = "MK_ERKLAERUNG"});
    speichere();
}

}  // namespace sulvan
