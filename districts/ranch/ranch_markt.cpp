// The ranch's trip to the market: eggs, milk and beef, one offer after the other, while the
// game runs on. What the market refuses is sold directly, so no goods are lost. An offer
// leaves the store when it is sent and is saved as open under its id until its answer comes;
// offers an earlier run left open are settled with the market at the next start.
#include <algorithm>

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

std::string RanchModell::_neue_kennung() {
    static constexpr char ZIFFERN[] = "0123456789abcdef";
    std::string k = "ranch-";
    for (uint64_t z = zufall.next_u64(), i = 0; i < 16; ++i, z >>= 4) k += ZIFFERN[z & 15];
    return k;
}

void RanchModell::_schliesse_angebot(const std::string& kennung) {
    std::erase_if(markt_offen, [&](const Angebot& o) { return o.kennung == kennung; });
}

engine::Async<void> RanchModell::_fahre_zum_markt() {
    bool angenommen_eins = false;
    for (size_t i = 0; i < GUETER; ++i) {
        if (lager[i] <= 0) continue;
        // Quantity and price are those of the moment the offer is sent. The goods leave the
        // store now, so what the restaurant takes while the market answers is never sold as
        // well; until the answer they are saved as an open offer, never as still in store.
        const Angebot a{_neue_kennung(), static_cast<int>(i), lager[i], preis[i]};
        lager[i] = 0;
        markt_offen.push_back(a);
        speichere();
        bool angenommen = false;
        if (markt) angenommen = co_await markt(std::string(WAREN[i]), a.menge, static_cast<double>(a.preis), a.kennung);
        _schliesse_angebot(a.kennung);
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
    if (geklaert_) return;
    geklaert_ = true;
    for (const Angebot& a : std::vector<Angebot>(markt_offen)) aufgaben_.spawn(_klaere(a));
}

engine::Async<void> RanchModell::_klaere(Angebot a) {
    std::optional<bool> bekannt;
    if (markt_frage) bekannt = co_await markt_frage(a.kennung);
    // No clear answer: it stays open and is asked about again at the next start.
    if (!bekannt) co_return;
    _schliesse_angebot(a.kennung);
    if (*bekannt)
        verkauft += a.menge;  // it stands on the market (or was bought): its money comes through it
    else
        lager[static_cast<size_t>(a.gut)] += a.menge;  // it never reached the market
    speichere();
}

}  // namespace sulvan
