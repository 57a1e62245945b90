// Drawing of the radio tower: the hill and mast picture, each antenna's waves, picture, sparks,
// nest, label and health bar, the nesting platforms, the osprey, the spectrum and the board of
// the source just found.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/format.h"
#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/funkturm/funk_ansicht.h"

namespace sulvan {

using namespace funk;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float ANTENNE_HOEHE = 92;
constexpr float NEST_BREITE = 72;
constexpr float PLATTFORM_HOEHE = 120, PLATTFORM_Y = 640;
// Holds one x for each platform up to PLATTFORMEN_MAX. umsiedeln() caps the count there, and
// _zeichne() uses the count as its index, so a higher maximum needs more entries here.
constexpr std::array<float, PLATTFORMEN_MAX> PLATTFORM_X{300, 390, 480};
constexpr float ADLER_BREITE = 96;
// A wave grows from radius 20 to 140 in two seconds. WELLE_BOGEN is half its opening in radians,
// about 31 degrees to each side of the sending direction.
constexpr float WELLE_VON = 20, WELLE_BIS = 140, WELLE_S = 2, WELLE_BOGEN = 0.55f;
constexpr float BALKEN_BREITE = 90, BALKEN_HOEHE = 7;
constexpr float QUELLE_BILD = 96;

const engine::Color FUNKROT = engine::Color::hex("#ff8a8a");
const engine::Color GRUEN = engine::Color::hex("#8fe07f");
const engine::Color TINTE{16, 20, 46, 255};
const engine::Color SCHRIFT{240, 246, 255, 255};

// Runs in the same order as QUELLEN_TEXT: _zeichne_fund() picks picture and sentence with one
// index, so an entry moved here must move there too.
constexpr const char* QUELLEN_BILD[QUELLEN] = {"bilder/sprites/babyphone.png", "bilder/sprites/garagentor.png",
                                               "bilder/sprites/mikrowelle.png", "bilder/sprites/schnurlostelefon.png",
                                               "bilder/sprites/spielzeugauto.png"};
constexpr std::array<std::string_view, QUELLEN> QUELLEN_TEXT{schluessel("T_QUELLE_0"), schluessel("T_QUELLE_1"),
                                                             schluessel("T_QUELLE_2"), schluessel("T_QUELLE_3"),
                                                             schluessel("T_QUELLE_4")};

// Draws a picture scaled to a width or height, centred on pos (or with its bottom centre there).
void bild(engine::Canvas& c, const std::string& pfad, engine::Vec2 pos, float hoehe, bool unten = false,
          bool spiegeln = false, float deckung = 1) {
    // Only the height sets the scale, and it serves both axes, so the proportions hold: a picture
    // 184 high drawn at hoehe 92 is scaled by 0.5. A picture without height is skipped, since the
    // scale divides by it.
    const engine::Vec2 g = c.image_size(pfad);
    if (g.y <= 0) return;
    engine::ImageDraw d;
    d.pos = pos;
    d.origin = {g.x / 2, unten ? g.y : g.y / 2};
    d.scale = {hoehe / g.y, hoehe / g.y};
    d.flip_x = spiegeln;
    d.opacity = deckung;
    c.image(pfad, d);
}

// Turns a wanted width into the height that bild() expects: for a picture of 144 by 100, a width
// of 72 gives 50. Without a width the result is 0 instead of a division by zero.
float hoehe_fuer_breite(engine::Canvas& c, const std::string& pfad, float breite) {
    const engine::Vec2 g = c.image_size(pfad);
    return g.x > 0 ? breite * g.y / g.x : 0;
}

engine::TextStyle stil(float groesse, engine::Align a, engine::Color farbe = SCHRIFT) {
    engine::TextStyle st;
    st.size = groesse;
    st.bold = true;
    st.align = a;
    st.color = farbe;
    st.outline = 3;
    st.outline_color = {8, 10, 32, 235};
    return st;
}

constexpr float MAST_MITTE = 650;
// Antennas on the left of the mast send to the left.
bool links(int i) {
    return ANTENNEN[static_cast<size_t>(i)].pos.x < MAST_MITTE;
}
// Which side of the mast each antenna's label stands on: the top one's goes right of the mast,
// where the control panel leaves room.
constexpr std::array<bool, ANTENNEN_ZAHL> SCHILD_RECHTS{true, true, false};

}  // namespace

