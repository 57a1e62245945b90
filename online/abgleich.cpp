// The sync of the local save with the online copy: at start, the uploads, code entry and the
// takeover of a packet.
#include "core/json_lesen.h"
#include "core/stadt_daten.h"
#include "online/code_woerter.h"
#include "online/online.h"
#include "online/spielcode.h"

namespace sulvan {

Json Online::_paket() {
    return baue_paket(stadt_.stadt_paket(), stadt_.viertel_dateien, stadt_.platform().data, _letzter_guter);
}

void Online::_uebernimm(const Json& stand, int64_t neue_version) {
    stadt_.version = neue_version;
    if (hat_objekt(stand, "stadt")) {
        stadt_._lies_stadt(stand["stadt"], true);
        stadt_.hatte_spielstand = true;
    }
    engine::DataFolder& daten = stadt_.platform().data;
    for (const ViertelDatei& v : stadt_.viertel_dateien) {
        if (!hat_objekt(stand, v.id)) continue;
        const Json& inhalt = stand[v.id];
        daten.write(v.datei, inhalt.dump(-1, ' ', false, Json::error_handler_t::replace));
        _letzter_guter.insert_or_assign(v.id, inhalt);
    }
    stadt_._schreibe_lokal();
    stadt_._geaendert = false;
}

engine::Async<void> Online::abgleichen() {
    auto teil = aufgaben_.guard();
    StadtDaten& s = stadt_;
    s.sperre = false;
    if (s._offline()) co_return;

    co_await _code_aus_adresse();

    if (s.code.empty()) {
        std::string gemerkt = code_bereinigen(_code_im_browser());
        if (code_hat_form(gemerkt)) _setze_code(std::move(gemerkt), 0);
    }
    // A code that is not code-shaped (a damaged city file) addresses nothing on the server.
    if (!s.code.empty() && !code_hat_form(s.code)) _setze_code("", 0);

    if (s.code.empty()) {
        const uint64_t stand = code_stand_;
        ServerAntwort a = co_await _anfrage("POST", "/neu", nullptr);
        if (stand != code_stand_) co_return;
        std::string neu = a.ok() ? lies_text(a.daten, "code", "") : std::string();
        if (!code_hat_form(neu)) co_return;  // no code: this run is played locally
        _setze_code(std::move(neu), 0);
        s._schreibe_lokal();
        s._geaendert = true;
        hochladen();
        co_return;
    }

    const uint64_t stand = code_stand_;
    ServerAntwort a = pruefe_stand_antwort(
        co_await _anfrage("GET", "/stand/" + url_kodiert(s.code) + "?sitzung=" + url_kodiert(s.sitzung), nullptr));
    if (stand != code_stand_ || !a.ok()) co_return;
    if (lies_bool(a.daten, "anderes_geraet", false)) _zeige_sperre();
    const int64_t server_version = als_ganz(a.daten["version"], 0);
    if (server_version > s.version) {
        _uebernimm(a.daten["stand"], server_version);
    } else {
        s._geaendert = true;
    }
}

void Online::hochladen() {
    aufgaben_.spawn(_hochladen());
}

engine::Async<void> Online::_hochladen() {
    auto teil = aufgaben_.guard();
    StadtDaten& s = stadt_;
    while (s._laedt_hoch) co_await engine::next_frame();
    if (s.fremd_offen || s._offline()) co_return;
    const std::string code = _code_fuer_url();
    if (code.empty()) co_return;

    s._laedt_hoch = true;
    auto fertig = aufgaben_.guard([&s] { s._laedt_hoch = false; });
    const uint64_t stand = code_stand_;
    Json inhalt = {{"version", s.version}, {"stand", _paket()}, {"sitzung", s.sitzung}, {"uebernehmen", _uebernehmen}};
    // Cleared now, so that a save made while the answer is on its way is sent next time.
    s._geaendert = false;
    ServerAntwort a = pruefe_stand_antwort(co_await _anfrage("POST", "/stand/" + url_kodiert(code), std::move(inhalt)),
                                           false);
    s._laedt_hoch = false;  // the answer is in; what follows runs in this frame
    // Sent for a code that has been replaced since: its answer belongs to the old code.
    if (stand != code_stand_ || code != s.code) co_return;

    if (a.status == 200) {
        s.version = als_ganz(a.daten["version"], s.version);
        s._schreibe_lokal();
        _merke_fuer_abschied();
    } else if (a.status == 409) {
        s.sperre = true;
        _uebernimm(a.daten["stand"], als_ganz(a.daten["version"], s.version));
        s.fremder_stand.ausloesen();
    } else {
        s._geaendert = true;  // retried at the next upload tick
        if (a.status == 423) _zeige_sperre();
    }
}

engine::Async<void> Online::hochladen_abwarten() {
    auto teil = aufgaben_.guard();
    // The upload is a task of its own: the waiter may be cancelled, the upload goes on.
    const engine::TaskId hoch = aufgaben_.spawn(_hochladen());
    while (engine::Scheduler::instance().running(hoch)) co_await engine::next_frame();
}

engine::Async<std::string> Online::code_eingeben(std::string neuer_code) {
    auto teil = aufgaben_.guard();
    StadtDaten& s = stadt_;
    std::string code = code_bereinigen(neuer_code);
    if (!code_hat_form(code)) co_return std::string(schluessel("CODE_UNBEKANNT"));

    const uint64_t stand = code_stand_;
    ServerAntwort a = co_await _anfrage("GET", "/stand/" + url_kodiert(code), nullptr);
    if (a.status == 404) co_return std::string(schluessel("CODE_UNBEKANNT"));
    a = pruefe_stand_antwort(std::move(a));
    // Another code entered meanwhile: this one is not taken either.
    if (a.status != 200 || stand != code_stand_) co_return std::string(schluessel("CODE_OFFLINE"));

    // The device that takes a game over by its code plays it from now on: it holds the session,
    // so the sync after the reload does not lock it out, and the other device learns at its next
    // heartbeat that the game went on here. Without an answer the sync decides as before.
    Json halten = Json::object();
    halten["sitzung"] = s.sitzung;
    halten["uebernehmen"] = true;
    co_await _anfrage("POST", "/sitzung/" + url_kodiert(code), std::move(halten));
    if (stand != code_stand_) co_return std::string(schluessel("CODE_OFFLINE"));

    s.sperre = true;
    const int64_t server_version = als_ganz(a.daten["version"], 0);
    _setze_code(code, s.version);
    _code_im_browser(code);
    const Json& server_stand = a.daten["stand"];
    if (server_stand.empty()) {
        // The code exists but holds no save yet: the local game becomes its save.
        s.version = server_version;
        s.sperre = false;
        s._schreibe_lokal();
        hochladen();
    } else {
        _uebernimm(server_stand, server_version);
    }
    co_return "";
}

}  // namespace sulvan
