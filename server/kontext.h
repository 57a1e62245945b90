#pragma once
// What the request handlers share: the store, the settings, the name check and the clock.
#include "server/einstellungen.h"
#include "server/namen.h"
#include "server/speicher.h"

#include <chrono>
#include <functional>

namespace sulvan::server {

struct Kontext {
    Speicher& db;
    const Einstellungen& einstellungen;
    const NamensPruefer& namen;
    std::function<double()> jetzt;  // Unix seconds
};

inline double systemzeit() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The rows the leaderboard ranks: a save was uploaded and the player has a public name.
inline constexpr const char* RANGIERT = "hat_stand = 1 AND name <> ''";

}  // namespace sulvan::server
