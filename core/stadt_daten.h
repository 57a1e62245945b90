#pragma once
// Stadt: the one city state that lives for the whole run. It owns the shared coins and city
// flags, the city save file, the device id and start switches, the text table, the music,
// the loan and the bot ledger, and runs the city's periodic ticks.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bot_buch.h"
#include "core/effekte.h"
#include "core/eingabe.h"
#include "core/ereignis.h"
#include "core/json_lesen.h"
#include "core/kredit.h"
#include "core/musik.h"
#include "core/online_naht.h"
#include "core/texte.h"
#include "engine/platform.h"
#include "engine/random.h"

namespace sulvan {

inline constexpr double START_TALER = 500.0;
inline constexpr double HOCHLADEN_ALLE = 30.0;      // upload period, seconds
inline constexpr double LEBENSZEICHEN_ALLE = 30.0;  // heartbeat period, seconds
inline constexpr double KREDIT_ERSTER_S = 5.0;
inline constexpr double KREDIT_ALLE = 60.0;

inline constexpr std::string_view STADT_DATEI = "sulvan_city.json";
inline constexpr std::string_view GERAET_DATEI = "geraet.txt";
inline constexpr std::string_view SPEICHER_GERAET = "sulvan-city-geraet";
inline constexpr std::string_view SPEICHER_SPRACHE = "sulvan-city-sprache";
inline constexpr std::string_view SPEICHER_CODE = "sulvan-city-code";
inline constexpr std::string_view TEXT_TABELLE = "i18n/texte.csv";

// A district's id and the file it saves to.
struct ViertelDatei {
    std::string id;
    std::string datei;
};

struct Enten {
    std::string tag;                    // local date of the hunt
    std::vector<std::string> gefunden;  // screens found on that day
    int64_t gesamt = 0;                 // total found
};
Json enten_nach_json(const Enten& e);

class TonSchicht;

class StadtDaten {
public:
    // Starts the city: text table and language, music player, the layer with the mute button
    // and the notice line, the device id, and (unless the run is offline) the city file.
    explicit StadtDaten(engine::Platform& platform, uint64_t seed = engine::Random::entropy_seed());
    ~StadtDaten();
    StadtDaten(const StadtDaten&) = delete;
    StadtDaten& operator=(const StadtDaten&) = delete;

    // --- city state (what the save file and the packet hold)
    double muenzen = START_TALER;
    bool hatte_spielstand = false;  // a city save was read (file or takeover)
    bool intro_gesehen = false;
    std::string code;       // game code; "" while the game has none
    int64_t version = 0;    // server version the local state rests on
    bool sperre = false;    // save lock between a takeover and the reload
    std::string nachricht;  // text key the map shows once at its next start
    bool ton_an = true;
    std::string rad_tag;  // "YYYY-MM-DD" of the last wheel spin
    Enten enten;
    // Every district the game has with its save file, from the district list (the game sets it
    // before the first sync): what a save packet holds and a taken-over save writes.
    std::vector<ViertelDatei> viertel_dateien;
    int64_t zeitung_gelesen = 0;  // highest newspaper issue read
    std::string spielername;
    Bot bot;
    double sim_zeit = 0.0;  // simulated clock during catch-up, else 0
    Kredit kredit;
    std::string sitzung;       // device id, identifies this device to the server
    bool fremd_offen = false;  // another device holds the game (lock screen up)
    // Kept by the online part: saved since the last successful upload / an upload is running.
    bool _geaendert = false;
    bool _laedt_hoch = false;

    Ereignis fremder_stand;  // a foreign save was taken over while the game runs
    Texte texte;
    engine::Random zufall;
    // Installed by the online part; without it the game is played locally.
    std::unique_ptr<OnlineNaht> online;

    // --- save
    void speichere();
    void _schreibe_lokal();
    void _lade_lokal();
    // "enten" and "zeitung" (which never lowers the field), shared with the takeover.
    void _lies_extras(const Json& d);
    // The city part of the save packet: the keys the server keeps.
    Json stadt_paket() const;
    // Applies the packet keys of a city record. On load a missing key takes its default; on a
    // takeover (fehlend_behalten) a missing key keeps the current value.
    void _lies_stadt(const Json& d, bool fehlend_behalten);
    bool browsertest();
    bool _offline();

    // --- texts and language
    void lade_texte();
    void wechsle_sprache();

    // --- music, mute, notices
    void klang(const std::string& id, bool schleife = true);
    // A sound effect by its id (see EFFEKTE); silent while the sound is off.
    void effekt(std::string_view id);
    void schalte_ton();
    void nachricht_zeigen(const std::string& text);
    // Tells the player when the data folder found a save damaged: loaded from its backup, or
    // set aside without one.
    void _melde_reparaturen();
    Musik& musik() { return *musik_; }
    Effekte& effekte() { return *effekte_; }
    // The layer with the mute button and the notice line; the App puts it into its stack.
    TonSchicht& ton_schicht() { return *ton_schicht_; }

    // --- loan
    void kredit_aufnehmen(int64_t betrag);
    void _kredit_abbuchen();

    // --- bot ledger
    bool bot_aktiv() const;
    void bot_melde(std::string_view was, int64_t n = 1);
    bool bot_mieten(double stunden, double preis);

    // --- text entry on phones (a prompt over the page instead of typing into the canvas)
    bool mobil() const { return eingabe_->mobil(); }
    // The title is a text key; name it with schluessel("EINGABE_CODE") so the text check sees it.
    void mobile_eingabe(ui::LineEdit& feld, std::string_view titel_schluessel) {
        eingabe_->haenge_an(feld, std::string(titel_schluessel));
    }
    void mobile_eingabe(ui::SpinBox& feld, std::string_view titel_schluessel) {
        eingabe_->haenge_an(feld, std::string(titel_schluessel));
    }
    engine::Async<std::optional<std::string>> html_eingabe(std::string titel, std::string wert) {
        return eingabe_->html_eingabe(std::move(titel), std::move(wert));
    }

    // --- online forwarding (does nothing while no online part is installed)
    void hochladen();

    // The periodic ticks, once per frame.
    void update(double dt);

    engine::Platform& platform() { return platform_; }
    double jetzt() const { return platform_.clock.now(); }

    // Display helpers shared by every top bar.
    std::string muenzen_text() const;  // "MUENZEN" with the whole coins
    std::string uhr_text() const;      // "UHR" with the local hour and minute
    std::string kredit_text() const;   // "KR_ANZEIGE" with rest and rate

private:
    void _bestimme_geraet();
    std::string _neue_geraete_id();

    engine::Platform& platform_;
    bool texte_geladen_ = false;
    std::optional<bool> browsertest_;
    std::unique_ptr<Musik> musik_;
    std::unique_ptr<Effekte> effekte_;
    std::unique_ptr<TonSchicht> ton_schicht_;
    std::unique_ptr<MobileEingabe> eingabe_;
    double kredit_takt_ = KREDIT_ERSTER_S;
    double lebenszeichen_takt_ = LEBENSZEICHEN_ALLE;
    double hochladen_takt_ = HOCHLADEN_ALLE;
};

// Set by whoever creates the city (the App; tests point it at their own and reset it after).
inline StadtDaten* Stadt = nullptr;

}  // namespace sulvan
