/*
 * Draws two pages that Tab switches between: canvas primitives at fixed positions, and the UI
 * controls together with a small city. The constructor fills the layer stack, update advances the
 * clock, the city and the controls whichever page shows, and draw paints one page from that state.
 * On the controls page an event goes to the widgets first and then to the city; what they leave
 * reaches Tab and Escape.
 */
#include "demo/demo_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/demo_ui.h"
#include "engine/app.h"

namespace demo {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
const char* PICTURE = "bilder/demo_quadrate.png";

const Color NIGHT = Color::hex("#1b1f4a");
const Color LANTERN = Color::hex("#ffd66b");
const Color SEA = Color::hex("#3fd0d4");
const Color VIOLET = Color::hex("#8a5cd6");
const Color LABEL = Color::hex("#c9cdf2");

void caption(engine::Canvas& c, const char* text, Vec2 pos) {
    engine::TextStyle s;
    s.size = 14;
    s.color = LABEL;
    c.text(text, pos, s);
}
}  // namespace

DemoScreen::DemoScreen(engine::Platform& platform) : widgets_(&platform.canvas, &platform.input) {
    widgets_.create<ui::Layer>(0).adopt(ui::make_demo_panel());
    // The city attaches a layer to widgets_ and detaches it in its destructor, so widgets_ must
    // outlive stadt_. Declaring widgets_ first in the class ensures that, since members are
    // destroyed in reverse order.
    stadt_ = std::make_unique<DemoStadt>(platform, widgets_);
    show_widgets_ = platform.args.has("--widgets");
}

void DemoScreen::update(double dt_s) {
    time_ += dt_s;
    stadt_->update(dt_s);
    widgets_.update(dt_s);
}

bool DemoScreen::on_event(const engine::Event& e) {
    // Noted before a widget can consume the event, so the ring drawn at mouse_ follows the pointer
    // on both pages.
    if (e.type == engine::EventType::MouseMove || e.type == engine::EventType::MouseDown) mouse_ = e.pos;
    // A control that consumes Tab or Escape keeps the page switch or the quit below from
    // happening.
    if (show_widgets_ && widgets_.on_event(e)) return true;
    if (show_widgets_ && stadt_->on_event(e)) return true;
    if (e.type == engine::EventType::KeyDown && e.key == engine::Key::Tab && !e.repeat) {
        show_widgets_ = !show_widgets_;
        widgets_.clear_focus();
        return true;
    }
    if (e.type == engine::EventType::KeyDown && e.key == engine::Key::Escape) {
        engine::request_quit(0);
        return true;
    }
    return false;
}

void DemoScreen::draw(engine::Canvas& c) const {
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, NIGHT);
    if (show_widgets_) {
        widgets_.draw(c);
        c.stroke_circle(mouse_, 10, LANTERN, 2);
        return;
    }
    draw_pictures(c);
    draw_shapes(c);
    draw_texts(c);
    c.stroke_circle(mouse_, 10, LANTERN, 2);
}

