#pragma once
// Game codes as players type them: normalising and repairing small typing mistakes in the
// words. The server hands out codes; the game never makes one up.
#include <string>
#include <string_view>

namespace sulvan {

// The normalised code ("LATERNE-1234-MOTTE"), or "" when the input has not the shape of a code.
std::string code_bereinigen(std::string_view roh);

// The list word w was most likely meant to be, or w itself (also on a tie).
std::string _naechstes_wort(std::string_view w);

// Optimal string alignment distance (adjacent swaps count 1, each substring edited once).
int _tippabstand(std::string_view a, std::string_view b);

// Percent-encodes everything but unreserved characters, for a code placed in a path or query.
std::string url_kodiert(std::string_view text);

}  // namespace sulvan
