// The control tower screen run headless with the real text table and pictures: a shift played
// as a new player would (the board, the start, aircraft that arrive, are picked, land where they
// are sent and circle where they are told, the rest running dry), the result board and its
// file, the wrong place for a helicopter, leaving mid-shift, and a saved tower with its
// overtime. Renders go to the test picture folder.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/stadt_daten.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/tower/tower_ansicht.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace {

using sulvan::Flieger;
using sulvan::FlugZustand;
using sulvan::Json;
using sulvan::Piste;
using sulvan::TowerAnsicht;
using sulvan::TowerZustand;
namespace t = sulvan::tower;

constexpr double FRAME = 1.0 / 60.0;

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

struct TowerSchirm : sulvan::test::ViertelSchirm<TowerAnsicht> {
    TowerSchirm()
        : ViertelSchirm(
              {.seed = 5, .args = {}, .sofort = false, .planer = false, .zaehlung = sulvan::test::Zaehlung::Gerundet}) {
    }
    int zur_karte = 0;

    void nach_start() override {
        v->zur_karte.verbinde([this] { ++zur_karte; });
        v->setze_aktiv(false);
    }
    void gezeigt() override { frames(FRAME); }
    // A point that no aircraft is near, inside the rectangle (a zone, or the open sky).
    engine::Vec2 freier_punkt(const engine::Rect& r) {
        for (float y = r.y + 10; y < r.y + r.h - 5; y += 10)
            for (float x = r.x + 10; x < r.x + r.w - 5; x += 10) {
                bool frei = true;
                for (const Flieger& f : m().flieger) frei = frei && std::hypot(f.pos.x - x, f.pos.y - y) > 60;
                for (const auto& p : t::PISTEN) frei = frei && (&r == &p.zone || !p.zone.contains({x, y}));
                if (frei) return {x, y};
            }
        ADD_FAILURE() << "no free point";
        return r.center();
    }
    // Frames until an aircraft that can be picked is in sight (not under the top bar).
    const Flieger* warte_auf_flieger(double max_s, std::optional<int> typ = std::nullopt) {
        for (double s = 0; s < max_s; s += FRAME) {
            for (const Flieger& f : m().flieger)
                if (f.zustand != FlugZustand::Landet && f.pos.x > 40 && f.pos.x < 1240 && f.pos.y > 90 &&
                    f.pos.y < 680 && (!typ || f.typ == *typ))
                    return &f;
            frames(FRAME);
        }
        return nullptr;
    }
    bool schwebt(const std::string& text) const {
        for (const auto& s : v->schwebend)
            if (s.text == text) return true;
        return false;
    }
    Json datei() { return sulvan::lies_json_objekt(hp.data().read("tower.json").value_or("")).value_or(Json()); }
};

