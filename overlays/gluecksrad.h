#pragma once
// The daily wheel: one free spin per calendar day for a few Taler. A window over the map with
// its own dimmed backdrop; the map puts it into its stack (at its window z) and opens it with
// zeige(). The day is booked when a spin starts, so closing the game mid-spin cannot give a
// second spin; the close button stays disabled until the wheel has stopped.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/stadt_daten.h"
#include "engine/random.h"
#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

// Clockwise from the sector that starts at the top when the wheel is at rest, in Taler.
inline constexpr std::array<int, 8> FELDER{5, 10, 5, 20, 10, 50, 15, 30};
inline constexpr std::array<std::string_view, 8> FARBEN{"#ff8a5c", "#ffd66b", "#7fd4ff", "#8fe07f",
                                                        "#c9a8ff", "#ff5c7a", "#ffa53a", "#5ce0c8"};
inline constexpr engine::Vec2 RAD_MITTE{640, 390};
inline constexpr float RAD_RADIUS = 230;
// The window's panel: round the wheel with its buttons on the right, above the quick buttons.
inline constexpr engine::Rect RAD_PANEL{370, 56, 760, 594};
inline constexpr double RAD_START_MIN = 13.0;  // rad/s
inline constexpr double RAD_START_MAX = 17.0;
inline constexpr double RAD_BREMSE = 3.2;  // rad/s²

class Gluecksrad : public Fenster {
public:
    explicit Gluecksrad(StadtDaten& stadt, uint64_t seed = engine::Random::entropy_seed());

    // Today's local date as "YYYY-MM-DD".
    std::string heute() const;
    // Today's spin is still to be had.
    bool frei() const;
    // Forgets the last win and shows the window.
    void zeige();
    // Starts a spin; nothing while one runs or when today's spin is gone.
    void drehen();
    // The sector under the pointer at wheel angle w (radians).
    static int feld_bei(double w);

    double winkel() const { return winkel_; }
    double tempo() const { return tempo_; }
    bool dreht() const { return dreht_; }
    int gewinn() const { return gewinn_; }  // -1: no spin has ended since zeige()
    double uhr() const { return uhr_; }

    ui::Label& titel() { return *titel_; }
    ui::Button& dreh_knopf() { return *drehen_; }
    ui::Button& zu_knopf() { return *zu_; }

protected:
    void on_update(double dt) override;
    void draw_over(ui::Canvas& canvas) const override;

private:
    void _beschrifte();
    void _zeichne_rad(ui::Canvas& c) const;
    void _zeichne_lichter(ui::Canvas& c) const;
    void _zeichne_zeiger(ui::Canvas& c) const;

    StadtDaten& stadt_;
    engine::Random zufall_;
    double winkel_ = 0;
    double tempo_ = 0;
    bool dreht_ = false;
    int gewinn_ = -1;
    double uhr_ = 0;

    ui::Label* titel_;
    ui::Button* drehen_;
    ui::Button* zu_;
};

}  // namespace sulvan
