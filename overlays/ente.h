#pragma once
// The duck hunt: every day a duck hides once on the map and once in nine districts, at one of
// three places per screen. The place depends only on the date and the screen, so it is the
// same all day on every device. The duck is a picture button on a layer of its own, below the
// notice line and every window: on the map it lies above the map's drawing, in a district the
// map puts it into the district's own stack, above its drawing and bar and under its windows.
// The map tells it every frame which screen is showing through ort.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stadt_daten.h"
#include "engine/random.h"
#include "ui/ui.h"

namespace sulvan {

struct EntenPlaetze {
    std::string_view id;               // screen id: "karte" or a district id
    std::array<engine::Vec2, 3> orte;  // candidate centres in canvas pixels
};

// The map's own places; the districts' come from their descriptors.
inline constexpr std::array<engine::Vec2, 3> KARTEN_ENTENORTE{{{1128, 190}, {1120, 640}, {700, 470}}};
// Every screen with a duck: the map first, then each district with three places, in list order.
const std::vector<EntenPlaetze>& enten_plaetze();

inline constexpr int LOHN = 5;      // Taler per duck
inline constexpr int SPRUECHE = 8;  // sayings "ENTE_SPRUCH_1" ... "ENTE_SPRUCH_8"
inline constexpr float ENTE_GROESSE = 38;

// 32-bit FNV-1a over the bytes of the text: the same value for the same text on every device,
// compiler and run (std::hash promises none of that). Unsigned, so the place index taken from
// it modulo 3 is never negative.
uint32_t enten_hash(std::string_view text);

class Ente : public ui::Layer {
public:
    explicit Ente(StadtDaten& stadt, uint64_t seed = engine::Random::entropy_seed());

    // The shown screen: a district id, "karte" on the started map, else "".
    std::string ort;

    // Today's place of the duck on screen id (its centre); none for a screen without a duck.
    std::optional<engine::Vec2> platz(std::string_view id) const;
    // Presses the duck twice on the harbour and checks the pay and the place; restores what it
    // changed. Returns the failure lines (empty: all well).
    std::vector<std::string> selbsttest();
    // The duck was clicked.
    void _gefunden();

    bool sichtbar() const;
    ui::Button& knopf() { return *knopf_; }
    double uhr() const { return uhr_; }

protected:
    void on_update(double dt) override;

private:
    // Today's list of found screens, started afresh on a new day (saved with the next save).
    std::vector<std::string>& _heute_gefunden();

    StadtDaten& stadt_;
    engine::Random zufall_;
    double uhr_ = 0;
    ui::Button* knopf_;
};

}  // namespace sulvan
