#pragma once
// The farm's fixed values: crops, growth stages, bed places and the rules' numbers. Kept apart
// from the model so the screen and the drawing read them without the model's state.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace sulvan::farm {

inline constexpr double DURST_PRO_H = 2.0;  // water lost per hour without a modem (full to empty in 30 min)
inline constexpr double DURSTIG = 0.2;      // below this a plant is thirsty and stands still
inline constexpr double FAUL_AB_H = 2.0;    // a ripe plant rots after standing ripe this long
inline constexpr int PREIS_MODEM = 25;
inline constexpr double MAX_WEG_H = 24.0 * 14.0;

inline constexpr int BEETE = 12;
inline constexpr int AUFTRAEGE = 3;
inline constexpr double WASSER_NEU = 0.9;        // a new bed's water
inline constexpr double GIESSEN_UNTER = 0.95;    // a click waters a growing bed below this
inline constexpr double BOT_GIESST_UNTER = 0.3;  // the bot waters below this
inline constexpr double NACHWUCHS_MIN = 5;       // a harvested tomato back in blossom
inline constexpr double PREIS_TAKT_START = 0.3;
inline constexpr double PREIS_TAKT_MIN = 0.2, PREIS_TAKT_MAX = 0.5;

// --- crops

enum class Sorte { Tomate, Melone };
inline constexpr std::array<Sorte, 2> ALLE_SORTEN{Sorte::Tomate, Sorte::Melone};

enum class Stufe { Leer, TSetzling, TJung, TBluete, TGruen, TReif, TWelk, MSetzling, MBluete, MKlein, MReif };
inline constexpr size_t STUFEN = 11;

struct SortenWerte {
    std::string_view name;  // also the ware name in the store and on the market
    Stufe start;
    int samen;   // seed price
    int ernte;   // pieces per harvest
    int ernten;  // harvests per plant
    int preis_min, preis_max;
    std::string_view bot_schluessel;  // what the bot reports per harvest
};

inline constexpr std::array<SortenWerte, 2> SORTEN{{
    {"tomate", Stufe::TSetzling, 3, 5, 3, 1, 2, "tomaten"},
    {"melone", Stufe::MSetzling, 6, 2, 1, 6, 10, "melonen"},
}};

inline constexpr size_t nr(Sorte s) {
    return static_cast<size_t>(s);
}
inline constexpr size_t nr(Stufe s) {
    return static_cast<size_t>(s);
}
inline constexpr const SortenWerte& werte(Sorte s) {
    return SORTEN[nr(s)];
}
// The crop of a ware name; none for a name the farm does not grow.
inline constexpr std::optional<Sorte> sorte_aus_text(std::string_view ware) {
    for (Sorte x : ALLE_SORTEN)
        if (werte(x).name == ware) return x;
    return std::nullopt;
}

// Per stage: its name, minutes, the next stage and the plant's drawn height at scale 1.
inline constexpr std::array<std::string_view, STUFEN> STUFEN_NAME{"",         "t_setzling", "t_jung", "t_bluete",
                                                                  "t_gruen",  "t_reif",     "t_welk", "m_setzling",
                                                                  "m_bluete", "m_klein",    "m_reif"};
inline constexpr std::array<double, STUFEN> DAUER_MIN{0, 5, 5, 5, 5, 0, 0, 8, 10, 12, 0};
inline constexpr std::array<Stufe, STUFEN> NAECHSTE{Stufe::Leer,   Stufe::TJung, Stufe::TBluete, Stufe::TGruen,
                                                    Stufe::TReif,  Stufe::TReif, Stufe::TWelk,   Stufe::MBluete,
                                                    Stufe::MKlein, Stufe::MReif, Stufe::MReif};
inline constexpr std::array<float, STUFEN> HOEHE{0, 70, 150, 175, 190, 190, 175, 70, 80, 80, 95};

inline constexpr std::string_view name(Stufe s) {
    return STUFEN_NAME[nr(s)];
}
inline constexpr bool reif(Stufe s) {
    return s == Stufe::TReif || s == Stufe::MReif;
}
inline constexpr bool welk(Stufe s) {
    return s == Stufe::TWelk;
}
inline constexpr bool leer(Stufe s) {
    return s == Stufe::Leer;
}
inline constexpr bool waechst(Stufe s) {
    return !leer(s) && !reif(s) && !welk(s);
}
// The crop of a stage: "t_" stages are tomatoes, everything else melons.
inline constexpr Sorte sorte(Stufe s) {
    return s >= Stufe::TSetzling && s <= Stufe::TWelk ? Sorte::Tomate : Sorte::Melone;
}
inline constexpr bool melone(Stufe s) {
    return s >= Stufe::MSetzling;
}
// Unknown names are the empty stage.
Stufe stufe_aus_text(std::string_view s);
// Minutes still to grow until ripe: what is left of this stage and all later ones.
double minuten_bis_reif(Stufe s, double rest_min);

// --- places on the screen

struct Platz {
    float x, y;  // the plant's foot
    float k;     // drawing scale
};
// Front row (beds 0 to 5) first, so the front bed wins where click areas overlap.
inline constexpr std::array<Platz, BEETE> PLAETZE{{
    {110, 620, 1.0f},
    {290, 620, 1.0f},
    {470, 620, 1.0f},
    {650, 620, 1.0f},
    {830, 620, 1.0f},
    {1010, 620, 1.0f},
    {200, 470, 0.72f},
    {380, 470, 0.72f},
    {560, 470, 0.72f},
    {740, 470, 0.72f},
    {920, 470, 0.72f},
    {1100, 470, 0.72f},
}};
inline constexpr engine::Vec2 KISTE{1190, 655};
inline constexpr engine::Rect KLICK_FELD{-85, -215, 170, 245};  // around a foot, at the bed's scale
inline engine::Vec2 fuss(int beet) {
    const Platz& p = PLAETZE[static_cast<size_t>(beet)];
    return {p.x, p.y};
}
inline float skala(int beet) {
    return PLAETZE[static_cast<size_t>(beet)].k;
}

// --- visitors (real seconds, pixels)

inline constexpr double EREIGNIS_START_S = 45;
inline constexpr double EREIGNIS_MIN_S = 60, EREIGNIS_MAX_S = 150;
inline constexpr double RAUPE_FRISST_S = 8;
inline constexpr engine::Vec2 RAUPE_VERSATZ{18, -120};
inline constexpr float RAUPE_KLICK_R = 55;
inline constexpr int RAUPE_LOHN = 1;
inline constexpr engine::Vec2 WASCHBAER_START{1330, 620};
inline constexpr engine::Vec2 WASCHBAER_VERSATZ{60, 0};
inline constexpr float WASCHBAER_TEMPO = 110, WASCHBAER_NAH = 6;
inline constexpr double WASCHBAER_KLAUT_S = 6;
inline constexpr float WASCHBAER_KLICK_R = 70, WASCHBAER_KLICK_HOEHE = 60;
inline constexpr int WASCHBAER_LOHN = 2;

// --- floating texts: a gain, a plain note, a loss
inline constexpr engine::Color GEWINN{255, 214, 107, 255};
inline constexpr engine::Color HINWEIS{235, 244, 255, 255};
inline constexpr engine::Color VERLUST{255, 138, 138, 255};

// --- animations (real seconds)

inline constexpr double FLUG_S = 0.7;  // produce flying to the crate
inline constexpr double FLUG_VERSATZ_S = 0.08;
inline constexpr double SPRITZER_S = 0.8;  // the splash after watering by hand

}  // namespace sulvan::farm
