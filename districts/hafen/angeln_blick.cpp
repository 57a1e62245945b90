#include "districts/hafen/angeln_blick.h"

namespace sulvan {

namespace {
// The storm's clouds hang over the bay beyond the jetty's end, its waves run round the corner pile.
const SturmOrt ANGELN_STURM{280, 352, {{0, 356, engine::CANVAS_W, 118}, {0, 474, 568, 74}, {606, 474, 674, 74}}};
}  // namespace

void zeichne_angeln_blick(engine::Canvas& c, const engine::ImageDraw& hg, const SturmBild& sturm, double zeit) {
    c.image("bilder/angeln_hintergrund.png", hg);
    sturm.zeichne(c, zeit, ANGELN_STURM);
}

}  // namespace sulvan