// Later calls cover earlier ones. The waves of all antennas come before the first antenna, so no
// wave crosses a panel or a label. The found source's board comes last because it lies within the
// spectrum's area and can still be fading when the next interference opens the spectrum.
void FunkAnsicht::_zeichne(engine::Canvas& c) const {
    c.image("bilder/funk_hintergrund.png", {});
    for (int i = 0; i < ANTENNEN_ZAHL; ++i) _zeichne_wellen(c, i);
    for (int n = 0; n < m_.plattformen; ++n)
        bild(c, "bilder/sprites/nistplattform.png", {PLATTFORM_X[static_cast<size_t>(n)], PLATTFORM_Y}, PLATTFORM_HOEHE,
             true);
    for (int i = 0; i < ANTENNEN_ZAHL; ++i) _zeichne_antenne(c, i);
    if (m_.adler) {
        const std::string pfad = "bilder/sprites/fischadler.png";
        // A slow wing beat: the picture breathes a little in height.
        const float schlag = 1.0f + 0.08f * static_cast<float>(std::sin(zeit * 9));
        const engine::Vec2 g = c.image_size(pfad);
        if (g.x > 0) {
            engine::ImageDraw d;
            d.pos = m_.adler->pos;
            d.origin = {g.x / 2, g.y / 2};
            // The width stays at ADLER_BREITE and only the height swings, by 8 percent either way,
            // about once in 0.7 seconds.
            d.scale = {ADLER_BREITE / g.x, ADLER_BREITE / g.x * schlag};
            c.image(pfad, d);
        }
    }
    if (m_.stoerung) _zeichne_spektrum(c);
    if (m_.fund) _zeichne_fund(c);
}

void FunkAnsicht::_zeichne_wellen(engine::Canvas& c, int i) const {
    // The model's own signal value dims the waves, so a healthy antenna with a nest, at 0.5, sends
    // waves half as strong. At zero there is nothing to draw.
    const float signal = static_cast<float>(m_._signal(i));
    if (signal <= 0) return;
    const engine::Vec2 a = ANTENNEN[static_cast<size_t>(i)].pos;
    const bool l = links(i);
    const engine::Vec2 mitte{a.x + (l ? -18.0f : 18.0f), a.y};
    const float richtung = l ? PI : 0;
    for (int k = 0; k < 3; ++k) {
        // The three waves run a third of a cycle apart. At zeit 0 they stand at p 0, 1/3 and 2/3,
        // which gives radii 20, 60 and 100. Each fades to nothing by the time it reaches 140, so
        // its jump back to 20 doesn't show at the outer end.
        const float p = static_cast<float>(std::fmod(zeit / WELLE_S + k / 3.0, 1.0));
        const float r = WELLE_VON + (WELLE_BIS - WELLE_VON) * p;
        const float deckung = (1 - p) * 0.85f * signal;
        c.arc(mitte, r, richtung - WELLE_BOGEN, richtung + WELLE_BOGEN, FUNKROT.with_alpha(deckung), 3.5f);
    }
}

