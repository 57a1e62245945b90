#include "districts/frame/aufholen.h"

#include <algorithm>
#include <cmath>

namespace sulvan {

double weg_stunden(double jetzt, double gespeichert) {
    double h = (jetzt - gespeichert) / 3600.0;
    if (!(h > 0)) return 0;  // also NaN
    return std::min(h, MAX_WEG_H);
}

int64_t aufhol_schritte(double weg_h) {
    if (!(weg_h > 0)) return 0;
    weg_h = std::min(weg_h, MAX_WEG_H);
    // Unix seconds around 1.8e9 carry about 2.4e-7 s of rounding; a tolerance of 1e-3 s keeps
    // an exact number of minutes from counting one more.
    constexpr double TOLERANZ_MIN = 1e-3 / 60.0;
    const double minuten = weg_h * 60.0;
    return static_cast<int64_t>(std::ceil(minuten - TOLERANZ_MIN));
}

bool aufholen_faellig(double weg_h, int schwelle_min) {
    if (schwelle_min < 0) return false;
    return weg_h * 60.0 >= static_cast<double>(schwelle_min);
}

}  // namespace sulvan
