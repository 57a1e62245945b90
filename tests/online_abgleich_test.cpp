// The sync of the local save with the online copy, against the real reference server.
#include <gtest/gtest.h>

#include "online/code_woerter.h"
#include "online_geraet.h"
#include "support/test_server.h"

namespace {

using nlohmann::json;
using online_test::Geraet;
using online_test::ruhig;
using online_test::warte;

// Adds to online_test::MitServer a way to play "the other device": a save placed on the server by
// plain requests. The tests then follow one pattern. They write the local files before starte(),
// because it loads them, run one step of the sync, and compare three places: the fields of
// g.stadt, the files on the device and the save on the server.
class OnlineAbgleich : public online_test::MitServer {
protected:
    // Brings the server's save of a code to a version by uploading the packet again and again.
    void server_stand(const std::string& code, int version, const json& stand) {
        // An upload names the version it builds on, and the server counts up by one when it
        // accepts it. For version 3 the loop sends 0, 1 and 2. It therefore needs a code that has
        // no save yet.
        for (int v = 0; v < version; ++v) {
            auto a = sulvan::test::sende(server.base_url(), "/stand/" + code,
                                         {{"version", v}, {"stand", stand}, {"sitzung", "werkbank"}});
            // A failed ASSERT leaves only this helper. The calling test runs on and then fails at
            // its own checks.
            ASSERT_EQ(a.status, 200) << a.body;
        }
    }
};

// The city file as a device leaves it behind. The version is the server version this device last
// knew; the sync compares it with the server's to decide which save wins.
json stadt_datei(const std::string& code, int version, double muenzen) {
    return {{"muenzen", muenzen}, {"intro", true}, {"code", code}, {"ton", true}, {"version", version}};
}

TEST_F(OnlineAbgleich, ErsterStartHoltCodeSchreibtDateiUndLaedtSofortHoch) {
    Geraet g(server.base_url());
    g.starte();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    const std::string code = g.stadt->code;
    EXPECT_TRUE(sulvan::code_hat_form(code)) << code;
    EXPECT_EQ(g.json_datei("sulvan_city.json").value("code", ""), code);

    // abgleichen() has returned, but the upload it set off runs on its own. Reading the server
    // before that has finished could still find the code without a save.
    ASSERT_TRUE(ruhig({&g}));
    json s = server_lesen(code);
    EXPECT_EQ(s.value("version", -1), 1);
    EXPECT_DOUBLE_EQ(s["stand"]["stadt"].value("muenzen", 0.0), sulvan::START_TALER);
    EXPECT_EQ(g.stadt->version, 1);
    EXPECT_FALSE(g.stadt->_geaendert);
}

TEST_F(OnlineAbgleich, NeuereServerVersionErsetztAllesVorDenVierteln) {
    const std::string code = neuer_code();
    const json laternen_server = {{"version", 3}, {"zeit", 100.0}, {"strassen", 4}};
    // Server version 7 against local version 5: the higher version wins, so the local balance of
    // 10 gives way to 1234.5. Each part of the packet replaces one district file, while hain.json,
    // which the packet lacks, must survive.
    server_stand(code, 7,
                 {{"stadt", {{"muenzen", 1234.5}, {"name", "Mara"}, {"zeitung", 3}}},
                  {"laternen", laternen_server},
                  {"funk", {{"version", 1}, {"geraete", 9}}}});

    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 5, 10));
    g.schreibe("laternen.json", {{"version", 3}, {"strassen", 1}});
    g.schreibe("hain.json", {{"version", 1}, {"baeume", 2}});
    g.starte();
    int neu_geladen = 0;
    g.stadt->fremder_stand.verbinde([&] { ++neu_geladen; });

    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    EXPECT_EQ(g.stadt->version, 7);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 1234.5);
    EXPECT_EQ(g.stadt->spielername, "Mara");
    EXPECT_EQ(g.stadt->zeitung_gelesen, 3);
    EXPECT_TRUE(g.stadt->intro_gesehen);  // missing from the packet: kept
    EXPECT_TRUE(g.stadt->hatte_spielstand);
    EXPECT_EQ(g.json_datei("laternen.json"), laternen_server);
    EXPECT_EQ(g.json_datei("funkturm.json"), json({{"version", 1}, {"geraete", 9}}));
    EXPECT_EQ(g.json_datei("hain.json"), json({{"version", 1}, {"baeume", 2}}));  // not in the packet
    json datei = g.json_datei("sulvan_city.json");
    EXPECT_EQ(datei.value("version", 0), 7);
    EXPECT_EQ(datei.value("code", ""), code);
    // What was just taken over is what the server already has, so nothing may be left marked for
    // upload.
    EXPECT_FALSE(g.stadt->_geaendert);
    EXPECT_FALSE(g.stadt->sperre);
    EXPECT_EQ(neu_geladen, 0);  // the districts do not exist yet: no reload
}

