#include "server/bremse.h"

namespace sulvan::server {

double Bremse::wartezeit(const std::string& adresse, double jetzt) {
    std::lock_guard lock(sperre_);
    auto it = eintraege_.find(adresse);
    if (it == eintraege_.end()) return 0.0;
    auto& zeiten = it->second.zeiten;
    while (!zeiten.empty() && zeiten.front() <= jetzt - fenster_) zeiten.pop_front();
    if (zeiten.size() < max_) return 0.0;
    // Free again once enough events have aged out of the window.
    double frei_ab = zeiten[zeiten.size() - max_] + fenster_;
    return frei_ab > jetzt ? frei_ab - jetzt : 0.0;
}

void Bremse::vermerke(const std::string& adresse, double jetzt) {
    std::lock_guard lock(sperre_);
    _vergiss_alte(jetzt);
    auto it = eintraege_.find(adresse);
    if (it == eintraege_.end()) {
        if (eintraege_.size() >= hoechstens_) _vergiss(unter_grenze_.empty() ? an_grenze_ : unter_grenze_);
        it = eintraege_.emplace(adresse, Eintrag{}).first;
    } else {
        it->second.reihe->erase(it->second.platz);
    }
    Eintrag& e = it->second;
    e.zeiten.push_back(jetzt);
    // Only the newest events matter for the limit.
    while (e.zeiten.size() > max_) e.zeiten.pop_front();
    e.reihe = e.zeiten.size() >= max_ ? &an_grenze_ : &unter_grenze_;
    e.platz = e.reihe->insert(e.reihe->end(), adresse);
}

void Bremse::_vergiss_alte(double jetzt) {
    // Each row is ordered by last event: the stale ones are at its front.
    for (Reihe* reihe : {&unter_grenze_, &an_grenze_}) {
        while (!reihe->empty()) {
            const Eintrag& e = eintraege_.at(reihe->front());
            if (!e.zeiten.empty() && e.zeiten.back() > jetzt - fenster_) break;
            _vergiss(*reihe);
        }
    }
}

void Bremse::_vergiss(Reihe& reihe) {
    if (reihe.empty()) return;
    eintraege_.erase(reihe.front());
    reihe.pop_front();
}

}  // namespace sulvan::server
