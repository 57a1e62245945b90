#pragma once
// The city map: the main screen. It starts the city's sync, then creates every district once
// and keeps them alive, draws the city picture with traffic, pins and status lines, and takes
// the player into a district and back. A foreign save makes it ask its owner for a rebuild:
// the map and every district are built anew, the city (Stadt) stays.
//
// Layers it puts into the owner's stack (the owner adds the mute layer and the lock screen):
//   KZ_KARTE map drawing · KZ_VIERTEL the shown district · KZ_LEISTEN bars and message line ·
//   KZ_INTRO intro window · KZ_CODE game-code dialog · KZ_VERLAUF its earlier saves
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/frame/viertel.h"
#include "districts/viertel_liste.h"
#include "engine/platform.h"
#include "engine/task.h"
#include "map/intro.h"
#include "map/karten_leisten.h"
#include "map/verkehr.h"
#include "map/verlauf_fenster.h"
#include "ui/ui.h"

namespace sulvan {

class BotFenster;
class Ente;
class Gluecksrad;
class RanglisteFenster;
class Zeitung;

inline constexpr int KZ_KARTE = 0;
inline constexpr int KZ_VIERTEL = 5;
inline constexpr int KZ_LEISTEN = 10;
inline constexpr int KZ_ENTE = 20;
inline constexpr int KZ_TON = 30;
inline constexpr int KZ_INTRO = 40;
inline constexpr int KZ_CODE = 50;
inline constexpr int KZ_VERLAUF = 55;
inline constexpr int KZ_FENSTER = 60;
inline constexpr int KZ_SPERRE = 100;

inline constexpr double LADE_S = 10.0;  // "CODE_LADE" while the sync runs
inline constexpr double NACHRICHT_KARTE_S = 6.0;
inline constexpr double BALD_S = 4.0;

class StadtKarte {
public:
    struct Rueckrufe {
        std::function<void()> neu_laden;                  // rebuild the main screen (after this frame)
        std::function<void(int)> ende;                    // the self-check run is over: exit status
        std::function<void(const std::string&)> ausgabe;  // one console line
    };

    StadtKarte(engine::Platform& platform, StadtDaten& stadt, ui::LayerStack& stapel, ViertelListe liste,
               Rueckrufe rueckrufe);
    ~StadtKarte();
    StadtKarte(const StadtKarte&) = delete;
    StadtKarte& operator=(const StadtKarte&) = delete;

    // The map's frame, then every district's (shown or not).
    void update(double dt);

    // --- state
    std::string im_viertel;
    int hover = -1;
    double zeit = 0;
    std::string meldung;      // text key of the message line
    std::string meldung_vor;  // text key put before it with ": " ("" for none)
    double meldung_rest = 0;
    bool gestartet() const { return gestartet_; }

    // --- operations
    void _betrete(const std::string& id);
    void _zur_karte();
    // Reloads the map with a save taken over from the server; `meldung` is shown after.
    void _fremder_stand(std::string_view meldung = "CODE_UEBERNOMMEN");
    void _hinbringen(const std::string& ziel);
    void _schliesse_intro();
    void _zeige_code();
    // Why the earlier saves cannot be reached now (a text key), "" when they can.
    std::string _ohne_verlauf() const;
    void _zeige_meldung(const std::string& text, double sekunden);
    // The window is about to close or the application lost its focus.
    void speichere_vor_ende();
    // Time that passed without frames (a hidden browser tab), handed to the districts that
    // catch up time away, in steps of at most one catch-up minute. The others (the action
    // games) stand still meanwhile, as they do while the game is closed.
    void hole_zeit_nach(double sekunden);

    Viertel* viertel(std::string_view id) const;
    size_t anzahl_viertel() const { return viertel_.size(); }
    Verkehr& verkehr() { return verkehr_; }
    // The city-wide windows and the duck; null until the map has started.
    Gluecksrad* rad() const { return rad_.get(); }
    RanglisteFenster* rangliste() const { return rangliste_.get(); }
    BotFenster* bot() const { return bot_.get(); }
    Zeitung* zeitung() const { return zeitung_.get(); }
    Ente* ente() const { return ente_.get(); }
    KartenLeisten& leisten() { return *leisten_; }
    IntroFenster& intro() { return *intro_; }
    CodeDialog& code_dialog() { return *code_; }
    VerlaufFenster& verlauf() { return *verlauf_; }

    void zeichne(engine::Canvas& c) const;
    bool eingabe(const engine::Event& e);

    // Runs the self-checks in their order and returns the lines (also printed).
    std::vector<std::string> selbsttest();

private:
    engine::Async<void> _starte();
    void _baue_viertel();
    void _baue_fenster();
    Viertel* _fuege_ein(const ViertelBeschreibung& b);
    // The neighbours a district needs before (vor_start) or right after its start.
    Nachbarschaft _nachbarn(const ViertelBeschreibung& b, bool vor_start) const;
    void _beschrifte();
    // Tells the duck the shown screen and puts it into that screen's stack.
    void _setze_ente();
    void _zeichne_pins(engine::Canvas& c) const;
    bool _eingabe_gesperrt() const;
    // A district's window over the map is open (the restaurant's market).
    bool _stadt_fenster_offen() const;
    engine::Async<void> _browsertest();
    struct Pruefpunkt {
        const ViertelBeschreibung* viertel;
        const SelbsttestTeil* teil;
    };
    // The self-check parts of the built districts, in the run's order.
    std::vector<Pruefpunkt> _pruefpunkte() const;
    std::vector<std::pair<std::string, std::vector<std::string>>> _pruefe_alle(bool mit_ansicht);

    engine::Platform& platform_;
    StadtDaten& stadt_;
    ui::LayerStack& stapel_;
    ViertelListe liste_;
    Rueckrufe rueckrufe_;

    std::map<std::string, std::unique_ptr<Viertel>, std::less<>> viertel_;
    std::vector<std::string> reihenfolge_;  // ids in the order they were created
    bool gestartet_ = false;
    int fremder_stand_hoerer_ = 0;
    Verkehr verkehr_;

    std::unique_ptr<ui::Layer> karte_schicht_;
    std::unique_ptr<ui::Layer> viertel_schicht_;
    std::unique_ptr<KartenLeisten> leisten_;
    std::unique_ptr<IntroFenster> intro_;
    std::unique_ptr<CodeDialog> code_;
    std::unique_ptr<VerlaufFenster> verlauf_;
    std::unique_ptr<Gluecksrad> rad_;
    std::unique_ptr<RanglisteFenster> rangliste_;
    std::unique_ptr<BotFenster> bot_;
    std::unique_ptr<Zeitung> zeitung_;
    std::unique_ptr<Ente> ente_;
    std::vector<ui::Layer*> stadt_fenster_;  // windows the districts own, in the window layer
    engine::TaskGroup aufgaben_;             // start-up and browser test, cancelled with the map
};

}  // namespace sulvan
