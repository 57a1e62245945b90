#pragma once
// The harbour's storm as the screens show it, drawn the same wherever it is seen (the harbour,
// the beach, the rocket base): during the warning a bank of cloud builds up over the sky, in the
// storm a second, darker one covers the moon, rain falls in slanted sheets, the sea runs higher
// and faster, and lightning flashes. Each screen says where its sky ends and where its open
// water lies; the dimming of its own background stays its own.
#include <vector>

#include "districts/frame/nachbarn.h"
#include "engine/canvas.h"

namespace sulvan {

enum class SturmPhase { Ruhig, Warnung, Sturm };

// The phase a neighbour's weather is in; no weather (no harbour) is calm.
SturmPhase sturm_phase(const Wetter* wetter);

// Where the storm goes on one screen (canvas pixels).
struct SturmOrt {
    float wolken_unten = 300;       // the clouds' lower edge in the full storm
    float horizont = 360;           // lightning strikes down to here
    std::vector<engine::Rect> see;  // bands of open water, far to near, where the waves run
};

class SturmBild {
public:
    // The look follows the phase over a few seconds (the sky builds up and clears again).
    void schritt(double dt, SturmPhase phase);
    // Takes the phase's look at once (a screen that starts in a storm, a test picture).
    void setze(SturmPhase phase);

    SturmPhase phase() const { return phase_; }
    float staerke() const { return staerke_; }  // 0 calm, 0.5 the warning's sky, 1 the storm

    // Drawn in this order over the screen's background: the rough sea under what floats on it,
    // lightning and clouds over the scene, then the rain and the flash over everything (a screen
    // may put its own lights, such as a lighthouse beam, between the clouds and the rain).
    void zeichne_see(engine::Canvas& c, double zeit, const SturmOrt& ort) const;
    void zeichne_wolken(engine::Canvas& c, double zeit, const SturmOrt& ort) const;
    void zeichne_regen(engine::Canvas& c, double zeit) const;
    // All three at once, for a screen with nothing between them.
    void zeichne(engine::Canvas& c, double zeit, const SturmOrt& ort) const;

    // During the storm the whole scene lights up for 0.08 s every 3.7 s of screen time.
    static bool blitzt(double zeit, SturmPhase phase);

private:
    void _zeichne_blitz(engine::Canvas& c, double zeit, const SturmOrt& ort) const;

    SturmPhase phase_ = SturmPhase::Ruhig;
    float staerke_ = 0;
};

}  // namespace sulvan
