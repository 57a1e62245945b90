/*
 * Lets a city be built, driven and inspected without a window, sound device, network or disk.
 * TestStadt owns one fake of each kind, bundles them into an engine::Platform in starte() and
 * hands that to a new StadtDaten. A test steers the city by setting the fakes' public fields and
 * checks it by reading them afterwards. The fakes live as long as the TestStadt, not the city, so
 * a second starte() finds the files, page storage and clock time that the first city left.
 */
#pragma once
// A platform made of small fakes for the city tests: an in-memory data folder that can refuse
// writes, a resource pack that can hand in its own text table, a page that can play a browser,
// voices that record what they were told, and a clock the test sets.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "engine/platform.h"

namespace core_test {

class SpeicherOrdner : public engine::DataFolder {
public:
    std::map<std::string, std::string> dateien;
    // Affects write() only: reads, exists() and remove() carry on as before, and the content
    // stored earlier stays in place.
    bool schreiben_scheitert = false;
    int schreibvorgaenge = 0;

    std::optional<std::string> read(const std::string& name) const override {
        auto it = dateien.find(name);
        if (it == dateien.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& content) override {
        if (schreiben_scheitert) return false;
        // Counted after the refusal check, so the number holds successful writes only, including
        // those that store the same content again.
        ++schreibvorgaenge;
        dateien[name] = content;
        return true;
    }
    bool exists(const std::string& name) const override { return dateien.count(name) > 0; }
    bool remove(const std::string& name) override { return dateien.erase(name) > 0; }
};

class TestPaket : public engine::ResourcePack {
public:
    std::map<std::string, std::string> dateien;
    std::optional<std::string> read(const std::string& path) const override {
        auto it = dateien.find(path);
        if (it == dateien.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::string& path) const override { return dateien.count(path) > 0; }
};

class TestSeite : public engine::Page {
public:
    engine::PlatformFlags merkmale;
    std::string abfrage;
    std::map<std::string, std::string> speicher;
    // While set, a read looks the same as a missing key and a write is dropped without a sign. The
    // entries in speicher are kept, so clearing the flag brings them back.
    bool speicher_kaputt = false;

