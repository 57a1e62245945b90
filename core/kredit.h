#pragma once
// The loan: paid back in daily rates out of the coins, growing by a fixed interest per day.
#include <cstdint>

#include "core/json_lesen.h"

namespace sulvan {

inline constexpr int64_t KREDIT_ZINS_TAG = 2;    // Taler per day, whatever is owed
inline constexpr double KREDIT_ANZAHLUNG = 0.2;  // share of a price paid at once on credit

struct Kredit {
    int64_t rest = 0;        // Taler still owed; the loan runs while this is above 0
    int64_t rate = 100;      // Taler paid back per day
    double zeit = 0.0;       // rate clock: Unix time up to which rates are paid
    double zins_zeit = 0.0;  // interest clock: Unix time up to which interest was added
};

Json kredit_nach_json(const Kredit& k);
// Rebuilt key by key; a missing "zins_zeit" takes the value of "zeit". The clocks are held
// between 0 and a few years after `jetzt`.
Kredit kredit_aus_json(const Json& d, double jetzt);

}  // namespace sulvan
