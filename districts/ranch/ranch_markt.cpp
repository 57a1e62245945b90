// The ranch's trip to the market: eggs, milk and beef, one offer after the other, while the
// game runs on. What the market refuses is sold directly, so no goods are lost. An offer
// leaves the store when it is sent and is saved as open under its id until its answer comes;
// offers an earlier run left open are settled with the market at the next start.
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
        if (lager[i] <= 0) continue;
        // Quantity and price are those of the moment the offer is sent. The goods leave the
        // store now, so what the restaurant takes while the market answers is never sold as
        // well; until the answer they are saved as an open offer, never as still in store.
        const OffenesMarktAngebot a = markt_offen.eroeffne(std::string(WAREN[i]), lager[i], preis[i], zufall);
        lager[i] = 0;
        speichere();
        bool angenommen = false;
        if (markt) angenommen = co_await markt(a.ware, a.menge, static_cast<double>(a.preis), a.kennung);
        markt_offen.schliesse(a.kennung);
        verkauft += a.menge;
        if (angenommen)
            angenommen_eins = true;
        else
            muenzen() += static_cast<double>(a.menge * a.preis);  // a direct sale at the price offered
    }
    auf_markt = false;
    // The market explains itself only when something is really waiting there for a buyer.
    if (angenommen_eins && !leise())
        melde({.text = tr("MK_ERKLAERUNG"), .ansage = true, .schluessel = "MK_ERKLAERUNG"});
    speichere();
}

void RanchModell::klaere_markt() {
    markt_offen.klaere(markt_frage, aufgaben_, *this, [this](const OffenesMarktAngebot& a) {
        verkauft += a.menge;  // it stands on the market (or was bought): its money comes through it
        speichere();
    });
}

}  // namespace sulvan
