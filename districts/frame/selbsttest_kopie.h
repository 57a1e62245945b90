#pragma once
// A district's self-check on a scratch copy: a fresh model from the descriptor, loaded from the
// live district's save object, with a frame of its own (a copy of the balance, no saves), so a
// check never changes the game it checks and nothing needs restoring afterwards.
#include <string>
#include <vector>

#include "districts/frame/beschreibung.h"

namespace sulvan {

class Viertel;

struct PruefErgebnis {
    std::vector<std::string> fehler;  // one line per failed expectation
    std::vector<std::string> zeilen;  // detail lines the check printed
};

PruefErgebnis pruefe_teil(const ViertelBeschreibung& b, const SelbsttestTeil& teil, Viertel& live);

}  // namespace sulvan
