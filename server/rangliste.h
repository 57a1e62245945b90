#pragma once
// GET /rangliste: twelve rankings computed from the values of the stored saves.
#include "server/antwort.h"
#include "server/kontext.h"

#include <optional>
#include <string>

namespace sulvan::server {

inline constexpr int RANGLISTE_PLAETZE = 10;

// `code` (optional) marks the asking player's entries with "du" and adds the player's own
// entry below the top places when it ranks lower.
Antwort rangliste(Kontext& k, const std::optional<std::string>& code);

}  // namespace sulvan::server
