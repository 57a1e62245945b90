/*
 * Runs a prize wheel whose result follows from its motion: drehen() only picks a random starting
 * speed, on_update() turns and brakes the wheel until it stands, and feld_bei() then reads the
 * sector under the pointer. The city is saved twice per spin, with the day at the start and with
 * the prize at the stop. dreht_ and gewinn_ carry the state between the steps and decide the
 * title, the disabled buttons and the blinking sector. Drawing subtracts a quarter turn from its
 * angles, because angle 0 points right while the pointer stands at the top.
 */
#include "overlays/gluecksrad.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "overlays/gluecksrad_ziffern.h"

namespace sulvan {

namespace {

using engine::Color;
using engine::Vec2;

constexpr double ZWEI_PI = 2 * std::numbers::pi;
constexpr double FELD_WINKEL = ZWEI_PI / FELDER.size();
constexpr int LICHTER = 24;

const Color RING = Color::hex("#e8b84a");
const Color DUNKEL = Color::hex("#3a2a10");
const Color LICHT_AN = Color::hex("#fff6d0");
const Color LICHT_AUS = Color::hex("#b08a30");
const Color ZEIGER = Color::hex("#e8383a");

// The canvas has y pointing down, so growing angles run clockwise.
Vec2 auf_kreis(Vec2 m, double r, double a) {
    return {m.x + static_cast<float>(r * std::cos(a)), m.y + static_cast<float>(r * std::sin(a))};
}

// Moves each channel halfway to white, for example 92 to 92 + 163 / 2 = 173; the result cannot
// pass 255.
Color aufgehellt(Color c) {
    auto halb = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) / 2); };
    return {halb(c.r), halb(c.g), halb(c.b), c.a};
}

}  // namespace

Gluecksrad::Gluecksrad(StadtDaten& stadt, uint64_t seed) : Fenster(), stadt_(stadt), zufall_(seed) {
    // A panel holds the wheel, its title and its buttons, which stand beside the wheel: the
    // panel ends above the map's quick buttons, so nothing of the window lies level with them.
    fenster_panel(*this).set_rect(RAD_PANEL);

    titel_ = &fenster_titel(*this, 32);
    titel_->set_rect({RAD_PANEL.x + 20, RAD_PANEL.y + 10, RAD_PANEL.w - 40, 44});
    titel_->set_outline(2, DUNKEL);

    auto& spalte = add<ui::VBox>(16);
    const float knopf_x = RAD_MITTE.x + RAD_RADIUS + 40;
    // The height is two buttons of 48 and the gap of 16, 112 in all, centred on the wheel's
    // middle.
    spalte.set_rect({knopf_x, RAD_MITTE.y - 56, RAD_PANEL.x + RAD_PANEL.w - 24 - knopf_x, 112});
    drehen_ = &spalte.add<ui::Button>("", 22);
    drehen_->set_fixed_size({200, 48});
    drehen_->set_color(Color::hex("#b8484a"));
    drehen_->on_pressed = [this] { drehen(); };
    zu_ = &fenster_knopf(spalte, {200, 48});
    // on_update() does nothing for a hidden window, so closing during a spin would freeze the
    // wheel with the day booked and the prize unpaid.
    zu_->on_pressed = [this] {
        if (!dreht_) hide();
    };
    _beschrifte();
    hide();
}

std::string Gluecksrad::heute() const {
    return stadt_.platform().clock.today();
}

bool Gluecksrad::frei() const {
    // Compares for inequality only, so any stored date other than today's frees the spin, a later
    // one too.
    return stadt_.rad_tag != heute();
}

void Gluecksrad::zeige() {
    gewinn_ = -1;
    _beschrifte();
    show();
}

void Gluecksrad::drehen() {
    if (dreht_ || !frei()) return;
    dreht_ = true;
    gewinn_ = -1;
    // Booked before the result is known: quitting mid-spin does not give the spin back.
    stadt_.rad_tag = heute();
    stadt_.speichere();
    // With the constant brake the wheel covers about v² / (2 * 3.2) rad: 13 rad/s gives 26.4 rad,
    // some 4.2 turns in 4.1 s, and 17 rad/s gives 45.2 rad, some 7.2 turns in 5.3 s.
    tempo_ = zufall_.uniform(RAD_START_MIN, RAD_START_MAX);
}

int Gluecksrad::feld_bei(double w) {
    // The wheel turns clockwise under a fixed pointer, so the pointer runs backwards through the
    // sectors, hence the minus. At w = 0.5 the angle becomes 5.78, divided by 0.785 that is 7.36,
    // so sector 7.
    double t = std::fmod(-w, ZWEI_PI);
    if (t < 0) t += ZWEI_PI;
    if (!(t < ZWEI_PI)) t = 0;  // rounding up to a whole turn, or a NaN angle
    const int n = static_cast<int>(FELDER.size());
    // The division may still round up to 8 just below a whole turn; the modulo brings that back to
    // sector 0.
    return static_cast<int>(t / FELD_WINKEL) % n;
}

void Gluecksrad::on_update(double dt) {
    if (!visible()) return;
    uhr_ += dt;
    if (dreht_) {
        const int feld_vorher = feld_bei(winkel_);
        winkel_ += tempo_ * dt;
        // Clamped at 0, so a long frame cannot make the wheel run backwards.
        tempo_ = std::max(0.0, tempo_ - RAD_BREMSE * dt);
        // Only the sectors before and after the step are compared, so a long frame that crosses
        // several pegs ticks once at most.
        if (feld_bei(winkel_) != feld_vorher) stadt_.effekt("rad_tick");  // the pointer passes a peg
        if (tempo_ <= 0) {
            dreht_ = false;
            gewinn_ = FELDER[static_cast<size_t>(feld_bei(winkel_))];
            stadt_.muenzen += gewinn_;
            stadt_.speichere();
            stadt_.effekt("rad_preis");
        }
    }
    // Run every frame while shown, so the title and the spin button also follow a change of date
    // while the window is open.
    _beschrifte();
}

