// A language switch while the map's windows are open: every text they show follows at the
// next frame, the code dialog's title and the newspaper's masthead and date included.
#include <gtest/gtest.h>

#include "core/datum_text.h"
#include "map/intro.h"
#include "map_umgebung.h"
#include "overlays/zeitung.h"

namespace {

TEST(MapFensterSprache, OpenWindowsFollowASwitchAtOnce) {
    map_test::Spielumgebung u;
    u.frames(2);
    u.karte().intro().hide();
    u.karte()._zeige_code();
    u.karte().zeitung()->zeige();
    u.frame();
    ASSERT_TRUE(u.karte().code_dialog().visible());
    ASSERT_TRUE(u.karte().zeitung()->visible());

    struct Fall {
        const char* sprache;
        const char* titel;
        const char* kopf;
        const char* datum;
    };
    const Fall faelle[] = {
        {"de", "Spielcode", "NUR WICHTIGES", "28. September 2026"},
        {"en", "Game code", "ONLY WHAT MATTERS", "28 September 2026"},
        {"de", "Spielcode", "NUR WICHTIGES", "28. September 2026"},
    };
    for (const Fall& f : faelle) {
        if (u.stadt().texte.sprache() != f.sprache) u.stadt().wechsle_sprache();
        u.frame();
        ASSERT_EQ(u.stadt().texte.sprache(), f.sprache);
        EXPECT_EQ(u.karte().code_dialog().titel().text(), f.titel) << f.sprache;
        EXPECT_EQ(u.karte().code_dialog().text().text().substr(0, 12), u.stadt().texte.tr("CODE_TEXT").substr(0, 12))
            << f.sprache;
        sulvan::Zeitung& z = *u.karte().zeitung();
        EXPECT_EQ(z.kopf().text(), f.kopf) << f.sprache;
        EXPECT_NE(z.unterzeile().text().find(f.datum), std::string::npos) << z.unterzeile().text();
        EXPECT_EQ(z.titel().front()->text(), u.stadt().texte.tr("ZT1_EIS_TITEL")) << f.sprache;
    }
}

TEST(MapFensterSprache, DatesTakeTheLanguagesForm) {
    map_test::Spielumgebung u;
    if (u.stadt().texte.sprache() != "de") u.stadt().wechsle_sprache();
    EXPECT_EQ(sulvan::datum_text(30, 12, 2026), "30. Dezember 2026");
    EXPECT_EQ(sulvan::datum_text("01.03.2027"), "1. März 2027");
    u.stadt().wechsle_sprache();
    EXPECT_EQ(sulvan::datum_text(30, 12, 2026), "30 December 2026");
    // A text that is no date of that shape stays as it stands.
    for (const char* roh : {"", "28.9.2026", "28.13.2026", "aa.bb.cccc", "Herbst 2026"})
        EXPECT_EQ(sulvan::datum_text(roh), roh);
}

}  // namespace
