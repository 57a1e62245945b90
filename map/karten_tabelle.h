#pragma once
// The districts as the city map places them: rectangles on the map picture, colours, care keys,
// and the geometry that puts the picture on the 1280 x 720 canvas.
#include <array>
#include <string>
#include <string_view>

#include "core/texte.h"
#include "engine/geometry.h"

namespace sulvan {

struct KartenViertel {
    std::string_view id;
    std::string_view name;         // text key of the name under the pin
    engine::Rect rechteck;         // in pixels of the map picture (1528 x 1024)
    bool offen;
    engine::Color farbe;
};

// Table order is drawing order and hit-test order: a later row wins where rectangles overlap.
inline constexpr std::array<KartenViertel, 11> VIERTEL{{
    {"laternen", schluessel("V_LATERNEN"), {440, 240, 580, 380}, true, engine::Color::hex("#ffd66b")},
    {"strand", schluessel("V_STRAND"), {960, 560, 568, 464}, true, engine::Color::hex("#7fe0ff")},
    {"park", schluessel("V_PARK"), {40, 560, 460, 200}, true, engine::Color::hex("#8fe07f")},
    {"hain", schluessel("V_HAIN"), {10, 290, 300, 230}, true, engine::Color::hex("#ffa53a")},
    {"hafen", schluessel("V_HAFEN"), {1100, 215, 290, 160}, true, engine::Color::hex("#7fd4ff")},
    {"farm", schluessel("V_FARM"), {900, 140, 190, 70}, true, engine::Color::hex("#ff7a5a")},
    {"ranch", schluessel("V_RANCH"), {1120, 148, 190, 62}, true, engine::Color::hex("#b6f28a")},
    {"restaurant", schluessel("V_RESTAURANT"), {935, 300, 130, 70}, true, engine::Color::hex("#ffb08a")},
    {"rakete", schluessel("V_RAKETE"), {680, 90, 170, 110}, true, engine::Color::hex("#c9a8ff")},
    {"tower", schluessel("V_TOWER"), {150, 770, 330, 220}, true, engine::Color::hex("#8fd8ff")},
    {"funk", schluessel("V_FUNK"), {200, 0, 210, 180}, true, engine::Color::hex("#ff8a8a")},
}};

// Care key of the status line, by district id ("" for an id without one). The restaurant shows
// the farm's key.
std::string_view pflege_schluessel(std::string_view id);

inline constexpr float BILD_B = 1528, BILD_H = 1024;
inline constexpr float KARTEN_SKALA = 720.0f / 1024.0f;
inline constexpr engine::Vec2 KARTEN_VERSATZ{(1280.0f - BILD_B * KARTEN_SKALA) / 2, 0};
inline constexpr const char* KARTEN_BILD = "bilder/stadtkarte.webp";
inline constexpr const char* KARTEN_HG = "bilder/stadtkarte_hg.jpg";

// A rectangle of the map picture on the canvas.
engine::Rect bild_auf_schirm(engine::Rect r);
// Index into VIERTEL of the district under a canvas point, -1 for none; the last match wins.
int treffer(engine::Vec2 schirm);

// The line under a district's name and whether the blinking badge belongs to it.
struct StatusZeile {
    std::string text;      // "" for no line
    engine::Color farbe;
    bool abzeichen = false;
};
StatusZeile status_zeile(const KartenViertel& v, int pflege, bool ereignis, bool hover);
// The badge is on for the first 0.6 s of every second of the map's running time.
bool abzeichen_an(double zeit);

}  // namespace sulvan
