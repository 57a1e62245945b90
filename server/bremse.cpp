#include "server/bremse.h"

namespace sulvan::server {

namespace {
constexpr size_t AUFRAEUMEN_AB = 4096;     // addresses kept before old ones are swept out
constexpr size_t HOECHSTENS = 64 * 1024;   // hard bound on remembered addresses
}

double Bremse::wartezeit(const std::string& adresse, double jetzt) {
    std::lock_guard lock(sperre_);
    auto it = fehlgriffe_.find(adresse);
    if (it == fehlgriffe_.end()) return 0.0;
    auto& zeiten = it->second;
    while (!zeiten.empty() && zeiten.front() <= jetzt - fenster_) zeiten.pop_front();
    if (static_cast<int>(zeiten.size()) < max_) return 0.0;
    // Free again once enough misses have aged out of the window.
    double frei_ab = zeiten[zeiten.size() - static_cast<size_t>(max_)] + fenster_;
    return frei_ab > jetzt ? frei_ab - jetzt : 0.0;
}

void Bremse::fehlgriff(const std::string& adresse, double jetzt) {
    std::lock_guard lock(sperre_);
    // Sweeping walks every address, so it runs at most once per window.
    if (fehlgriffe_.size() >= AUFRAEUMEN_AB && jetzt - letztes_aufraeumen_ >= fenster_) {
        letztes_aufraeumen_ = jetzt;
        _aufraeumen(jetzt);
    }
    // Memory stays bounded even when misses come from more addresses than that.
    if (fehlgriffe_.size() >= HOECHSTENS) fehlgriffe_.clear();
    auto& zeiten = fehlgriffe_[adresse];
    zeiten.push_back(jetzt);
    // Bounded memory per address: only the newest misses matter for the limit.
    while (zeiten.size() > static_cast<size_t>(max_)) zeiten.pop_front();
}

void Bremse::_aufraeumen(double jetzt) {
    for (auto it = fehlgriffe_.begin(); it != fehlgriffe_.end();) {
        if (it->second.empty() || it->second.back() <= jetzt - fenster_)
            it = fehlgriffe_.erase(it);
        else
            ++it;
    }
}

}  // namespace sulvan::server
