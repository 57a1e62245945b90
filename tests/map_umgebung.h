#pragma once
// A game on a headless platform for the map's tests: the root screen with districts of a test
// kind that report what the map did to them, and a frame pump that runs frames as the loop does.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "districts/frame/viertel.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "map/karten_tabelle.h"
#include "map/spiel.h"

namespace map_test {

// What the test districts saw, kept across a rebuild of the map.
struct Protokoll {
    std::vector<std::string> ereignisse;                      // "bau laternen", "pruefe strand" ...
    std::map<std::string, std::vector<std::string>> nachbarn_beim_start;
    std::map<std::string, sulvan::Viertel*> lebend;           // the current object of each id
    std::map<std::string, sulvan::KartenStatus> status;
    std::map<std::string, std::vector<std::string>> fehler;   // self-check failures by id (or part)
};

class ProbeViertel : public sulvan::Viertel {
public:
    ProbeViertel(engine::Platform& p, const std::string& id, Protokoll& log)
        : Viertel(p, sulvan::viertel_werte(id)), id_(id), log_(log) {
        log_.ereignisse.push_back("bau " + id);
        log_.lebend[id] = this;
    }
    ~ProbeViertel() override {
        if (log_.lebend[id_] == this) log_.lebend.erase(id_);
    }
    sulvan::KartenStatus karten_status() const override {
        auto it = log_.status.find(id_);
        return it == log_.status.end() ? sulvan::KartenStatus{} : it->second;
    }
    std::vector<std::string> selbsttest() override {
        log_.ereignisse.push_back("pruefe " + id_);
        return log_.fehler[id_];
    }

protected:
    void _neu() override { _merke_nachbarn(); }
    void _aus_json(const sulvan::Json&) override { _merke_nachbarn(); }

private:
    void _merke_nachbarn() {
        std::vector<std::string> ids;
        for (const auto& [id, v] : viertel) ids.push_back(id);
        log_.nachbarn_beim_start[id_] = ids;
    }
    std::string id_;
    Protokoll& log_;
};

inline sulvan::ViertelBauplaene probe_plaene(Protokoll& log, std::vector<std::string> ids) {
    sulvan::ViertelBauplaene plaene;
    for (const std::string& id : ids) {
        sulvan::ViertelBauplan plan;
        plan.bau = [&log, id](engine::Platform& p) { return std::make_unique<ProbeViertel>(p, id, log); };
        if (id == "laternen")
            plan.teil_pruefung = [&log](sulvan::Viertel&, std::string_view teil) {
                log.ereignisse.push_back("pruefe " + std::string(teil));
                return log.fehler[std::string(teil)];
            };
        plaene[id] = plan;
    }
    return plaene;
}

inline std::vector<std::string> alle_ids() {
    std::vector<std::string> ids;
    for (std::string_view id : sulvan::VIERTEL_REIHENFOLGE) ids.emplace_back(id);
    return ids;
}

// The canvas point of a pixel of the map picture.
inline engine::Vec2 bildpunkt(float x, float y) {
    return sulvan::KARTEN_VERSATZ + engine::Vec2{x, y} * sulvan::KARTEN_SKALA;
}

struct Start {
    std::vector<std::string> args = {"--neu"};
    std::vector<std::string> ids = alle_ids();
    bool online = false;
    std::string server;
};

struct Spielumgebung {
    // sofort false: only the platform, so a test can lay out files before the game starts.
    explicit Spielumgebung(Start s = Start{}, bool sofort = true) : hp(optionen(s.args)) {
        if (sofort) starte(s);
    }
    ~Spielumgebung() {
        // Coroutines may point into the game, so they go first.
        engine::Scheduler::instance().reset();
        spiel.reset();
    }

    void starte(const Start& s) {
        engine::Scheduler::instance().reset();
        spiel.reset();
        sulvan::Spiel::Optionen o;
        o.plaene = probe_plaene(log, s.ids);
        o.seed = 7;
        o.online = s.online;
        o.server = s.server;
        o.ende = [this](int code) { ende = code; };
        o.ausgabe = [this](const std::string& z) { ausgabe.push_back(z); };
        spiel = std::make_unique<sulvan::Spiel>(hp.platform(), std::move(o));
    }

    static engine::HeadlessOptions optionen(std::vector<std::string> args) {
        engine::HeadlessOptions o;
        o.args = std::move(args);
        return o;
    }

    void frame(double dt = 1.0 / 60, std::vector<engine::Event> ereignisse = {}) {
        engine::run_frame(hp.platform(), *spiel, ereignisse, dt);
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Frames until the condition holds, for answers of a real server (bounded by wall time).
    template <class F>
    bool bis(F fertig) {
        auto ende_zeit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fertig()) {
            if (std::chrono::steady_clock::now() > ende_zeit) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void klick(engine::Vec2 p) {
        hp.input().set_mouse_pos(p);
        engine::Event d;
        d.type = engine::EventType::MouseDown;
        d.pos = p;
        d.button = engine::MouseButton::Left;
        d.held = engine::button_bit(engine::MouseButton::Left);
        engine::Event u = d;
        u.type = engine::EventType::MouseUp;
        u.held = 0;
        frame(1.0 / 60, {d, u});
    }
    void taste(engine::Key k, bool wiederholt = false) {
        engine::Event e;
        e.type = engine::EventType::KeyDown;
        e.key = k;
        e.repeat = wiederholt;
        frame(1.0 / 60, {e});
    }
    void zeige_maus(engine::Vec2 p) {
        hp.input().set_mouse_pos(p);
        engine::Event e;
        e.type = engine::EventType::MouseMove;
        e.pos = p;
        frame(1.0 / 60, {e});
    }

    sulvan::StadtKarte& karte() { return spiel->karte(); }
    sulvan::StadtDaten& stadt() { return spiel->stadt(); }

    engine::HeadlessPlatform hp;
    Protokoll log;
    std::unique_ptr<sulvan::Spiel> spiel;
    std::optional<int> ende;
    std::vector<std::string> ausgabe;
};

}  // namespace map_test