void FunkAnsicht::_zeichne_antenne(engine::Canvas& c, int i) const {
    const Antenne& a = m_.antennen[static_cast<size_t>(i)];
    const engine::Vec2 pos = ANTENNEN[static_cast<size_t>(i)].pos;
    const bool l = links(i);
    // This one limit picks the picture, the sparks and the label's colour. klick() decides on
    // repairs by another one, HEIL_AB, so the two can be changed independently.
    const bool kaputt = a.gesund < SIGNAL_VOLL_AB;
    bild(c, kaputt ? "bilder/sprites/antenne_kaputt.png" : "bilder/sprites/antenne.png", pos, ANTENNE_HOEHE, false, l);

    if (kaputt) {
        // Yellow sparks crackle at the broken panel, each on its own beat.
        for (int k = 0; k < 4; ++k) {
            // Spark k runs through 2.3 + 0.7 * k cycles a second, so 2.3, 3.0, 3.7 and 4.4. It
            // shows only in the first 45 percent of a cycle, while its radius grows from 3 to 3.9.
            const double takt = std::fmod(zeit * (2.3 + 0.7 * k) + 0.37 * k + i, 1.0);
            if (takt > 0.45) continue;
            const float w = static_cast<float>(k) * 1.7f + static_cast<float>(zeit) * 3;
            const engine::Vec2 s{pos.x + (l ? -1.0f : 1.0f) * (6 + 10 * std::sin(w)),
                                 pos.y + 10 + 24 * std::cos(w * 0.7f)};
            const float r = 3 + 2 * static_cast<float>(takt);
            c.fill_circle(s, r * 3, GOLD.with_alpha(0.25f));
            for (int strahl = 0; strahl < 4; ++strahl) {
                const float wi = strahl * PI / 2 + w;
                c.line(s, {s.x + std::cos(wi) * r * 2.4f, s.y + std::sin(wi) * r * 2.4f}, engine::Color::hex("#fff3c4"),
                       1.6f);
            }
            c.fill_circle(s, r * 0.7f, engine::Color::hex("#fff3c4"));
        }
    }
    if (a.nest) {
        const std::string pfad = "bilder/sprites/adlernest.png";
        // klick() tests for a click around this same point, NEST_UEBER above the antenna, so
        // picture and click area have to move together. The nest is mirrored on the side where the
        // antenna is not.
        bild(c, pfad, {pos.x, pos.y - NEST_UEBER}, hoehe_fuer_breite(c, pfad, NEST_BREITE), false, !l);
    }

    // Name, health and the bar beside the antenna.
    const bool rechts = SCHILD_RECHTS[static_cast<size_t>(i)];
    // A label on the right must clear the mast even if its antenna stands left of it: an antenna
    // at x 600 gets its label at 690, not 640.
    const float x = rechts ? std::max(pos.x, MAST_MITTE) + 40 : pos.x - 40;
    const engine::Align ausrichtung = rechts ? engine::Align::Left : engine::Align::Right;
    const engine::Color farbe = kaputt ? FUNKROT : GRUEN;
    c.text(antennen_zeile(i), {x, pos.y - 30}, stil(15, ausrichtung, farbe));
    // Right-aligned text ends at x, so the bar starts one bar width earlier and ends at x as well.
    const float links_x = rechts ? x : x - BALKEN_BREITE;
    const engine::Rect balken{links_x, pos.y - 8, BALKEN_BREITE, BALKEN_HOEHE};
    c.fill_rect({balken.x - 2, balken.y - 2, balken.w + 4, balken.h + 4}, TINTE.with_alpha(0.85f), 4);
    // The clamp keeps the fill within its frame; health 0.25 fills 22.5 of the 90 pixels.
    c.fill_rect({balken.x, balken.y, balken.w * static_cast<float>(std::clamp(a.gesund, 0.0, 1.0)), balken.h}, farbe,
                3);
}

