#pragma once
// Numbers drawn as strokes, so they can be turned to any angle (the canvas draws text only
// upright). Used for the values on the wheel's sectors.
#include "engine/canvas.h"

namespace sulvan {

// Draws the digits of a non-negative number centred at mitte, glyphs hoehe pixels tall,
// turned by drehung radians (clockwise), with an outline in rand.
void zeichne_zahl(engine::Canvas& c, int wert, engine::Vec2 mitte, float hoehe, float drehung, engine::Color farbe,
                  engine::Color rand);

}  // namespace sulvan
