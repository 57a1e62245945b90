#include "districts/frame/dauer.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"

namespace sulvan {

namespace {
int64_t ganz(double v) {
    return v > 0 && std::isfinite(v) ? static_cast<int64_t>(v) : 0;
}
}  // namespace

DauerTeile dauer_teile(double h, DauerArt art) {
    if (!(h > 0) || !std::isfinite(h)) h = 0;
    // Minutes are cut, but hours that stand for a whole number of minutes (95 min is
    // 1.58333... h) must not lose one to rounding: a tolerance far below a second.
    constexpr double TOLERANZ_MIN = 1e-7;
    const double minuten = std::min(h * 60.0, 1e15);
    const int64_t ganze = ganz(std::floor(minuten + TOLERANZ_MIN));
    if (ganze >= 60) return {"DAUER_H", ganze / 60, ganze % 60};
    switch (art) {
        case DauerArt::Laternen:
            return {"DAUER_M", ganze, 0};
        case DauerArt::Rakete:
            return {"DAUER_M", std::max<int64_t>(1, ganz(std::ceil(minuten - TOLERANZ_MIN))), 0};
        case DauerArt::Normal:
            break;
    }
    return {"DAUER_M", std::max<int64_t>(1, ganze), 0};
}

std::string dauer_text(double h, DauerArt art) {
    DauerTeile t = dauer_teile(h, art);
    if (std::string_view(t.schluessel) == "DAUER_H") return trf("DAUER_H", {t.a, t.b});
    return trf("DAUER_M", {t.a});
}

}  // namespace sulvan
