#pragma once
// Test devices for the online part: a city (StadtDaten with the online part installed) on a
// headless platform with its own data folder and device id, pointed at a server, plus a frame
// pump that drives HTTP and the coroutine scheduler the way the frame loop does.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/stadt_daten.h"
#include "districts/viertel_liste.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "online/online.h"
#include "online/sperrbild.h"
#include "support/test_server.h"

namespace online_test {

// A browser page whose address, storage and scripts a test sets and reads.
class TestSeite : public engine::Page {
public:
    bool browser = false;
    std::string adresse_query;
    std::string herkunft = "http://127.0.0.1";
    std::vector<std::string> ersetzte_adressen;
    std::vector<std::string> skripte;
    std::map<std::string, std::string> speicher;

    engine::PlatformFlags flags() const override {
        engine::PlatformFlags f;
        f.browser = browser;
        return f;
    }
    std::string query() const override { return adresse_query; }
    std::string origin() const override { return herkunft; }
    void replace_address(const std::string& url) override { ersetzte_adressen.push_back(url); }
    std::optional<std::string> storage_get(const std::string& key) const override {
        auto it = speicher.find(key);
        if (it == speicher.end()) return std::nullopt;
        return it->second;
    }
    void storage_set(const std::string& key, const std::string& value) override { speicher[key] = value; }
    std::string run_js(const std::string& code) override {
        skripte.push_back(code);
        if (code == "location.pathname") return "/spiel/";
        if (code == "location.hash") return "";
        return {};
    }
    void on_hide(std::function<void()>) override {}
};

struct Geraet {
    explicit Geraet(std::string basis_url, std::vector<std::string> args = {})
        : hp(optionen(args)),
          plattform{hp.canvas(),    hp.input(), hp.audio(), hp.http(),         hp.data(),
                    hp.resources(), hp.clock(), seite,      engine::Args{args}},
          basis(std::move(basis_url)) {}

    // Starts the city (which reads the files written so far) and installs the online part.
    void starte() {
        online = nullptr;
        static uint64_t naechster_seed = 1;
        stadt = std::make_unique<sulvan::StadtDaten>(plattform, naechster_seed++);  // own device id each
        stadt->viertel_dateien = sulvan::speicher_dateien(sulvan::alle_viertel());
        online = &sulvan::Online::installieren(*stadt);
        online->server().basis = basis;
        online->server().zeitlimit_s = 6;
    }

    std::optional<std::string> datei(const std::string& name) { return hp.data().read(name); }
    nlohmann::json json_datei(const std::string& name) {
        auto t = datei(name);
        return t ? nlohmann::json::parse(*t, nullptr, false) : nlohmann::json();
    }
    void schreibe(const std::string& name, const nlohmann::json& j) { hp.data().write(name, j.dump()); }

    static engine::HeadlessOptions optionen(const std::vector<std::string>& args) {
        engine::HeadlessOptions o;
        o.args = args;
        return o;
    }

    engine::HeadlessPlatform hp;
    TestSeite seite;
    engine::Platform plattform;
    std::string basis;
    std::unique_ptr<sulvan::StadtDaten> stadt;
    sulvan::Online* online = nullptr;
};

// One frame for every device: answers that arrived, then the waiting coroutines.
inline void frame(const std::vector<Geraet*>& geraete) {
    for (Geraet* g : geraete) g->hp.http().poll();
    engine::Scheduler::instance().run_frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Runs frames until the condition holds (or a generous bound of wall time passes).
template <class Bedingung>
bool bis(const std::vector<Geraet*>& geraete, Bedingung fertig) {
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fertig()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        frame(geraete);
    }
    return true;
}

// Runs frames until nothing of these devices is on its way (requests and queued uploads).
inline bool ruhig(const std::vector<Geraet*>& geraete) {
    return bis(geraete, [&] {
        for (Geraet* g : geraete)
            if (g->hp.http().running() > 0 || g->stadt->_laedt_hoch) return false;
        return engine::Scheduler::instance().waiting() == 0;
    });
}

template <class T>
std::optional<T> warte(const std::vector<Geraet*>& geraete, engine::Async<T> aufgabe) {
    auto ergebnis = std::make_shared<std::optional<T>>();
    engine::spawn([](engine::Async<T> a, std::shared_ptr<std::optional<T>> r) -> engine::Async<void> {
        *r = co_await std::move(a);
    }(std::move(aufgabe), ergebnis));
    bis(geraete, [&] { return ergebnis->has_value(); });
    return *ergebnis;
}

inline bool warte(const std::vector<Geraet*>& geraete, engine::Async<void> aufgabe) {
    auto fertig = std::make_shared<bool>(false);
    engine::spawn([](engine::Async<void> a, std::shared_ptr<bool> f) -> engine::Async<void> {
        co_await std::move(a);
        *f = true;
    }(std::move(aufgabe), fertig));
    return bis(geraete, [&] { return *fertig; });
}

// A test with its own reference server; it leaves no coroutines and no city behind.
class MitServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    std::string neuer_code() {
        return sulvan::test::sende(server.base_url(), "/neu", nlohmann::json::object()).daten.value("code", "");
    }
    nlohmann::json server_lesen(const std::string& code) {
        return sulvan::test::hole(server.base_url(), "/stand/" + code).daten;
    }

    sulvan::test::TestServer server;
};

// Starts the device's city as the one the game runs (sulvan::Stadt), plays its first sync with the
// server and waits until nothing is on its way: a test then starts from a city with a game code.
inline ::testing::AssertionResult spielt_online(Geraet& g) {
    g.starte();
    sulvan::Stadt = g.stadt.get();
    if (!warte({&g}, g.online->abgleichen())) return ::testing::AssertionFailure() << "the first sync did not end";
    if (!ruhig({&g})) return ::testing::AssertionFailure() << "requests still on their way after the first sync";
    if (g.stadt->code.empty()) return ::testing::AssertionFailure() << "no game code after the first sync";
    return ::testing::AssertionSuccess();
}

// How the server answers a district's trip to the market: it takes the offers, refuses them (it
// holds no more offers), or is gone before they arrive. Each district's market test runs all three.
struct MarktAntwort {
    const char* name;
    std::vector<std::string> server_args;
    bool server_weg;
    bool angenommen;
};
inline const std::vector<MarktAntwort>& markt_antworten() {
    static const std::vector<MarktAntwort> antworten = {
        {"nimmt an", {}, false, true},
        {"lehnt ab", {"--max-offers", "0"}, false, false},
        {"ist weg", {}, true, false},
    };
    return antworten;
}

}  // namespace online_test
