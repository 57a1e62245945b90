// The newspaper: when an issue counts as read, where its items lead, and how its page looks.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/datum_text.h"
#include "core/stadt_daten.h"
#include "engine/headless.h"
#include "overlays/zeitung.h"
#include "ui/ui.h"

namespace {

using sulvan::AUSGABEN;
using sulvan::Zeitung;

// A city on the headless platform with the newspaper in a layer stack. Members are built in the
// order they are declared, so the platform must stay ahead of the city and the stack that use it.
struct ZeitungAufbau {
    ZeitungAufbau() {
        sulvan::Stadt = &stadt;
        stapel.attach(zeitung, 60);
        // Records the target instead of going there. The callback holds a pointer to this object,
        // so the object must not be copied or moved.
        zeitung.hinbringen = [this](const std::string& ziel) { ziele.push_back(ziel); };
    }
    ~ZeitungAufbau() { sulvan::Stadt = nullptr; }
    // Reads the stored file and not the city in memory, so a test can tell that something was
    // really saved. Empty as long as no file has been written.
    std::optional<sulvan::Json> stadt_datei() {
        auto text = hp.data().read("sulvan_city.json");
        if (!text) return std::nullopt;
        return sulvan::lies_json_objekt(*text);
    }

    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 3};
    ui::LayerStack stapel{&hp.canvas(), &hp.input()};
    Zeitung zeitung{stadt};
    std::vector<std::string> ziele;
};

TEST(OverlaysZeitung, AusgabeEinsMitIhrenMeldungen) {
    // Fatal because the next lines read the first element. A second issue in AUSGABEN changes this
    // test and also those that expect a lone issue, such as the clamped index and the hidden
    // paging buttons.
    ASSERT_EQ(AUSGABEN.size(), 1u);
    EXPECT_EQ(AUSGABEN[0].nr, 1);
    EXPECT_EQ(AUSGABEN[0].datum, "28.09.2026");
    EXPECT_EQ(Zeitung::neueste(), 1);
}

TEST(OverlaysZeitung, UngelesenBisZurHoechstenNummer) {
    struct Fall {
        int64_t gelesen;
        bool ungelesen;
    };
    // A save from a newer game version may have read issues this one does not know.
    const Fall faelle[] = {{0, true}, {-4, true}, {1, false}, {5, false}};
    ZeitungAufbau a;
    for (const Fall& f : faelle) {
        // Set directly, so only the comparison with the newest number, 1, is tested: 0 and -4 lie
        // below it and count as unread, 1 and 5 do not.
        a.stadt.zeitung_gelesen = f.gelesen;
        EXPECT_EQ(a.zeitung.ungelesen(), f.ungelesen) << f.gelesen;
    }
}

TEST(OverlaysZeitung, ZeigenMarkiertGelesenUndSpeichert) {
    ZeitungAufbau a;
    // Makes sure the issue starts out unread; otherwise the check after zeige would prove nothing.
    ASSERT_TRUE(a.zeitung.ungelesen());
    a.zeitung.zeige();
    EXPECT_TRUE(a.zeitung.visible());
    EXPECT_FALSE(a.zeitung.ungelesen());
    // Nothing else in this test saves, so the file must come from zeige itself.
    auto datei = a.stadt_datei();
    ASSERT_TRUE(datei);
    EXPECT_EQ(sulvan::lies_ganz(*datei, "zeitung", 0), 1);

    // Never lowered by showing an older or clamped issue.
    a.stadt.zeitung_gelesen = 5;
    // Index 0 is issue number 1. The stored 5 is higher and has to stay.
    a.zeitung.zeige(0);
    EXPECT_EQ(a.stadt.zeitung_gelesen, 5);
}

TEST(OverlaysZeitung, IndexWirdAufVorhandeneAusgabenBegrenzt) {
    ZeitungAufbau a;
    for (int i : {-3, 0, 1, 7}) {
        a.zeitung.zeige(i);
        EXPECT_EQ(a.zeitung.index(), 0) << i;
        // The page is filled four times on the same window, so a count that still fits shows that
        // old items are replaced and not added to.
        EXPECT_EQ(a.zeitung.titel().size(), AUSGABEN[0].meldungen.size());
    }
}