void FunkAnsicht::_zeichne_spektrum(engine::Canvas& c) const {
    const engine::Rect r = SPEKTRUM;
    c.fill_rect({r.x - 4, r.y - 4, r.w + 8, r.h + 8}, TINTE.with_alpha(0.9f), 10);
    c.fill_rect(r, engine::Color{6, 18, 24, 235}, 6);
    const engine::Color gitter{60, 120, 90, 120};
    for (int k = 1; k < 4; ++k) {
        const float y = r.y + r.h * k / 4;
        c.line({r.x, y}, {r.x + r.w, y}, gitter, 1);
    }
    for (int k = 0; k <= 4; ++k) {
        const float x = r.x + r.w * k / 4;
        // The outer two lines are left to the frame; their labels are aligned inward so that they
        // don't stick out of the panel.
        if (k > 0 && k < 4) c.line({x, r.y}, {x, r.y + r.h}, gitter, 1);
        const int mhz = static_cast<int>(F_VON + (F_BIS - F_VON) * k / 4);
        const engine::Align a = k == 0 ? engine::Align::Left : k == 4 ? engine::Align::Right : engine::Align::Center;
        c.text(fuelle_text("%d MHz", {mhz}), {x, r.y + r.h + 6}, stil(13, a, engine::Color{190, 240, 200, 255}));
    }
    c.stroke_rect(r, engine::Color{90, 170, 120, 200}, 2, 6);
    c.text(tr("T_SPEKTRUM"), {r.x + 4, r.y - 28}, stil(16, engine::Align::Left, GRUEN));

    // The trace, with a faint glow under it so the peaks read from afar.
    const auto punkt = [&](int n) {
        // Dividing by SPUR_PUNKTE - 1 puts the last point exactly on the right edge. This is the
        // same scale as in frequenz_bei(), so a click on a peak yields that peak's frequency.
        // Levels 0 and 1 stay 4 pixels inside the frame.
        const float x = r.x + r.w * n / (SPUR_PUNKTE - 1);
        return engine::Vec2{x, r.y + r.h - 4 - (r.h - 8) * m_.spur[static_cast<size_t>(n)]};
    };
    // The whole glow is drawn before the thin line; in a single loop each new piece of glow would
    // tint the end of the line before it.
    for (int n = 1; n < SPUR_PUNKTE; ++n) c.line(punkt(n - 1), punkt(n), GRUEN.with_alpha(0.25f), 6);
    for (int n = 1; n < SPUR_PUNKTE; ++n) c.line(punkt(n - 1), punkt(n), GRUEN, 2);
}

void FunkAnsicht::_zeichne_fund(engine::Canvas& c) const {
    const Fund& f = *m_.fund;
    // Full strength until the last half second, then a linear fade: 0.25 seconds left give 0.5.
    // The caller has checked that a find exists.
    const float deckung = static_cast<float>(std::clamp(f.rest / 0.5, 0.0, 1.0));
    const engine::Rect brett{SPEKTRUM.x + SPEKTRUM.w / 2 - 200, SPEKTRUM.y + 10, 400, 140};
    c.fill_rect({brett.x - 4, brett.y - 4, brett.w + 8, brett.h + 8}, TINTE.with_alpha(0.9f * deckung), 14);
    c.fill_rect(brett, engine::Color{40, 36, 90, 240}.with_alpha(deckung), 10);
    c.stroke_rect(brett, GOLD.with_alpha(deckung), 3, 10);
    // Keeps the index inside both source tables, whatever number the find carries.
    const int q = std::clamp(f.quelle, 0, QUELLEN - 1);
    bild(c, QUELLEN_BILD[q], {brett.x + 20 + QUELLE_BILD / 2, brett.y + brett.h / 2}, QUELLE_BILD, false, false,
         deckung);
    engine::TextStyle titel = stil(17, engine::Align::Left, GOLD.with_alpha(deckung));
    // The outline has its own colour and must fade too, or a dark rim would outlast the letters.
    titel.outline_color = titel.outline_color.with_alpha(deckung);
    engine::TextStyle text = stil(19, engine::Align::Left, SCHRIFT.with_alpha(deckung));
    text.outline_color = text.outline_color.with_alpha(deckung);
    // The text starts 136 pixels into the board and may be 400 - 96 - 60 = 244 wide, which leaves
    // 20 free at the right.
    text.wrap_width = brett.w - QUELLE_BILD - 60;
    const float x = brett.x + QUELLE_BILD + 40;
    c.text(tr("T_QUELLE_TITEL"), {x, brett.y + 28}, titel);
    c.text(tr(QUELLEN_TEXT[static_cast<size_t>(q)]), {x, brett.y + 56}, text);
}

}  // namespace sulvan