TEST_F(OnlineAbgleich, GleicheVersionWirdAmErstenHochladeTaktGesendet) {
    const std::string code = neuer_code();
    // Both sides stand at version 1 but differ in balance, 5 against 777. With equal versions the
    // local game stays and is marked as changed, as it may hold progress that was never sent.
    server_stand(code, 1, {{"stadt", {{"muenzen", 5.0}}}});
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 1, 777));
    g.starte();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 777);
    EXPECT_TRUE(g.stadt->_geaendert);

    // The time adds up over the calls: 29 seconds send nothing, and one more completes the 30 that
    // trigger the upload.
    g.stadt->update(29.0);
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(server_lesen(code).value("version", 0), 1);  // not yet
    g.stadt->update(1.0);
    ASSERT_TRUE(ruhig({&g}));
    json s = server_lesen(code);
    EXPECT_EQ(s.value("version", 0), 2);
    EXPECT_DOUBLE_EQ(s["stand"]["stadt"].value("muenzen", 0.0), 777);
    EXPECT_EQ(g.stadt->version, 2);
    EXPECT_EQ(g.json_datei("sulvan_city.json").value("version", 0), 2);
}

TEST_F(OnlineAbgleich, KonfliktBeimHochladenUebernimmtUndSperrtBisZumNeuladen) {
    const std::string code = neuer_code();
    const json fremd = {{"stadt", {{"muenzen", 42.0}, {"name", "Anderswo"}}},
                        {"strand", {{"version", 2}, {"eier", 11}}},
                        {"ranch", {{"version", 2}, {"kuehe", 3}}}};
    server_stand(code, 3, fremd);

    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 1, 900));
    g.schreibe("strand.json", {{"version", 2}, {"eier", 1}});
    g.starte();
    int neu_geladen = 0;
    g.stadt->fremder_stand.verbinde([&] { ++neu_geladen; });
    // No sync runs before this upload, so the device still believes in version 1 while the server
    // holds 3. That mismatch is what makes the server refuse. The flag marks unsent changes, which
    // the takeover has to drop.
    g.stadt->_geaendert = true;
    ASSERT_TRUE(warte({&g}, g.online->_hochladen()));

    // One signal, unlike the takeover during the first sync: here the map may already be running
    // on the old district data and has to load again.
    EXPECT_EQ(neu_geladen, 1);
    EXPECT_TRUE(g.stadt->sperre);
    EXPECT_EQ(g.stadt->version, 3);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 42.0);
    EXPECT_EQ(g.json_datei("strand.json"), fremd["strand"]);
    EXPECT_EQ(g.json_datei("ranch.json"), fremd["ranch"]);
    EXPECT_EQ(server_lesen(code)["stand"], fremd);  // the local state never reached the server

    // Until the reload nothing is saved: the districts still hold the old state.
    const auto vorher = g.datei("sulvan_city.json");
    g.stadt->muenzen = 1;
    g.stadt->speichere();
    EXPECT_EQ(g.datei("sulvan_city.json"), vorher);
    EXPECT_FALSE(g.stadt->_geaendert);

    // The reloaded map syncs first thing, which lifts the lock; equal versions upload later.
    g.stadt->_lade_lokal();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    EXPECT_FALSE(g.stadt->sperre);
    // The 1 set in memory is gone, since _lade_lokal() read back the file written by the takeover.
    // The versions are now 3 and 3, so the sync leaves that state alone.
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 42.0);
}

TEST_F(OnlineAbgleich, SpeichernWaehrendDesHochladensGehtNichtVerloren) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 0, 100));
    g.starte();
    g.stadt->_geaendert = true;
    // spawn() runs the upload up to its first wait before it returns. The packet is therefore
    // already built with 100, and the 250 set next cannot get into it.
    engine::spawn(g.online->_hochladen());
    ASSERT_TRUE(g.stadt->_laedt_hoch);  // packet built, request on its way
    g.stadt->muenzen = 250;
    g.stadt->speichere();
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(server_lesen(code).value("version", 0), 1);
    EXPECT_TRUE(g.stadt->_geaendert) << "the save after the packet was built must go up next time";

    // The flag that survived the first upload makes the next beat send again. Had the end of that
    // upload simply cleared it, the 250 would stay on this device until some later save.
    g.stadt->update(sulvan::HOCHLADEN_ALLE);
    ASSERT_TRUE(ruhig({&g}));
    json s = server_lesen(code);
    EXPECT_EQ(s.value("version", 0), 2);
    EXPECT_DOUBLE_EQ(s["stand"]["stadt"].value("muenzen", 0.0), 250);
}

