// The server's history of the code's saves: listing it, and bringing an earlier save back.
#include "core/json_lesen.h"
#include "core/stadt_daten.h"
#include "online/online.h"
#include "online/spielcode.h"

namespace sulvan {

namespace {

std::optional<VerlaufEintrag> lies_eintrag(const Json& e) {
    if (!e.is_object() || !e.contains("version") || !e["version"].is_number_integer() || !e.contains("zeit") ||
        !e["zeit"].is_number())
        return std::nullopt;
    VerlaufEintrag v;
    v.version = e["version"].get<int64_t>();
    v.zeit = e["zeit"].get<double>();
    if (e.contains("muenzen") && e["muenzen"].is_number()) v.muenzen = e["muenzen"].get<double>();
    return v;
}

}  // namespace

engine::Async<std::optional<std::vector<VerlaufEintrag>>> Online::verlauf() {
    const std::string code = _code_fuer_url();
    if (code.empty() || stadt_._offline()) co_return std::nullopt;
    ServerAntwort a = co_await _anfrage("GET", "/stand/" + url_kodiert(code) + "/verlauf", nullptr);
    if (!a.ok() || !a.daten.is_object() || !a.daten.contains("verlauf") || !a.daten["verlauf"].is_array())
        co_return std::nullopt;
    std::vector<VerlaufEintrag> liste;
    for (const Json& e : a.daten["verlauf"])
        if (auto v = lies_eintrag(e)) liste.push_back(*v);
    co_return liste;
}

engine::Async<std::string> Online::zurueckholen(int64_t version) {
    auto teil = aufgaben_.guard();
    StadtDaten& s = stadt_;
    const std::string offline(schluessel("RL_OFFLINE"));
    if (_code_fuer_url().empty() || s._offline()) co_return offline;
    // What was played since the last upload goes up first, so it is part of the history.
    if (s._geaendert) co_await hochladen_abwarten();
    if (s.fremd_offen) co_return std::string(schluessel("GS_TEXT"));
    if (s.sperre) co_return std::string(schluessel("VL_GEAENDERT"));  // the upload took over a newer save

    const std::string code = _code_fuer_url();
    const uint64_t stand = code_stand_;
    Json inhalt = {{"version", version}, {"aktuell", s.version}, {"sitzung", s.sitzung}};
    ServerAntwort a = pruefe_stand_antwort(
        co_await _anfrage("POST", "/stand/" + url_kodiert(code) + "/zurueck", std::move(inhalt)));
    if (stand != code_stand_) co_return offline;

    if (a.status == 200 || a.status == 409) {
        // Either way the server's save replaces the local one: the restored one, or (409) a newer
        // one another device stored meanwhile, as after an upload that came too late.
        s.sperre = true;
        _uebernimm(a.daten["stand"], als_ganz(a.daten["version"], s.version));
        if (a.status == 200) co_return "";
        s.fremder_stand.ausloesen();
        co_return std::string(schluessel("VL_GEAENDERT"));
    }
    if (a.status == 423) {
        _zeige_sperre();
        co_return std::string(schluessel("GS_TEXT"));
    }
    if (a.status == 404) co_return std::string(schluessel("VL_WEG"));
    co_return offline;
}

}  // namespace sulvan
