// The city map running in the game's root screen: start-up order and neighbours, entering and
// leaving districts, the reload after a foreign save, the intro rules and the self-check run.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/json_lesen.h"
#include "districts/frame/info_fenster.h"
#include "map_umgebung.h"
#include "overlays/bot.h"
#include "overlays/ente.h"
#include "overlays/gluecksrad.h"
#include "overlays/rangliste.h"
#include "overlays/zeitung.h"
#include "ui/line_edit.h"

namespace {

using map_test::bildpunkt;
using map_test::Spielumgebung;
using map_test::Start;
using Ids = std::vector<std::string>;

Ids ids_von(sulvan::Viertel* v) {
    return static_cast<map_test::ProbeModell&>(v->modell()).nachbar_ids();
}

TEST(MapSpiel, CreatesTheDistrictsInOrderWithTheirNeighbours) {
    Spielumgebung u;
    ASSERT_TRUE(u.karte().gestartet());
    Ids gebaut;
    for (const std::string& e : u.log.ereignisse)
        if (e.rfind("bau ", 0) == 0) gebaut.push_back(e.substr(4));
    EXPECT_EQ(gebaut, map_test::alle_ids());

    // Who knew which neighbours while loading and catching up ...
    auto& beim_start = u.log.nachbarn_beim_start;
    EXPECT_EQ(beim_start["rakete"], Ids{"hafen"});
    EXPECT_EQ(beim_start["strand"], Ids{});
    EXPECT_EQ(beim_start["laternen"], Ids{});
    // The restaurant's stores and the lantern street, where bought streets go.
    EXPECT_EQ(beim_start["restaurant"], (Ids{"farm", "hafen", "hain", "laternen", "ranch"}));
    EXPECT_EQ(beim_start["funk"],
              (Ids{"farm", "hafen", "hain", "laternen", "park", "rakete", "ranch", "restaurant", "strand", "tower"}));
    EXPECT_EQ(beim_start["hurrikan"], Ids{});
    // ... and who got the harbour only after its start.
    EXPECT_EQ(ids_von(u.karte().viertel("strand")), Ids{"hafen"});
    EXPECT_EQ(ids_von(u.karte().viertel("laternen")), Ids{"hafen"});
    EXPECT_EQ(u.karte().viertel("rakete")->nachbarschaft().wetter, u.karte().viertel("hafen")->modell().als_wetter());

    // Every district starts hidden and listens for its way back.
    for (const std::string& id : map_test::alle_ids()) {
        EXPECT_FALSE(u.karte().viertel(id)->aktiv()) << id;
        EXPECT_EQ(u.karte().viertel(id)->zur_karte.anzahl(), 1u) << id;
    }
}

TEST(MapSpiel, DistrictsThatDoNotExistAreSkipped) {
    Start s;
    s.ids = {"laternen", "farm", "restaurant"};
    Spielumgebung u(s);
    u.frames(2);
    EXPECT_EQ(u.karte().anzahl_viertel(), 3u);
    EXPECT_EQ(u.log.nachbarn_beim_start["restaurant"], (Ids{"farm", "laternen"}));
    u.karte().intro().hide();

    // Their pins stay clickable but lead nowhere; the hurricane button does nothing either.
    u.klick(bildpunkt(1200, 800));  // beach
    EXPECT_EQ(u.karte().im_viertel, "");
    u.karte().leisten().schnell(sulvan::Schnell::Hurrikan).press();
    EXPECT_EQ(u.karte().im_viertel, "");
    EXPECT_TRUE(u.karte().leisten().visible());
    u.klick(bildpunkt(600, 400));  // lantern street exists
    EXPECT_EQ(u.karte().im_viertel, "laternen");
}

TEST(MapSpiel, EnteringHidesTheBarsAndReturningSavesAndStopsTheMusic) {
    struct Fall {
        engine::Vec2 bild;
        const char* id;
    };
    // The first point lies where the park overlaps the lantern street.
    for (Fall f :
         {Fall{{470, 590}, "park"}, {{1200, 800}, "strand"}, {{700, 400}, "laternen"}, {{1000, 330}, "restaurant"}}) {
        Spielumgebung u;
        u.frame();
        u.karte().intro().hide();
        u.zeige_maus(bildpunkt(f.bild.x, f.bild.y));
        EXPECT_EQ(std::string(sulvan::karten_viertel()[static_cast<size_t>(u.karte().hover)].id), f.id);
        u.klick(bildpunkt(f.bild.x, f.bild.y));
        ASSERT_EQ(u.karte().im_viertel, f.id);
        EXPECT_FALSE(u.karte().leisten().visible());
        EXPECT_TRUE(u.karte().viertel(f.id)->aktiv());
        EXPECT_EQ(u.stadt().musik().klang_id(), f.id);
        // Clicks on the map do nothing while a district is shown.
        u.karte()._betrete("hain");
        u.frame();

        u.stadt().muenzen = 4321.5;
        u.karte().viertel(u.karte().im_viertel)->zur_karte.ausloesen();
        EXPECT_EQ(u.karte().im_viertel, "");
        EXPECT_TRUE(u.karte().leisten().visible());
        EXPECT_EQ(u.stadt().musik().klang_id(), "");
        for (const std::string& id : map_test::alle_ids()) EXPECT_FALSE(u.karte().viertel(id)->aktiv()) << id;
        auto datei = u.spiel->plattform().data.read("sulvan_city.json");
        ASSERT_TRUE(datei.has_value()) << f.id;
        sulvan::Json d = sulvan::Json::parse(*datei, nullptr, false);
        EXPECT_DOUBLE_EQ(sulvan::lies_real(d, "muenzen", 0), 4321.5) << f.id;
    }
}

TEST(MapSpiel, NoClickOrKeyReachesTheMapWhileTheIntroIsOpen) {
    Spielumgebung u;
    u.frame();
    ASSERT_TRUE(u.karte().intro().visible());
    std::string sprache = u.stadt().texte.sprache();
    u.klick(bildpunkt(470, 590));  // beside the intro's panel
    EXPECT_EQ(u.karte().im_viertel, "");
    u.taste(engine::key_of_char('l'));
    EXPECT_EQ(u.stadt().texte.sprache(), sprache);

    // Closed, the map takes them; a held L switches on every repeat.
    u.karte().intro().schliessen().press();
    u.taste(engine::key_of_char('l'));
    EXPECT_NE(u.stadt().texte.sprache(), sprache);
    u.taste(engine::key_of_char('l'), true);
    EXPECT_EQ(u.stadt().texte.sprache(), sprache);
    u.klick(bildpunkt(470, 590));  // beside the intro's panel
    EXPECT_EQ(u.karte().im_viertel, "park");
}

TEST(MapSpiel, TheIntroAsksAFingerToTapAndAMouseToClick) {
    Spielumgebung u;
    u.stadt().texte.setze_sprache("en");
    u.frame();
    ASSERT_TRUE(u.karte().intro().visible());
    EXPECT_NE(u.karte().intro().text().text().find("Click a district on the map"), std::string::npos);
    u.hp.input().set_last_pointer_touch(true);
    u.frame();
    EXPECT_NE(u.karte().intro().text().text().find("Tap a district on the map"), std::string::npos);
    u.stadt().texte.setze_sprache("de");
    u.frame();
    EXPECT_NE(u.karte().intro().text().text().find("Tippe auf ein Viertel der Karte"), std::string::npos);
}

TEST(MapSpiel, CaptionsFollowTheLanguageAtOnce) {
    Spielumgebung u;
    u.karte().intro().hide();
    u.frame();
    std::string titel = u.karte().leisten().schnell(sulvan::Schnell::Hurrikan).caption();
    EXPECT_EQ(titel, u.stadt().texte.tr("HU_KNOPF"));
    u.stadt().wechsle_sprache();
    u.frame();
    EXPECT_NE(u.karte().leisten().schnell(sulvan::Schnell::Hurrikan).caption(), titel);
    EXPECT_EQ(u.karte().leisten().schnell(sulvan::Schnell::Hurrikan).caption(), u.stadt().texte.tr("HU_KNOPF"));

    // The bar takes no clicks itself, but its buttons do: a real click on the language button.
    std::string sprache = u.stadt().texte.sprache();
    u.klick(u.karte().leisten().sprache_knopf().global_rect().center());
    EXPECT_NE(u.stadt().texte.sprache(), sprache);
    EXPECT_EQ(u.karte().im_viertel, "");
    // The code button sits 12 pixels left of it, as wide as its caption.
    engine::Rect code = u.karte().leisten().code_knopf().global_rect();
    EXPECT_FLOAT_EQ(code.x + code.w + 12, u.karte().leisten().sprache_knopf().global_rect().x);
}

TEST(MapSpiel, ForeignSaveRebuildsMapAndDistrictsButKeepsTheCity) {
    Start s;
    s.args = {};
    Spielumgebung u(s);
    u.frame();
    sulvan::StadtDaten* stadt = &u.stadt();
    sulvan::Viertel* alt = u.karte().viertel("hafen");
    u.karte()._betrete("hafen");
    ASSERT_EQ(stadt->musik().klang_id(), "hafen");
    // The taken-over save lies in the city file by now.
    u.spiel->plattform().data.write("sulvan_city.json", R"({"muenzen": 987, "intro": true})");

    stadt->fremder_stand.ausloesen();
    u.frame();
    EXPECT_EQ(u.spiel->neu_geladen(), 1);
    EXPECT_EQ(&u.stadt(), stadt);
    EXPECT_DOUBLE_EQ(stadt->muenzen, 987);
    EXPECT_EQ(std::count(u.log.ereignisse.begin(), u.log.ereignisse.end(), "bau hafen"), 2);
    EXPECT_NE(u.karte().viertel("hafen"), nullptr);
    EXPECT_EQ(u.karte().im_viertel, "");
    EXPECT_TRUE(u.karte().leisten().visible());
    // The rebuilt map shows the map, so the district's music stops with it.
    EXPECT_EQ(stadt->musik().klang_id(), "");
    EXPECT_EQ(stadt->fremder_stand.anzahl(), 1u);  // the old map stopped listening
    EXPECT_TRUE(stadt->nachricht.empty());
    (void)alt;

    // The message line says so for 6 seconds.
    const ui::Label& zeile = u.karte().leisten().meldung();
    EXPECT_TRUE(zeile.visible());
    EXPECT_EQ(zeile.text(), stadt->texte.tr("CODE_UEBERNOMMEN"));
    for (int i = 0; i < 58; ++i) u.frame(0.1);
    EXPECT_TRUE(zeile.visible());
    u.frames(2, 0.1);
    u.frame(0.1);
    EXPECT_FALSE(zeile.visible());
}

TEST(MapSpiel, IntroAndNewspaperOpenByTheStartRules) {
    const int neueste = sulvan::Zeitung::neueste();
    struct Fall {
        std::vector<std::string> args;
        std::string stadt_datei;  // "" for none
        bool intro, zeitung;
    };
    const std::string gesehen_ungelesen = R"({"intro": true, "zeitung": 0})";
    const std::string gesehen_gelesen = R"({"intro": true, "zeitung": )" + std::to_string(neueste) + "}";
    const std::string neuer_als_neueste = R"({"intro": true, "zeitung": )" + std::to_string(neueste + 5) + "}";
    const Fall faelle[] = {
        {{}, "", true, false},                 // first start: the intro, not the paper
        {{}, gesehen_ungelesen, false, true},  // an unread issue opens by itself
        {{}, gesehen_gelesen, false, false},
        {{}, neuer_als_neueste, false, false},        // from a newer save: stays read
        {{"--neu"}, gesehen_ungelesen, true, false},  // a new game knows nothing of the old file
        {{"--selbsttest"}, "", false, false},
        {{"--selbsttest"}, gesehen_ungelesen, false, false},
    };
    for (const Fall& f : faelle) {
        Start s;
        s.args = f.args;
        Spielumgebung u(s, false);
        if (!f.stadt_datei.empty()) u.hp.data().write("sulvan_city.json", f.stadt_datei);
        u.starte(s);
        u.frame();
        std::string name = (f.args.empty() ? std::string("-") : f.args[0]) + " " + f.stadt_datei;
        EXPECT_EQ(u.karte().intro().visible(), f.intro) << name;
        EXPECT_EQ(u.karte().zeitung()->visible(), f.zeitung) << name;
    }
}

TEST(MapSpiel, ClosingTheIntroIsRememberedInTheCityFile) {
    Start s;
    s.args = {};
    Spielumgebung u(s);
    u.frame();
    ASSERT_TRUE(u.karte().intro().visible());
    u.karte().intro().schliessen().press();
    EXPECT_FALSE(u.karte().intro().visible());
    sulvan::Json d = sulvan::Json::parse(u.hp.data().read("sulvan_city.json").value_or(""), nullptr, false);
    EXPECT_TRUE(sulvan::lies_bool(d, "intro", false));
    EXPECT_EQ(sulvan::lies_ganz(d, "zeitung", 0), sulvan::Zeitung::neueste());
    // Neither the intro nor the issue it marked read come back.
    u.starte(s);
    u.frame();
    EXPECT_FALSE(u.karte().intro().visible());
    EXPECT_FALSE(u.karte().zeitung()->visible());
}

TEST(MapSpiel, SelfCheckPrintsOneLinePerCheckInOrderAndEndsWithItsVerdict) {
    struct Fall {
        std::map<std::string, std::vector<std::string>> fehler;
        int status;
    };
    const Fall faelle[] = {
        {{}, 0},
        {{{"hafen", {"a", "b c"}}}, 1},
        {{{"strassenhandel", {"x"}}}, 1},
    };
    for (const Fall& f : faelle) {
        Start s;
        s.args = {"--selbsttest"};
        Spielumgebung u(s);
        u.log.fehler = f.fehler;
        u.log.ereignisse.clear();
        u.ausgabe.clear();
        u.ende.reset();
        u.starte(s);
        ASSERT_TRUE(u.ende.has_value());
        EXPECT_EQ(*u.ende, f.status);
        Ids erwartet;
        for (const char* id : {"laternen", "wohnungen", "strassenhandel", "ente", "strand", "hain", "park", "hafen",
                               "funk", "rakete", "tower", "hurrikan", "farm", "restaurant", "ranch"}) {
            auto it = f.fehler.find(id);
            if (it == f.fehler.end()) {
                erwartet.push_back(std::string("SELBSTTEST ") + id + " ok");
            } else {
                std::string liste;
                for (const std::string& z : it->second) liste += (liste.empty() ? "" : ", ") + z;
                erwartet.push_back(std::string("SELBSTTEST ") + id + " FEHLER [" + liste + "]");
            }
        }
        EXPECT_EQ(u.ausgabe, erwartet);
    }
}

TEST(MapSpiel, SelfCheckOnlyRunsWhatExists) {
    Start s;
    s.args = {"--selbsttest"};
    s.ids = {"park", "ranch"};
    Spielumgebung u(s);
    EXPECT_EQ(u.ausgabe, (Ids{"SELBSTTEST ente ok", "SELBSTTEST park ok", "SELBSTTEST ranch ok"}));
    EXPECT_EQ(u.ende, 0);
}

TEST(MapSpiel, SelfCheckRunLeavesThePlayersSavesAlone) {
    Start s;
    s.args = {"--selbsttest"};
    engine::HeadlessPlatform vorlage;  // only for its folder's path
    Spielumgebung u(s);
    const std::string stadt_datei = R"({"muenzen": 5, "intro": true})";
    u.hp.data().write("sulvan_city.json", stadt_datei);
    u.hp.data().write("geraet.txt", "abc");
    u.starte(s);
    // The run saves as a game does ...
    u.stadt().muenzen = 1;
    u.karte()._betrete("hafen");
    u.karte()._zur_karte();
    u.karte().viertel("hafen")->_speichere();
    u.karte().speichere_vor_ende();
    EXPECT_TRUE(u.spiel->plattform().data.exists("sulvan_city.json"));
    EXPECT_TRUE(u.spiel->plattform().data.exists(std::string("hafen.json")));
    // ... but into a folder of its own.
    EXPECT_EQ(u.hp.data().read("sulvan_city.json"), stadt_datei);
    EXPECT_EQ(u.hp.data().read("geraet.txt"), std::string("abc"));
    for (const auto& [id, datei] : u.stadt().viertel_dateien) EXPECT_FALSE(u.hp.data().exists(datei)) << id;
}

TEST(MapSpiel, ClosedWindowAndFocusLossSaveEveryDistrict) {
    Start s;
    s.args = {};
    Spielumgebung u(s);
    u.frame();
    // A district with data saves on these events (the frame decides which do).
    for (auto typ : {engine::EventType::FocusLost, engine::EventType::CloseRequested}) {
        for (const auto& [id, datei] : u.stadt().viertel_dateien) u.hp.data().remove(datei);
        engine::Event e;
        e.type = typ;
        u.frame(1.0 / 60, {e});
        EXPECT_TRUE(u.hp.data().exists(std::string("strand.json")));
    }
}

TEST(MapSpiel, NewspaperTargetsEnterOnlyDistrictsThatExist) {
    Start st;
    st.ids = {"strand", "hafen"};
    struct Fall {
        const char* ziel;
        const char* im_viertel;
    };
    for (Fall f : {Fall{"strand", "strand"},
                   {"hafen", "hafen"},
                   {"park", ""},
                   {"markt", ""},
                   {"bot", ""},
                   {"rangliste", ""},
                   {"", ""},
                   {"irgendwas", ""}}) {
        Spielumgebung u(st);
        u.frame();
        u.karte()._hinbringen(f.ziel);
        EXPECT_EQ(u.karte().im_viertel, f.im_viertel) << f.ziel;
    }
}

TEST(MapSpiel, QuickButtonsOpenTheirWindowsAndTheWindowsHoldTheMapStill) {
    Start st;
    st.args = {};
    Spielumgebung u(st, false);
    u.hp.data().write("sulvan_city.json", R"({"intro": true, "zeitung": 99})");
    u.starte(st);
    u.frame();
    auto& k = u.karte();
    using sulvan::Schnell;
    struct Fall {
        Schnell knopf;
        std::function<ui::Layer*()> fenster;
        bool haelt_karte;  // map clicks and L are ignored while it is open
    };
    const Fall faelle[] = {
        {Schnell::Rad, [&] { return static_cast<ui::Layer*>(k.rad()); }, true},
        {Schnell::Rangliste, [&] { return static_cast<ui::Layer*>(k.rangliste()); }, true},
        {Schnell::Bot, [&] { return static_cast<ui::Layer*>(k.bot()); }, false},
        {Schnell::Zeitung, [&] { return static_cast<ui::Layer*>(k.zeitung()); }, false},
    };
    for (const Fall& f : faelle) {
        ui::Layer* fenster = f.fenster();
        ASSERT_NE(fenster, nullptr);
        EXPECT_FALSE(fenster->visible());
        k.leisten().schnell(f.knopf).press();
        u.frame();
        EXPECT_TRUE(fenster->visible());
        std::string sprache = u.stadt().texte.sprache();
        engine::Event l;
        l.type = engine::EventType::KeyDown;
        l.key = engine::key_of_char('l');
        EXPECT_EQ(k.eingabe(l), !f.haelt_karte);
        if (!f.haelt_karte) u.stadt().texte.setze_sprache(sprache);
        fenster->hide();
    }
    // The wheel button says when today's spin is gone and opens the wheel all the same.
    EXPECT_EQ(k.leisten().schnell(Schnell::Rad).caption(), u.stadt().texte.tr("RAD_KNOPF"));
    u.stadt().rad_tag = k.rad()->heute();
    u.frame();
    EXPECT_EQ(k.leisten().schnell(Schnell::Rad).caption(), u.stadt().texte.tr("RAD_KNOPF_MORGEN"));
    EXPECT_EQ(k.leisten().schnell(Schnell::Rad).modulate(), (engine::Color{191, 191, 191, 255}));
    k.leisten().schnell(Schnell::Rad).press();
    EXPECT_TRUE(k.rad()->visible());
}

TEST(MapSpiel, NewspaperAndBotButtonsTellWhatIsNew) {
    Start st;
    st.args = {};
    Spielumgebung u(st, false);
    u.hp.data().write("sulvan_city.json", R"({"intro": true, "zeitung": 0})");
    u.starte(st);
    u.frame();
    auto& k = u.karte();
    // The unread issue opened by itself and so counts as read now.
    ASSERT_TRUE(k.zeitung()->visible());
    k.zeitung()->hide();
    u.frame();
    const auto& tr = [&](const char* key) { return u.stadt().texte.tr(key); };
    EXPECT_EQ(k.leisten().schnell(sulvan::Schnell::Zeitung).caption(), tr("ZT_KNOPF"));
    u.stadt().zeitung_gelesen = 0;
    u.frame();
    EXPECT_EQ(k.leisten().schnell(sulvan::Schnell::Zeitung).caption(), tr("ZT_KNOPF_NEU"));
    EXPECT_EQ(k.leisten().schnell(sulvan::Schnell::Bot).caption(), tr("BOT_KNOPF"));
    u.stadt().zeitung_gelesen = sulvan::Zeitung::neueste();
    u.stadt().bot.bis = u.hp.clock().now() + 2 * 3600;
    u.frame();
    EXPECT_EQ(k.leisten().schnell(sulvan::Schnell::Zeitung).caption(), tr("ZT_KNOPF"));
    EXPECT_EQ(k.leisten().schnell(sulvan::Schnell::Bot).caption(),
              sulvan::fmt(tr("BOT_KNOPF_AKTIV"), {sulvan::bot_bis_text(u.stadt())}));
    // A newspaper item that points at a window opens it.
    k._hinbringen("bot");
    EXPECT_TRUE(k.bot()->visible());
    k._hinbringen("rangliste");
    EXPECT_TRUE(k.rangliste()->visible());
}

TEST(MapSpiel, DuckKnowsWhichScreenIsShown) {
    Spielumgebung u;
    u.frame();
    EXPECT_EQ(u.karte().ente()->ort, "karte");
    u.karte()._betrete("hafen");
    u.frame();
    EXPECT_EQ(u.karte().ente()->ort, "hafen");
    u.karte()._zur_karte();
    u.frame();
    EXPECT_EQ(u.karte().ente()->ort, "karte");
}

TEST(MapSpiel, TextFieldInADistrictKeepsItsLettersFromTheMuteKey) {
    Spielumgebung u;
    u.frame();
    u.karte().intro().hide();
    u.karte()._betrete("hafen");
    sulvan::Viertel& v = *u.karte().viertel("hafen");
    auto& feld = v.steuerung().add<ui::LineEdit>("", 18);
    feld.set_rect({100, 300, 300, 44});
    u.frame();
    const bool an = u.stadt().ton_an;
    feld.grab_focus();
    engine::Event m;
    m.type = engine::EventType::KeyDown;
    m.key = engine::key_of_char('m');
    engine::Event getippt;
    getippt.type = engine::EventType::TextInput;
    getippt.text = "m";
    u.frame(1.0 / 60, {m, getippt});
    EXPECT_EQ(u.stadt().ton_an, an) << "the field has the focus";
    EXPECT_EQ(feld.text(), "m");

    // Without the focus M mutes again, in the district as on the map.
    feld.release_focus();
    u.taste(engine::key_of_char('m'));
    EXPECT_NE(u.stadt().ton_an, an);
}

TEST(MapSpiel, DuckHidesUnderADistrictsWindowAndTakesNoClickThroughIt) {
    Spielumgebung u;
    u.frame();
    u.karte().intro().hide();
    u.karte()._betrete("hafen");
    u.frame();
    sulvan::Ente& ente = *u.karte().ente();
    sulvan::Viertel& v = *u.karte().viertel("hafen");
    if (v.fenster_offen) v._schliesse_fenster();
    u.frame();
    ASSERT_TRUE(ente.sichtbar());
    const engine::Vec2 platz = *ente.platz("hafen");
    // The brightest pixel of the duck's square.
    const auto hell = [&] {
        int h = 0;
        for (int y = -14; y <= 14; ++y)
            for (int x = -14; x <= 14; ++x) {
                const engine::Color p = u.hp.canvas().pixel(static_cast<int>(platz.x) + x,
                                                            static_cast<int>(platz.y) + y);
                h = std::max(h, p.r + p.g + p.b);
            }
        return h;
    };
    const int ohne_fenster = hell();
    EXPECT_GT(ohne_fenster, 150) << "the duck is drawn over the district";

    // A window of the district covers it: dimmed or hidden by its panel, and it takes the click.
    v._zeige_fenster("intro");
    u.frame();
    EXPECT_EQ(ente.stack(), &v.stapel());
    EXPECT_LT(ente.z(), sulvan::Z_FENSTER);
    EXPECT_LT(hell(), ohne_fenster / 2);
    const double taler = u.stadt().muenzen;
    u.klick(platz);
    EXPECT_DOUBLE_EQ(u.stadt().muenzen, taler);
    EXPECT_TRUE(ente.sichtbar());

    // With the window closed the same click finds the duck.
    v._schliesse_fenster();
    u.frame();
    u.klick(platz);
    EXPECT_DOUBLE_EQ(u.stadt().muenzen, taler + sulvan::LOHN);

    // Back on the map the duck is in the map's stack again.
    u.karte()._zur_karte();
    u.frame();
    EXPECT_EQ(ente.stack(), &u.spiel->stapel());
}

}  // namespace