TEST_F(OnlineAbgleich, UploadsLaufenNacheinander) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 0, 100));
    g.starte();
    // Three uploads are requested without waiting in between. If they overlapped, all would send
    // version 0, and the second would be refused as a conflict and lock the game.
    for (int i = 0; i < 3; ++i) g.stadt->hochladen();
    ASSERT_TRUE(ruhig({&g}));
    // Each waited for the one before and sent the version it left: no conflict on the way.
    EXPECT_EQ(server_lesen(code).value("version", 0), 3);
    EXPECT_EQ(g.stadt->version, 3);
    EXPECT_FALSE(g.stadt->sperre);
}

// A window that waits for an upload may go away meanwhile (a reload cancels what it runs).
TEST_F(OnlineAbgleich, AbgebrochenesWartenLaesstKeinHaengendesHochladen) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 0, 100));
    g.starte();

    // Waiting through hochladen_abwarten: the upload itself runs on and lands.
    engine::TaskId wartet = engine::spawn(g.online->hochladen_abwarten());
    ASSERT_TRUE(g.stadt->_laedt_hoch);
    // This cancels only the waiting task. The upload has to belong to a task of its own, or it
    // would end here and the server would stay at version 0.
    engine::Scheduler::instance().cancel(wartet);
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(server_lesen(code).value("version", 0), 1);
    EXPECT_EQ(g.stadt->version, 1);

    // Even an upload whose own frame is destroyed mid-way frees the way for the next one.
    engine::TaskId direkt = engine::spawn(g.online->_hochladen());
    ASSERT_TRUE(g.stadt->_laedt_hoch);
    engine::Scheduler::instance().cancel(direkt);
    // Checked before the scheduler runs again: the flag has to fall while the cancelled frame is
    // being destroyed. If it stayed set, each later upload would wait for one that no longer
    // exists.
    EXPECT_FALSE(g.stadt->_laedt_hoch);
    ASSERT_TRUE(warte({&g}, g.online->hochladen_abwarten()));
    EXPECT_FALSE(g.stadt->_laedt_hoch);
    // Only a lower bound, because the cancelled request may or may not have reached the server. If
    // it did, the server is already at 2 and the next upload meets a conflict; if not, the next
    // upload itself makes version 2.
    EXPECT_GE(g.stadt->version, 2);
}

TEST_F(OnlineAbgleich, OhneServerWirdLokalGespieltUndSpaeterErneutVersucht) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 0, 300));
    g.starte();
    server.stop();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    EXPECT_EQ(g.stadt->code, code);
    g.stadt->_geaendert = true;
    ASSERT_TRUE(warte({&g}, g.online->_hochladen()));
    // A failed upload must change neither the flag nor the version. The flag brings the retry at a
    // later beat, and the version still has to match what the server holds.
    EXPECT_TRUE(g.stadt->_geaendert);
    EXPECT_EQ(g.stadt->version, 0);

    ASSERT_TRUE(server.restart());
    g.stadt->update(sulvan::HOCHLADEN_ALLE);
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(server_lesen(code).value("version", 0), 1);
    EXPECT_FALSE(g.stadt->_geaendert);
}

TEST_F(OnlineAbgleich, ErsterStartOhneServerBleibtOhneCode) {
    Geraet g(server.base_url());
    g.starte();
    server.stop();
    ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
    EXPECT_EQ(g.stadt->code, "");
    g.stadt->_geaendert = true;
    g.stadt->update(sulvan::HOCHLADEN_ALLE);
    EXPECT_FALSE(g.stadt->_laedt_hoch);  // nothing to upload to
}

