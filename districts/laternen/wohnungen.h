#pragma once
// The apartments behind a smart street: built and upgraded in three levels, rented, broken,
// repaired and vacated. Their records live in each street's "wohnungen" dictionary, keyed by
// the house number "0".."3", so they are saved and traded with the street.
// A model only: the street screen draws the signs and the window from what it offers here
// (haeuser, schild, fenster), forwards clicks (klick), the harbour's storm state (sturm) and
// shows floating texts through `schwebe`.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_lesen.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/wohnung_daten.h"
#include "engine/geometry.h"

namespace sulvan {

namespace wohnung {

inline constexpr double DEFEKT_PRO_H = 0.1;
inline constexpr double AUSZUG_NACH_H = 24.0;
inline constexpr double NEUER_MIETER_H = 1.0;
inline constexpr double ERSTER_MIETER_H = 0.1;
inline constexpr double STURM_DACH = 0.35;
inline constexpr std::array<double, HAEUSER> HAUS_MITTE{220, 625, 1320, 1730};
inline constexpr std::array<double, 4> LUECKEN{248, 444, 836, 1032};
inline constexpr double SCHILD_B = 170;
inline constexpr double SCHILD_H = 50;
inline constexpr double SCHILD_RAND = 10;  // a click this far outside still hits
inline constexpr double HG_BREITE = 1921;
inline constexpr double HG_SKALA = 0.95;
inline constexpr double BODEN_Y = 20 + 600 * HG_SKALA;  // ground line of the street picture
inline constexpr double SCHILD_OBEN = 150;              // sign top above the ground line
inline constexpr double SCHWEBE_HOEHE = 170;            // floating texts above the ground line

// How far street si's stretch of the street picture is shifted left (before mirroring odd
// streets): the picture and the houses on it move together by this.
double strassen_versatz(int si);

}  // namespace wohnung

struct WohnHaus {
    int haus = 0;  // house number 0..3
    double x = 0;  // centre of its sign on screen
};

enum class SchildArt { Gesperrt, Frei, Kaputt, Suche, Vermietet };

// What a sign shows; the screen picks border, opacity and picture by `art`.
struct Schild {
    SchildArt art = SchildArt::Gesperrt;
    std::string zeile1, zeile2;
    std::string_view bild;  // defect picture, empty otherwise
};

// The window's content, refilled every frame while it is open.
struct WohnFenster {
    std::string titel, text, knopf;
    bool knopf_sichtbar = false;
    bool knopf_aktiv = false;
};

class Wohnungen : public WohnungenTeil {
public:
    explicit Wohnungen(LaternenModell& modell, uint64_t seed = engine::Random::entropy_seed());

    // --- for the street model
    void simuliere(double stunden) override;
    double mieten_pro_h() const override;
    double mieten_bei(std::span<const double> zufriedenheit) const override;
    int defekte() const override;

    // --- for the screen and the street trade
    // The houses visible in street si, by the same shift and mirror as the background picture.
    static std::vector<WohnHaus> haeuser(int si);
    // Once per live frame with the harbour's storm state; a storm that begins breaks roofs.
    void sturm(bool tobt);
    // The sign of a house of the shown street (creates its record when missing).
    Schild schild(int haus);
    // A click on a sign of the shown street selects it and opens the window.
    bool klick(engine::Vec2 p);
    bool offen() const { return auswahl.has_value(); }
    void schliesse() { auswahl.reset(); }
    WohnFenster fenster();
    void _aktion();
    std::vector<std::string> selbsttest();

    // --- rules
    bool _smart(int si) const;
    double _zufriedenheit(int si) const;
    double _miete(int si, const Wohnung& w) const;
    // The record of a house, created as an empty plot when missing.
    Wohnung& _eintrag(int si, int haus);
    void _kaputt(int si, int haus, std::string_view art);

    struct Auswahl {
        int si = 0;
        int haus = 0;
    };
    std::optional<Auswahl> auswahl;
    // Floating text over a screen x (set by the screen).
    std::function<void(const std::string& text, double x)> schwebe;
    engine::Random zufall;

private:
    void _schritt(int si, int haus, Wohnung& w, double stunden, bool darf_brechen);
    std::optional<double> _haus_x(int si, int haus) const;
    // The full rents of the street's paying tenants, before satisfaction.
    double _stufen_miete(size_t si) const;
    void _schwebe(const std::string& text, int si, int haus);

    LaternenModell& m_;
    // The harbour's storm state of the last frame; none before the first, so a game started
    // or loaded during a storm breaks no roofs.
    std::optional<bool> sturm_vorher_;
    bool still_ = false;  // the self-check neither saves nor shows floating texts
};

}  // namespace sulvan
