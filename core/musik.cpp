#include "core/musik.h"

#include <algorithm>

namespace sulvan {

std::optional<std::string_view> klang_datei(std::string_view id) {
    for (const auto& k : KLAENGE)
        if (k.id == id) return k.datei;
    return std::nullopt;
}

Musik::Musik(engine::Audio& audio) : stimme_(audio.new_voice()) {
    stimme_->set_volume_db(KLANG_AUS_DB);
}

void Musik::klang(const std::string& id, bool schleife, bool ton_an) {
    if (id == id_ && stimme_->playing()) return;
    id_ = id;
    folge_.clear();   // the level stays where the cancelled fade left it
    laeuft_ = false;
    auto datei = klang_datei(id);
    bool spielt = stimme_->playing();
    if (!spielt && !datei) return;
    if (spielt) {
        folge_.push_back({Schritt::Art::Blende, KLANG_AUS_DB, KLANG_AUS_S, false, {}, false});
        folge_.push_back({Schritt::Art::Stopp, 0, 0, false, {}, false});
    }
    if (datei) {
        folge_.push_back({Schritt::Art::Start, 0, 0, false, std::string(*datei), schleife});
        folge_.push_back({Schritt::Art::Blende, ton_an ? KLANG_DB : KLANG_STUMM_DB, KLANG_EIN_S, true, {}, false});
    }
    fuehre_sofortige_aus();
}

void Musik::setze_ton(bool ton_an) {
    float ziel = ton_an ? KLANG_DB : KLANG_STUMM_DB;
    stimme_->set_volume_db(ziel);
    for (auto& s : folge_) {
        if (s.art != Schritt::Art::Blende || !s.einblenden) continue;
        s.ziel = ziel;
        if (&s == &folge_.front()) von_ = ziel;  // a running fade-in holds the new level
    }
}

void Musik::fuehre_sofortige_aus() {
    while (!folge_.empty()) {
        Schritt& s = folge_.front();
        if (s.art == Schritt::Art::Blende) {
            if (!laeuft_) {
                von_ = stimme_->volume_db();
                vergangen_ = 0;
                laeuft_ = true;
            }
            return;
        }
        if (s.art == Schritt::Art::Stopp) {
            stimme_->stop();
        } else {
            stimme_->set_volume_db(KLANG_START_DB);
            stimme_->play(s.datei, s.schleife);
        }
        folge_.pop_front();
    }
}

void Musik::update(double dt) {
    while (!folge_.empty() && dt >= 0) {
        Schritt& s = folge_.front();
        double rest = s.dauer - vergangen_;
        double schritt = std::min(dt, rest);
        vergangen_ += schritt;
        dt -= schritt;
        double t = s.dauer > 0 ? std::clamp(vergangen_ / s.dauer, 0.0, 1.0) : 1.0;
        stimme_->set_volume_db(static_cast<float>(von_ + (s.ziel - von_) * t));
        if (t < 1.0) return;
        folge_.pop_front();
        laeuft_ = false;
        fuehre_sofortige_aus();
        if (dt <= 0) return;
    }
}

}  // namespace sulvan