TEST_F(OnlineAbgleich, CodeOhneCodeFormAusDerStadtdateiWirdNieInEineUrlGesetzt) {
    // A path, an added query, lower case and a shape that is too short. Lower case is accepted
    // when a player types a code, but one from the file is taken as it stands.
    for (const char* kaputt : {"../../neu", "LATERNE-1234-MOTTE?sitzung=x", "laterne-1234-motte", "A-12-B"}) {
        Geraet g(server.base_url());
        g.schreibe("sulvan_city.json", stadt_datei(kaputt, 4, 100));
        g.starte();
        // Loading keeps the broken text unchanged, so it is the sync that has to notice it.
        ASSERT_EQ(g.stadt->code, kaputt);
        ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
        // Treated as no code: a fresh one is fetched, and the game is uploaded under it.
        EXPECT_TRUE(sulvan::code_hat_form(g.stadt->code)) << kaputt << " -> " << g.stadt->code;
        EXPECT_NE(g.stadt->code, kaputt);
        ASSERT_TRUE(ruhig({&g}));
        // The file said version 4, but that count belonged to the old code. The upload under the
        // fresh code has to start from 0, which gives 1.
        EXPECT_EQ(server_lesen(g.stadt->code).value("version", 0), 1) << kaputt;
        // The scheduler is shared by the whole process, while g ends with this pass of the loop.
        // Tasks left over would go on using a destroyed device.
        engine::Scheduler::instance().reset();
    }
}

TEST_F(OnlineAbgleich, OfflineLaeufeSendenNichts) {
    for (const char* schalter : {"--neu", "--selbsttest"}) {
        // The server is running and reachable, so an empty code afterwards is due to the switch
        // alone.
        Geraet g(server.base_url(), {schalter});
        g.starte();
        ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
        EXPECT_EQ(g.stadt->code, "") << schalter;
        g.stadt->sperre = true;
        ASSERT_TRUE(warte({&g}, g.online->abgleichen()));
        EXPECT_FALSE(g.stadt->sperre) << "the sync always lifts the save lock";
    }
}

TEST_F(OnlineAbgleich, DistriktdateiDieNichtParstReistAlsLetzteGuteKopie) {
    const std::string code = neuer_code();
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(code, 0, 100));
    g.schreibe("hafen.json", {{"version", 1}, {"krabben", 5}});
    g.schreibe("park.json", {{"version", 1}, {"runden", 2}});
    g.starte();

    json p = g.online->_paket();
    EXPECT_EQ(p["hafen"], json({{"version", 1}, {"krabben", 5}}));
    EXPECT_FALSE(p.contains("hain"));

    // Half-written hafen file, park gone, a rakete file that never parsed.
    g.hp.data().write("hafen.json", "{\"version\": 1, \"krab");
    g.hp.data().remove("park.json");
    // This is valid JSON, but an array where a district's state has to be an object. With no
    // earlier good copy to fall back on, the district is left out.
    g.hp.data().write("rakete.json", "[1, 2, 3]");
    ASSERT_TRUE(warte({&g}, g.online->_hochladen()));
    json s = server_lesen(code)["stand"];
    EXPECT_EQ(s["hafen"], json({{"version", 1}, {"krabben", 5}}));
    EXPECT_FALSE(s.contains("park")) << "a missing file is left out, even with an earlier copy";
    EXPECT_FALSE(s.contains("rakete"));
    EXPECT_TRUE(s["stadt"].is_object());

    // A newer good copy replaces the older one.
    g.schreibe("hafen.json", {{"version", 1}, {"krabben", 8}});
    EXPECT_EQ(g.online->_paket()["hafen"]["krabben"], 8);
}

TEST_F(OnlineAbgleich, PaketHaeltDieReihenfolgeUndDieStadtschluessel) {
    Geraet g(server.base_url());
    const std::vector<sulvan::ViertelDatei> dateien = sulvan::speicher_dateien(sulvan::alle_viertel());
    // A district that gains a save file changes this count. Each file below holds its own id, so a
    // file packed under the wrong key shows up.
    ASSERT_EQ(dateien.size(), 12u);
    for (const auto& v : dateien) g.schreibe(v.datei, {{"id", v.id}});
    g.starte();
    json p = g.online->_paket();
    for (const auto& v : dateien) EXPECT_EQ(p[v.id]["id"], v.id);
    EXPECT_EQ(p["funk"]["id"], "funk");  // travels under its id, read from funkturm.json
    for (const char* k : {"muenzen", "intro", "rad", "name", "kredit", "bot", "enten", "zeitung"})
        EXPECT_TRUE(p["stadt"].contains(k)) << k;
    // These stay with the device. The code is part of the request's path and the version travels
    // beside the save, so neither belongs inside it.
    for (const char* k : {"code", "ton", "version", "zeit"}) EXPECT_FALSE(p["stadt"].contains(k)) << k;
}