TEST(OverlaysZeitung, HinbringenSchliesstUndMeldetDasZiel) {
    ZeitungAufbau a;
    // The targets in page order. "markt" is there twice, so they cannot be treated as a set.
    const std::vector<std::string> erwartet{"markt", "hafen", "bot", "rakete", "markt", "rangliste"};
    ASSERT_EQ(a.zeitung.ziel_knoepfe().size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        // Each press closes the window, so it is opened again for every button, and the button is
        // looked up afresh after that.
        a.zeitung.zeige();
        a.stapel.update(0.016);
        a.zeitung.ziel_knoepfe()[i]->press();
        EXPECT_FALSE(a.zeitung.visible());
    }
    // Compares the whole list, so a target reported twice or out of order fails as well.
    EXPECT_EQ(a.ziele, erwartet);
}

TEST(OverlaysZeitung, KnoepfeDerSeite) {
    ZeitungAufbau a;
    a.zeitung.zeige();
    a.stapel.update(0.016);
    // One issue: no older and no newer one to go to.
    EXPECT_FALSE(a.zeitung.aelter().visible());
    EXPECT_FALSE(a.zeitung.neuer().visible());
    EXPECT_TRUE(a.zeitung.zu().visible());
    EXPECT_EQ(a.zeitung.zu().caption(), a.stadt.texte.tr("ZT_ZU"));
    EXPECT_EQ(a.zeitung.ziel_knoepfe()[0]->caption(), a.stadt.texte.tr("ZT_HINBRINGEN"));
    // The close button sits at the bottom right of the sheet.
    engine::Rect zu = a.zeitung.zu().global_rect();
    EXPECT_GT(zu.x, 900);
    EXPECT_GT(zu.y + zu.h, 640);
    EXPECT_LE(zu.x + zu.w, 1160);
    a.zeitung.zu().press();
    EXPECT_FALSE(a.zeitung.visible());
    // Closing by this button leads nowhere; only the target buttons report a destination.
    EXPECT_TRUE(a.ziele.empty());
}

TEST(OverlaysZeitung, AeltereUndNeuereAusgaben) {
    // Newest first, so index and issue number run in opposite directions: index 0 is number 3 and
    // index 2 is number 1. Declared before the window, the list also outlives it.
    const std::vector<sulvan::Ausgabe> drei{
        {3, "01.12.2026", {{"ZT3_A", "hafen"}}},
        {2, "01.11.2026", {{"ZT2_A", ""}, {"ZT2_B", "farm"}}},
        {1, "28.09.2026", {{"ZT1_EIS", "markt"}}},
    };
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt(hp.platform(), 3);
    ui::LayerStack stapel(&hp.canvas(), &hp.input());
    Zeitung z(stadt, drei);
    stapel.attach(z, 60);

    // Reading an old issue leaves the newest unread.
    z.zeige(2);
    // Index 2 is issue number 1, so the mark rises to 1 and stays below the newest number, 3.
    EXPECT_EQ(stadt.zeitung_gelesen, 1);
    EXPECT_TRUE(z.ungelesen());

    struct Schritt {
        // An empty text means no press: the row checks the page as it was opened.
        const char* knopf;
        int index;
        bool aelter, neuer;
        size_t ziel_knoepfe;  // an item without a target has no button
    };
    // The rows build on each other, since each press starts from the page the row before left: 0,
    // 1, 2, 1, 0. The older button is missing only at index 2, the newer one only at index 0.
    // Issue 2 has two items but one button, because the target of ZT2_A is empty.
    const Schritt schritte[] = {
        {"", 0, true, false, 1},     {"aelter", 1, true, true, 1}, {"aelter", 2, false, true, 1},
        {"neuer", 1, true, true, 1}, {"neuer", 0, true, false, 1},
    };
    // Without an argument the newest issue opens, although index 2 was shown last.
    z.zeige();
    for (const Schritt& s : schritte) {
        if (std::string(s.knopf) == "aelter") z.aelter().press();
        if (std::string(s.knopf) == "neuer") z.neuer().press();
        stapel.update(0.016);
        EXPECT_EQ(z.index(), s.index) << s.knopf;
        EXPECT_EQ(z.aelter().visible(), s.aelter) << s.index;
        EXPECT_EQ(z.neuer().visible(), s.neuer) << s.index;
        EXPECT_EQ(z.ziel_knoepfe().size(), s.ziel_knoepfe) << s.index;
        EXPECT_EQ(z.unterzeile().text(),
                  sulvan::fmt(stadt.texte.tr("ZT_UNTERZEILE"),
                              {drei[static_cast<size_t>(s.index)].nr,
                               sulvan::datum_text(stadt.texte, drei[static_cast<size_t>(s.index)].datum)}));
    }
    // Opening number 3 raised the mark; paging back to 2 and 1 has not lowered it.
    EXPECT_EQ(stadt.zeitung_gelesen, 3);
    EXPECT_FALSE(z.ungelesen());
}

