#pragma once
// Blending straight into the canvas's pixels (ARGB8888) for the software renderer, with the
// rounding of SDL's own blitter or rectangle fill, so the pixels come out as SDL would make
// them; SDL does this about five times slower, pixel by pixel, here four at a time.
#include <SDL.h>

#include <cstdint>

#include "engine/geometry.h"

namespace engine {

// `c` blended over `area` of `target` (ARGB8888); the area must lie inside it.
void blend_colour(SDL_Surface* target, const SDL_Rect& area, Color c);

// `c` blended over `area` of `target` as SDL's software renderer fills a see-through
// rectangle (its own rounding: each channel's share divided by 255, cut down).
void blend_fill(SDL_Surface* target, const SDL_Rect& area, Color c);

// The pixels of `src` (ARGB8888) from `from` on over `to` of `target`, each blended by its
// own alpha (or copied as they are, `blend` false); `to` must lie inside `target` and its size
// inside `src` from `from` on.
void blend_pixels(SDL_Surface* target, const SDL_Rect& to, const SDL_Surface* src, SDL_Point from, bool blend);

// The largest block around the middle of `s` (ARGB8888) whose pixels all equal `value`, found
// from its middle row outwards; empty when the middle pixel differs.
SDL_Rect solid_middle(const SDL_Surface* s, uint32_t value);

}  // namespace engine
