#pragma once
// The online part of the city: requests to the game server, the sync of the local save with
// the online copy, and the session lock. Installed into Stadt right after the city starts
// (`Online::installieren`); without it the game is played locally.
//
// Every answer is checked before it is used: a code goes into a URL only when it is
// code-shaped (and encoded), and a save answer whose "version" is no number or whose "stand"
// is no object counts as no answer. Answers that arrive after the code was replaced (another
// code entered) are dropped, so they never touch the new code's save.
//
//   Online& o = Online::installieren(stadt);          // right after the city starts
//   stack.attach(o.sperrbild(), <above every layer>);  // the lock screen
//   co_await o.abgleichen();                           // the map, before it builds the districts
//   std::string fehler = co_await o.code_eingeben(getippt);
//   co_await o.hochladen_abwarten();                   // a window that waits for an upload
// Paths with a code: "/markt?code=" + url_kodiert(o._code_fuer_url()), never the raw field.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/online_naht.h"
#include "engine/task.h"
#include "online/paket.h"
#include "online/server.h"

namespace sulvan {

class StadtDaten;
class Sperrbild;

// One earlier save the server keeps for the code.
struct VerlaufEintrag {
    int64_t version = 0;
    double zeit = 0;                // Unix seconds when it was stored
    std::optional<double> muenzen;  // the balance in it, when it has one
};

class Online : public OnlineNaht {
public:
    explicit Online(StadtDaten& stadt);
    ~Online() override;
    Online(const Online&) = delete;
    Online& operator=(const Online&) = delete;

    // Creates the online part for a city and hands it to the city, which owns it.
    static Online& installieren(StadtDaten& stadt);
    // The online part of a city, or nullptr when none is installed.
    static Online* von(StadtDaten& stadt);

    // --- sync and session (started by the city's ticks, not waited for)
    void _lebenszeichen() override;
    void hochladen() override;
    void _merke_fuer_abschied() override;

    // The sync at start; the map waits for it before it creates the districts.
    engine::Async<void> abgleichen();
    // One upload. hochladen() starts it on its own; hochladen_abwarten() starts it the same way
    // and waits for it, so a window that goes away while waiting never cuts an upload short.
    engine::Async<void> _hochladen();
    engine::Async<void> hochladen_abwarten();
    engine::Async<void> _lebenszeichen_senden();
    // Switches to another code: "" on success, else "CODE_UNBEKANNT" or "CODE_OFFLINE".
    engine::Async<std::string> code_eingeben(std::string neuer_code);
    // The earlier saves of the code, newest first; nothing without a code, offline or without a
    // clear answer.
    engine::Async<std::optional<std::vector<VerlaufEintrag>>> verlauf();
    // Brings an earlier save back as the newest version, after sending what is not uploaded
    // yet (so the game it replaces can be brought back too). "" once it is taken over (the
    // caller reloads the map), else the text key of what went wrong.
    engine::Async<std::string> zurueckholen(int64_t version);
    // Takes over a packet: city state and every district file it holds.
    void _uebernimm(const nlohmann::json& stand, int64_t neue_version);
    nlohmann::json _paket();

    // --- lock screen
    void _zeige_sperre();
    engine::Async<void> _hier_weiterspielen();
    // The layer above everything; the App puts it into its stack on top.
    Sperrbild& sperrbild() { return *sperrbild_; }

    // --- requests
    engine::Async<ServerAntwort> _anfrage(std::string methode, std::string pfad, nlohmann::json inhalt);
    // False without a code or offline, else whether the server took the offer (200). An offer
    // sent under an id of the client's (`kennung`) can be asked about later.
    engine::Async<bool> markt_anbieten(std::string ware, int64_t menge, double preis, nlohmann::json daten = nullptr,
                                       std::string kennung = {});
    // Whether the server holds an offer sent under that id (also one bought or withdrawn since);
    // no value without a code, offline or without a clear answer.
    engine::Async<std::optional<bool>> markt_kennung_bekannt(std::string kennung);
    // The leaderboard answer on 200, else an empty object.
    engine::Async<nlohmann::json> rangliste();
    SpielServer& server() { return server_; }
    bool server_erreicht() const { return server_.erreicht(); }

    // --- browser
    // Stores a code in the page (without single quotes); without one returns the stored code
    // ("" outside a browser).
    std::string _code_im_browser(std::optional<std::string> neu = std::nullopt);

    // Code usable in a request (code-shaped), else "".
    std::string _code_fuer_url() const;

    bool _uebernehmen = false;  // sent with every upload, never set
    LetzteGute _letzter_guter;

private:
    // Page address "code" parameter: taken when the server knows it; removed from the address
    // whenever it is code-shaped.
    engine::Async<void> _code_aus_adresse();
    void _setze_code(std::string neu, int64_t neue_version);

    StadtDaten& stadt_;
    SpielServer server_;
    std::unique_ptr<Sperrbild> sperrbild_;
    // Counts code changes; an answer is applied only when the count is still the one it was
    // sent under.
    uint64_t code_stand_ = 0;
    bool weiterspielen_laeuft_ = false;
    // Every coroutine here that goes on after a wait belongs to it: the city may go meanwhile.
    engine::TaskGroup aufgaben_;
};

// The online part of the running city (Stadt), or nullptr without one.
Online* stadt_online();

// The "code" parameter of a page query, and the query without it.
struct AdressParameter {
    bool gefunden = false;
    std::string wert;       // decoded
    std::string ohne_code;  // the other parameters, in their order
};
AdressParameter trenne_code_parameter(std::string_view query);

// A save answer (GET /stand or an upload's 409) that carries a numeric "version" and an
// object "stand"; anything else becomes status 0. `braucht_stand` false checks the version only.
ServerAntwort pruefe_stand_antwort(ServerAntwort a, bool braucht_stand = true);

}  // namespace sulvan