TEST(OverlaysZeitung, TexteInBeidenSprachen) {
    ZeitungAufbau a;
    std::vector<std::string> schluessel{"ZT_QUIMBEL", "ZT_UNTERZEILE", "ZT_HINBRINGEN",
                                        "ZT_AELTER",  "ZT_NEUER",      "ZT_ZU"};
    // The keys are built from the issues themselves, so a new issue is covered without a change
    // here. Number 1 gives ZT1_TAGEBUCH, and the item ZT1_EIS gives ZT1_EIS_TITEL and
    // ZT1_EIS_TEXT.
    for (const sulvan::Ausgabe& aus : AUSGABEN) {
        schluessel.push_back("ZT" + std::to_string(aus.nr) + "_TAGEBUCH");
        for (const sulvan::ZeitungsMeldung& m : aus.meldungen) {
            schluessel.push_back(std::string(m.schluessel) + "_TITEL");
            schluessel.push_back(std::string(m.schluessel) + "_TEXT");
        }
    }
    for (const std::string& k : schluessel)
        for (const char* sprache : {"de", "en"}) EXPECT_TRUE(a.stadt.texte.hat(sprache, k)) << sprache << " " << k;
}

TEST(OverlaysZeitung, SprachwechselFuelltDieSeiteNeu) {
    ZeitungAufbau a;
    a.zeitung.zeige();
    a.stapel.update(0.016);
    const std::string vorher = a.zeitung.titel()[0]->text();
    EXPECT_EQ(vorher, a.stadt.texte.tr("ZT1_EIS_TITEL"));
    // The window stays open and zeige is not called again; the next update has to notice the new
    // language.
    a.stadt.wechsle_sprache();
    a.stapel.update(0.016);
    EXPECT_EQ(a.zeitung.titel()[0]->text(), a.stadt.texte.tr("ZT1_EIS_TITEL"));
    // Without this, a switch that did nothing would pass, since the title and the looked-up text
    // would both still be in the old language.
    EXPECT_NE(a.zeitung.titel()[0]->text(), vorher);
    EXPECT_EQ(a.zeitung.unterzeile().text(),
              sulvan::fmt(a.stadt.texte.tr("ZT_UNTERZEILE"), {1, sulvan::datum_text(a.stadt.texte, 28, 9, 2026)}));
    EXPECT_EQ(a.zeitung.kopf().text(), a.stadt.texte.tr("ZT_KOPF"));
}

TEST(OverlaysZeitung, SeiteInBeidenSprachen) {
    ZeitungAufbau a;
    const char* ordner = std::getenv("SULVAN_FOTO_ORDNER");
    engine::OffscreenCanvas& c = a.hp.canvas();
    a.zeitung.zeige();
    // The language changes at the end of each round, so the second round checks the same open page
    // in the other one.
    for (int runde = 0; runde < 2; ++runde) {
        a.stapel.update(0.016);
        c.begin_frame();
        c.clear({20, 24, 60, 255});
        c.image("bilder/stadtkarte.webp", {{102.8125f, 0}, {0.703125f, 0.703125f}});
        a.stapel.draw(c);
        // The language is part of the name, so the second picture does not overwrite the first.
        if (ordner) c.save_png(std::string(ordner) + "/zeitung_" + a.stadt.texte.sprache() + ".png");
        // Paper inside the sheet, dimmed map outside it.
        EXPECT_EQ(c.pixel(640, 450), engine::Color::hex("#f3e6c8"));
        EXPECT_LT(c.pixel(60, 360).r, 60);
        // Every item ends above the footer band and inside its column, in either language.
        for (const ui::Label* t : a.zeitung.titel()) {
            // The item's cell is two levels above its title; another level of nesting would make
            // these checks measure the wrong box.
            engine::Rect zelle = t->parent()->parent()->global_rect();
            // The lower limit is 500 from the top of the canvas. A longer translation that wraps
            // onto more lines would show up here.
            EXPECT_LE(zelle.y + zelle.h, 22 + 478) << t->text();
            EXPECT_LE(zelle.w, 470.5f) << t->text();
        }
        a.stadt.wechsle_sprache();
    }
}

}  // namespace