TEST_F(TowerSchirm, EineSchichtWieEinNeuerSpielerSieFliegt) {
    starte();
    EXPECT_EQ(v->leiste().titel_label().text(), "Tower");
    EXPECT_EQ(hp.canvas().image_size("bilder/tower_hintergrund.png").x, 1280);
    ASSERT_TRUE(v->tafel().visible());
    EXPECT_EQ(v->tafel_titel().text(), "Dienst im Tower");
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Landungen im Rekord: 0")) << v->tafel_text().text();
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Volle Bezahlung noch für 3 Schichten")) << v->tafel_text().text();
    EXPECT_EQ(v->start_knopf().caption(), "Schicht beginnen");
    EXPECT_FALSE(v->lauf_zeile().visible());
    EXPECT_TRUE(v->leiste().karte().visible());
    EXPECT_TRUE(enthaelt(v->leiste().hinweis_label().text(), "Maschine anklicken"));
    EXPECT_EQ(v->karten_status().pflege, 1);
    EXPECT_FALSE(klick({150, 600}));  // no shift: the airfield takes no clicks
    foto("tower_bereit_de.png");

    v->start_knopf().press();
    ASSERT_EQ(m().zustand, TowerZustand::Schicht);
    EXPECT_EQ(datei()["schichten"].size(), 1u);  // saved at the start
    frames(FRAME);
    EXPECT_FALSE(v->tafel().visible());
    EXPECT_FALSE(v->leiste().karte().visible());
    EXPECT_TRUE(v->lauf_zeile().visible());
    EXPECT_EQ(v->lauf_zeile().text(), "Schicht 2:00 · Gelandet 0 · Gebühren 0 Taler · Durchstarts 0 · Maydays 0");
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 0);  // no way off the tower during a shift
    EXPECT_EQ(v->karten_status().ereignis, true);

    // The first aircraft in sight: picked, then sent to its place.
    const Flieger* f = warte_auf_flieger(20);
    ASSERT_NE(f, nullptr);
    const int erster = f->nr;
    const Piste piste = f->art().piste;
    EXPECT_TRUE(klick(f->pos));
    EXPECT_EQ(m().auswahl, erster);
    frames(FRAME);
    foto("tower_auswahl_de.png");
    EXPECT_TRUE(klick(freier_punkt(t::PISTEN[static_cast<size_t>(piste)].zone)));
    ASSERT_NE(m().finde(erster), nullptr);
    EXPECT_EQ(m().finde(erster)->zustand, FlugZustand::ZumZiel);
    EXPECT_FALSE(m().auswahl.has_value());
    for (double s = 0; s < 40 && m().gelandet == 0; s += FRAME) {
        if (const Flieger* x = m().finde(erster); x && x->zustand == FlugZustand::Landet && x->t > 0.5 && x->t < 0.52)
            foto("tower_landung_de.png");
        frames(FRAME);
    }
    ASSERT_EQ(m().gelandet, 1);
    EXPECT_EQ(m().finde(erster), nullptr);
    const int gebuehr = static_cast<int>(m().gebuehren);
    EXPECT_TRUE(schwebt("+" + std::to_string(gebuehr)));

    // The next one circles where the player clicks in the sky.
    f = warte_auf_flieger(20);
    ASSERT_NE(f, nullptr);
    const int zweiter = f->nr;
    klick(f->pos);
    const engine::Vec2 himmel = freier_punkt({300, 450, 600, 200});
    EXPECT_TRUE(klick(himmel));
    ASSERT_NE(m().finde(zweiter), nullptr);
    EXPECT_EQ(m().finde(zweiter)->zustand, FlugZustand::Warten);
    EXPECT_EQ(m().finde(zweiter)->kreis, himmel);
    frames(8);
    if (const Flieger* x = warte_auf_flieger(10)) klick(x->pos);
    frames(FRAME);
    EXPECT_TRUE(enthaelt(v->lauf_zeile().text(), "Gelandet 1 · Gebühren " + std::to_string(gebuehr) + " Taler"));
    foto("tower_schicht_de.png");

    // Left alone, the rest circle until their fuel runs out; the shift ends by 145 s.
    for (double s = 0; s < 150 && m().in_schicht(); s += FRAME) {
        const int vorher = m().maydays;
        frames(FRAME);
        if (m().maydays > vorher) {
            EXPECT_TRUE(schwebt("Mayday! Kein Sprit −3 Taler"));
        }
    }
    ASSERT_EQ(m().zustand, TowerZustand::Ende);
    EXPECT_GT(m().ergebnis.maydays, 0);
    EXPECT_EQ(m().ergebnis.lohn, 0);  // the maydays outweigh the one fee
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100);
    frames(FRAME);
    ASSERT_TRUE(v->tafel().visible());
    EXPECT_TRUE(v->leiste().karte().visible());
    EXPECT_EQ(v->tafel_titel().text(), "Schicht vorbei");
    const std::string text = v->tafel_text().text();
    EXPECT_TRUE(enthaelt(text, "Gelandet: 1 · Durchstarts: 0 · Maydays: " + std::to_string(m().ergebnis.maydays)))
        << text;
    EXPECT_TRUE(enthaelt(text, "Lohn: 0 Taler")) << text;
    EXPECT_TRUE(enthaelt(text, "Neuer Rekord!")) << text;
    EXPECT_FALSE(enthaelt(text, "Saubere Schicht")) << text;
    EXPECT_TRUE(enthaelt(text, "Volle Bezahlung noch für 2 Schichten")) << text;
    foto("tower_ende_de.png");

    const Json d = datei();
    EXPECT_EQ(d["version"], 1);
    EXPECT_EQ(d["rekord"], 1);
    EXPECT_EQ(d["gesamt"], 1);
    EXPECT_EQ(d["schichten"].size(), 1u);
    EXPECT_FALSE(d.contains("zeit"));
    EXPECT_FALSE(d.contains("auftrag"));

    stadt.texte.setze_sprache("en");
    frames(FRAME);
    EXPECT_EQ(v->leiste().titel_label().text(), "Control Tower");
    EXPECT_EQ(v->tafel_titel().text(), "Shift over");
    EXPECT_EQ(v->start_knopf().caption(), "Start shift");
    foto("tower_ende_en.png");

    // Space starts the next one; Escape outside a shift leads back to the map.
    EXPECT_TRUE(taste(engine::Key::Space));
    EXPECT_EQ(m().zustand, TowerZustand::Schicht);
    frames(3);
    foto("tower_schicht_en.png");
    m()._schicht_ende();
    EXPECT_TRUE(taste(engine::Key::Escape));
    EXPECT_EQ(zur_karte, 1);
}

