#pragma once
// One district described in one place: its frame values, save file, map pin, care key, music,
// duck spots, self-check parts, the neighbour interfaces it offers and needs, and the factories
// of its model and its screen. Every district folder defines one (<id>_beschreibung.cpp); the
// list in districts/viertel_liste.cpp collects them in creation order, and everything the map,
// the duck, the music and the self-check run key by district id loops over that list.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "districts/frame/nachbarn.h"
#include "districts/frame/viertel_werte.h"
#include "engine/geometry.h"

namespace engine {
struct Platform;
}

namespace sulvan {

class Viertel;
class ViertelModell;

// Where the district sits on the city map.
struct KartenPin {
    std::string name;       // text key of the name under the pin, the same as the bar's title
    engine::Rect rechteck;  // in pixels of the map picture (1528 x 1024)
    engine::Color farbe;
    int zeichen_rang = 0;  // drawing and hit-test order: a higher rank wins where rectangles overlap
};

// A neighbour interface a district reads, and when: before its start (its catch-up reads it) or
// right after (its catch-up runs without it).
struct Bedarf {
    Schnittstelle art;
    bool vor_start = true;
};

// One line of the self-check run: "SELBSTTEST <id> ok" or "... FEHLER [...]".
struct SelbsttestTeil {
    std::string id;  // printed id: "strand", or a part's name such as "wohnungen"
    int rang = 0;    // place in the run's order (the run sorts by it)
    // Checks the scratch model; empty: the model's own selbsttest().
    std::function<std::vector<std::string>(ViertelModell&)> pruefe;
    // A check that must play the screen itself (the lantern street's) runs on the live district
    // instead; only for the self-check run, which plays in a data folder of its own and ends.
    std::function<std::vector<std::string>(Viertel&)> pruefe_ansicht;
    bool im_browsertest = true;  // the browser test runs it too
};

struct ViertelBeschreibung {
    ViertelWerte werte;                    // id, save file and the frame's variations
    std::optional<KartenPin> pin;          // none: the district has no place on the map (hurricane drill)
    std::string pflege_schluessel;         // text key of the map's care line, "" for none
    std::string musik;                     // music file under klang/, "" for none
    std::vector<engine::Vec2> enten_orte;  // where the daily duck may hide on this screen
    std::vector<SelbsttestTeil> selbsttest;
    std::vector<Schnittstelle> bietet;
    std::vector<Bedarf> braucht;
    // A model on its own (the self-check's scratch copy, tests); the platform gives its clock.
    std::function<std::unique_ptr<ViertelModell>(engine::Platform&, uint64_t seed)> modell;
    // The screen with its model; the map hands it its neighbours and then starts it.
    std::function<std::unique_ptr<Viertel>(engine::Platform&)> ansicht;
};

}  // namespace sulvan
