/*
 * Talks to the game server for the running city: market offers, ranking, heartbeat and the return
 * from the lock screen. The code comes from _code_fuer_url(), so a malformed one counts as none.
 * Heartbeat and return remember code_stand_ before they wait and drop the answer if the code was
 * set anew meanwhile. A heartbeat answered with 423 shows the lock screen, and its button runs
 * _hier_weiterspielen().
 */
#include "online/online.h"

#include <cstdlib>

#include "core/json_lesen.h"
#include "core/stadt_daten.h"
#include "online/code_woerter.h"
#include "online/sperrbild.h"
#include "online/spielcode.h"

namespace sulvan {

// Checks the body only for 200 and 409; other answers pass unchanged. A body without the needed
// fields turns the whole answer into an empty one, so callers can read "version" and "stand"
// directly.
ServerAntwort pruefe_stand_antwort(ServerAntwort a, bool braucht_stand) {
    if (a.status != 200 && a.status != 409) return a;
    // A 409 must carry a save even if the caller needs none, because the upload takes that save
    // over. For an upload, a 200 with only a version passes, a 409 with only a version does not.
    const bool stand_noetig = braucht_stand || a.status == 409;
    const bool gut = a.daten.is_object() && a.daten.contains("version") && a.daten["version"].is_number() &&
                     (!stand_noetig || (a.daten.contains("stand") && a.daten["stand"].is_object()));
    if (!gut) return ServerAntwort{};
    return a;
}

Online::Online(StadtDaten& stadt) : stadt_(stadt), server_(stadt.platform().http) {
    engine::Platform& p = stadt.platform();
    server_.basis = server_basis(p.page, std::getenv("SULVAN_SERVER"));
    server_.gzip = !p.page.is_browser();
    if (stadt.browsertest()) server_.zeitlimit_s = 0;
    sperrbild_ = std::make_unique<Sperrbild>();
    sperrbild_->on_weiter = [this] { aufgaben_.spawn(_hier_weiterspielen()); };
}

Online::~Online() = default;

Online& Online::installieren(StadtDaten& stadt) {
    auto teil = std::make_unique<Online>(stadt);
    // Taken before the move; the object stays at its address when the pointer changes owner.
    Online& ref = *teil;
    stadt.online = std::move(teil);
    return ref;
}

// Null when the city has no online part or one of another type.
Online* Online::von(StadtDaten& stadt) {
    return dynamic_cast<Online*>(stadt.online.get());
}

Online* stadt_online() {
    return Stadt ? Online::von(*Stadt) : nullptr;
}

std::string Online::_code_fuer_url() const {
    return code_hat_form(stadt_.code) ? stadt_.code : std::string();
}

// Code and version change together, and the counter rises even for the same code, which
// invalidates answers still on their way. With version 0, the sync takes over any higher server
// version, such as 7.
void Online::_setze_code(std::string neu, int64_t neue_version) {
    stadt_.code = std::move(neu);
    stadt_.version = neue_version;
    ++code_stand_;
}

// ---------------------------------------------------------------- requests

engine::Async<ServerAntwort> Online::_anfrage(std::string methode, std::string pfad, nlohmann::json inhalt) {
    return server_.anfrage(std::move(methode), std::move(pfad), std::move(inhalt));
}

engine::Async<bool> Online::markt_anbieten(std::string ware, int64_t menge, double preis, nlohmann::json daten,
                                           std::string kennung) {
    const std::string code = _code_fuer_url();
    // Without a usable code or when offline, no request is sent and the offer counts as not taken.
    if (code.empty() || stadt_._offline()) co_return false;
    Json inhalt = Json::object();
    inhalt["code"] = code;
    inhalt["ware"] = ware;
    inhalt["menge"] = menge;
    inhalt["preis"] = preis;
    if (!daten.is_null()) inhalt["daten"] = std::move(daten);
    if (!kennung.empty()) inhalt["kennung"] = std::move(kennung);
    ServerAntwort a = co_await _anfrage("POST", "/markt/anbieten", std::move(inhalt));
    co_return a.ok();
}

engine::Async<std::optional<bool>> Online::markt_kennung_bekannt(std::string kennung) {
    const std::string code = _code_fuer_url();
    if (code.empty() || stadt_._offline() || kennung.empty()) co_return std::nullopt;
    std::string pfad = "/markt/kennung?code=" + url_kodiert(code) + "&kennung=" + url_kodiert(kennung);
    ServerAntwort a = co_await _anfrage("GET", std::move(pfad), nullptr);
    // Only a clear yes or no settles an offer; anything else leaves it open.
    const bool klar = a.ok() && a.daten.is_object() && a.daten.contains("bekannt") && a.daten["bekannt"].is_boolean();
    // A 200 with "bekannt" false gives false; an error status or a "bekannt" that is text gives no
    // value.
    if (!klar) co_return std::nullopt;
    co_return lies_bool(a.daten, "bekannt", false);
}

// Works without a code too, then without the parameter. Failure gives an empty object, never null.
engine::Async<nlohmann::json> Online::rangliste() {
    const std::string code = _code_fuer_url();
    std::string pfad = "/rangliste";
    if (!code.empty()) pfad += "?code=" + url_kodiert(code);
    ServerAntwort a = co_await _anfrage("GET", std::move(pfad), nullptr);
    if (a.ok() && a.daten.is_object()) co_return std::move(a.daten);
    co_return Json::object();
}

// ---------------------------------------------------------------- heartbeat and lock screen

void Online::_lebenszeichen() {
    aufgaben_.spawn(_lebenszeichen_senden());
}

engine::Async<void> Online::_lebenszeichen_senden() {
    auto teil = aufgaben_.guard();
    const std::string code = _code_fuer_url();
    if (code.empty() || stadt_.fremd_offen || stadt_._offline()) co_return;
    const uint64_t stand = code_stand_;
    Json inhalt = Json::object();
    inhalt["sitzung"] = stadt_.sitzung;
    std::string pfad = "/sitzung/" + url_kodiert(code);
    ServerAntwort a = co_await _anfrage("POST", std::move(pfad), std::move(inhalt));
    // A 423 for the old code must not lock the game of the new one.
    if (stand != code_stand_) co_return;
    if (a.status == 423) _zeige_sperre();
}

void Online::_zeige_sperre() {
    // Has to be set before _merke_fuer_abschied(), which empties the packet only when it sees this
    // flag. It also holds back heartbeats and uploads.
    stadt_.fremd_offen = true;
    sperrbild_->setze_text(std::string(schluessel("GS_TEXT")));
    sperrbild_->setze_knopf(std::string(schluessel("GS_KNOPF")));
    sperrbild_->knopf().set_enabled(true);
    sperrbild_->show();
    _merke_fuer_abschied();  // the leave-page packet is emptied while another device plays
}

// Claims the session first, then fetches the save, and takes over only if both succeed. Otherwise
// the lock stays up with the offline text and the button can be pressed again.
engine::Async<void> Online::_hier_weiterspielen() {
    if (weiterspielen_laeuft_) co_return;
    const std::string code = _code_fuer_url();
    const uint64_t stand = code_stand_;
    weiterspielen_laeuft_ = true;
    sperrbild_->knopf().set_enabled(false);
    // Resets flag and button for all the exits below, which do not do it themselves.
    auto fertig = aufgaben_.guard([this] {
        weiterspielen_laeuft_ = false;
        sperrbild_->knopf().set_enabled(true);
    });
    ServerAntwort a;
    if (!code.empty()) {
        Json inhalt = Json::object();
        inhalt["sitzung"] = stadt_.sitzung;
        inhalt["uebernehmen"] = true;
        std::string pfad = "/sitzung/" + url_kodiert(code);
        a = co_await _anfrage("POST", std::move(pfad), std::move(inhalt));
    }
    // Stays an empty answer when the claim failed, so the check below covers both steps.
    ServerAntwort b;
    if (a.ok()) {
        b = pruefe_stand_antwort(co_await _anfrage("GET", "/stand/" + url_kodiert(code), nullptr));
    }
    if (stand != code_stand_) co_return;
    if (!a.ok() || !b.ok()) {
        sperrbild_->setze_text(std::string(schluessel("RL_OFFLINE")));
        co_return;
    }
    stadt_.fremd_offen = false;
    sperrbild_->hide();
    // Same order as for a 409 upload: lock, take over the save, then raise the event, so its
    // listeners find the new state.
    stadt_.sperre = true;
    _uebernimm(b.daten["stand"], als_ganz(b.daten["version"], 0));
    stadt_.fremder_stand.ausloesen();
}

}  // namespace sulvan
