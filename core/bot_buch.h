#pragma once
// The bot hire: when the hire ends and what the bot has done since the report was cleared.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/json_lesen.h"

namespace sulvan {

struct BotTarif {
    int stunden;
    int preis;  // Taler
};
inline constexpr std::array<BotTarif, 3> BOT_TARIFE{{{2, 20}, {8, 60}, {24, 150}}};

// Work items of the report, in the order the bot window lists them.
inline constexpr std::array<std::string_view, 13> BOT_POSTEN{"tomaten",     "melonen", "gesaet", "orangen", "gegossen",
                                                             "eier",        "milch",   "rind",   "futter",  "krabben",
                                                             "ausgefahren", "geladen", "muell"};

struct Bot {
    double bis = 0.0;                                     // Unix time the hire ends; 0 = never hired
    std::map<std::string, int64_t, std::less<>> bericht;  // work item -> count
};

Json bot_nach_json(const Bot& b);
// "bis" real (missing 0.0), held between 0 and a few years after `jetzt`; "bericht" only when
// it is an object, counts cut to whole numbers.
Bot bot_aus_json(const Json& d, double jetzt);

}  // namespace sulvan
