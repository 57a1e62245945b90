// The city map's table: where districts are hit, what their status lines say, when the badge
// shows, and how the screen draws pins and badges.
#include <gtest/gtest.h>

#include <cmath>

#include "map/karten_tabelle.h"
#include "map_umgebung.h"
#include "overlays/gluecksrad.h"
#include "support/testbilder.h"

namespace {

using map_test::bildpunkt;
using sulvan::karten_viertel;

std::string getroffen(engine::Vec2 p) {
    int i = sulvan::treffer(p);
    return i < 0 ? std::string("-") : std::string(karten_viertel()[static_cast<size_t>(i)].id);
}

TEST(MapKarte, ScreenPlacementOfThePicture) {
    EXPECT_FLOAT_EQ(sulvan::KARTEN_SKALA, 0.703125f);
    EXPECT_FLOAT_EQ(sulvan::KARTEN_VERSATZ.x, 102.8125f);
    EXPECT_FLOAT_EQ(sulvan::KARTEN_VERSATZ.y, 0.0f);
    engine::Rect r = sulvan::bild_auf_schirm({440, 240, 580, 380});
    EXPECT_FLOAT_EQ(r.x, 102.8125f + 440 * 0.703125f);
    EXPECT_FLOAT_EQ(r.y, 240 * 0.703125f);
    EXPECT_FLOAT_EQ(r.w, 580 * 0.703125f);
    EXPECT_FLOAT_EQ(r.h, 380 * 0.703125f);
}

TEST(MapKarte, LaterRowsWinWhereRectanglesOverlap) {
    struct Fall {
        engine::Vec2 bild;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {{470, 590}, "park"},         // park over the lantern street
        {{1000, 600}, "strand"},      // beach over the lantern street
        {{1000, 330}, "restaurant"},  // restaurant over the lantern street
        {{700, 400}, "laternen"},     // lantern street alone
        {{1200, 300}, "hafen"},
        {{1150, 180}, "ranch"},
        {{950, 170}, "farm"},
        {{300, 900}, "tower"},
        {{300, 90}, "funk"},
        {{760, 150}, "rakete"},
        {{100, 400}, "hain"},
        {{40, 560}, "park"},  // top-left corner belongs to the rectangle
        {{500, 760}, "-"},    // park's right and bottom edges do not
        {{5, 5}, "-"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(getroffen(bildpunkt(f.bild.x, f.bild.y)), f.erwartet) << f.bild.x << ", " << f.bild.y;
    // Beside the picture (the background strip at the left) nothing is hit.
    EXPECT_EQ(getroffen({50, 400}), "-");
}

TEST(MapKarte, BadgeBlinksOnForSixTenthsOfEverySecond) {
    struct Fall {
        double zeit;
        bool an;
    };
    for (Fall f : {Fall{0.0, true}, {0.59, true}, {0.6, false}, {0.99, false}, {1.0, true}, {7.3, true}, {7.75, false}})
        EXPECT_EQ(sulvan::abzeichen_an(f.zeit), f.an) << f.zeit;
}

// The status lines with a text table of our own, so a care text with and without "%d" can be
// checked.
class MapStatus : public ::testing::Test {
protected:
    void SetUp() override {
        stadt = std::make_unique<sulvan::StadtDaten>(hp.platform(), 1);
        sulvan::Stadt = stadt.get();
        stadt->texte.lade(
            "key,de,en\n"
            "K_PFLEGE,Laternen aus: %d,Lanterns out: %d\n"
            "K_PFLEGE_FARM,Ernte wartet,Harvest waiting\n"
            "K_PFLEGE_HAFEN,%d Boote,%d boats\n"
            "K_EREIGNIS,Ereignis,Event\n"
            "K_OFFEN,Offen,Open\n"
            "K_BALD,Bald,Soon\n");
        stadt->texte.setze_sprache("en");
    }
    void TearDown() override { sulvan::Stadt = nullptr; }

    const sulvan::KartenViertel& zeile(std::string_view id) {
        for (const auto& v : karten_viertel())
            if (v.id == id) return v;
        ADD_FAILURE() << id;
        return karten_viertel()[0];
    }

    engine::HeadlessPlatform hp{map_test::Spielumgebung::optionen({"--neu"})};
    std::unique_ptr<sulvan::StadtDaten> stadt;
};

TEST_F(MapStatus, LineAndBadgeFollowCareAndEvent) {
    const engine::Color orange = engine::Color::hex("#ffb060"), gold = engine::Color::hex("#ffd66b");
    struct Fall {
        const char* id;
        int pflege;
        bool ereignis, hover;
        const char* text;
        bool abzeichen;
    };
    const Fall faelle[] = {
        {"laternen", 3, false, false, "Lanterns out: 3", true},
        {"hafen", 12, true, true, "12 boats", true},               // care beats the event
        {"hafen", 1200, false, false, "1,200 boats", true},        // grouped as the language writes it
        {"farm", 3, false, false, "Harvest waiting", true},        // no "%d": shown unchanged
        {"restaurant", 2, false, false, "Harvest waiting", true},  // the farm's key
        {"laternen", 0, true, false, "Event", true},
        {"laternen", 0, false, true, "Open", false},
        {"laternen", 0, false, false, "", false},
        {"laternen", -1, false, false, "", false},
    };
    for (const Fall& f : faelle) {
        sulvan::StatusZeile z = sulvan::status_zeile(zeile(f.id), f.pflege, f.ereignis, f.hover);
        EXPECT_EQ(z.text, f.text) << f.id << " " << f.pflege;
        EXPECT_EQ(z.abzeichen, f.abzeichen) << f.id << " " << f.pflege;
        if (f.pflege > 0) {
            EXPECT_EQ(z.farbe, orange);
        } else if (f.ereignis) {
            EXPECT_EQ(z.farbe, gold);
        }
    }
}

TEST_F(MapStatus, ClosedDistrictSaysSoonAndHasNoBadge) {
    sulvan::KartenViertel zu = karten_viertel()[0];
    zu.offen = false;
    sulvan::StatusZeile z = sulvan::status_zeile(zu, 5, true, true);
    EXPECT_EQ(z.text, "Soon");
    EXPECT_FALSE(z.abzeichen);
}

TEST(MapKarteBild, BadgeIsDrawnBesideThePinWhileItBlinks) {
    map_test::Spielumgebung u;
    u.frames(2);
    ASSERT_TRUE(u.karte().gestartet());
    u.karte().intro().hide();
    u.log.status["hafen"] = {2, false};
    engine::Rect r = sulvan::bild_auf_schirm(karten_viertel()[4].rechteck);
    engine::Vec2 abzeichen = r.center() + engine::Vec2{14, -26};
    const engine::Color rot = engine::Color::hex("#ff6b3a");

    auto pixel = [&] {
        return u.hp.canvas().pixel(static_cast<int>(abzeichen.x) + 4, static_cast<int>(abzeichen.y) + 4);
    };
    // Step to a running time with a fraction below 0.6, then above.
    do u.frame(0.05);
    while (std::fmod(u.karte().zeit, 1.0) > 0.3);
    EXPECT_EQ(pixel(), rot);
    while (std::fmod(u.karte().zeit, 1.0) < 0.7) u.frame(0.05);
    EXPECT_NE(pixel(), rot);

    // Without care or event there is no badge at any time.
    u.log.status["hafen"] = {0, false};
    do u.frame(0.05);
    while (std::fmod(u.karte().zeit, 1.0) > 0.3);
    EXPECT_NE(pixel(), rot);
}

TEST(MapKarteBild, ShownDistrictDrawsAloneWithNothingOfTheMapLeft) {
    map_test::Spielumgebung u;
    u.karte().intro().hide();
    u.frames(2);
    engine::Vec2 mitte = map_test::bildpunkt(760, 512);
    engine::Color karte = u.hp.canvas().pixel(static_cast<int>(mitte.x), static_cast<int>(mitte.y));
    EXPECT_NE(karte, (engine::Color{0, 0, 0, 255}));
    // The test district draws only its top bar: the rest of the canvas is cleared, not the
    // map of the frame before.
    u.karte()._betrete("park");
    u.frame();
    EXPECT_EQ(u.hp.canvas().pixel(static_cast<int>(mitte.x), static_cast<int>(mitte.y)), (engine::Color{0, 0, 0, 255}));
    EXPECT_FALSE(u.karte().leisten().visible());
}

bool ueberlappt(engine::Rect a, engine::Rect b) {
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && a.x + a.w > b.x && a.y < b.y + b.h && a.y + a.h > b.y;
}

TEST(MapKarteBild, TextsKeepClearOfEachOtherAndOfTheBars) {
    map_test::Spielumgebung u;
    u.frames(2);
    u.karte().intro().hide();
    // A rich player with a loan, a message, and the mouse on the control tower at the bottom.
    u.stadt().muenzen = 123456789;
    u.stadt().kredit.rest = 98765;
    u.stadt().kredit.rate = 1234;
    u.karte()._zeige_meldung(std::string(sulvan::schluessel("CODE_UEBERNOMMEN")), 5);
    engine::Rect turm{};
    for (const sulvan::KartenViertel& kv : karten_viertel())
        if (kv.id == "tower") turm = sulvan::bild_auf_schirm(kv.rechteck);
    u.zeige_maus(turm.center());
    ASSERT_EQ(getroffen(turm.center()), "tower");
    u.frame();
    u.hp.canvas().save_png(testbilder::pfad("karte_texte.png"));

    // The top bar: coins, clock and loan end before the title, the title before the buttons.
    sulvan::KartenLeisten& l = u.karte().leisten();
    const engine::Rect titel = l.titel().text_rect();
    for (const ui::Label* links : {&l.muenzen(), &l.uhr(), &l.kredit()})
        EXPECT_FALSE(ueberlappt(links->text_rect(), titel)) << links->text();
    EXPECT_LT(titel.x + titel.w, l.code_knopf().global_rect().x);

    // The message line on its dark backing.
    const engine::Rect m = l.meldung().text_rect();
    const engine::Color hinter = u.hp.canvas().pixel(static_cast<int>(m.x) - 4, static_cast<int>(m.y + m.h / 2));
    EXPECT_LT(hinter.r + hinter.g + hinter.b, 120) << "a backing behind the message";

    // The hovered tower's name and status line stay clear of the quick-button bar.
    const engine::Rect leiste = l.unten().global_rect();
    const engine::Vec2 pin = turm.center() - engine::Vec2{0, 12};
    const sulvan::PinZeilen z = sulvan::pin_zeilen(pin, {120, 20}, {120, 17}, leiste);
    EXPECT_FALSE(ueberlappt({pin.x - 60, z.status - 8.5f, 120, 17}, leiste));
    EXPECT_FALSE(ueberlappt({pin.x - 60, z.name - 10, 120, 20}, leiste));
    EXPECT_LT(z.status, z.name) << "above the pin, the status line on top";
    // A pin with room below keeps its lines there.
    const sulvan::PinZeilen frei = sulvan::pin_zeilen({640, 300}, {120, 20}, {120, 17}, leiste);
    EXPECT_FLOAT_EQ(frei.name, 330);
    EXPECT_FLOAT_EQ(frei.status, 350);
}

TEST(MapKarteBild, WheelStandsOnItsPanelClearOfTheQuickButtons) {
    map_test::Spielumgebung u;
    u.frames(2);
    u.karte().intro().hide();
    u.karte().leisten().schnell(sulvan::Schnell::Rad).press();
    u.frame();
    ASSERT_TRUE(u.karte().rad()->visible());
    u.hp.canvas().save_png(testbilder::pfad("karte_rad.png"));
    const engine::Rect leiste = u.karte().leisten().unten().global_rect();
    EXPECT_LT(sulvan::RAD_PANEL.y + sulvan::RAD_PANEL.h, leiste.y);
    for (ui::Button* b : {&u.karte().rad()->dreh_knopf(), &u.karte().rad()->zu_knopf()}) {
        const engine::Rect r = b->global_rect();
        EXPECT_FALSE(ueberlappt(r, leiste));
        EXPECT_GE(r.x, sulvan::RAD_PANEL.x);
        EXPECT_LE(r.x + r.w, sulvan::RAD_PANEL.x + sulvan::RAD_PANEL.w);
        EXPECT_LE(r.y + r.h, sulvan::RAD_PANEL.y + sulvan::RAD_PANEL.h);
    }
    // The panel is opaque: the map does not show through beside the wheel.
    const engine::Color panel = u.hp.canvas().pixel(static_cast<int>(sulvan::RAD_PANEL.x) + 12, 600);
    EXPECT_EQ(panel, sulvan::FENSTER_GRUND);
}

}  // namespace
