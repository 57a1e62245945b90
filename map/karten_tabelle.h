#pragma once
// The districts as the city map places them (rectangles on the map picture, colours, care keys,
// all from the district descriptors) and the geometry that puts the picture on the canvas.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/texte.h"
#include "engine/geometry.h"

namespace sulvan {

struct KartenViertel {
    std::string_view id;
    std::string_view name;  // text key of the name under the pin
    engine::Rect rechteck;  // in pixels of the map picture (1528 x 1024)
    bool offen;
    engine::Color farbe;
};

// The districts' pins, from their descriptors, in drawing and hit-test order: a later row wins
// where rectangles overlap.
const std::vector<KartenViertel>& karten_viertel();

// Care key of the status line, by district id ("" for an id without one).
std::string_view pflege_schluessel(std::string_view id);

inline constexpr float BILD_B = 1528, BILD_H = 1024;
inline constexpr float KARTEN_SKALA = 720.0f / 1024.0f;
inline constexpr engine::Vec2 KARTEN_VERSATZ{(1280.0f - BILD_B * KARTEN_SKALA) / 2, 0};
inline constexpr const char* KARTEN_BILD = "bilder/stadtkarte.webp";
inline constexpr const char* KARTEN_HG = "bilder/stadtkarte_hg.jpg";

// A rectangle of the map picture on the canvas.
engine::Rect bild_auf_schirm(engine::Rect r);
// Index into karten_viertel() of the district under a canvas point, -1 for none; the last match wins.
int treffer(engine::Vec2 schirm);

// The line under a district's name and whether the blinking badge belongs to it.
struct StatusZeile {
    std::string text;  // "" for no line
    engine::Color farbe;
    bool abzeichen = false;
};
StatusZeile status_zeile(const KartenViertel& v, int pflege, bool ereignis, bool hover);
// The badge is on for the first 0.6 s of every second of the map's running time.
bool abzeichen_an(double zeit);

// Middles of a pin's name and status line: 30 and 50 pixels under the pin, or, where they would
// run under the quick-button bar (`leiste`), above it (clear of the badge), status line on top.
struct PinZeilen {
    float name, status;
};
PinZeilen pin_zeilen(engine::Vec2 pin, engine::Vec2 name_groesse, engine::Vec2 status_groesse, engine::Rect leiste);

}  // namespace sulvan
