#include "core/eingabe.h"

#include "core/json_lesen.h"
#include "core/stadt_daten.h"
#include "ui/line_edit.h"
#include "ui/spin_box.h"

namespace sulvan {

namespace {

// A JSON string is a JavaScript string literal; with ASCII only, U+2028 and the like are
// escaped too, so nothing a player types can end the literal.
std::string js_text(const std::string& s) {
    return Json(s).dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace

bool ist_mobil(const engine::PlatformFlags& f) {
    return f.browser && (f.android || f.ios || f.touch);
}

std::optional<std::string> lies_prompt_antwort(std::string_view json_text) {
    std::optional<Json> d = lies_json_objekt(json_text);
    if (!d || !lies_bool(*d, "ok", false)) return std::nullopt;
    return lies_text(*d, "text", "");
}

MobileEingabe::MobileEingabe(StadtDaten& stadt) : stadt_(stadt) {
    if (!mobil()) return;
    eingerichtet_ = true;
    ui::LineEdit::set_handover([this](ui::LineEdit& feld) { return _oeffne(feld); });
}

MobileEingabe::~MobileEingabe() {
    if (eingerichtet_) ui::LineEdit::set_handover(nullptr);
}

bool MobileEingabe::mobil() const {
    return ist_mobil(stadt_.platform().page.flags());
}

bool MobileEingabe::_seite_hat_prompt() const {
    return stadt_.platform().page.run_js("typeof sulvanFrage") == "function";
}

void MobileEingabe::haenge_an(ui::LineEdit& feld, std::string titel_schluessel) {
    if (!mobil()) return;
    feld.set_entry_title(std::move(titel_schluessel));
}

void MobileEingabe::haenge_an(ui::SpinBox& feld, std::string titel_schluessel) {
    haenge_an(feld.field(), std::move(titel_schluessel));
}

bool MobileEingabe::_oeffne(ui::LineEdit& feld) {
    // Without the page's prompt the field keeps the focus and is typed into directly.
    if (!mobil() || !_seite_hat_prompt()) return false;
    const std::string& schluessel = feld.entry_title();
    std::string titel = stadt_.texte.tr(schluessel.empty() ? EINGABE_ALLGEMEIN : std::string_view(schluessel));
    aufgaben_.spawn(_frage(&feld, feld.life(), std::move(titel), feld.entry_value()));
    return true;
}

engine::Async<void> MobileEingabe::_frage(ui::LineEdit* feld, std::weak_ptr<void> feld_lebt, std::string titel,
                                          std::string wert) {
    std::optional<std::string> antwort = co_await html_eingabe(std::move(titel), std::move(wert));
    // The field may have gone with its window while the prompt was open.
    if (!antwort || feld_lebt.expired()) co_return;
    // A text field takes it as typed (listeners hear of it); a number field reads its digits
    // and applies its bounds and step.
    feld->take_entry(*antwort);
}

engine::Async<std::optional<std::string>> MobileEingabe::html_eingabe(std::string titel, std::string wert) {
    engine::Scheduler& plan = engine::Scheduler::instance();
    if (offen_ && plan.running(offen_) && offen_ != plan.current_task()) plan.cancel(offen_);
    offen_ = plan.current_task();
    engine::Page& page = stadt_.platform().page;
    page.run_js("sulvanFrage(" + js_text(titel) + "," + js_text(wert) + "," + js_text(stadt_.texte.tr("EINGABE_OK")) +
                "," + js_text(stadt_.texte.tr("EINGABE_ABBRUCH")) + ")");
    while (true) {
        co_await engine::next_frame();
        std::string a = page.run_js("sulvanAntwort");
        if (a.empty() || a == "null") continue;
        co_return lies_prompt_antwort(a);
    }
}

}  // namespace sulvan
