#pragma once
// The duration text of welcome-back windows and countdowns.
#include <cstdint>
#include <string>

#include "districts/frame/viertel_werte.h"

namespace sulvan {

struct DauerTeile {
    const char* schluessel;  // "DAUER_H" or "DAUER_M"
    int64_t a;               // hours, or minutes for "DAUER_M"
    int64_t b;               // minutes of the hour ("DAUER_H" only)
};

// h in hours. From one hour on: whole hours and the whole minutes left (both cut). Below: the
// minutes as the district counts them (see DauerArt). Negative or NaN hours count as 0.
// A whole number of minutes given as hours is not cut short by floating-point rounding.
DauerTeile dauer_teile(double h, DauerArt art);
// The text, filled from the table in the current language.
std::string dauer_text(double h, DauerArt art);

}  // namespace sulvan
