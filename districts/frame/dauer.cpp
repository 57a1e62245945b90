#include "districts/frame/dauer.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"

namespace sulvan {

namespace {
int64_t ganz(double v) { return v > 0 && std::isfinite(v) ? static_cast<int64_t>(v) : 0; }
}  // namespace

DauerTeile dauer_teile(double h, DauerArt art) {
    if (!(h > 0)) h = 0;
    if (!std::isfinite(h)) h = 0;
    if (h >= 1) {
        const double stunden = std::floor(h);
        return {"DAUER_H", ganz(stunden), ganz((h - stunden) * 60.0)};
    }
    const double minuten = h * 60.0;
    switch (art) {
        case DauerArt::Laternen: return {"DAUER_M", ganz(minuten), 0};
        case DauerArt::Rakete: return {"DAUER_M", std::max<int64_t>(1, ganz(std::ceil(minuten))), 0};
        case DauerArt::Normal: break;
    }
    return {"DAUER_M", std::max<int64_t>(1, ganz(minuten)), 0};
}

std::string dauer_text(double h, DauerArt art) {
    DauerTeile t = dauer_teile(h, art);
    if (std::string_view(t.schluessel) == "DAUER_H") return trf("DAUER_H", {t.a, t.b});
    return trf("DAUER_M", {t.a});
}

}  // namespace sulvan
