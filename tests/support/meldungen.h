// The messages a model raised on a frame of its own, as lists a test compares in one go.
#pragma once

#include <string>
#include <vector>

#include "districts/frame/viertel_modell.h"

namespace sulvan::test {

inline std::vector<std::string> schluessel_von(const std::vector<sulvan::Meldung>& meldungen) {
    std::vector<std::string> k;
    for (const sulvan::Meldung& x : meldungen) k.push_back(x.schluessel);
    return k;
}

inline std::vector<std::string> texte_von(const std::vector<sulvan::Meldung>& meldungen) {
    std::vector<std::string> t;
    for (const sulvan::Meldung& x : meldungen) t.push_back(x.text);
    return t;
}

}  // namespace sulvan::test
