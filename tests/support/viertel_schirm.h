// A district screen of its own for a test: a headless platform (a new game unless told
// otherwise), the city data with German texts and a purse of coins, and the screen built, started
// and shown; with the frames, clicks, keys and pictures the tests drive it by.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/frame/rahmen_leiste.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "testbilder.h"
#include "ui/label.h"

namespace sulvan::test {

inline engine::HeadlessOptions mit_args(std::vector<std::string> args) {
    engine::HeadlessOptions o;
    o.args = std::move(args);
    return o;
}

// How `frames(s, dt)` counts its frames: while the summed time is below s (`Summe`), the same
// with a hair's tolerance so that s = n × dt gives n frames even where the sum rounds up
// (`SummeKnapp`), or s / dt rounded (`Gerundet`).
enum class Zaehlung { Summe, SummeKnapp, Gerundet };

// What one district's tests set differently.
struct SchirmArt {
    uint64_t seed = 11;                         // the screen's generators
    std::vector<std::string> args = {"--neu"};  // the command line; {} loads the save file
    double muenzen = 100;                       // the city's balance before the start
    bool sofort = true;                         // SetUp starts the screen
    double takt = 1.0 / 60;                     // frames' default step
    bool planer = true;                         // frames run the scheduler's coroutines too
    Zaehlung zaehlung = Zaehlung::Summe;
    bool loslassen = false;  // a click presses and releases (else it only presses)
    double nachlauf_s = 0;   // frames after a click and before a picture
};

template <class Ansicht>
class ViertelSchirm : public ::testing::Test {
protected:
    explicit ViertelSchirm(SchirmArt art = {}) : art_(std::move(art)), hp(mit_args(art_.args)) {}

    void SetUp() override {
        sulvan::Stadt = &stadt;
        stadt.texte.setze_sprache("de");
        stadt.muenzen = art_.muenzen;
        if (art_.sofort) starte();
    }
    void TearDown() override {
        v.reset();
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }

    // Builds the screen anew (the old one goes first), starts it and shows it.
    void starte() { starte(art_.seed); }
    void starte(uint64_t seed) {
        v.reset();
        v = std::make_unique<Ansicht>(hp.platform(), seed);
        vor_start();
        v->starte();
        nach_start();
        v->setze_aktiv(true);
        gezeigt();
    }
    // Between building and starting (neighbours, signals), between starting and showing, and
    // after showing.
    virtual void vor_start() {}
    virtual void nach_start() {}
    virtual void gezeigt() {}

    // One frame: the clock moves on, the screen updates, the scheduler's coroutines run.
    void schritt(double dt) {
        hp.clock().advance(dt);
        v->update(dt);
        if (art_.planer) engine::Scheduler::instance().run_frame(dt);
    }
    void frames(double s) { frames(s, art_.takt); }
    void frames(double s, double dt) {
        if (art_.zaehlung == Zaehlung::Gerundet) {
            for (long n = std::lround(s / dt); n > 0; --n) schritt(dt);
            return;
        }
        const double ende = art_.zaehlung == Zaehlung::SummeKnapp ? s - 1e-9 : s;
        for (double t = 0; t < ende; t += dt) schritt(dt);
    }

    // A left click where the player points; true when the screen took it.
    bool klick(engine::Vec2 pos) {
        engine::Event e;
        e.type = engine::EventType::MouseDown;
        e.pos = pos;
        e.button = engine::MouseButton::Left;
        const bool genommen = v->on_event(e);
        if (art_.loslassen) {
            e.type = engine::EventType::MouseUp;
            v->on_event(e);
        }
        if (art_.nachlauf_s > 0) frames(art_.nachlauf_s);
        return genommen;
    }
    bool taste(engine::Key k, bool wiederholt = false) {
        engine::Event e;
        e.type = engine::EventType::KeyDown;
        e.key = k;
        e.repeat = wiederholt;
        return v->on_event(e);
    }
    void schliesse_fenster() {
        v->_schliesse_fenster();
        frames(0.02);
    }

    // Draws the screen onto a cleared canvas.
    void zeichne() {
        hp.canvas().begin_frame();
        hp.canvas().clear();
        v->draw(hp.canvas());
    }
    // Draws it and keeps the picture in the test picture folder, to look at.
    void foto(const std::string& name) {
        if (art_.nachlauf_s > 0) frames(art_.nachlauf_s);
        zeichne();
        hp.canvas().save_png(testbilder::pfad(name));
    }

    auto& m() { return v->modell(); }
    std::string aufgabe() const { return v->leiste().aufgabe_label().text(); }

    SchirmArt art_;
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt{hp.platform(), 3};
    std::unique_ptr<Ansicht> v;
};

}  // namespace sulvan::test