void DemoScreen::draw_pictures(engine::Canvas& c) const {
    caption(c, "Bilder: 1:1, x3, gedreht, gespiegelt, getoent, halb durchsichtig, Ausschnitt", {20, 12});
    engine::ImageDraw d;
    d.pos = {20, 40};
    c.image(PICTURE, d);

    d.pos = {80, 40};
    d.scale = {3, 3};
    c.image(PICTURE, d);

    engine::ImageDraw r;
    Vec2 size = c.image_size(PICTURE);
    // With its origin in the middle the picture turns about its centre. It starts at 30 degrees
    // (PI / 6) and gains one radian per second.
    r.origin = size * 0.5f;
    r.scale = {2, 2};
    r.pos = {300, 70};
    r.rotation = PI / 6 + static_cast<float>(time_);
    c.image(PICTURE, r);

    engine::ImageDraw m;
    m.pos = {370, 40};
    m.scale = {2, 2};
    m.flip_x = true;
    c.image(PICTURE, m);
    m.pos = {470, 40};
    m.flip_x = false;
    m.flip_y = true;
    c.image(PICTURE, m);

    engine::ImageDraw t;
    t.pos = {570, 40};
    t.scale = {2, 2};
    t.tint = LANTERN;
    c.image(PICTURE, t);

    engine::ImageDraw o;
    o.pos = {670, 40};
    o.scale = {2, 2};
    o.opacity = 0.5f;
    // Painted before the picture, so that the bar shows through its half opacity.
    c.fill_rect({660, 50, 100, 20}, SEA);
    c.image(PICTURE, o);

    engine::ImageDraw s;
    s.pos = {780, 40};
    s.scale = {4, 4};
    s.src = {20, 0, 20, 10};  // the green quarter only
    c.image(PICTURE, s);

    caption(c, "fehlt:", {880, 50});
    c.image("bilder/gibt_es_nicht.png", s);  // draws nothing

    // The other formats of the resource pack, fitted into small boxes.
    caption(c, "WebP, JPG, PNG:", {960, 12});
    const char* formats[] = {"bilder/stadtkarte.webp", "bilder/stadtkarte_hg.jpg", "bilder/sprites/v_golf.png"};
    float x = 960;
    for (const char* path : formats) {
        Vec2 sz = c.image_size(path);
        // A picture without a size is skipped before the division, and x stays put, so the next
        // one takes its slot.
        if (sz.x <= 0) continue;
        // The smaller factor keeps the whole picture inside 96 by 60. A size of 480 by 200 gives
        // 0.2 and 0.3; 0.2 is taken and the result is 96 by 40.
        float k = std::min(96 / sz.x, 60 / sz.y);
        engine::ImageDraw f;
        f.pos = {x, 40};
        f.scale = {k, k};
        c.image(path, f);
        x += 104;
    }
}

void DemoScreen::draw_shapes(engine::Canvas& c) const {
    caption(c, "Formen: Rechtecke, runde Ecken, Rahmen, Kreise, Boegen, Tortenstuecke, Vielecke, Linien", {20, 124});
    c.fill_rect({20, 150, 100, 60}, SEA);
    c.fill_rect({140, 150, 100, 60}, VIOLET, 16);
    c.stroke_rect({260, 150, 100, 60}, LANTERN, 3);
    c.stroke_rect({380, 150, 100, 60}, SEA, 5, 18);
    c.fill_rect({500, 150, 100, 60}, LANTERN.with_alpha(0.5f));
    c.fill_rect({540, 170, 100, 60}, SEA.with_alpha(0.5f));

    c.fill_circle({700, 180}, 30, LANTERN);
    c.stroke_circle({780, 180}, 30, SEA, 4);
    c.arc({860, 180}, 28, -PI / 2, PI, VIOLET, 8);
    c.fill_pie({940, 180}, 30, -PI / 2, -PI / 2 + 2 * PI * 0.7f, SEA);
    // The wedge grows from 0.3 radians to just under a full turn plus 0.3, then snaps back, about
    // every 6.28 seconds. The 0.3 keeps it visible at time zero.
    float sweep = std::fmod(static_cast<float>(time_), 2 * PI);
    c.fill_pie({1020, 180}, 30, 0, 0.3f + sweep, LANTERN);

    // Outer and inner points alternate, which makes the outline concave, unlike the triangle
    // below.
    const Vec2 star[] = {{1110, 150}, {1120, 172}, {1144, 174}, {1126, 190}, {1132, 214},
                         {1110, 201}, {1088, 214}, {1094, 190}, {1076, 174}, {1100, 172}};
    c.fill_polygon(star, LANTERN);
    const Vec2 tri[] = {{1180, 210}, {1220, 150}, {1260, 210}};
    c.fill_polygon(tri, VIOLET);

    c.line({20, 240}, {300, 240}, LABEL, 1);
    c.line({20, 255}, {300, 275}, SEA, 4);
    c.line({320, 230}, {360, 290}, LANTERN, 9);
    c.dashed_line({400, 245}, {700, 245}, LANTERN, 3, 12, 8);
    c.dashed_line({400, 280}, {700, 260}, SEA, 2, 4, 4);

    caption(c, "Ausschnitt + Versatz:", {740, 230});
    c.push_offset({740, 250});
    // The clip and the circle both count from the pushed offset. The circle spans y 0 to 80 and
    // the clip ends at 40, so its upper half shows. Both pops have to follow, in reverse order, or
    // later drawing would be cut and shifted.
    c.push_clip({0, 0, 120, 40});
    c.fill_circle({60, 40}, 40, VIOLET);
    c.pop_clip();
    c.pop_offset();
}

