// The leaderboard window: name cleaning, number grouping, how server names are shown, and the
// window against the real reference server (and a stopped one).
#include "overlays/rangliste.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using online_test::Geraet;

// ---------------------------------------------------------------- pure helpers

TEST(OverlaysRangliste, NamenBereinigen) {
    // One row pairs a raw name with what must be left of it. The raw text is streamed into the
    // failure message, so a broken row can be found from the output.
    struct Fall {
        const char* roh;
        const char* erwartet;
    };
    // Two rows pin the order of steps. In the first, the picture symbol goes but the blanks around
    // it stay, so two blanks remain inside the name: inner blanks are not merged. In
    // "abcdefghijklmno pq" the sixteenth character is the blank, so the cut leaves 15 letters and
    // a blank, and trimming has to come after the cut to remove it. Tabs and line breaks are
    // dropped, not turned into blanks, which is why "tab", "und" and "zeile" run together.
    const Fall faelle[] = {
        {"  [Kapitän] \xF0\x9F\xA6\x86 Mo  ", "Kapitän  Mo"},  // brackets, a picture symbol, outer blanks
        {"Zoë Müller", "Zo Müller"},                           // accents other than the umlauts go
        {"ÄÖÜäöüß", "ÄÖÜäöüß"},
        {"a_b.c-d 9", "a_b.c-d 9"},
        {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},  // cut to 16
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"},   // counted in characters, not bytes
        {"abcdefghijklmno pq", "abcdefghijklmno"},    // no blank left at the cut
        {"\t tab\tund\nzeile ", "tabundzeile"},
        {"%s%d<b>{x}", "sdbx"},
        {"\xF0\x9F\xA6\x86\xF0\x9F\xA6\x86", ""},
        {"\xff\xc3 ok \xc3", "ok"},  // broken bytes are dropped
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(sulvan::name_bereinigen(f.roh), f.erwartet) << f.roh;
}

TEST(OverlaysRangliste, TausenderGruppen) {
    // The rows sit on the edges of the grouping: 999 and 100000 have a digit count divisible by
    // three and must not get a leading dot, and the minus sign is not counted as a digit.
    // INT64_MIN has no positive counterpart in int64_t, so simply negating the value before taking
    // its digits would overflow.
    const std::pair<int64_t, const char*> faelle[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {1234567, "1.234.567"},
        {100000, "100.000"},
        {-1234, "-1.234"},
        {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    for (const auto& [wert, text] : faelle) EXPECT_EQ(sulvan::_tausend(wert), text) << wert;
}

// What the rich text shows for a category's entries, line by line and with its styles.
struct Gezeigt {
    std::string text;
    // Both styles are those of the line's first character; a change of style further along the
    // line is not recorded.
    bool fett = false;
    // Stays empty when the markup sets no colour, which is what an ordinary entry is expected to
    // show.
    std::optional<engine::Color> farbe;
};
// Sends the entries through wertung_markup and then through the markup parser, so the tests judge
// what a reader would see and not the raw tags. The result has at least one line, even for an
// empty ranking. A line break at the end of the text would add an empty line, so a check of the
// line count notices that too.
std::vector<Gezeigt> zeige_liste(const json& eintraege) {
    std::vector<Gezeigt> zeilen(1);
    bool neu = true;  // the next character starts a line and gives it its style
    for (const ui::RichBlock& block : ui::parse_markup(sulvan::wertung_markup(eintraege))) {
        for (const ui::RichSpan& s : block.spans) {
            for (char ch : s.text) {
                // Only a line break in the text starts a new line; the border between two blocks
                // or spans does not.
                if (ch == '\n') {
                    zeilen.push_back({});
                    neu = true;
                    continue;
                }
                if (neu) {
                    zeilen.back().fett = s.bold;
                    zeilen.back().farbe = s.color;
                    neu = false;
                }
                zeilen.back().text += ch;
            }
        }
    }
    return zeilen;
}

TEST(OverlaysRangliste, ServerNamenSindNurText) {
    // Each entry breaks a different expectation: markup in the name, a missing rank, a number as
    // name, an element that is no object, and a line break in the name together with a "du" that
    // is text.
    json eintraege = json::array({
        {{"platz", 1}, {"name", "[b]Ha[/b] [color=#ff0000]x"}, {"wert", 1234567}},
        {{"name", "%s%n%d"}, {"wert", 42}, {"du", true}},  // no rank: its position
        {{"platz", 7}, {"name", 17}, {"wert", 3.9}},       // a name that is no text
        "kein Eintrag",
        {{"platz", 9}, {"name", "zwei\nZeilen"}, {"wert", 5}, {"du", "ja"}},
    });
    std::vector<Gezeigt> z = zeige_liste(eintraege);
    // Five elements give four lines, because the bare string is skipped. The check is fatal since
    // the lines below index up to z[3].
    ASSERT_EQ(z.size(), 4u);
    // Each "[" turns into "(" while "]" stays. Without an opening bracket the parser finds no tag,
    // so the name can switch on neither bold nor red.
    EXPECT_EQ(z[0].text, "1. (b]Ha(/b] (color=#ff0000]x \u2014 1.234.567");
    EXPECT_FALSE(z[0].fett);
    EXPECT_FALSE(z[0].farbe.has_value());
    // The missing rank is filled from the place in the array, counted from 1: index 1 gives "2.".
    EXPECT_EQ(z[1].text, "2. %s%n%d \u2014 42");
    EXPECT_TRUE(z[1].fett);
    EXPECT_EQ(z[1].farbe, engine::Color::hex("#ffd66b"));
    // The numeric name becomes empty, which leaves two blanks after the rank, and 3.9 is cut to 3,
    // not rounded to 4.
    EXPECT_EQ(z[2].text, "7.  \u2014 3");
    EXPECT_EQ(z[3].text, "9. zweiZeilen \u2014 5");  // one line per entry
    // Only a real true marks the player's own entry; the text "ja" does not.
    EXPECT_FALSE(z[3].fett);

    EXPECT_EQ(sulvan::wertung_markup(json::array()), "");
    // An object where a list is expected counts as an empty ranking.
    EXPECT_EQ(sulvan::wertung_markup(json::object()), "");
}

// Ranks and values of a long ranking keep the thousands groups of the language shown.
TEST(OverlaysRangliste, PlatzUndWertInDerSpracheGruppiert) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 1};
    sulvan::Stadt = &stadt;
    const json eintraege = json::array({{{"platz", 1234}, {"name", "Vera"}, {"wert", 98765}}});
    const std::pair<const char*, const char*> faelle[] = {
        {"de", "1.234. Vera \u2014 98.765"},
        {"en", "1,234. Vera \u2014 98,765"},
    };
    // The entries stay the same and only the language changes, so the separator has to be picked
    // when the markup is built. In "1.234." the last dot ends the rank and does not belong to the
    // number.
    for (const auto& [sprache, zeile] : faelle) {
        stadt.texte.setze_sprache(sprache);
        EXPECT_EQ(zeige_liste(eintraege).at(0).text, zeile) << sprache;
    }
    // The city is a local of this test, so the global pointer must not outlive it. The checks in
    // the loop are EXPECTs, so a failed one still reaches this line.
    sulvan::Stadt = nullptr;
}

// ---------------------------------------------------------------- the window

class OverlaysRanglisteFenster : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override {
        fenster.reset();
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }

    // A device that synced with the server (so it has a code and an uploaded save).
    void starte(Geraet& g, const std::string& name = "") {
        g.starte();
        sulvan::Stadt = g.stadt.get();
        // The name goes straight into the city before the sync, past the input field and its
        // checks.
        g.stadt->spielername = name;
        ASSERT_TRUE(online_test::warte({&g}, g.online->abgleichen()));
        ASSERT_TRUE(online_test::ruhig({&g}));
        fenster = std::make_unique<sulvan::RanglisteFenster>(*g.stadt);
    }
    // Both flags have to be clear: after a name is saved the tests expect the ranking to be up to
    // date as well, so waiting for the end of only one of the two could stop too early.
    bool bis_geladen(Geraet& g) {
        return online_test::bis({&g}, [&] { return !fenster->laedt() && !fenster->speichert(); });
    }
    // A second player with a name and coins in the ranking.
    void anderer_spieler(const std::string& name, double muenzen) {
        // Plays a second client with bare requests: "/neu" hands out a code, and the state is then
        // stored under it. If no code comes back, the empty default leads to a path without one,
        // and the status check below reports it.
        std::string code = sulvan::test::sende(server.base_url(), "/neu", json::object()).daten.value("code", "");
        json stand = {{"stadt", {{"name", name}, {"muenzen", muenzen}}}};
        auto a = sulvan::test::sende(server.base_url(), "/stand/" + code,
                                     {{"version", 0}, {"stand", stand}, {"sitzung", "werkbank"}});
        ASSERT_EQ(a.status, 200) << a.body;
    }
    std::string liste_text(size_t box) {
        std::string s;
        // The "|" keeps pieces apart, so a search matches only inside a single piece and not
        // across the seam of two.
        for (const auto& p : fenster->box_liste(box).pieces()) s += p.text + "|";
        return s;
    }

    // GoogleTest builds a new fixture object for each test, so each has its own server object, and
    // the player count of 2 further down relies on no one else being registered.
    sulvan::test::TestServer server;
    std::unique_ptr<sulvan::RanglisteFenster> fenster;
};

