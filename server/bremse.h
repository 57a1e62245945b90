#pragma once
// Holds back an address that did one thing too often within a window: looking up unknown codes
// (guessing), or fetching new codes. Such an address is answered 429 until its oldest events
// leave the window. For guessing, known and unknown codes are then answered alike, so the limit
// cannot be used to tell them apart.
//
// Memory stays bounded: when more addresses than it may remember have events, those whose last
// event lies furthest back are forgotten first, and addresses still below the limit before any
// that is held back, so a flood of addresses that try once cannot free a blocked one.
//
// This one lives in the memory of one process; a store shared by several processes keeps its
// own (Speicher::grenze).
#include "server/speicher.h"

#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sulvan::server {

class Bremse : public Grenze {
public:
    static constexpr size_t HOECHSTENS = 64 * 1024;  // addresses remembered at once

    Bremse(int max_ereignisse, double fenster_s, size_t hoechstens = HOECHSTENS)
        : max_(static_cast<size_t>(max_ereignisse)), fenster_(fenster_s), hoechstens_(hoechstens) {}

    // Seconds until the address may go on; 0 when it may now.
    double wartezeit(const std::string& adresse, double jetzt) override;
    // One more event of the address at `jetzt` (times come in rising order).
    void vermerke(const std::string& adresse, double jetzt) override;

private:
    using Reihe = std::list<std::string>;  // oldest last event first
    struct Eintrag {
        std::deque<double> zeiten;  // the newest events, at most max_
        Reihe* reihe = nullptr;
        Reihe::iterator platz;
    };

    void _vergiss_alte(double jetzt);
    void _vergiss(Reihe& reihe);

    size_t max_;
    double fenster_;
    size_t hoechstens_;
    std::mutex sperre_;
    std::unordered_map<std::string, Eintrag> eintraege_;
    Reihe unter_grenze_, an_grenze_;
};

}  // namespace sulvan::server
