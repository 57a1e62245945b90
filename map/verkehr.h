#pragma once
// Traffic on the city map: cars on two streets, a motorboat in the harbour and two pedal boats
// on the pond. Purely for show; the map advances it while it is shown and draws it between the
// map picture and the pins. Positions are pixels of the map picture.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace sulvan {

struct Bahn {
    std::string_view name;
    std::vector<engine::Vec2> punkte;  // in driving order
    float laenge = 0;                  // sum of the segment lengths
};

struct AutoTyp {
    std::string_view bild;
    float laenge;
};
inline constexpr std::array<AutoTyp, 4> AUTOS{{{"v_pickup", 39}, {"v_limo", 35}, {"v_suv", 35}, {"v_golf", 23}}};

inline constexpr float SPUR = 4.5f;   // sideways offset from the lane's centre line
inline constexpr float RAND = 30.0f;  // fade-in and fade-out distance at either lane end

struct Fahrzeug {
    int bahn = 0;        // index into the lanes
    float s = 0;         // distance travelled along the lane
    bool rueck = false;  // drives the lane backwards
    std::string bild;
    float laenge = 0;
    float tempo = 0;   // pixels per second
    double pause = 0;  // seconds before it shows again
    bool boot = false;
};

struct Tretboot {
    double phase = 0;  // radians
    double tempo = 0;  // radians per second
};

// Where a vehicle stands when drawn: position on the picture, heading, opacity.
struct Lage {
    engine::Vec2 pos;
    engine::Vec2 richtung;
    float deckkraft = 1;
};

class Verkehr {
public:
    static constexpr int HAUPTSTRASSE = 0, HAFENSTRASSE = 1, HAFEN = 2;

    explicit Verkehr(uint64_t seed = engine::Random::entropy_seed());

    void weiter(double delta);
    void zeichne(engine::Canvas& c, engine::Vec2 versatz, float skala) const;

    const std::vector<Bahn>& bahnen() const { return bahnen_; }
    std::vector<Fahrzeug>& fahrzeuge() { return fahrzeuge_; }
    const std::vector<Fahrzeug>& fahrzeuge() const { return fahrzeuge_; }
    const std::array<Tretboot, 2>& tretboote() const { return tretboote_; }

    // Point and unit direction at a distance along a lane (clamped to its last segment).
    static void punkt_auf(const Bahn& b, float weg, engine::Vec2& punkt, engine::Vec2& richtung);
    // Where a vehicle is drawn (ignores its pause).
    Lage lage(const Fahrzeug& f) const;
    // Depth factor: 0.8 at picture y 280 up to 1.1 at y 600, clamped.
    static float tiefe(float y);

private:
    Fahrzeug _neues_auto(int bahn, bool rueck);
    float _tempo_von(size_t i) const;
    void _zeichne_bild(engine::Canvas& c, engine::Vec2 versatz, float skala, const std::string& bild, float laenge,
                       engine::Vec2 pos, engine::Vec2 richtung, float deckkraft, bool lichter) const;

    std::vector<Bahn> bahnen_;
    std::vector<Fahrzeug> fahrzeuge_;
    std::array<Tretboot, 2> tretboote_{};
    double uhr_ = 0;
    engine::Random zufall_;
};

}  // namespace sulvan