TEST_F(TowerSchirm, HubschrauberAufDerLandebahnBleibtGewaehltMitRingUndHinweis) {
    starte();
    EXPECT_TRUE(taste(engine::Key::Space));
    const Flieger* heli = nullptr;
    for (int versuch = 0; versuch < 40 && !heli; ++versuch) {
        heli = warte_auf_flieger(30, t::HELI);
        if (!heli) {  // a shift without a helicopter in sight: try the next one
            m()._schicht_ende();
            ASSERT_TRUE(m()._starte_schicht());
        }
    }
    ASSERT_NE(heli, nullptr);
    const int nr = heli->nr;
    klick(heli->pos);
    klick(freier_punkt(t::PISTEN[0].zone));
    EXPECT_EQ(m().auswahl, nr);
    frames(FRAME);
    EXPECT_TRUE(schwebt("Der landet auf dem Heliport!"));
    // The gold ring round it, and its place's name above.
    hp.canvas().begin_frame();
    hp.canvas().clear();
    v->draw(hp.canvas());
    const Flieger* h = m().finde(nr);
    ASSERT_NE(h, nullptr);
    int gold = 0;
    for (engine::Vec2 d : {engine::Vec2{0, 44}, engine::Vec2{0, -44}, engine::Vec2{44, 0}, engine::Vec2{-44, 0}}) {
        const engine::Color c = hp.canvas().pixel(static_cast<int>(h->pos.x + d.x), static_cast<int>(h->pos.y + d.y));
        gold += c.r > 200 && c.g > 170 && c.b < 150;
    }
    EXPECT_GE(gold, 2);
    foto("tower_falsch_de.png");
}

TEST_F(TowerSchirm, VerlassenMittenInDerSchichtZahltSofortUndDerTowerIstWiederBereit) {
    starte();
    v->start_knopf().press();
    frames(5);
    m().gelandet = 4;
    m().gebuehren = 9;
    v->setze_aktiv(false);  // the map takes the player back
    EXPECT_EQ(m().zustand, TowerZustand::Bereit);
    EXPECT_DOUBLE_EQ(stadt.muenzen, 109);
    EXPECT_EQ(datei()["rekord"], 4);
    v->setze_aktiv(true);
    frames(FRAME);
    EXPECT_EQ(v->tafel_titel().text(), "Dienst im Tower");
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Landungen im Rekord: 4"));
}

TEST_F(TowerSchirm, GespeicherterTowerMitDreiSchichtenInDerStundeZeigtUeberstunden) {
    const double jetzt = hp.clock().now();
    hp.data().write(
        "tower.json",
        Json{{"version", 1}, {"rekord", 12}, {"schichten", {jetzt - 100, jetzt - 900, jetzt - 2000}}, {"gesamt", 80}}
            .dump());
    starte();
    EXPECT_EQ(m().rekord, 12);
    EXPECT_EQ(m().landungen_gesamt, 80);
    EXPECT_EQ(v->karten_status().pflege, 0);
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Landungen im Rekord: 12"));
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Überstunden: Jede weitere Schicht")) << v->tafel_text().text();
    // A fourth shift pays a third of its fees.
    v->start_knopf().press();
    m().gebuehren = 30;
    m().gelandet = 3;
    m()._schicht_ende();
    frames(FRAME);
    EXPECT_EQ(m().ergebnis.lohn, 10);
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Überstunden: ein Drittel des Lohns")) << v->tafel_text().text();
    EXPECT_TRUE(enthaelt(v->tafel_text().text(), "Lohn: 10 Taler"));
    foto("tower_ueberstunden_de.png");
}

}  // namespace
