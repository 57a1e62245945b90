// Damaged saves as the player meets them: the game, started on files of which some are
// damaged, loads their backups, keeps the damaged copies beside them and says so in the notice
// line; a damaged file without a backup is kept aside too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/ton_schicht.h"
#include "districts/viertel_liste.h"
#include "engine/frame.h"
#include "engine/guarded_folder.h"
#include "engine/headless.h"
#include "engine/sdl/disk_files.h"
#include "engine/task.h"
#include "map/spiel.h"
#include "online/paket.h"

namespace {

namespace fs = std::filesystem;

// The whole game with its real districts, offline, on one scratch data folder.
struct Lauf {
    engine::HeadlessPlatform hp;
    std::unique_ptr<sulvan::Spiel> spiel;

    ~Lauf() { beende(); }
    void starte() {
        beende();
        sulvan::Spiel::Optionen o;
        o.seed = 7;
        o.online = false;
        o.ende = [](int) {};
        o.ausgabe = [](const std::string&) {};
        spiel = std::make_unique<sulvan::Spiel>(hp.platform(), std::move(o));
    }
    void beende() {
        // Coroutines may point into the game, so they go first.
        engine::Scheduler::instance().reset();
        spiel.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::run_frame(hp.platform(), *spiel, {}, 1.0 / 60);
    }
    // What closing the window does: every district and the city write their files.
    void speichere_alles() {
        engine::Event e;
        e.type = engine::EventType::CloseRequested;
        spiel->on_event(e);
    }
    std::string pfad(const std::string& name) const { return hp.data_dir() + "/" + name; }
    std::string datei(const std::string& name) const {
        std::ifstream in(pfad(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void ersetze(const std::string& name, const std::string& inhalt) const {
        std::ofstream(pfad(name), std::ios::binary | std::ios::trunc) << inhalt;
    }
};

// The city file, a district with its own loader and one loaded by the district frame.
const std::vector<std::string> DATEIEN = {"sulvan_city.json", "laternen.json", "hafen.json"};

TEST(SpielSicherung, DamagedSavesAreLoadedFromTheirBackupsAndKeptAside) {
    Lauf l;
    l.starte();
    l.frames(2);
    l.spiel->stadt().spielername = "Möwe";
    l.spiel->stadt().muenzen = 777;
    l.speichere_alles();
    l.hp.clock().advance(30);
    l.speichere_alles();  // the files of the first save become the backups
    std::map<std::string, std::string> sicherung, kaputt;
    for (const auto& d : DATEIEN) {
        sicherung[d] = l.datei(d + engine::BACKUP_SUFFIX);
        ASSERT_TRUE(engine::is_whole_save(sicherung[d])) << d << " has no backup: " << sicherung[d];
        std::string inhalt = l.datei(d);
        kaputt[d] = inhalt.substr(0, inhalt.size() - 1);  // one byte cut, as a crash might leave it
    }
    l.beende();
    for (const auto& d : DATEIEN) l.ersetze(d, kaputt[d]);

    l.starte();
    l.frames(3);
    sulvan::StadtDaten& s = l.spiel->stadt();
    EXPECT_EQ(s.spielername, "Möwe") << "the city started anew instead of from its backup";
    EXPECT_DOUBLE_EQ(s.muenzen, 777.0);
    EXPECT_TRUE(s.hatte_spielstand);
    for (const auto& d : DATEIEN) {
        EXPECT_EQ(l.datei(d + engine::DAMAGED_SUFFIX), kaputt[d]) << d << ": the damaged file is not kept";
        EXPECT_TRUE(engine::is_whole_save(l.datei(d))) << d;
    }
    const ui::Label& zeile = s.ton_schicht().nachricht_zeile();
    EXPECT_TRUE(zeile.visible());
    std::string erwartet = s.texte.tr("SICHERUNG_GELADEN");
    EXPECT_EQ(zeile.text().rfind(erwartet.substr(0, erwartet.find('%')), 0), 0u) << zeile.text();
    for (const auto& d : DATEIEN) EXPECT_NE(zeile.text().find(d), std::string::npos) << zeile.text();
}

TEST(SpielSicherung, TheUploadPacketCarriesTheBackupOfADamagedOrTooDeepFile) {
    // A district not built yet: its file is only read when the packet is built.
    Lauf l;
    const std::string gut = R"({"version": 1, "zeit": 1780000000, "gerettet": 12})";
    ASSERT_TRUE(l.hp.data().write("strand.json", gut));
    ASSERT_TRUE(l.hp.data().write("strand.json", R"({"version": 1, "zeit": 1780000030, "gerettet": 13})"));
    const std::string tief = R"({"version": 1, "x": )" + std::string(75000, '[') + std::string(75000, ']') + "}";
    l.ersetze("strand.json", tief);
    l.ersetze("park.json", tief);  // no backup
    sulvan::LetzteGute letzte;
    sulvan::Json paket = sulvan::baue_paket(sulvan::Json::object(), sulvan::speicher_dateien(sulvan::alle_viertel()),
                                            l.hp.data(), letzte);
    EXPECT_EQ(paket["strand"], sulvan::Json::parse(gut));
    EXPECT_FALSE(paket.contains("park")) << "a file too deep travels as no copy at all";
    EXPECT_EQ(l.datei("strand.json.damaged"), tief);
    EXPECT_FALSE(paket.dump().empty()) << "and the packet can be written out";
}

TEST(SpielSicherung, ADamagedFileWithoutBackupIsKeptAsideAndTheGameStartsAnew) {
    Lauf l;
    const std::string kaputt = R"({"muenzen": 9000, "name": "Ha)";
    l.ersetze("sulvan_city.json", kaputt);
    l.starte();
    l.frames(2);
    EXPECT_DOUBLE_EQ(l.spiel->stadt().muenzen, sulvan::START_TALER);
    EXPECT_EQ(l.datei("sulvan_city.json" + std::string(engine::DAMAGED_SUFFIX)), kaputt);
    const ui::Label& zeile = l.spiel->stadt().ton_schicht().nachricht_zeile();
    EXPECT_TRUE(zeile.visible());
    EXPECT_NE(zeile.text().find("sulvan_city.json"), std::string::npos) << zeile.text();
}

TEST(SpielSicherung, LeftoversOfKilledWritesGoAtStart) {
    // The program's own folder (not the test platform's) clears them.
    std::string tmpl = (fs::temp_directory_path() / "sulvan-rest-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    std::ofstream(tmpl + "/.laternen.json.tmp-a1B2c3") << "{\"halb";
    std::ofstream(tmpl + "/.sulvan_city.json.tmp-XyZ987") << "";
    engine::SaveFolder ordner(tmpl);
    int rest = 0;
    for (const auto& e : fs::directory_iterator(tmpl))
        rest += e.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_EQ(rest, 0);
    EXPECT_TRUE(ordner.folder().write("laternen.json", "{}"));
    fs::remove_all(tmpl);
}

}  // namespace
