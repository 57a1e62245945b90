#include "core/kredit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stadt_daten.h"

namespace sulvan {

namespace {

constexpr double TAG_S = 86400.0;

int64_t addiere(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

}  // namespace

Json kredit_nach_json(const Kredit& k) {
    return Json{{"rest", k.rest}, {"rate", k.rate}, {"zeit", k.zeit}, {"zins_zeit", k.zins_zeit}};
}

Kredit kredit_aus_json(const Json& d, double jetzt) {
    Kredit k;
    k.rest = lies_ganz(d, "rest", 0);
    k.rate = lies_ganz(d, "rate", 100);
    k.zeit = lies_zeit(d, "zeit", 0.0, jetzt);
    k.zins_zeit = lies_zeit(d, "zins_zeit", k.zeit, jetzt);
    return k;
}

void StadtDaten::kredit_aufnehmen(int64_t betrag) {
    if (betrag <= 0) return;  // nothing to borrow; a negative loan would pay the player
    if (kredit.rest <= 0) {
        kredit.zeit = jetzt();
        kredit.zins_zeit = kredit.zeit;
    }
    kredit.rest = addiere(std::max<int64_t>(kredit.rest, 0), betrag);
    speichere();
}

void StadtDaten::_kredit_abbuchen() {
    if (kredit.rest <= 0 || sperre || fremd_offen) return;
    double jetzt_s = jetzt();

    int64_t zins = ganz_teil(static_cast<double>(KREDIT_ZINS_TAG) * (jetzt_s - kredit.zins_zeit) / TAG_S);
    if (zins > 0) {
        kredit.rest = addiere(kredit.rest, zins);
        // Only whole Taler are billed; the fraction of a day carries over.
        kredit.zins_zeit += static_cast<double>(zins) * TAG_S / static_cast<double>(KREDIT_ZINS_TAG);
    }

    int64_t faellig = ganz_teil(static_cast<double>(kredit.rate) * (jetzt_s - kredit.zeit) / TAG_S);
    int64_t zahlung = std::min({faellig, kredit.rest, ganz_teil(std::floor(muenzen))});
    if (zahlung <= 0) return;

    muenzen -= static_cast<double>(zahlung);
    kredit.rest -= zahlung;
    // The rate clock moves only as far as was paid, so missed rates stay due.
    kredit.zeit += static_cast<double>(zahlung) * TAG_S / static_cast<double>(kredit.rate);
    if (kredit.rest <= 0) {
        kredit.rest = 0;
        nachricht_zeigen(texte.tr("KR_FERTIG"));
    }
    speichere();
}

}  // namespace sulvan
