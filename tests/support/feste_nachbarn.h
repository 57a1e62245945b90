// Neighbours a test sets by hand: weather that storms or warns when told, and a district with a
// given number of radio devices.
#pragma once

#include "districts/frame/nachbarn.h"

namespace sulvan::test {

struct FestesWetter final : sulvan::Wetter {
    bool sturm = false, warnung = false;
    bool _sturm() const override { return sturm; }
    bool _warnung() const override { return warnung; }
};

struct FesteGeraete final : sulvan::FunkQuelle {
    int n = 0;
    int funk_geraete() const override { return n; }
};

}  // namespace sulvan::test