TEST_F(OverlaysRanglisteFenster, OhneNamenTrotzSpielerzahl) {
    // This name goes directly to the server and never passes name_bereinigen, which would have
    // dropped the brackets. The window therefore has to defuse "[" itself when it shows the list.
    anderer_spieler("Wal[ter]", 9000);
    Geraet g(server.base_url());
    starte(g);
    fenster->zeige();
    EXPECT_TRUE(fenster->visible());
    EXPECT_EQ(fenster->status().text(), sulvan::tr("CODE_LADE"));
    ASSERT_TRUE(bis_geladen(g));
    // One player is in the ranking, yet the hint about the missing own name wins over the player
    // count.
    EXPECT_EQ(fenster->status().text(), sulvan::tr("RL_OHNE_NAMEN"));
    fenster->update(0);
    std::string taler = liste_text(0);
    EXPECT_NE(taler.find("(ter]"), std::string::npos) << taler;
    EXPECT_NE(taler.find("9,000"), std::string::npos) << "grouped the English way: " << taler;
    EXPECT_NE(fenster->box_liste(1).text().find(sulvan::tr("RL_LEER")), std::string::npos);
}

TEST_F(OverlaysRanglisteFenster, NameWirdGeprueftGespeichertUndHochgeladen) {
    anderer_spieler("Wal", 9000);
    Geraet g(server.base_url());
    starte(g);
    // Set after the sync in starte, so the server can learn this amount only from a later upload.
    g.stadt->muenzen = 1234567;
    fenster->zeige();
    ASSERT_TRUE(bis_geladen(g));

    fenster->feld().set_text("  [Kapitän] Mo ");
    fenster->speichern().press();
    EXPECT_TRUE(fenster->speichert());
    ASSERT_TRUE(bis_geladen(g));
    EXPECT_EQ(fenster->feld().text(), "Kapitän Mo");
    EXPECT_EQ(g.stadt->spielername, "Kapitän Mo");
    EXPECT_EQ(g.json_datei("sulvan_city.json").value("name", ""), "Kapitän Mo");
    // Two players: the one added above and this device.
    EXPECT_EQ(fenster->status().text(), sulvan::trf("RL_SPIELER", {2}));

    // The own entry comes back from the server, bold and gold, at the top of the coins.
    fenster->update(0);
    const auto& stuecke = fenster->box_liste(0).pieces();
    ASSERT_FALSE(stuecke.empty());
    EXPECT_TRUE(stuecke.front().bold);
    EXPECT_EQ(stuecke.front().color, engine::Color::hex("#ffd66b"));
    EXPECT_NE(liste_text(0).find("1,234,567"), std::string::npos) << liste_text(0);
}