void Gluecksrad::_beschrifte() {
    const Texte& t = stadt_.texte;
    // 0 or more means a finished spin; its prize stays in the title until zeige() or the next spin
    // resets it to -1.
    if (gewinn_ >= 0)
        titel_->set_text(t.trf("RAD_GEWINN", {gewinn_}));
    else
        titel_->set_text(frei() ? t.tr("RAD_TITEL") : t.tr("RAD_MORGEN"));
    drehen_->set_caption(t.tr("RAD_DREHEN"));
    drehen_->set_disabled(dreht_ || !frei());
    zu_->set_caption(t.tr("CODE_ZU"));
    zu_->set_disabled(dreht_);
}

// Over its panel (a child), under nothing else of the window.
void Gluecksrad::draw_over(ui::Canvas& canvas) const {
    // The order is the stacking: the lamps sit on the ring, and the pointer covers both the lamps
    // and the rim.
    _zeichne_rad(canvas);
    _zeichne_lichter(canvas);
    _zeichne_zeiger(canvas);
}

void Gluecksrad::_zeichne_rad(ui::Canvas& c) const {
    const Vec2 m = RAD_MITTE;
    const float r = RAD_RADIUS;
    c.fill_circle(m, r + 14, shade(DUNKEL));
    c.fill_circle(m, r + 8, shade(RING));

    // Lit for 0.3 s of every 0.5 s, and only once a spin has ended.
    const bool blinkt = !dreht_ && gewinn_ >= 0 && std::fmod(uhr_, 0.5) < 0.3;
    const int sieger = feld_bei(winkel_);
    for (size_t i = 0; i < FELDER.size(); ++i) {
        const double a0 = winkel_ + static_cast<double>(i) * FELD_WINKEL - std::numbers::pi / 2;
        std::vector<Vec2> facher{m};
        // 13 points cut the 45 degree arc into 12 steps of 3.75 degrees; together with the centre
        // they form the fan.
        for (int k = 0; k < 13; ++k) facher.push_back(auf_kreis(m, r, a0 + FELD_WINKEL * k / 12.0));
        Color farbe = Color::hex(FARBEN[i]);
        if (blinkt && static_cast<int>(i) == sieger) farbe = aufgehellt(farbe);
        c.fill_polygon(facher, shade(farbe));
    }
    // A pass of its own after all the fills, since a neighbouring sector's fill would otherwise
    // cover half of the dividing line.
    for (size_t i = 0; i < FELDER.size(); ++i) {
        const double a0 = winkel_ + static_cast<double>(i) * FELD_WINKEL - std::numbers::pi / 2;
        c.line(m, auf_kreis(m, r, a0), shade(DUNKEL), 3);
    }
    for (size_t i = 0; i < FELDER.size(); ++i) {
        const double mitte = winkel_ + (static_cast<double>(i) + 0.5) * FELD_WINKEL - std::numbers::pi / 2;
        // The glyphs' top faces the rim: upright for the sector under the pointer.
        zeichne_zahl(c, FELDER[i], auf_kreis(m, 0.68 * r, mitte), 30, static_cast<float>(mitte + std::numbers::pi / 2),
                     shade({255, 255, 255, 255}), shade(DUNKEL.with_alpha(0.75f)));
    }
    c.fill_circle(m, 34, shade(DUNKEL));
    c.fill_circle(m, 27, shade(RING));
    c.fill_circle(m + Vec2{-7, -7}, 8, shade(GOLD));
}

void Gluecksrad::_zeichne_lichter(ui::Canvas& c) const {
    for (int k = 0; k < LICHTER; ++k) {
        const double a = k * ZWEI_PI / LICHTER - std::numbers::pi / 2;
        // Adding k gives neighbouring lamps opposite parity, and the pattern flips six times a
        // second: at 0 s the even lamps are on, at 1/6 s the odd ones.
        const bool an = static_cast<int64_t>(std::floor(uhr_ * 6 + k)) % 2 == 0;
        const Vec2 p = auf_kreis(RAD_MITTE, RAD_RADIUS + 7, a);
        if (an) c.fill_circle(p, 7.5f, shade(LICHT_AN.with_alpha(0.3f)));
        c.fill_circle(p, 4.5f, shade(an ? LICHT_AN : LICHT_AUS));
    }
}

void Gluecksrad::_zeichne_zeiger(ui::Canvas& c) const {
    const float oben = RAD_MITTE.y - RAD_RADIUS;
    // The tip reaches 22 pixels into the wheel; the smaller triangle painted on top leaves a dark
    // edge all round.
    const Vec2 rand[3] = {{RAD_MITTE.x - 22, oben - 28}, {RAD_MITTE.x + 22, oben - 28}, {RAD_MITTE.x, oben + 22}};
    const Vec2 innen[3] = {{RAD_MITTE.x - 17, oben - 24}, {RAD_MITTE.x + 17, oben - 24}, {RAD_MITTE.x, oben + 15}};
    c.fill_polygon(rand, shade(DUNKEL));
    c.fill_polygon(innen, shade(ZEIGER));
}

}  // namespace sulvan
