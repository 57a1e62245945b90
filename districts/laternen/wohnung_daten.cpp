/*
 * Reads, writes and looks up the saved apartment records of a street. WohnungsListe::aus_json
 * hands the value of each accepted key to Wohnung::aus_json, which clamps the level and drops a
 * defect that REPARATUR does not list, so later code can index STUFEN by level. The records sit in
 * a fixed array of optionals, where an empty slot is not the same as a record of level 0.
 */
#include "districts/laternen/wohnung_daten.h"

#include <algorithm>
#include <cmath>

namespace sulvan {

using namespace wohnung;

const Defekt* wohnung::defekt_von(std::string_view art) {
    for (const Defekt& d : REPARATUR)
        if (d.art == art) return &d;
    return nullptr;
}

namespace {

// Hours as saved: a number that is not finite or below 0 gives 0.
double stunden(const Json& j, std::string_view key) {
    const double h = lies_real(j, key, 0.0);
    return std::isfinite(h) ? std::max(0.0, h) : 0.0;
}

}  // namespace

Wohnung Wohnung::aus_json(const Json& j) {
    Wohnung w;
    w.stufe = static_cast<int>(std::clamp<int64_t>(lies_ganz(j, "stufe", 0), 0, STUFE_MAX));
    // An empty plot keeps the defaults, so a defect or vacancy saved with level 0 is dropped.
    if (w.stufe == 0) return w;
    w.defekt = lies_text(j, "defekt");
    // An unknown kind has no repair price; it would lock the apartment for good.
    if (!defekt_von(w.defekt)) w.defekt.clear();
    w.defekt_h = stunden(j, "defekt_h");
    w.leer_h = stunden(j, "leer_h");
    return w;
}

Json Wohnung::nach_json() const {
    return Json{{"stufe", stufe}, {"defekt", defekt}, {"defekt_h", defekt_h}, {"leer_h", leer_h}};
}

WohnungsListe WohnungsListe::aus_json(const Json& j) {
    WohnungsListe l;
    if (!j.is_object()) return l;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        // One character from '0' to '3' passes; "10" fails on its length and "4" on the upper
        // bound.
        if (k.size() != 1 || k[0] < '0' || k[0] >= '0' + HAEUSER) continue;
        l.haus[static_cast<size_t>(k[0] - '0')] = Wohnung::aus_json(it.value());
    }
    return l;
}

Json WohnungsListe::nach_json() const {
    Json j = Json::object();
    for (size_t n = 0; n < haus.size(); ++n)
        if (haus[n]) j[std::to_string(n)] = haus[n]->nach_json();
    return j;
}

Wohnung* WohnungsListe::finde(int nr) {
    if (nr < 0 || nr >= HAEUSER) return nullptr;
    auto& w = haus[static_cast<size_t>(nr)];
    return w ? &*w : nullptr;
}

const Wohnung* WohnungsListe::finde(int nr) const {
    return const_cast<WohnungsListe*>(this)->finde(nr);
}

Wohnung& WohnungsListe::eintrag(int nr) {
    // The clamp keeps the index inside the array: 7 would give the record of house 3.
    auto& w = haus[static_cast<size_t>(std::clamp(nr, 0, HAEUSER - 1))];
    if (!w) w = Wohnung{};
    return *w;
}

// A record of level 0 already makes the list non-empty, while gebaute skips it.
bool WohnungsListe::empty() const {
    return std::none_of(haus.begin(), haus.end(), [](const auto& w) { return w.has_value(); });
}

int WohnungsListe::gebaute() const {
    return static_cast<int>(std::count_if(haus.begin(), haus.end(), [](const auto& w) { return w && w->stufe > 0; }));
}

}  // namespace sulvan
