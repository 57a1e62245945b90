#include "core/musik.h"

namespace sulvan {

std::optional<std::string_view> klang_datei(std::string_view id) {
    for (const auto& k : KLAENGE)
        if (k.id == id) return k.datei;
    return std::nullopt;
}

Musik::Musik(engine::Audio& audio) : stimme_(audio.new_voice()) {
    stimme_->set_volume_db(KLANG_AUS_DB);
    pegel_.on_value = [this](float db) { stimme_->set_volume_db(db); };
}

void Musik::klang(const std::string& id, bool schleife, bool ton_an) {
    if (id == id_ && stimme_->playing()) return;  // never restarted by asking again
    id_ = id;
    pegel_.cancel();
    einblenden_wartet_ = blendet_ein_ = false;
    pegel_.set_value(stimme_->volume_db());  // the cancelled fade leaves the level where it is

    auto datei = klang_datei(id);
    bool spielt = stimme_->playing();
    if (!spielt && !datei) return;
    if (spielt) pegel_.fade(KLANG_AUS_DB, KLANG_AUS_S).call([this] { stimme_->stop(); });
    if (datei) {
        einblenden_wartet_ = true;
        pegel_
            .call([this, pfad = std::string(*datei), schleife] {
                blendet_ein_ = true;
                pegel_.set_value(KLANG_START_DB);
                stimme_->play(pfad, schleife);
            })
            .fade(ton_an ? KLANG_DB : KLANG_STUMM_DB, KLANG_EIN_S)
            .then([this] { einblenden_wartet_ = blendet_ein_ = false; });
    }
    pegel_.update(0);  // with nothing to fade out, the new sound starts at once
}

void Musik::setze_ton(bool ton_an) {
    float ziel = ton_an ? KLANG_DB : KLANG_STUMM_DB;
    stimme_->set_volume_db(ziel);
    if (!einblenden_wartet_) return;
    pegel_.retarget_last(ziel);
    if (blendet_ein_) pegel_.set_value(ziel);  // the running fade-in holds the new level
}

}  // namespace sulvan
