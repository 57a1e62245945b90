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

bool ist_mobil(const engine::PlatformFlags& f) { return f.browser && (f.android || f.ios || f.touch); }

std::optional<std::string> lies_prompt_antwort(std::string_view json_text) {
    std::optional<Json> d = lies_json_objekt(json_text);
    if (!d || !lies_bool(*d, "ok", false)) return std::nullopt;
    return lies_text(*d, "text", "");
}

// The field a prompt fills. The field's own focus handler holds the only strong reference,
// so when the field goes, an answer that arrives later finds nothing and is dropped.
struct MobileEingabe::Ziel {
    ui::LineEdit* text = nullptr;
    ui::SpinBox* zahl = nullptr;
    std::string titel_schluessel;
};

MobileEingabe::MobileEingabe(StadtDaten& stadt) : stadt_(stadt) {}
MobileEingabe::~MobileEingabe() = default;

bool MobileEingabe::mobil() const { return ist_mobil(stadt_.platform().page.flags()); }

bool MobileEingabe::_seite_hat_prompt() const {
    return stadt_.platform().page.run_js("typeof sulvanFrage") == "function";
}

void MobileEingabe::haenge_an(ui::LineEdit& feld, std::string titel_schluessel) {
    if (!mobil()) return;
    auto ziel = std::make_shared<Ziel>(Ziel{&feld, nullptr, std::move(titel_schluessel)});
    auto vorher = std::move(feld.on_focus_changed);
    feld.on_focus_changed = [this, ziel, vorher](bool fokus) {
        if (vorher) vorher(fokus);
        if (fokus) _oeffne(ziel);
    };
}

void MobileEingabe::haenge_an(ui::SpinBox& feld, std::string titel_schluessel) {
    if (!mobil()) return;
    auto ziel = std::make_shared<Ziel>(Ziel{nullptr, &feld, std::move(titel_schluessel)});
    ui::LineEdit& text = feld.field();
    auto vorher = std::move(text.on_focus_changed);
    text.on_focus_changed = [this, ziel, vorher](bool fokus) {
        if (vorher) vorher(fokus);
        if (fokus) _oeffne(ziel);
    };
}

void MobileEingabe::_oeffne(std::shared_ptr<Ziel> ziel) {
    // Without the page's prompt the field keeps the focus and is typed into directly.
    if (!_seite_hat_prompt()) return;
    ui::LineEdit& feld = ziel->text ? *ziel->text : ziel->zahl->field();
    feld.release_focus();
    std::string wert = ziel->text ? ziel->text->text() : std::to_string(ziel->zahl->value());
    aufgaben_.spawn(_frage(ziel, stadt_.texte.tr(ziel->titel_schluessel), std::move(wert)));
}

engine::Async<void> MobileEingabe::_frage(std::weak_ptr<Ziel> ziel, std::string titel, std::string wert) {
    std::optional<std::string> antwort = co_await html_eingabe(std::move(titel), std::move(wert));
    std::shared_ptr<Ziel> z = ziel.lock();
    if (!z || !antwort) co_return;
    if (z->text)
        z->text->set_text(*antwort, true);   // as if typed: listeners hear of it
    else
        z->zahl->enter_text(*antwort);       // digits read, then bounds and step applied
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
