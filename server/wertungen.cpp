/*
 * Reduces one save packet to the twelve leaderboard numbers. Each number comes from its own
 * section of the save, and a missing or wrongly typed section is replaced by an empty object, so
 * damaged saves need no special path. Fish and apartments are added up over nested parts, the
 * others are single fields. At the end nothing below 0 is left.
 */
#include "server/wertungen.h"

namespace sulvan::server {

namespace {

// The reference points into `o` or to the shared empty object, so it must not be used after the
// save is gone.
const json& teil(const json& o, std::string_view key) {
    static const json LEER = json::object();
    const json* v = feld(o, key);
    return v && v->is_object() ? *v : LEER;
}

int64_t nicht_negativ(int64_t v) {
    return v < 0 ? 0 : v;
}

int64_t fische_gesamt(const json& hafen) {
    const json* buch = feld(teil(hafen, "angeln"), "fangbuch");
    if (!buch || !buch->is_object()) return 0;
    int64_t summe = 0;
    // Each kind is clamped before adding, so {"makrele": 3, "tang": -2} gives 3 and not 1. Entries
    // that are no numbers are skipped.
    for (auto it = buch->begin(); it != buch->end(); ++it)
        if (it->is_number()) summe += nicht_negativ(lies_wert(*buch, it.key()));
    return summe;
}

int64_t vermietete_wohnungen(const json& laternen) {
    const json* strassen = feld(laternen, "strassen");
    if (!strassen || !strassen->is_array()) return 0;
    int64_t n = 0;
    for (const auto& s : *strassen)
        if (const json* w = feld(s, "wohnungen")) n += zaehle_wohnungen(*w);
    return n;
}

}  // namespace

int64_t zaehle_wohnungen(const json& wohnungen) {
    if (!wohnungen.is_object()) return 0;
    int64_t n = 0;
    for (const auto& w : wohnungen)
        if (lies_wert(w, "stufe") >= 1) ++n;
    return n;
}

// The index is the only link to WERTUNGEN, so both orders must change together. A newly read field
// also needs its path in STAND_TEILE, otherwise an upload doesn't build it and it counts 0.
Werte werte_aus_stand(const json& stand) {
    const json& stadt = teil(stand, "stadt");
    Werte w{};
    w[0] = lies_wert(stadt, "muenzen");                        // taler: coin balance
    w[1] = lies_wert(teil(stand, "hurrikan"), "rekord");       // most objects in a drill
    w[2] = lies_wert(teil(stand, "tower"), "rekord");          // most landings in a shift
    w[3] = lies_wert(teil(stand, "strand"), "gerettet");       // hatchlings saved
    w[4] = lies_wert(teil(stand, "farm"), "verkauft");         // farm produce sold
    w[5] = fische_gesamt(teil(stand, "hafen"));                // fish landed, all kinds
    w[6] = lies_wert(teil(stand, "park"), "rekord");           // best run in metres
    w[7] = lies_wert(teil(stand, "rakete"), "missionen");      // missions flown
    w[8] = lies_wert(teil(stand, "funk"), "gefunden");         // interference found
    w[9] = vermietete_wohnungen(teil(stand, "laternen"));      // apartments built
    w[10] = lies_wert(teil(stand, "restaurant"), "verkauft");  // dishes served
    w[11] = lies_wert(teil(stadt, "enten"), "gesamt");         // ducks found
    for (auto& v : w) v = nicht_negativ(v);
    return w;
}

}  // namespace sulvan::server
