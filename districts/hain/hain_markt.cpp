// The grove's store as others see it: the sale through the player market, offers whose answer
// never came, and the restaurant taking oranges.
#include <algorithm>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/hain/hain_modell.h"

namespace sulvan {

using namespace hain;

namespace {

// Over the crate, but far enough from the edge that a long sale line stays on screen.
const engine::Vec2 UEBER_KISTE{KISTE_X - 100, BODEN_Y - 100};

}  // namespace

bool HainModell::verkaufen() {
    if (!kann_verkaufen()) return false;
    // Quantity and price are those of the press. The oranges leave the store now, so what the
    // restaurant or the parrot take while the market answers is never sold as well; until the
    // answer they are saved as an open offer, never as still in store.
    const OffenesMarktAngebot a = markt_offen.eroeffne("orange", lager, preis, zufall);
    lager = 0;
    auf_markt = true;
    speichere();
    aufgaben_.spawn(_verkaufe(a));
    return true;
}

engine::Async<void> HainModell::_verkaufe(OffenesMarktAngebot a) {
    bool angenommen = false;
    if (markt) angenommen = co_await markt(a.ware, a.menge, static_cast<double>(a.preis), a.kennung);
    auf_markt = false;
    markt_offen.schliesse(a.kennung);
    verkauft += a.menge;
    if (angenommen) {
        _melde(schluessel("MK_AUF_MARKT"), {a.menge, a.preis}, UEBER_KISTE, true);
        _melde(schluessel("MK_ERKLAERUNG"), {}, UEBER_KISTE, true, true);
    } else {
        // Any failure is a direct sale at the price of the press.
        const int64_t erloes = a.menge * a.preis;
        muenzen() += static_cast<double>(erloes);
        _melde(schluessel("H_VERKAUFT"), {a.menge, erloes}, UEBER_KISTE, true);
    }
    speichere();
}

void HainModell::klaere_markt() {
    markt_offen.klaere(markt_frage, aufgaben_, *this, [this](const OffenesMarktAngebot& a) {
        // The server took it: it stands on the market, its money comes when someone buys.
        verkauft += a.menge;
        _melde(schluessel("MK_AUF_MARKT"), {a.menge, a.preis}, UEBER_KISTE, true);
        speichere();
    });
}

int64_t HainModell::menge(std::string_view ware) const {
    return ware == "orange" ? lager : 0;
}

int64_t HainModell::nimm(std::string_view ware, int64_t n) {
    if (ware != "orange" || n <= 0) return 0;
    const int64_t genommen = std::min(n, lager);
    if (genommen <= 0) return 0;
    lager -= genommen;
    speichere();
    return genommen;
}

int64_t HainModell::lege_zurueck(std::string_view ware, int64_t n) {
    if (ware != "orange" || n <= 0) return 0;
    lager += n;
    speichere();
    return n;
}

}  // namespace sulvan
