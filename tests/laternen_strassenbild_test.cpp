// The lantern street's background picture against the rules that place things on it: its size
// puts the ground line under the lantern feet and fills the screen, its top blends into the sky
// fill, and in every street each apartment sign stands in front of its own house (which catches
// a wrong width, a wrong shift or a mirror about the wrong axis). Each street is also saved as a
// picture for a person to look at.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_zeichenstil.h"
#include "engine/headless.h"
#include "support/laternen_strasse.h"
#include "support/testbilder.h"
#include "ui/text_measure.h"

namespace {

namespace wohnung = sulvan::wohnung;

constexpr const char* BILD = "bilder/strasse_nacht.webp";

// The walls of the four apartment houses, by house number, as the picture paints them.
constexpr std::array<engine::Color, wohnung::HAEUSER> WAENDE{
    engine::Color::hex("#4e6a8a"), engine::Color::hex("#7a5a6e"), engine::Color::hex("#4a7a7a"),
    engine::Color::hex("#8a6a5a")};

int abstand(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The house whose wall a pixel shows, or -1 for anything else (sky, sea, trees, gaps). The
// moonlight across a front lightens or darkens all channels alike, so the walls are told apart
// by how their channels differ and only roughly by their brightness.
int wand_von(engine::Color p) {
    auto ton = [](engine::Color c) { return std::array<int, 3>{c.r - c.g, c.b - c.g, c.r + c.g + c.b}; };
    const auto t = ton(p);
    int beste = -1, naechste = 18;
    for (int n = 0; n < wohnung::HAEUSER; ++n) {
        const auto w = ton(WAENDE[static_cast<size_t>(n)]);
        const int d = std::abs(t[0] - w[0]) + std::abs(t[1] - w[1]);
        if (d < naechste && std::abs(t[2] - w[2]) < 80) {
            naechste = d;
            beste = n;
        }
    }
    return beste;
}

class LaternenStrassenbild : public laternen_test::StrassenTest {
protected:
    void SetUp() override {
        StrassenTest::SetUp();
        ohne_fenster();
    }
};

TEST_F(LaternenStrassenbild, PictureCarriesTheGroundLineAndFillsTheScreen) {
    const engine::Vec2 g = hp->canvas().image_size(BILD);
    // The apartments place their houses by this width; the shift per street depends on it.
    EXPECT_EQ(g.x, wohnung::HG_BREITE);
    // Drawn with its ground line (picture y 600) on the lantern feet, it reaches the bottom.
    const double oben = sulvan::BODEN_Y - 600 * wohnung::HG_SKALA;
    EXPECT_GE(oben + g.y * wohnung::HG_SKALA, engine::CANVAS_H);
    auto& c = hp->canvas();
    c.clear();
    c.image(BILD, {});
    for (int x : {8, 400, 960, 1270}) {
        SCOPED_TRACE(x);
        // Its top edge has the sky colour the screen fills above it, so no seam shows.
        EXPECT_LE(abstand(c.pixel(x, 0), sulvan::laternen_stil::HIMMEL), 9);
        // The ground line runs along the plain pavement, so the lantern feet stand on it in
        // every street rather than on a house's base or on the lane.
        for (int y : {600, 604}) EXPECT_LE(abstand(c.pixel(x + 8, y), engine::Color::hex("#4a4468")), 20) << y;
    }
}

TEST_F(LaternenStrassenbild, EverySignStandsInFrontOfItsHouseInEveryStreet) {
    auto& m = v->modell;
    while (m.strassen.size() < 8) m.strassen.push_back(m._neue_strasse(static_cast<int>(m.strassen.size())));
    for (auto& s : m.strassen) s.gefeiert = true;
    for (sulvan::Laterne& l : m.strassen[0].laternen) l.led = l.funk = true;
    // A few apartments in every state, so the pictures show each sign and defect picture.
    m.strassen[0].wohnungen.eintrag(1) = sulvan::Wohnung{2, "", 0, 0};
    m.strassen[0].wohnungen.eintrag(2) = sulvan::Wohnung{1, "rohr", 3, 0};
    m.strassen[1].wohnungen.eintrag(1) = sulvan::Wohnung{1, "klima", 1, 0};
    m.strassen[1].wohnungen.eintrag(2) = sulvan::Wohnung{3, "fenster", 1, 0};
    m.strassen[1].wohnungen.eintrag(3) = sulvan::Wohnung{2, "dach", 1, 0};
    m.strassen[2].wohnungen.eintrag(1) = sulvan::Wohnung{1, "", 0, 0.5};
    auto& c = hp->canvas();
    for (int si = 0; si < 8; ++si) {
        SCOPED_TRACE("street " + std::to_string(si + 1));
        v->gehe_zu_strasse(si);
        ASSERT_EQ(m.s_idx, si);
        v->update(0.01);
        c.clear();
        v->draw(c);
        EXPECT_TRUE(c.save_png(testbilder::pfad("laternen_strasse_" + std::to_string(si + 1) + ".png")));

        // The same frame without signs, light or moths, to see the house behind each sign.
        ASSERT_FALSE(v->schilder_.empty());
        const auto schilder = v->schilder_;
        v->schilder_.clear();
        for (sulvan::Laterne& l : m.laternen()) {
            l.birne_h = 0;
            l.motten.leere();
        }
        v->leben.leute.clear();
        c.clear();
        v->draw(c);
        // Between the cornice and the awnings the fronts are plain wall; sample the sign's
        // middle and both sides of it.
        const int y = static_cast<int>(sulvan::BODEN_Y - 143);
        for (const auto& [haus, schild] : schilder) {
            for (int dx : {-40, 0, 40}) {
                const int x = static_cast<int>(haus.x) + dx;
                const engine::Color p = c.pixel(x, y);
                EXPECT_EQ(wand_von(p), haus.haus) << "house " << haus.haus << " sign at " << haus.x << " pixel x " << x
                                                  << " shows " << int(p.r) << "," << int(p.g) << "," << int(p.b);
            }
        }
    }
}

TEST_F(LaternenStrassenbild, MissingPictureLeavesJustTheSky) {
    // A resource pack without the picture: the street still draws, over the plain sky.
    char vorlage[] = "/tmp/sulvan-strassenbild-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    v.reset();
    sulvan::Stadt = nullptr;
    stadt.reset();
    engine::HeadlessOptions o;
    o.args = {"--neu"};
    o.resources_dir = vorlage;
    hp = std::make_unique<engine::HeadlessPlatform>(std::move(o));
    stadt = std::make_unique<sulvan::StadtDaten>(hp->platform(), 7);
    sulvan::Stadt = stadt.get();
    v = std::make_unique<sulvan::LaternenViertel>(hp->platform());
    v->starte();
    v->setze_aktiv(true);
    if (v->fenster_offen) static_cast<sulvan::Viertel&>(*v)._schliesse_fenster();
    v->update(0.01);
    auto& c = hp->canvas();
    c.clear();
    v->draw(c);
    EXPECT_EQ(c.pixel(640, 460), sulvan::laternen_stil::HIMMEL);
    EXPECT_EQ(c.pixel(1000, 640), sulvan::laternen_stil::HIMMEL);
    rmdir(vorlage);
}

}  // namespace
