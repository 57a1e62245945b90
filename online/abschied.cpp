// What the online part keeps in the browser page: the remembered code, the "code" parameter of
// the page address, and the packet that leaving the page sends.
#include <string_view>
#include <vector>

#include "core/json_lesen.h"
#include "core/stadt_daten.h"
#include "online/code_woerter.h"
#include "online/online.h"
#include "online/spielcode.h"

namespace sulvan {

namespace {

int hex_wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes %XX and "+" of a query value; a broken escape stays as it is.
std::string url_dekodiert(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hex_wert(s[i + 1]) >= 0 && hex_wert(s[i + 2]) >= 0) {
            out += static_cast<char>(hex_wert(s[i + 1]) * 16 + hex_wert(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Sets a page global to a JSON value. The value is JSON text, which is a valid script
// expression; with every non-ASCII character escaped nothing in it can end the statement.
std::string setze_global(std::string_view name, const Json& wert) {
    return "window." + std::string(name) + " = " + wert.dump(-1, ' ', true, Json::error_handler_t::replace) + ";";
}

constexpr std::string_view ABSCHIED_HANDLER =
    "if (!window.sulvanAbschied) {"
    " window.sulvanAbschied = true;"
    " window.addEventListener('pagehide', function () {"
    "  var s = window.sulvanStand;"
    "  if (!s || !navigator.sendBeacon) return;"
    "  try { navigator.sendBeacon(s.url, s.inhalt); navigator.sendBeacon(s.frei_url, s.frei); } catch (e) {}"
    " });"
    "}";

}  // namespace

AdressParameter trenne_code_parameter(std::string_view query) {
    AdressParameter r;
    std::vector<std::string> rest;
    size_t pos = 0;
    while (pos <= query.size()) {
        size_t ende = query.find('&', pos);
        if (ende == std::string_view::npos) ende = query.size();
        std::string_view teil = query.substr(pos, ende - pos);
        size_t gleich = teil.find('=');
        std::string_view name = teil.substr(0, gleich);
        if (name == "code" && !r.gefunden) {
            r.gefunden = true;
            r.wert = gleich == std::string_view::npos ? std::string() : url_dekodiert(teil.substr(gleich + 1));
        } else if (!teil.empty()) {
            rest.emplace_back(teil);
        }
        pos = ende + 1;
    }
    for (size_t i = 0; i < rest.size(); ++i) r.ohne_code += (i ? "&" : "") + rest[i];
    return r;
}

std::string Online::_code_im_browser(std::optional<std::string> neu) {
    engine::Page& page = stadt_.platform().page;
    if (!page.is_browser()) return {};
    if (neu) {
        std::string ohne;
        for (char c : *neu)
            if (c != '\'') ohne += c;
        page.storage_set(std::string(SPEICHER_CODE), ohne);
        return ohne;
    }
    return page.storage_get(std::string(SPEICHER_CODE)).value_or("");
}

engine::Async<void> Online::_code_aus_adresse() {
    auto teil = aufgaben_.guard();
    engine::Page& page = stadt_.platform().page;
    if (!page.is_browser()) co_return;
    AdressParameter p = trenne_code_parameter(page.query());
    if (!p.gefunden) co_return;
    const std::string code = code_bereinigen(p.wert);
    if (!code_hat_form(code)) co_return;  // not a code: the address keeps it, the game ignores it
    if (code != stadt_.code) {
        const uint64_t stand = code_stand_;
        ServerAntwort a = pruefe_stand_antwort(co_await _anfrage("GET", "/stand/" + url_kodiert(code), nullptr));
        if (a.ok() && stand == code_stand_) {
            _setze_code(code, 0);
            _code_im_browser(code);
        }
    }
    // The parameter has been used: the address loses it without a reload or a new history entry.
    std::string pfad = page.run_js("location.pathname");
    std::string anker = page.run_js("location.hash");
    page.replace_address(pfad + (p.ohne_code.empty() ? "" : "?" + p.ohne_code) + anker);
}

void Online::_merke_fuer_abschied() {
    engine::Page& page = stadt_.platform().page;
    const std::string code = _code_fuer_url();
    if (!page.is_browser() || code.empty()) return;
    if (stadt_.fremd_offen) {
        page.run_js(setze_global("sulvanStand", nullptr));
        return;
    }
    const std::string basis = server_.basis;
    Json inhalt = {{"version", stadt_.version}, {"stand", _paket()}, {"sitzung", stadt_.sitzung}};
    Json frei = {{"sitzung", stadt_.sitzung}, {"freigeben", true}};
    Json stand = {
        {"url", basis + "/stand/" + url_kodiert(code)},
        {"inhalt", inhalt.dump(-1, ' ', false, Json::error_handler_t::replace)},
        {"frei_url", basis + "/sitzung/" + url_kodiert(code)},
        {"frei", frei.dump()},
    };
    page.run_js(setze_global("sulvanStand", stand) + std::string(ABSCHIED_HANDLER));
}

}  // namespace sulvan
