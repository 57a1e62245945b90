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

#include <algorithm>

#include "districts/frame/viertel.h"
#include "districts/viertel_liste.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "map/karten_tabelle.h"
#include "map/spiel.h"

namespace map_test {

// What the test districts saw, kept across a rebuild of the map.
struct Protokoll {
    std::vector<std::string> ereignisse;  // "bau laternen", "pruefe strand" ...
    std::map<std::string, std::vector<std::string>> nachbarn_beim_start;
    std::map<std::string, sulvan::Viertel*> lebend;  // the current object of each id
    std::map<std::string, sulvan::KartenStatus> status;
    std::map<std::string, std::vector<std::string>> fehler;                    // self-check failures by id (or part)
    std::vector<std::unique_ptr<sulvan::ViertelBeschreibung>> beschreibungen;  // of the test districts
};

// A test district's model: it offers every neighbour interface and notes which districts it
// was handed, by id (the map hands it models; the ids come from the districts alive now).
class ProbeModell : public sulvan::ViertelModell,
                    public sulvan::Wetter,
                    public sulvan::Lager,
                    public sulvan::StrassenZiel {
public:
    ProbeModell(std::string id, Protokoll& log) : id_(std::move(id)), log_(log) {}
    void _neu() override { log_.nachbarn_beim_start[id_] = nachbar_ids(); }
    void aus_json(const sulvan::Json&) override { log_.nachbarn_beim_start[id_] = nachbar_ids(); }
    void nach_json(sulvan::Json&) const override {}
    void _simuliere(double) override {}
    sulvan::KartenStatus karten_status() const override {
        auto it = log_.status.find(id_);
        return it == log_.status.end() ? sulvan::KartenStatus{} : it->second;
    }
    std::vector<std::string> selbsttest() override {
        log_.ereignisse.push_back("pruefe " + id_);
        return log_.fehler[id_];
    }
    void setze_nachbarn(const sulvan::Nachbarschaft& n) override { nachbarn_ = n; }
    bool _sturm() const override { return false; }
    bool _warnung() const override { return false; }
    const sulvan::Wetter* als_wetter() const override { return this; }
    sulvan::Lager* als_lager() override { return this; }
    sulvan::StrassenZiel* als_strassen_ziel() override { return this; }
    std::vector<std::string> waren() const override { return {}; }
    int64_t menge(std::string_view) const override { return 0; }
    int64_t nimm(std::string_view, int64_t) override { return 0; }
    int strasse_einfuegen(const sulvan::Json&) override { return -1; }

    // The ids of the districts whose models it was handed, sorted.
    std::vector<std::string> nachbar_ids() const {
        std::vector<std::string> ids;
        auto id_von = [&](const void* p) {
            for (const auto& [id, v] : log_.lebend) {
                auto& m = static_cast<ProbeModell&>(v->modell());
                if (p == static_cast<const void*>(&m) || p == static_cast<const sulvan::Wetter*>(&m) ||
                    p == static_cast<const sulvan::Lager*>(&m) || p == static_cast<const sulvan::StrassenZiel*>(&m) ||
                    p == static_cast<const sulvan::FunkQuelle*>(&m))
                    return id;
            }
            return std::string("?");
        };
        auto dazu = [&](const std::string& id) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        };
        if (nachbarn_.wetter) dazu(id_von(nachbarn_.wetter));
        for (const auto& [id, l] : nachbarn_.lager) dazu(id);
        for (const auto& [id, f] : nachbarn_.funk) dazu(id);
        if (nachbarn_.strassen) dazu(id_von(nachbarn_.strassen));
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private:
    std::string id_;
    Protokoll& log_;
    sulvan::Nachbarschaft nachbarn_;
};

class ProbeViertel : public sulvan::ViertelAnsicht<ProbeModell> {
public:
    ProbeViertel(engine::Platform& p, const sulvan::ViertelWerte& w, Protokoll& log)
        : ViertelAnsicht(p, w, std::make_unique<ProbeModell>(w.id, log)), id_(w.id), log_(log) {
        log_.ereignisse.push_back("bau " + id_);
        log_.lebend[id_] = this;
    }
    ~ProbeViertel() override {
        if (log_.lebend[id_] == this) log_.lebend.erase(id_);
    }

private:
    std::string id_;
    Protokoll& log_;
};

// The game's descriptors of these ids with test districts in them; the lantern street's parts
// note their checks. Kept in the log, which outlives the map.
inline sulvan::ViertelListe probe_liste(Protokoll& log, const std::vector<std::string>& ids) {
    sulvan::ViertelListe liste;
    for (const sulvan::ViertelBeschreibung* echt : sulvan::alle_viertel()) {
        if (std::find(ids.begin(), ids.end(), echt->werte.id) == ids.end()) continue;
        auto b = std::make_unique<sulvan::ViertelBeschreibung>(*echt);
        const sulvan::ViertelWerte werte = b->werte;
        b->ansicht = [&log, werte](engine::Platform& p) { return std::make_unique<ProbeViertel>(p, werte, log); };
        b->modell = [&log, id = werte.id](engine::Platform&, uint64_t) {
            return std::make_unique<ProbeModell>(id, log);
        };
        for (sulvan::SelbsttestTeil& t : b->selbsttest) {
            if (b->werte.id != "laternen") continue;
            auto notiere = [&log, teil = t.id] {
                log.ereignisse.push_back("pruefe " + teil);
                return log.fehler[teil];
            };
            if (t.pruefe_ansicht)
                t.pruefe_ansicht = [notiere](sulvan::Viertel&) { return notiere(); };
            else
                t.pruefe = [notiere](sulvan::ViertelModell&) { return notiere(); };
        }
        liste.push_back(b.get());
        log.beschreibungen.push_back(std::move(b));
    }
    return liste;
}

inline std::vector<std::string> alle_ids() {
    std::vector<std::string> ids;
    for (const sulvan::ViertelBeschreibung* b : sulvan::alle_viertel()) ids.push_back(b->werte.id);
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
    uint64_t seed = 7;                                        // the city's generator, and with it the device id
    std::vector<const sulvan::ViertelBeschreibung*> weitere;  // real districts of the test's own, last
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
        o.viertel = probe_liste(log, s.ids);
        o.viertel.insert(o.viertel.end(), s.weitere.begin(), s.weitere.end());
        o.seed = s.seed;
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
