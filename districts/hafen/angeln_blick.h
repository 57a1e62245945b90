#pragma once
// The fishing game's backdrop: the view out from the jetty's end under the harbour's weather.
// The harbour draws it under the fishing screen; the fishing screen's pictures in the tests draw
// the same, so they show what a player sees.
#include "districts/frame/sturm_bild.h"
#include "engine/canvas.h"

namespace sulvan {

// `hg` carries the weather's dimming of the picture; `zeit` is the screen's animation clock.
void zeichne_angeln_blick(engine::Canvas& c, const engine::ImageDraw& hg, const SturmBild& sturm, double zeit);

}  // namespace sulvan
