#pragma once
// What a district that sells its store sends to the player market: an offer under an id of its
// own making, and, at its next start, the question whether the server holds an offer whose
// answer never came (the game was closed while it waited). Tests hand in their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/task.h"

namespace sulvan {

// True when the server took the offer; false when it refused, did not answer, or there is no
// game code or no online part.
using MarktHaken =
    std::function<engine::Async<bool>(std::string ware, int64_t menge, double preis, std::string kennung)>;
// Whether the server holds an offer sent under that id: true, false, or no value without a
// clear answer (then the offer stays open and is asked about again at the next start).
using MarktFrage = std::function<engine::Async<std::optional<bool>>(std::string kennung)>;

// Both through the running city's online part.
MarktHaken markt_der_stadt();
MarktFrage markt_frage_der_stadt();

}  // namespace sulvan