TEST_F(OnlineAbgleich, CodeEingabeFehlerLassenCodeUndSpielUnberuehrt) {
    const std::string eigener = neuer_code();
    struct Fall {
        std::string eingabe;
        bool server_aus;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"KOKOS-0000-MANGO", false, "CODE_UNBEKANNT"},  // well-formed, but the server does not know it
        {"12345678", false, "CODE_UNBEKANNT"},          // not code-shaped: no request at all
        {"", false, "CODE_UNBEKANNT"},
        {eigener, true, "CODE_OFFLINE"},  // server stopped
    };
    for (const Fall& f : faelle) {
        // The last case stops the server, so each pass makes sure that it runs. The stop comes
        // only after starte(), so that just the code entry meets a dead server.
        ASSERT_TRUE(server.start());
        Geraet g(server.base_url());
        g.schreibe("sulvan_city.json", stadt_datei(eigener, 2, 321));
        g.schreibe("farm.json", {{"version", 1}, {"tomaten", 4}});
        g.starte();
        if (f.server_aus) server.stop();
        auto r = warte({&g}, g.online->code_eingeben(f.eingabe));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, f.erwartet) << f.eingabe;
        EXPECT_EQ(g.stadt->code, eigener);
        EXPECT_EQ(g.stadt->version, 2);
        EXPECT_DOUBLE_EQ(g.stadt->muenzen, 321);
        EXPECT_FALSE(g.stadt->sperre);
        EXPECT_EQ(g.json_datei("farm.json"), json({{"version", 1}, {"tomaten", 4}}));
        engine::Scheduler::instance().reset();
    }
}

TEST_F(OnlineAbgleich, CodeMitLeeremStandBehaeltDasSpielUndLaedtEsHoch) {
    const std::string alt = neuer_code(), neu = neuer_code();
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(alt, 4, 640));
    g.starte();
    std::string getippt = neu;
    // Turns a code such as KOKOS-0000-MANGO into "kokos 0000 mango", as a player might type it.
    // The entry has to bring it back to the stored form.
    for (char& c : getippt) c = static_cast<char>(c == '-' ? ' ' : std::tolower(c));
    auto r = warte({&g}, g.online->code_eingeben(getippt));
    ASSERT_EQ(r.value_or("?"), "");
    EXPECT_EQ(g.stadt->code, neu);
    // The 4 counted uploads under the old code. Sent along with the new one, it would not match
    // the server's 0.
    EXPECT_EQ(g.stadt->version, 0);
    EXPECT_FALSE(g.stadt->sperre);
    EXPECT_EQ(g.json_datei("sulvan_city.json").value("code", ""), neu);
    ASSERT_TRUE(ruhig({&g}));
    json s = server_lesen(neu);
    EXPECT_EQ(s.value("version", 0), 1);
    EXPECT_DOUBLE_EQ(s["stand"]["stadt"].value("muenzen", 0.0), 640);
    EXPECT_EQ(g.stadt->version, 1);
}

TEST_F(OnlineAbgleich, CodeMitSpielstandWirdUebernommenUndSperrtBisZumNeuladen) {
    const std::string alt = neuer_code(), neu = neuer_code();
    server_stand(neu, 2, {{"stadt", {{"muenzen", 77.0}}}, {"tower", {{"version", 1}, {"flieger", 6}}}});
    Geraet g(server.base_url());
    g.schreibe("sulvan_city.json", stadt_datei(alt, 4, 640));
    g.starte();
    auto r = warte({&g}, g.online->code_eingeben(neu));
    ASSERT_EQ(r.value_or("?"), "");
    EXPECT_EQ(g.stadt->code, neu);
    EXPECT_EQ(g.stadt->version, 2);
    // The balance and files are already those of the new code, but loaded districts may still hold
    // the old game. Saving before the reload would write it over the one just fetched.
    EXPECT_TRUE(g.stadt->sperre);
    EXPECT_DOUBLE_EQ(g.stadt->muenzen, 77.0);
    EXPECT_EQ(g.json_datei("tower.json"), json({{"version", 1}, {"flieger", 6}}));
    json datei = g.json_datei("sulvan_city.json");
    EXPECT_EQ(datei.value("code", ""), neu);
    EXPECT_EQ(datei.value("version", 0), 2);
    ASSERT_TRUE(ruhig({&g}));
    EXPECT_EQ(server_lesen(neu).value("version", 0), 2);  // nothing uploaded over it
}

}  // namespace
