#pragma once
// The offline catch-up: how long the district was away and one simulation step per started
// minute of it. The loop itself does no drawing, no allocation and no file access.
#include <cstdint>

namespace sulvan {

inline constexpr double MAX_WEG_H = 24.0 * 14.0;  // at most 14 days are caught up
inline constexpr double AUFHOL_SCHRITT_H = 1.0 / 60.0;

// Hours between the save and now, 0 for a clock set back, at most MAX_WEG_H.
double weg_stunden(double jetzt, double gespeichert);

// Steps for weg_h hours: one per started minute, counted as a whole number (so 120 minutes are
// 120 steps, not 121 from summing 1/60 in floating point). Rounding noise of the Unix-second
// subtraction (well under a millisecond) does not start a minute.
int64_t aufhol_schritte(double weg_h);

// Whether weg_h reaches a threshold in minutes (< 0: never).
bool aufholen_faellig(double weg_h, int schwelle_min);

// Runs schritt(i, moment) for every step i; moment is the wall-clock second that the step
// stands for, counted from bot_jetzt back over the time away.
template <class Schritt>
void aufhol_schleife(double weg_h, double bot_jetzt, Schritt&& schritt) {
    const int64_t n = aufhol_schritte(weg_h);
    for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * AUFHOL_SCHRITT_H;
        schritt(i, bot_jetzt - (weg_h - t) * 3600.0);
    }
}

}  // namespace sulvan
