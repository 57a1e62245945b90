/*
 * Looks up an effect's file by id and plays it on one of a fixed ring of voices, with naechste_
 * remembering where the next search starts.
 */
#include "core/effekte.h"

#include <string>

namespace sulvan {

std::optional<std::string_view> effekt_datei(std::string_view id) {
    for (const auto& e : EFFEKTE)
        if (e.id == id) return e.datei;
    return std::nullopt;
}

Effekte::Effekte(engine::Audio& audio) {
    for (auto& s : stimmen_) s = audio.new_voice();
}

void Effekte::spiele(std::string_view id, bool ton_an) {
    const auto datei = effekt_datei(id);
    if (!ton_an || !datei) return;
    // A quick run of ticks takes the free voices first and then cuts the oldest.
    int wahl = naechste_;
    // With naechste_ at 2 the order is 2, 3, 0, 1; if all are playing, wahl stays 2 and that voice
    // is cut.
    for (int k = 0; k < EFFEKT_STIMMEN; ++k) {
        const int i = (naechste_ + k) % EFFEKT_STIMMEN;
        if (!stimmen_[static_cast<size_t>(i)]->playing()) {
            wahl = i;
            break;
        }
    }
    engine::Voice& v = *stimmen_[static_cast<size_t>(wahl)];
    v.set_volume_db(EFFEKT_DB);
    v.play(std::string(*datei), false);
    naechste_ = (wahl + 1) % EFFEKT_STIMMEN;
}

void Effekte::verstumme() {
    for (auto& s : stimmen_) s->stop();
}

}  // namespace sulvan