    engine::PlatformFlags flags() const override { return merkmale; }
    std::string query() const override { return abfrage; }
    std::string origin() const override { return "https://sulvan.test"; }
    void replace_address(const std::string&) override {}
    std::optional<std::string> storage_get(const std::string& key) const override {
        if (speicher_kaputt) return std::nullopt;
        auto it = speicher.find(key);
        if (it == speicher.end()) return std::nullopt;
        return it->second;
    }
    void storage_set(const std::string& key, const std::string& value) override {
        if (!speicher_kaputt) speicher[key] = value;
    }
    // The phone prompt: what was run, and what the page's globals answer.
    std::vector<std::string> skripte;
    bool hat_prompt = true;
    std::string antwort = "null";
    // Matches the script text exactly, so a caller that changes even a space gets the empty
    // string. Each call is recorded first, the two queries included, so a test looking for the
    // prompt in skripte has to expect those as well.
    std::string run_js(const std::string& code) override {
        skripte.push_back(code);
        if (code == "typeof sulvanFrage") return hat_prompt ? "function" : "undefined";
        if (code == "sulvanAntwort") return antwort;
        return {};
    }
    void on_hide(std::function<void()>) override {}
};

// Shared by the voice and by TestAudio, so a test can still read it after the city has destroyed
// its voice.
struct StimmenStand {
    std::string datei;
    bool schleife = false;
    // Changes only through play() and stop(): a file played without a loop counts as playing until
    // someone stops it.
    bool spielt = false;
    float db = 0;
    int starts = 0;
};

class TestStimme : public engine::Voice {
public:
    explicit TestStimme(std::shared_ptr<StimmenStand> s) : s_(std::move(s)) {}
    void play(const std::string& path, bool loop) override {
        s_->datei = path;
        s_->schleife = loop;
        s_->spielt = true;
        // Counts every play(), also one for a file that is already running, which shows up
        // needless restarts.
        ++s_->starts;
    }
    void stop() override { s_->spielt = false; }
    bool playing() const override { return s_->spielt; }
    void set_volume_db(float db) override { s_->db = db; }
    float volume_db() const override { return s_->db; }

private:
    std::shared_ptr<StimmenStand> s_;
};

class TestAudio : public engine::Audio {
public:
    std::vector<std::shared_ptr<StimmenStand>> stimmen;
    std::unique_ptr<engine::Voice> new_voice() override {
        // The record goes into the list before the voice is made, so the index in stimmen is the
        // order in which voices were requested.
        stimmen.push_back(std::make_shared<StimmenStand>());
        return std::make_unique<TestStimme>(stimmen.back());
    }
};

class NullCanvas : public engine::Canvas {
public:
    engine::Vec2 image_size(const std::string&) override { return {}; }
    void image(const std::string&, const engine::ImageDraw&) override {}
    void fill_rect(engine::Rect, engine::Color, float) override {}
    void stroke_rect(engine::Rect, engine::Color, float, float) override {}
    void fill_circle(engine::Vec2, float, engine::Color) override {}
    void stroke_circle(engine::Vec2, float, engine::Color, float) override {}
    void arc(engine::Vec2, float, float, float, engine::Color, float) override {}
    void fill_pie(engine::Vec2, float, float, float, engine::Color) override {}
    void fill_polygon(std::span<const engine::Vec2>, engine::Color) override {}
    void line(engine::Vec2, engine::Vec2, engine::Color, float) override {}
    void dashed_line(engine::Vec2, engine::Vec2, engine::Color, float, float, float) override {}
    void text(std::string_view, engine::Vec2, const engine::TextStyle&) override {}
    // Half the font size per byte: enough to see a button follow its caption.
    engine::Vec2 measure_text(std::string_view s, const engine::TextStyle& st) override {
        // "Music on" at size 15 gives 8 * 15 * 0.5 = 60 wide. A UTF-8 umlaut counts as two bytes,
        // and the height is that of one line whatever the text holds.
        return {static_cast<float>(s.size()) * st.size * 0.5f, st.size * st.line_spacing};
    }
    void push_clip(engine::Rect) override {}
    void pop_clip() override {}
    void push_offset(engine::Vec2) override {}
    void pop_offset() override {}
};

class NullInput : public engine::Input {
public:
    bool key_held(engine::Key) const override { return false; }
    engine::Vec2 mouse_pos() const override { return {}; }
    void start_text_input() override {}
    void stop_text_input() override {}
};

class NullHttp : public engine::Http {
public:
    void send(engine::HttpRequest, std::function<void(engine::HttpResponse)> fertig) override {
        // Keeps the callback and drops the request. No answer comes by itself: a test calls the
        // entry in offen with a response of its choice. Entries are not removed by that, so
        // running() goes down only when the test erases them.
        offen.push_back(std::move(fertig));
    }
    void poll() override {}
    int running() const override { return static_cast<int>(offen.size()); }
    void beacon(const std::string&, const std::string&) override {}
    std::vector<std::function<void(engine::HttpResponse)>> offen;
};

inline constexpr double T0 = 1'780'000'000.0;

// Tests compare captions with these words, so a changed text here has to be changed in their
// expectations too.
inline const char* TEST_TEXTE =
    "key,de,en\n"
    "MUENZEN,%d Taler,%d coins\n"
    "TON_AN,Musik an,Music on\n"
    "TON_AUS,Musik aus,Music off\n"
    "KR_FERTIG,Kredit abbezahlt,Loan paid off\n"
    "KR_ANZEIGE,Kredit %d (%d/Tag),Loan %d (%d/day)\n"
    "UHR,%02d:%02d Uhr,%02d:%02d\n";

// Everything a city needs, and the city itself (pointed to by sulvan::Stadt while it lives).
struct TestStadt {
    // The fakes are declared before plattform and stadt, so they are destroyed after them and the
    // city never outlives what it was given.
    NullCanvas canvas;
    NullInput input;
    TestAudio audio;
    NullHttp http;
    SpeicherOrdner daten;
    TestPaket paket;
    engine::FakeClock uhr{T0};
    TestSeite seite;
    // Read when starte() builds the platform, so fill it before that call.
    std::vector<std::string> argumente;
    std::unique_ptr<engine::Platform> plattform;
    std::unique_ptr<sulvan::StadtDaten> stadt;

    // Only puts the text table in place; no city exists until starte(), which leaves room to
    // change the table or prepare files first.
    TestStadt() { paket.dateien["i18n/texte.csv"] = TEST_TEXTE; }
    ~TestStadt() { beende(); }

    // The returned reference is good until the next starte() or beende(), since both destroy the
    // city behind it.
    sulvan::StadtDaten& starte(uint64_t seed = 1) {
        // The old city goes first, because it was built on the platform that the next statement
        // replaces.
        beende();
        plattform.reset(
            new engine::Platform{canvas, input, audio, http, daten, paket, uhr, seite, engine::Args{argumente}});
        stadt = std::make_unique<sulvan::StadtDaten>(*plattform, seed);
        // Set only once the constructor is done, so code running inside the constructor does not
        // find the new city through this pointer.
        sulvan::Stadt = stadt.get();
        return *stadt;
    }
    void beende() {
        // Clears the global pointer only if it points to this city, so ending one TestStadt leaves
        // another's city in place. It happens before the city is destroyed, and a repeated call
        // does no harm.
        if (sulvan::Stadt == stadt.get()) sulvan::Stadt = nullptr;
        stadt.reset();
    }
    // The first voice ever requested from this TestStadt. The list is not emptied by a restart, so
    // later cities' voices follow at higher indexes; with no voice at all, at() throws.
    StimmenStand& stimme() { return *audio.stimmen.at(0); }
    // Parses the stored text anew on each call, so the result is a snapshot that later saves do
    // not change. Empty if the city has not saved yet.
    std::optional<sulvan::Json> stadt_datei() const {
        auto text = daten.read("sulvan_city.json");
        if (!text) return std::nullopt;
        return sulvan::lies_json_objekt(*text);
    }
};

}  // namespace core_test
