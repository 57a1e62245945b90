/*
 * Puts the fishing game on top of the harbour: input becomes calls on the model, and the model's
 * state becomes texts, sounds and pictures. on_update() steps the model first, compares its state
 * with the one last seen to play a sound and restart the state's clock, then refreshes the texts.
 * draw_self() only reads: it works out where the float is and hands that point to the line, the
 * float and the state's own display, so they agree within a frame. setze_aktiv() opens and closes
 * the view, but the model can also close itself, which on_update() notices afterwards.
 */
#include "districts/hafen/angeln_ansicht.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/panel.h"

namespace sulvan {

using namespace angeln;
using engine::Color;
using engine::Vec2;

namespace {

constexpr float RAND = 14;
constexpr double PI = 3.14159265358979323846;
constexpr float BALKEN_B = 400;
// Centres the bar on x 640, like the large texts: 640 - 200 = 440.
constexpr float BALKEN_X = 640 - BALKEN_B / 2;
constexpr float BALKEN_Y = 612;
constexpr Color SCHNUR{235, 240, 255, 200};
constexpr Color ROT{255, 92, 92, 255};
constexpr Color WELLE{190, 235, 255, 255};
constexpr double KURBEL_TICK = 1.2;  // radians of the reel's handle between two ratchet ticks

constexpr Color SCHATTEN{4, 6, 26, 255};
constexpr float DECK_KANTE = 552;  // the jetty's end edge in the backdrop: shadows fall on the boards below it

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
// A quadratic curve from a to b that is drawn toward k without reaching it. At t 0.5 it has gone
// half the way from the middle of a and b to k, so a control point 50 pixels low makes a sag of
// 25.
Vec2 bezier(Vec2 a, Vec2 k, Vec2 b, float t) {
    return lerp(lerp(a, k, t), lerp(k, b, t), t);
}

// A ripple on the water, seen at a slant: a flat ring drawn as short strokes.
void ring(engine::Canvas& c, Vec2 m, float r, Color farbe, float breite) {
    constexpr int TEILE = 28;
    // Squeezes the height to about a third: a ring of radius 50 reaches 50 pixels sideways but
    // only 16 up and down.
    constexpr float FLACH = 0.32f;
    for (int i = 0; i < TEILE; ++i) {
        const double a = 2 * PI * i / TEILE, b = 2 * PI * (i + 1) / TEILE;
        c.line(m + Vec2{r * static_cast<float>(std::cos(a)), r * FLACH * static_cast<float>(std::sin(a))},
               m + Vec2{r * static_cast<float>(std::cos(b)), r * FLACH * static_cast<float>(std::sin(b))}, farbe,
               breite);
    }
}

engine::TextStyle stil(float groesse, Color farbe, bool titel = false) {
    engine::TextStyle s;
    s.size = groesse;
    s.color = farbe;
    s.outline = 4;
    s.outline_color = {10, 12, 36, 230};
    s.align = engine::Align::Center;
    s.font = titel ? engine::Font::Title : engine::Font::Text;
    return s;
}

}  // namespace

AngelnAnsicht::AngelnAnsicht(AngelnModell& modell) : m_(modell) {
    set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
    // The harbour below takes nothing while the rod is out.
    set_mouse_filter(ui::MouseFilter::Stop);

    auto& leiste = add<ui::ColorRect>(LEISTE_FARBE);
    leiste.set_rect({0, 0, engine::CANVAS_W, LEISTE_H});
    // Bar, labels and boxes are decoration and ignore the mouse, which leaves presses to the three
    // buttons and to the view itself.
    leiste.set_mouse_filter(ui::MouseFilter::Ignore);

    titel_ = &add<ui::Label>("", 24);
    titel_->set_font(engine::Font::Title);
    titel_->set_color(GOLD);
    titel_->set_valign(ui::VAlign::Center);
    titel_->set_rect({RAND, 0, 400, LEISTE_H});
    titel_->set_mouse_filter(ui::MouseFilter::Ignore);

    auto& knoepfe = add<ui::HBox>(8);
    knoepfe.set_cross_align(ui::BoxAlign::Center);
    knoepfe.set_align(ui::BoxAlign::End);
    knoepfe.set_mouse_filter(ui::MouseFilter::Ignore);
    knoepfe.set_rect({420, 0, engine::CANVAS_W - 420 - RAND, LEISTE_H});
    // The loop runs over the addresses of the member pointers, so it can create each button and
    // store it in its member. The order in the list is the order in the row.
    for (ui::Button** b : {&markt_, &dose_, &zurueck_}) {
        *b = &knoepfe.add<ui::Button>("", 17);
        gold_stil(**b);
    }
    // The handlers capture this, so the view must stay at its address while its buttons exist.
    // They only ask the model; the captions and the disabled states follow in _beschrifte().
    markt_->on_pressed = [this] { m_.markt_schritt(); };
    dose_->on_pressed = [this] { m_.dose_kaufen(); };
    zurueck_->on_pressed = [this] { m_.verlassen(); };

    auto& block = add<ui::VBox>(4);
    block.set_mouse_filter(ui::MouseFilter::Ignore);
    block.set_rect({RAND, LEISTE_H + 10, 760, 0});
    for (ui::Label** l : {&info_, &fangbuch_, &kiste_}) {
        *l = &block.add<ui::Label>("", 18);
        (*l)->set_outline(3, Color{10, 12, 36, 220});
        (*l)->set_mouse_filter(ui::MouseFilter::Ignore);
    }
    info_->set_color(GOLD);

    hinweis_ = &add<ui::Label>("", 18);
    hinweis_->set_outline(3, Color{10, 12, 36, 220});
    hinweis_->set_rect({RAND, engine::CANVAS_H - 40, 900, 30});
    hinweis_->set_mouse_filter(ui::MouseFilter::Ignore);

    // The view starts hidden and waits for setze_aktiv(); while it is hidden, on_update() returns
    // at once.
    set_visible(false);
    _beschrifte();
}

void AngelnAnsicht::setze_aktiv(bool an) {
    // The model switches first, so that _beschrifte() already reads the new state and the first
    // frame shows no old texts.
    m_.setze_aktiv(an);
    set_visible(an);
    _beschrifte();
}

// ---------------------------------------------------------------- texts

std::string AngelnAnsicht::info_text() const {
    const double kasse = m_.kasse();
    std::string naechster;
    if (m_.wuermer < WUERMER_FREI) {
        // Rounds up, so the countdown doesn't show zero while time is left: 0.3 seconds count as
        // 1, and 61.2 become 62, passed on as 1 and 2. With WUERMER_FREI worms or more the part
        // stays empty.
        const int s = static_cast<int>(std::ceil(m_.naechster_wurm_s()));
        naechster = trf("AN_NAECHSTER", {s / 60, s % 60});
    }
    return trn("AN_INFO", m_.wuermer, {ganz_teil(kasse), m_.wuermer, naechster});
}

std::string AngelnAnsicht::fangbuch_text() const {
    if (m_.fangbuch.empty()) return {};
    std::string t = tr("AN_FANGBUCH") + " ";
    // Walking the table instead of the book gives the catches a fixed order. Kinds not caught yet
    // are left out.
    for (const Fang& f : FAENGE) {
        auto it = m_.fangbuch.find(std::string(f.art));
        if (it == m_.fangbuch.end() || it->second <= 0) continue;
        t += fuelle_text("%s %d   ", {tr(f.kurz), it->second});
    }
    return t;
}

std::string AngelnAnsicht::hinweis_text() const {
    const std::string& z = m_.zustand;
    if (z == "bereit") return tr("AN_H_BEREIT");
    if (z == "wurf" || z == "warten") return tr("AN_H_WARTEN");
    if (z == "biss") return tr("AN_JETZT");
    if (z == "drill") return tr("AN_H_DRILL");
    // The remaining states, such as "fang" and "weg", bring their own message in the middle of the
    // screen and need no hint.
    return {};
}

void AngelnAnsicht::_beschrifte() {
    titel_->set_text(tr("AN_TITEL"));
    markt_->set_caption(trf("AN_KNOPF_MARKT", {m_.kiste_wert()}));
    // Two reasons lock the button: nothing in the crate that is worth money, or a trip to the
    // market already under way.
    markt_->set_disabled(m_.kiste_wert() <= 0 || m_.auf_markt);
    dose_->set_caption(trf("AN_DOSE", {DOSE_WUERMER, DOSE_PREIS}));
    dose_->set_disabled(!m_.kann_dose());
    zurueck_->set_caption(tr("AN_ZURUECK"));
    zurueck_->set_disabled(!m_.darf_verlassen());
    info_->set_text(info_text());
    fangbuch_->set_text(fangbuch_text());
    fangbuch_->set_visible(!m_.fangbuch.empty());
    kiste_->set_text(trf("AN_KISTE", {m_.fische["makrele"], m_.fische["snapper"], m_.fische["tang"]}));
    hinweis_->set_text(hinweis_text());
}

void AngelnAnsicht::on_update(double dt) {
    if (!visible()) return;
    // The model must step before the checks below, since this very step may close the game or
    // change its state.
    m_.update(dt);
    if (!m_.aktiv) {  // closed by the model (back button)
        set_visible(false);
        return;
    }
    zeit_ += dt;
    // Only the state after the step is compared. One that came and went within a single step makes
    // no sound here.
    if (m_.zustand != zustand_vorher_) {
        _klang_beim_wechsel(zustand_vorher_, m_.zustand);
        zustand_vorher_ = m_.zustand;
        // Set back before dt is added, so the clock measures the new state alone. The caught fish
        // grows by it in _zeichne_zustand().
        im_zustand_ = 0;
    }
    im_zustand_ += dt;
    if (m_.zustand == "drill" && m_.halten) {
        // The reel's ratchet ticks as the handle turns.
        const auto vorher = static_cast<int64_t>(kurbel_ / KURBEL_TICK);
        // The handle turns 9 radians a second, so a tick falls about 7.5 times a second. It sounds
        // when the angle passes a multiple of KURBEL_TICK: from 1.1 to 1.25 the whole part goes
        // from 0 to 1. A long frame that passes several multiples still ticks once.
        kurbel_ += dt * 9;
        if (static_cast<int64_t>(kurbel_ / KURBEL_TICK) != vorher && Stadt) Stadt->effekt("rolle");
    }
    _beschrifte();
}

void AngelnAnsicht::_klang_beim_wechsel(const std::string& von, const std::string& nach) const {
    // Without a city there is nobody to play the sound. Below, some sounds depend on both states:
    // "weg" is heard only when it follows a fight with the fish, and stays silent after any other
    // state.
    if (!Stadt) return;
    if (nach == "warten" && von == "wurf")
        Stadt->effekt("platsch");  // the float lands
    else if (nach == "biss")
        Stadt->effekt("biss");
    else if (nach == "fang")
        Stadt->effekt("muenzen");
    else if (nach == "weg" && von == "drill")
        Stadt->effekt("verlust");  // snapped or got away
}

// ---------------------------------------------------------------- input

bool AngelnAnsicht::handle_event(const engine::Event& e) {
    using engine::EventType;
    using engine::Key;
    switch (e.type) {
        case EventType::MouseDown:
            // Other mouse buttons do nothing, but count as handled.
            if (e.button != engine::MouseButton::Left) return true;
            m_.druecken();
            return true;
        case EventType::MouseUp:
            if (e.button == engine::MouseButton::Left) m_.loslassen();
            return true;
        case EventType::KeyDown:
            if (e.key == Key::Escape) {
                if (!e.repeat) m_.verlassen();
                return true;
            }
            if (e.key == Key::Space || e.key == Key::Enter) {
                // A held key keeps sending KeyDown. The repeats are swallowed, so that one long
                // hold counts as one press until KeyUp releases it.
                if (!e.repeat) m_.druecken();
                return true;
            }
            return false;
        case EventType::KeyUp:
            if (e.key == Key::Space || e.key == Key::Enter) {
                m_.loslassen();
                return true;
            }
            return false;
        case EventType::FocusLost:
            // The release may go to another window once the focus is gone, and the rod would stay
            // pressed. The event is passed on, as others may need it too.
            m_.loslassen();
            return false;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- drawing

double AngelnAnsicht::_biegung() const {
    // The bend runs from 0, straight, to 1. During the fight it is the line's tension, at the bite
    // a fixed tug, and in the other states the rod is straight.
    if (m_.zustand == "drill") return std::clamp(m_.spannung, 0.0, 1.0);
    if (m_.zustand == "biss") return 0.35;
    return 0;
}

Vec2 AngelnAnsicht::_spitze() const {
    const float b = static_cast<float>(_biegung());
    // At the bite's 0.35 the tip moves 14 pixels left and about 33 down. Line, float and shadow
    // all start from this point, so they follow the bend.
    return RUTE_SPITZE + Vec2{-40.0f * b, 95.0f * b};
}

Vec2 AngelnAnsicht::_pose_punkt() const {
    const std::string& z = m_.zustand;
    const Vec2 spitze = _spitze();
    if (z == "wurf") {
        // rest counts down from WURF_S, so p runs from 0 at the tip to 1 at the landing point.
        const float p = std::clamp(static_cast<float>(1.0 - m_.rest / WURF_S), 0.0f, 1.0f);
        Vec2 q = lerp(spitze, m_.pose, p);
        // 4 * p * (1 - p) is 0 at both ends and 1 in the middle, so the float rises up to 160
        // pixels above the straight path and still lands exactly on its spot.
        q.y -= 160.0f * 4.0f * p * (1 - p);
        return q;
    }
    if (z == "warten") {
        // The nibbles are stored as times since the wait began, so the remaining time is turned
        // into elapsed time first. Each one dips the float for 0.36 seconds along half a sine, 7
        // pixels at its deepest.
        const double drin = m_.warte_s - m_.rest;
        float tauch = 0;
        for (double k : m_.knabbern)
            if (drin >= k && drin < k + 0.36) tauch = 7.0f * static_cast<float>(std::sin((drin - k) / 0.36 * PI));
        return m_.pose + Vec2{0, static_cast<float>(2.0 * std::sin(zeit_ * 3.0)) + tauch};
    }
    if (z == "biss") return m_.pose + Vec2{static_cast<float>(2.0 * std::sin(zeit_ * 30.0)), 10};
    // A distance of 1 is where the float landed, 0.5 halfway in, 0 at the jetty. Below 0 it stays
    // at the jetty.
    if (z == "drill") return lerp(STEG, m_.pose, static_cast<float>(std::max(0.0, m_.abstand)));
    // Not cast: the float hangs under the tip.
    return spitze + Vec2{0, 90 + static_cast<float>(3.0 * std::sin(zeit_ * 2.0))};
}

void AngelnAnsicht::_zeichne_rute(engine::Canvas& c) const {
    const Vec2 spitze = _spitze();
    const float b = static_cast<float>(_biegung());
    // The bend pulls the middle of the rod up and out, so the tip droops toward the water.
    const Vec2 knick = lerp(RUTE_FUSS, RUTE_SPITZE, 0.5f) + Vec2{-30.0f * b, -50.0f * b};
    constexpr int TEILE = 16;
    // Drawn before the rod so that it lies beneath, and from the same curve, so that it bends
    // along.
    _zeichne_rutenschatten(c, knick, spitze);
    for (int i = 0; i < TEILE; ++i) {
        const float t0 = static_cast<float>(i) / TEILE, t1 = static_cast<float>(i + 1) / TEILE;
        // A wide dark stroke under a narrower coloured one leaves a rim, 4 pixels on each side at
        // the handle and thinner toward the tip. The first four of the sixteen pieces are the
        // lighter grip.
        c.line(bezier(RUTE_FUSS, knick, spitze, t0), bezier(RUTE_FUSS, knick, spitze, t1), Color{60, 36, 24, 255},
               lerp(20, 6, t0));
        c.line(bezier(RUTE_FUSS, knick, spitze, t0), bezier(RUTE_FUSS, knick, spitze, t1),
               t0 < 0.2f ? Color{196, 150, 96, 255} : Color{200, 120, 58, 255}, lerp(12, 3, t0));
    }
    // Rings along the rod and the reel near the handle.
    for (float t : {0.45f, 0.65f, 0.82f, 0.95f})
        c.stroke_circle(bezier(RUTE_FUSS, knick, spitze, t), 4, Color{210, 210, 225, 255}, 1.5f);
    // Tied to a point on the bent curve, so the reel moves with the rod instead of floating beside
    // it.
    const Vec2 rolle = bezier(RUTE_FUSS, knick, spitze, 0.22f) + Vec2{-22, 14};
    c.fill_circle(rolle, 22, Color{70, 78, 110, 255});
    c.stroke_circle(rolle, 22, Color{200, 206, 230, 255}, 3);
    c.fill_circle(rolle, 8, Color{200, 206, 230, 255});
    // The same angle drives the ratchet's ticks in on_update(), so handle and sound start and stop
    // together.
    const float w = static_cast<float>(kurbel_);
    const Vec2 griff = rolle + Vec2{std::cos(w) * 20, std::sin(w) * 20};
    c.line(rolle, griff, Color{230, 230, 240, 255}, 4);
    c.fill_circle(griff, 6, GOLD);
}

void AngelnAnsicht::_zeichne_rutenschatten(engine::Canvas& c, Vec2 knick, Vec2 spitze) const {
    // The moon stands upper left, so the rod's shadow falls down and to the right on the boards,
    // the farther the higher the rod is above them; beyond the jetty's end it is lost in the water.
    constexpr int TEILE = 16;
    std::vector<Vec2> links, rechts;
    for (int i = 0; i <= TEILE; ++i) {
        const float t = static_cast<float>(i) / TEILE;
        const Vec2 p = bezier(RUTE_FUSS, knick, spitze, t);
        // Height on the screen stands for height above the boards. At the foot it is 0 and the
        // shadow touches the rod; 200 pixels up, it falls 70 to the right and 30 down.
        const float hoehe = RUTE_FUSS.y - p.y;
        const Vec2 s = p + Vec2{0.35f * hoehe, 0.15f * hoehe};
        const float halb = lerp(11, 3, t);
        links.push_back(s + Vec2{-halb, 0});
        rechts.push_back(s + Vec2{halb, 0});
    }
    // The right side is appended backwards, so the outline goes up one edge and down the other. In
    // forward order the polygon would cross itself.
    links.insert(links.end(), rechts.rbegin(), rechts.rend());
    c.push_clip({0, DECK_KANTE, engine::CANVAS_W, engine::CANVAS_H - DECK_KANTE});
    c.fill_polygon(links, SCHATTEN.with_alpha(0.35f));
    c.pop_clip();
}

void AngelnAnsicht::_zeichne_schnur(engine::Canvas& c, Vec2 pose) const {
    const Vec2 spitze = _spitze();
    // The tighter the line, the straighter: tension 0 lowers the control point by 70 pixels,
    // tension 1 by none. In the other states it is always 50, which shows as a sag of 25.
    const float durchhang = m_.zustand == "drill" ? 70.0f * static_cast<float>(1.0 - std::clamp(m_.spannung, 0.0, 1.0))
                                                  : 50.0f;
    const Vec2 k = lerp(spitze, pose, 0.5f) + Vec2{0, durchhang};
    constexpr int TEILE = 20;
    for (int i = 0; i < TEILE; ++i)
        c.line(bezier(spitze, k, pose, static_cast<float>(i) / TEILE),
               bezier(spitze, k, pose, static_cast<float>(i + 1) / TEILE), SCHNUR, 1.5f);
}

void AngelnAnsicht::_zeichne_pose(engine::Canvas& c, Vec2 pose) const {
    const std::string& z = m_.zustand;
    const bool im_wasser = z == "warten" || z == "biss" || z == "drill";
    if (im_wasser) {
        // A bite or a spurt of the fish gives three quick, wide rings instead of two slow ones.
        const bool stark = z == "biss" || (z == "drill" && m_.spurt > 0);
        const int ringe = stark ? 3 : 2;
        for (int i = 0; i < ringe; ++i) {
            // The rings are spread evenly over the cycle, so one is always under way. Each grows
            // from radius 8 to 36, or to 54 when strong, and fades out as it does.
            const double phase = std::fmod(zeit_ * (stark ? 1.6 : 0.8) + i / static_cast<double>(ringe), 1.0);
            const float r = static_cast<float>(8 + phase * (stark ? 46 : 28));
            ring(c, pose + Vec2{0, 6}, r, WELLE.with_alpha(static_cast<float>((1 - phase) * 0.7)), stark ? 2.5f : 1.5f);
        }
        if (z == "drill" && m_.spurt > 0)
            for (int i = 0; i < 6; ++i) {
                // Six drops, one radian apart, circle the float. The absolute value keeps them
                // above it, between 8 and 24 pixels up.
                const float a = static_cast<float>(zeit_ * 7 + i);
                c.fill_circle(pose + Vec2{std::cos(a) * 18, -8 - std::fabs(std::sin(a * 1.7f)) * 16}, 3, WELLE);
            }
    }
    const Vec2 gr = c.image_size("bilder/sprites/a_pose.png");
    engine::ImageDraw d;
    d.pos = pose;
    // The float's point lies 60 percent down its picture, so the larger part shows above it.
    d.origin = {gr.x / 2, gr.y * 0.6f};
    d.opacity = z == "biss" ? 0.35f : 1.0f;
    c.image("bilder/sprites/a_pose.png", d);
}

void AngelnAnsicht::_zeichne_balken(engine::Canvas& c) const {
    const float s = static_cast<float>(std::clamp(m_.spannung, 0.0, 1.0));
    c.text(tr("AN_SPANNUNG"), {640, BALKEN_Y - 28}, stil(18, {255, 255, 255, 255}));
    c.fill_rect({BALKEN_X - 3, BALKEN_Y - 3, BALKEN_B + 6, 24}, Color{10, 12, 36, 200}, 8);
    // Green takes the first 80 percent and red the rest. The share is a number of this drawing
    // alone and doesn't follow the model.
    c.fill_rect({BALKEN_X, BALKEN_Y, BALKEN_B * 0.8f, 18}, Color{92, 200, 140, 255}, 6);
    c.fill_rect({BALKEN_X + BALKEN_B * 0.8f, BALKEN_Y, BALKEN_B * 0.2f, 18}, ROT, 6);
    // Half the marker's width is taken off so that its middle shows the value: tension 0.5 stands
    // at x 640.
    c.fill_rect({BALKEN_X + BALKEN_B * s - 3, BALKEN_Y - 6, 6, 30}, Color{255, 255, 255, 255}, 2);
    // Reeled in so far.
    const float eingeholt = static_cast<float>(std::clamp(1.0 - m_.abstand, 0.0, 1.0));
    c.fill_rect({BALKEN_X - 3, BALKEN_Y + 32, BALKEN_B + 6, 16}, Color{10, 12, 36, 200}, 6);
    c.fill_rect({BALKEN_X, BALKEN_Y + 35, BALKEN_B * eingeholt, 10}, GOLD, 4);
}

void AngelnAnsicht::_zeichne_zustand(engine::Canvas& c, Vec2 pose) const {
    const std::string& z = m_.zustand;
    if (z == "bereit") {
        const float puls = 1.0f + 0.05f * static_cast<float>(std::sin(zeit_ * 4));
        c.text(tr("AN_TIPPEN"), {640, 230}, stil(46 * puls, GOLD, true));
    } else if (z == "biss") {
        c.text(tr("AN_JETZT"), pose + Vec2{0, -70}, stil(34, GOLD, true));
    } else if (z == "drill") {
        _zeichne_balken(c);
    } else if (z == "fang") {
        const Fang* f = fang_von(m_.art);
        // An unknown kind has no picture; its message below is still shown.
        if (f) {
            const std::string bild(f->bild);
            const Vec2 gr = c.image_size(bild);
            engine::ImageDraw d;
            d.pos = {640, 320};
            d.origin = {gr.x / 2, gr.y / 2};
            d.rotation = static_cast<float>(0.18 * std::sin(zeit_ * 5));
            // Starts at 0.4 of its size and is full grown after 0.2 seconds, as 0.4 + 0.2 * 3 = 1.
            const float wachsen = static_cast<float>(std::min(1.0, 0.4 + im_zustand_ * 3));
            d.scale = {wachsen, wachsen};
            // Five faint discs, from radius 130 down to 42, add up toward the middle to a soft
            // glow behind the fish.
            for (int i = 0; i < 5; ++i) c.fill_circle({640, 320}, 130.0f - i * 22, Color{255, 214, 107, 22});
            c.image(bild, d);
        }
        c.text(m_.meldung, {640, 420}, stil(30, {255, 255, 255, 255}, true));
    } else if (z == "weg") {
        engine::TextStyle s = stil(30, ROT, true);
        s.wrap_width = 900;
        // A column 900 wide has to begin at 640 - 450 = 190 to lie around the middle.
        c.text(m_.meldung, {640 - s.wrap_width / 2, 220}, s);
    }
    // Stands outside the chain above because news from the market can arrive in any state of the
    // fishing.
    if (m_.markt_meldung_rest > 0) {
        engine::TextStyle s = stil(20, GOLD);
        s.wrap_width = 700;
        c.text(m_.markt_meldung, {640 - s.wrap_width / 2, 150}, s);
    }
}

void AngelnAnsicht::draw_self(engine::Canvas& c) const {
    // Dims the harbour. After that the order counts: the rod covers the end of the line, and the
    // state's texts and bars lie over everything.
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, Color{6, 8, 30, 80});
    const Vec2 pose = _pose_punkt();
    _zeichne_schnur(c, pose);
    _zeichne_pose(c, pose);
    _zeichne_rute(c);
    _zeichne_zustand(c, pose);
}

}  // namespace sulvan
