#include "map/spiel.h"

#include <cstdio>

#include "core/ton_schicht.h"
#include "engine/app.h"
#include "map/probe_ordner.h"
#include "online/online.h"
#include "online/sperrbild.h"

namespace sulvan {

bool Spiel::probelauf(const engine::Platform& platform) {
    if (platform.args.has("--selbsttest")) return true;
    return platform.page.is_browser() && platform.page.query().find("browsertest") != std::string::npos;
}

Spiel::Spiel(engine::Platform& platform) : Spiel(platform, Optionen{}) {}

Spiel::Spiel(engine::Platform& platform, Optionen optionen)
    : optionen_(std::move(optionen)), stapel_(&platform.canvas, &platform.input) {
    if (probelauf(platform)) {
        probe_ordner_ = std::make_unique<ProbeOrdner>();
        plattform_ = std::make_unique<engine::Platform>(
            engine::Platform{platform.canvas, platform.input, platform.audio, platform.http, *probe_ordner_,
                             platform.resources, platform.clock, platform.page, platform.args});
    } else {
        plattform_ = std::make_unique<engine::Platform>(platform);
    }
    if (!optionen_.ende) optionen_.ende = [](int code) { engine::request_quit(code); };
    if (!optionen_.ausgabe)
        optionen_.ausgabe = [](const std::string& zeile) {
            std::printf("%s\n", zeile.c_str());
            std::fflush(stdout);
        };

    stadt_ = std::make_unique<StadtDaten>(*plattform_, optionen_.seed);
    Stadt = stadt_.get();
    stadt_->viertel_dateien = speicher_dateien(optionen_.viertel);
    stapel_.attach(stadt_->ton_schicht(), KZ_TON);
    if (optionen_.online) {
        Online& online = Online::installieren(*stadt_);
        if (!optionen_.server.empty()) online.server().basis = optionen_.server;
        stapel_.attach(online.sperrbild(), KZ_SPERRE);
    }
    _baue_karte();
    // The page keeps its callbacks for its whole life; a game gone by then is skipped.
    platform.page.on_hide(aufgaben_.bind([this] { _verborgen(); }));
    platform.page.on_show(aufgaben_.bind([this] { _wieder_sichtbar(); }));
}

Spiel::~Spiel() {
    karte_.reset();
    if (Stadt == stadt_.get()) Stadt = nullptr;
}

void Spiel::_baue_karte() {
    StadtKarte::Rueckrufe r;
    r.neu_laden = [this] { neu_laden_ = true; };
    r.ende = optionen_.ende;
    r.ausgabe = optionen_.ausgabe;
    karte_ = std::make_unique<StadtKarte>(*plattform_, *stadt_, stapel_, optionen_.viertel, std::move(r));
}

void Spiel::_verborgen() {
    // Hidden, then left: one save is enough, and the span counts from the first.
    if (verborgen_seit_ >= 0) return;
    verborgen_seit_ = plattform_->clock.now();
    karte_->speichere_vor_ende();
}

void Spiel::_wieder_sichtbar() {
    if (verborgen_seit_ < 0) return;
    const double weg = plattform_->clock.now() - verborgen_seit_;
    verborgen_seit_ = -1;
    if (!(weg > 0)) return;  // a clock set back brings nothing
    if (weg >= VERBORGEN_NEU_LADEN_S) {
        nachholen_s_ = 0;
        neu_laden_ = true;
    } else {
        nachholen_s_ += weg;
    }
}

void Spiel::update(double dt) {
    // The rebuild waits for a frame boundary: the request comes from inside the old map.
    if (neu_laden_) {
        neu_laden_ = false;
        // The rebuilt map starts on the map: a district's music must not play on there.
        stadt_->klang("");
        karte_.reset();
        _baue_karte();
        ++neu_geladen_;
    }
    stadt_->update(dt);
    if (nachholen_s_ > 0) {
        karte_->hole_zeit_nach(nachholen_s_);
        nachholen_s_ = 0;
    }
    karte_->update(dt);
    stapel_.update(dt);
}

void Spiel::draw(engine::Canvas& canvas) const {
    // Nothing of the last frame may shine through where a screen leaves the canvas uncovered.
    canvas.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, {0, 0, 0, 255});
    stapel_.draw(canvas);
}

bool Spiel::on_event(const engine::Event& e) {
    if (e.type == engine::EventType::CloseRequested || e.type == engine::EventType::FocusLost)
        karte_->speichere_vor_ende();
    return stapel_.on_event(e);
}

}  // namespace sulvan