TEST_F(OverlaysRanglisteFenster, VerbotenerNameBleibtDraussen) {
    // With a name already set, the last check can tell a refused name from a cleared one.
    Geraet g(server.base_url());
    starte(g, "Mo");
    fenster->zeige();
    ASSERT_TRUE(bis_geladen(g));
    fenster->feld().set_text("admin");
    fenster->feld().on_submitted(fenster->feld().text());  // Enter in the field
    ASSERT_TRUE(bis_geladen(g));
    EXPECT_EQ(fenster->status().text(), sulvan::tr("RL_NAME_VERBOTEN"));
    EXPECT_EQ(g.stadt->spielername, "Mo");
}

TEST_F(OverlaysRanglisteFenster, OhneServerLokalGespeichertUndOffline) {
    Geraet g(server.base_url());
    starte(g);
    // Stopped only now, because starte needs a running server for its sync.
    server.stop();
    fenster->zeige();
    ASSERT_TRUE(bis_geladen(g));
    EXPECT_EQ(fenster->status().text(), sulvan::tr("RL_OFFLINE"));

    fenster->feld().set_text("Ruth");
    fenster->speichern().press();
    ASSERT_TRUE(bis_geladen(g));
    EXPECT_EQ(g.stadt->spielername, "Ruth");
    EXPECT_EQ(g.json_datei("sulvan_city.json").value("name", ""), "Ruth");
    EXPECT_EQ(fenster->status().text(), sulvan::tr("RL_OFFLINE"));
    fenster->update(0);
    EXPECT_NE(fenster->box_liste(11).text().find(sulvan::tr("RL_LEER")), std::string::npos);

    // An empty field clears the name; nothing is asked for an empty name.
    fenster->feld().set_text(" \xF0\x9F\xA6\x86 ");
    // The symbol is dropped and the blanks are trimmed, so a field that was not empty still ends
    // as an empty name.
    fenster->speichern().press();
    ASSERT_TRUE(bis_geladen(g));
    EXPECT_EQ(g.stadt->spielername, "");
}

