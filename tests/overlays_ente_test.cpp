// The duck hunt: the daily place, when the duck shows, what finding it pays, the new-day reset
// and the self-check.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/ton_schicht.h"
#include "core_test_plattform.h"
#include "engine/headless.h"
#include "overlays/ente.h"
#include "ui/ui.h"

namespace {

using sulvan::Ente;
using sulvan::enten_plaetze;

constexpr double TAG = 86400;

// The duck on the headless platform with the real text table, in a layer stack.
struct EntenAufbau {
    // The members are built in the order they are declared, and each uses earlier ones: the city
    // and the stack need hp, the duck needs the city.
    EntenAufbau() {
        sulvan::Stadt = &stadt;
        stapel.attach(ente, 20);
    }
    // Runs before the members are destroyed, so the global never points to a dead city.
    ~EntenAufbau() { sulvan::Stadt = nullptr; }

    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 9};
    ui::LayerStack stapel{&hp.canvas(), &hp.input()};
    Ente ente{stadt, 4};
};

// A left click is two of these, a press and a release, each sent to the stack by the caller.
engine::Event maus(engine::EventType art, engine::Vec2 p) {
    engine::Event e;
    e.type = art;
    e.pos = p;
    e.button = engine::MouseButton::Left;
    return e;
}

// The empty text gives the start value of FNV-1a. The last row guards against signed char: 0xc3
// would widen to 0xffffffc3 and change the upper bits of the hash as well.
TEST(OverlaysEnte, HashIstFestUndVorzeichenlos) {
    struct Fall {
        const char* text;
        uint32_t hash;
    };
    // 32-bit FNV-1a; bytes above 0x7f (UTF-8) count as unsigned, on every compiler.
    const Fall faelle[] = {
        {"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}, {"Ente \xc3\xa4", 0xbb02e8c8u}};
    for (const Fall& f : faelle) EXPECT_EQ(sulvan::enten_hash(f.text), f.hash) << f.text;
}

TEST(OverlaysEnte, PlatzJeTagUndBildschirm) {
    EntenAufbau a;
    for (const sulvan::EntenPlaetze& p : enten_plaetze()) {
        std::set<std::pair<float, float>> benutzt;
        for (int tag = 0; tag < 60; ++tag) {
            // Set outright in each pass, so the 20 hours added below do not pile up. From 01:00
            // they lead to 21:00, still the same UTC day.
            a.hp.clock().set(1'779'930'000.0 + tag * TAG);  // 01:00 UTC
            auto ort = a.ente.platz(p.id);
            ASSERT_TRUE(ort) << p.id;
            EXPECT_NE(std::find(p.orte.begin(), p.orte.end(), *ort), p.orte.end()) << p.id;
            // Later the same day: the same place.
            a.hp.clock().advance(20 * 3600);
            EXPECT_EQ(a.ente.platz(p.id), ort) << p.id;
            benutzt.insert({ort->x, ort->y});
        }
        // Two days may share a place, so only a second place within 60 days is asked for, not a
        // new one each day.
        EXPECT_GE(benutzt.size(), 2u) << p.id << " never changes its place";
    }
    // The upper-case id shows that names are compared exactly; a screen without ducks gives no
    // place at all.
    for (const char* ohne : {"park", "tower", "hurrikan", "", "KARTE"}) EXPECT_FALSE(a.ente.platz(ohne)) << ohne;
}

TEST(OverlaysEnte, SichtbarNurWoEsEntenGibt) {
    struct Fall {
        const char* ort;
        bool sichtbar;
    };
    const Fall faelle[] = {{"karte", true},  {"hafen", true},     {"restaurant", true}, {"park", false},
                           {"tower", false}, {"hurrikan", false}, {"", false},          {"gefunden", false}};
    EntenAufbau a;
    // The day must be today's, otherwise the first update would start a new day, empty the found
    // list and show the duck on "laternen" again.
    a.stadt.enten = {a.hp.clock().today(), {"laternen"}, 1};
    for (const Fall& f : faelle) {
        // "gefunden" is no screen but marks the row for a screen whose duck was already found
        // today.
        a.ente.ort = std::string(f.ort) == "gefunden" ? "laternen" : f.ort;
        a.stapel.update(0.016);
        EXPECT_EQ(a.ente.sichtbar(), f.sichtbar) << f.ort;
        EXPECT_EQ(a.ente.knopf().visible(), f.sichtbar) << f.ort;
    }
}

// Uses "karte", where the duck otherwise shows, so it is the browser test that hides it. The
// page's flag and query are set before starte().
TEST(OverlaysEnte, ImBrowsertestNie) {
    core_test::TestStadt t;
    t.seite.merkmale.browser = true;
    t.seite.abfrage = "?browsertest";
    sulvan::StadtDaten& stadt = t.starte();
    Ente ente(stadt, 1);
    ente.ort = "karte";
    ente.update(0.016);
    EXPECT_FALSE(ente.sichtbar());
    EXPECT_FALSE(ente.knopf().visible());
}

TEST(OverlaysEnte, GefundenZahltEinmalProTagUndBildschirm) {
    EntenAufbau a;
    a.stadt.muenzen = 10;
    // One find pays 5 coins, 10 + 5 = 15, and raises the total from 41 to 42.
    a.stadt.enten = {a.hp.clock().today(), {}, 41};
    a.ente.ort = "strand";
    a.ente._gefunden();
    EXPECT_DOUBLE_EQ(a.stadt.muenzen, 15);
    EXPECT_EQ(a.stadt.enten.gesamt, 42);
    EXPECT_EQ(a.stadt.enten.gefunden, std::vector<std::string>{"strand"});
    // The test never saves by itself, so the file shows that _gefunden does.
    auto datei = a.hp.data().read("sulvan_city.json");
    ASSERT_TRUE(datei);
    auto d = sulvan::lies_json_objekt(*datei);
    ASSERT_TRUE(d);
    EXPECT_EQ(sulvan::lies_ganz(sulvan::lies_objekt(*d, "enten"), "gesamt", 0), 42);
    EXPECT_DOUBLE_EQ(sulvan::lies_real(*d, "muenzen", 0), 15);

    // The notice: a saying, the pay, today's count and the screens with a duck.
    const std::string zeile = a.stadt.ton_schicht().nachricht_zeile().text();
    EXPECT_NE(zeile.find(sulvan::fmt(" +%d ", {5})), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("1 of 10"), std::string::npos) << zeile;
    bool mit_spruch = false;
    // Any of the sayings will do; rfind from position 0 tests whether the line begins with one.
    for (int i = 1; i <= sulvan::SPRUECHE; ++i)
        mit_spruch |= zeile.rfind(a.stadt.texte.tr("ENTE_SPRUCH_" + std::to_string(i)), 0) == 0;
    EXPECT_TRUE(mit_spruch) << zeile;

    // The second find on the same screen and day pays nothing and does not count.
    a.ente._gefunden();
    EXPECT_DOUBLE_EQ(a.stadt.muenzen, 15);
    EXPECT_EQ(a.stadt.enten.gesamt, 42);

    // Where no duck lives, nothing to find.
    a.ente.ort = "park";
    a.ente._gefunden();
    EXPECT_EQ(a.stadt.enten.gesamt, 42);
    a.ente.ort = "";
    a.ente._gefunden();
    EXPECT_EQ(a.stadt.enten.gefunden.size(), 1u);
}

TEST(OverlaysEnte, NeuerTagNeueEnten) {
    EntenAufbau a;
    // A day long past stands for yesterday. The update puts in today's date and empties the found
    // list, but the total of 7 is kept because it counts across days.
    a.stadt.enten = {"2020-01-01", {"karte", "hafen"}, 7};
    a.ente.ort = "karte";
    a.stapel.update(0.016);
    EXPECT_TRUE(a.ente.sichtbar());
    EXPECT_EQ(a.stadt.enten.tag, a.hp.clock().today());
    EXPECT_TRUE(a.stadt.enten.gefunden.empty());
    EXPECT_EQ(a.stadt.enten.gesamt, 7);
    a.ente._gefunden();
    EXPECT_EQ(a.stadt.enten.gesamt, 8);

    // Past midnight the found duck is back.
    a.stapel.update(0.016);
    EXPECT_FALSE(a.ente.sichtbar());
    // A full day forward lands on the next date whatever hour the clock shows.
    a.hp.clock().advance(TAG);
    a.stapel.update(0.016);
    EXPECT_TRUE(a.ente.sichtbar());
    EXPECT_TRUE(a.stadt.enten.gefunden.empty());
    EXPECT_EQ(a.stadt.enten.gesamt, 8);
}

TEST(OverlaysEnte, KlickAufDieEnteUndDaneben) {
    EntenAufbau a;
    const char* ordner = std::getenv("SULVAN_FOTO_ORDNER");
    a.ente.ort = "karte";
    const engine::Vec2 p = *a.ente.platz("karte");
    // Follows the duck for 30 * 0.05 = 1.5 seconds: it may bob by up to 2 pixels up and down but
    // must not drift sideways.
    for (int i = 0; i < 30; ++i) {
        a.stapel.update(0.05);
        engine::Vec2 m = a.ente.knopf().global_rect().center();
        ASSERT_NEAR(m.x, p.x, 0.01);
        ASSERT_NEAR(m.y, p.y, 2.01);
    }
    // The picture is only written if the variable names a folder; the checks do not depend on it.
    if (ordner) {
        engine::OffscreenCanvas& c = a.hp.canvas();
        c.begin_frame();
        c.clear();
        c.image("bilder/stadtkarte.webp", {{102.8125f, 0}, {0.703125f, 0.703125f}});
        a.stapel.draw(c);
        c.save_png(std::string(ordner) + "/ente_karte.png");
    }
    // A click beside the duck goes through to the map.
    const engine::Vec2 daneben = p + engine::Vec2{60, 0};
    // Press and release must both pass through, or the map would miss half of the click.
    EXPECT_FALSE(a.stapel.on_event(maus(engine::EventType::MouseDown, daneben)));
    EXPECT_FALSE(a.stapel.on_event(maus(engine::EventType::MouseUp, daneben)));
    EXPECT_EQ(a.stadt.enten.gesamt, 0);

    // Read afresh because the button has bobbed away from p by now.
    const engine::Vec2 mitte = a.ente.knopf().global_rect().center();
    EXPECT_TRUE(a.stapel.on_event(maus(engine::EventType::MouseDown, mitte)));
    EXPECT_TRUE(a.stapel.on_event(maus(engine::EventType::MouseUp, mitte)));
    EXPECT_EQ(a.stadt.enten.gesamt, 1);
    // The find counts on the click, but the button disappears with the next update.
    a.stapel.update(0.016);
    EXPECT_FALSE(a.ente.knopf().visible());
}

TEST(OverlaysEnte, SelbsttestBestehtUndStelltAllesWiederHer) {
    EntenAufbau a;
    a.stadt.muenzen = 1234.5;
    // Values unlike the defaults, and half a coin above, so that a check which merely reset the
    // state would be noticed.
    const sulvan::Enten vorher{a.hp.clock().today(), {"karte", "farm"}, 17};
    a.stadt.enten = vorher;
    a.ente.ort = "laternen";

    // The self-check returns its failures, so empty means passed. It runs on the live city, so
    // each value it might touch is compared afterwards.
    EXPECT_TRUE(a.ente.selbsttest().empty());
    EXPECT_DOUBLE_EQ(a.stadt.muenzen, 1234.5);
    EXPECT_EQ(a.stadt.enten.tag, vorher.tag);
    EXPECT_EQ(a.stadt.enten.gefunden, vorher.gefunden);
    EXPECT_EQ(a.stadt.enten.gesamt, 17);
    EXPECT_EQ(a.ente.ort, "laternen");
    EXPECT_FALSE(a.stadt.sperre);
    // The check's coins and ducks never reach the save file.
    EXPECT_FALSE(a.hp.data().exists("sulvan_city.json"));
}

}  // namespace