void DemoScreen::draw_texts(engine::Canvas& c) const {
    caption(c, "Texte: Groessen, fett, Titel, Umriss, Ausrichtung, Umbruch", {20, 320});
    engine::TextStyle s;
    float y = 345;
    for (float size : {12.0f, 18.0f, 26.0f, 36.0f}) {
        s.size = size;
        c.text("Sulvan City bei Nacht: Äpfel, Öl, Grüße", {20, y}, s);
        // The step grows with the size: the lines start at 345, 360.6, 384 and 417.8, and the last
        // step ends at 464.6, above the bold line at 490.
        y += size * 1.3f;
    }

    engine::TextStyle bold;
    bold.size = 24;
    bold.bold = true;
    bold.color = LANTERN;
    c.text("Fette Schrift 1234", {20, 490}, bold);

    engine::TextStyle title;
    title.size = 40;
    title.font = engine::Font::Title;
    title.color = SEA;
    c.text("Titel Laterne", {20, 525}, title);

    engine::TextStyle outlined;
    outlined.size = 30;
    outlined.outline = 2;
    outlined.outline_color = Color::hex("#000000");
    outlined.color = LANTERN;
    c.text("Umriss 2 px", {20, 590}, outlined);
    outlined.outline = 4;
    outlined.outline_color = VIOLET;
    outlined.color = Color::hex("#ffffff");
    c.text("Umriss 4 px", {20, 640}, outlined);

    // Alignment around a guide line.
    c.line({800, 340}, {800, 450}, VIOLET, 1);
    engine::TextStyle a;
    a.size = 20;
    a.align = engine::Align::Left;
    c.text("links", {800, 345}, a);
    a.align = engine::Align::Center;
    c.text("mittig", {800, 380}, a);
    a.align = engine::Align::Right;
    c.text("rechts", {800, 415}, a);

    // Wrapped text inside a box, centred.
    Rect box{560, 470, 320, 220};
    c.stroke_rect(box, LABEL, 1);
    engine::TextStyle w;
    w.size = 18;
    w.wrap_width = box.w - 20;
    w.align = engine::Align::Center;
    const char* text =
        "Die Laternen der Strandpromenade leuchten warm, waehrend draussen auf dem Meer die Krabbenboote "
        "heimkehren.\nEin neuer Absatz nach einem Zeilenumbruch. Einwortohnejedeleerstelledasvielzulangist.";
    // Measured with the same style that draws the text, so the tint is as high as the wrapped
    // block. Any change to w belongs before this line.
    Vec2 m = c.measure_text(text, w);
    c.fill_rect({box.x + 10, box.y + 10, w.wrap_width, m.y}, VIOLET.with_alpha(0.25f));
    c.text(text, {box.x + 10, box.y + 10}, w);

    engine::TextStyle r = w;
    r.align = engine::Align::Right;
    r.wrap_width = 300;
    r.size = 16;
    c.stroke_rect({920, 470, 320, 220}, LABEL, 1);
    c.text("Rechtsbuendig umbrochen: die Zeilen enden alle an der rechten Kante des Kastens.", {930, 480}, r);
}

}  // namespace demo