TEST_F(OverlaysRanglisteFenster, SpracheWechseltAlleBeschriftungen) {
    Geraet g(server.base_url());
    starte(g);
    // With no ranking to show, the lists hold only translated text, so a changed list can come
    // only from the language.
    server.stop();
    fenster->zeige();
    ASSERT_TRUE(bis_geladen(g));
    const std::string vorher_titel = fenster->titel().text();
    const std::string vorher_status = fenster->status().text();
    const std::string vorher_liste = liste_text(3);
    g.stadt->wechsle_sprache();
    fenster->update(0);
    EXPECT_NE(fenster->titel().text(), vorher_titel);
    EXPECT_NE(fenster->status().text(), vorher_status);
    // The check above would accept any other message; this one pins it to the same message in the
    // new language.
    EXPECT_EQ(fenster->status().text(), sulvan::tr("RL_OFFLINE"));
    EXPECT_NE(liste_text(3), vorher_liste);
    EXPECT_EQ(fenster->box_titel(3).text(), sulvan::tr("RL_STRAND"));
    fenster->zu().press();
    EXPECT_FALSE(fenster->visible());
}

TEST_F(OverlaysRanglisteFenster, ZeichnetSichFertig) {
    anderer_spieler("Wal", 90000);
    anderer_spieler("Ostrelind", 3500);
    Geraet g(server.base_url());
    starte(g, "Kapitän Mo");
    g.stadt->muenzen = 12000;
    // The coins were changed after the sync, so they are uploaded by hand before the window asks
    // for the ranking. The own 12000 then lies between 90000 and 3500.
    ASSERT_TRUE(online_test::warte({&g}, g.online->_hochladen()));
    for (bool englisch : {false, true}) {
        // Switches only if the current language is not the wanted one, so the loop works whichever
        // language the device starts in.
        if ((g.stadt->texte.sprache() == "en") != englisch) g.stadt->wechsle_sprache();
        fenster->zeige();
        ASSERT_TRUE(bis_geladen(g));
        engine::OffscreenCanvas& c = g.hp.canvas();
        ui::LayerStack stapel(&c, &g.hp.input());  // measures text as the game does
        stapel.attach(*fenster, 60);
        stapel.update(0);
        c.begin_frame();
        // A known background makes the dimming computable: its blue part 0xa0 is 160, 30 % of that
        // is 48, and the corner pixel may lie between 46 and 50.
        c.clear(engine::Color::hex("#3050a0"));
        stapel.draw(c);
        // The backdrop darkens what lies outside the panel to 30 %.
        EXPECT_NEAR(c.pixel(5, 5).b, 0xa0 * 0.3, 2);
        if (const char* ordner = std::getenv("SULVAN_FOTO_DIR"))
            c.save_png(std::string(ordner) + "/rangliste_" + (englisch ? "en" : "de") + ".png");
    }
}

}  // namespace
