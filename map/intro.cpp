/*
 * Builds the city map's intro window and game-code dialog and runs the dialog's single request.
 * Both constructors lay out their widgets, keep raw pointers to them for later calls and end
 * hidden. In the dialog, OK and Enter both reach uebernehmen, which cleans up the input and spawns
 * _frage; that coroutine waits for the answer and either shows an error or closes the dialog and
 * tells the owner. The flag fragt_ ties these steps together and holds off a second request or a
 * change to the history while one runs.
 */
#include "map/intro.h"

#include "core/texte.h"
#include "online/spielcode.h"

namespace sulvan {

namespace {

// Gives "" for a text of nothing but blanks. Otherwise it cuts from the first to the last other
// character: for "  AB " those are at 2 and 3, so 3 - 2 + 1 = 2 characters are kept.
std::string getrimmt(const std::string& s) {
    const char* leer = " \t\r\n";
    size_t a = s.find_first_not_of(leer);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(leer) - a + 1);
}

ui::Panel& tafel(ui::Layer& fenster, float breite, float y) {
    auto& p = fenster_panel(fenster);
    p.set_fill_children(true);
    p.set_padding(24);
    p.set_rect({(engine::CANVAS_W - breite) / 2, y, breite, 0});
    p.set_min_size({breite, 0});
    return p;
}

}  // namespace

IntroFenster::IntroFenster() : Fenster(0.55f) {
    auto& box = tafel(*this, 740, 70).add<ui::VBox>(18);
    titel_ = &fenster_titel(box, 32);
    text_ = &box.add<ui::Label>("", 18);
    text_->set_wrap_width(690);
    text_->set_autowrap(true);
    auto& reihe = box.add<ui::HBox>(16);
    reihe.set_align(ui::BoxAlign::Center);
    reihe.set_cross_align(ui::BoxAlign::Center);
    schliessen_ = &reihe.add<ui::Button>("", 24);
    schliessen_->set_fixed_size({240, 48});
    // The callback is looked up at the press, so the owner may set it after construction.
    schliessen_->on_pressed = [this] {
        if (on_schliessen) on_schliessen();
    };
    sprache_ = &reihe.add<ui::Button>("English / Deutsch", 18);
    sprache_->set_min_size({0, 48});
    sprache_->on_pressed = [this] {
        if (on_sprache) on_sprache();
    };
    hide();
}

void IntroFenster::beschrifte() {
    titel_->set_text(tr("CITY_INTRO_TITEL"));
    text_->set_text(tr("CITY_INTRO_TEXT"));
    schliessen_->set_caption(tr("CITY_INTRO_KNOPF"));
}

CodeDialog::CodeDialog(Eingeben eingeben, std::function<void()> uebernommen, std::function<void()> verlauf)
    : Fenster(0.55f), eingeben_(std::move(eingeben)), uebernommen_(std::move(uebernommen)) {
    auto& box = tafel(*this, 700, 150).add<ui::VBox>(14);
    titel_ = &fenster_titel(box, 28);
    text_ = &box.add<ui::Label>("", 18);
    text_->set_autowrap(true);
    feld_ = &box.add<ui::LineEdit>("LATERNE-1234-MOTTE", 22);
    feld_->set_min_size({0, 44});
    feld_->set_max_length(40);
    // An error belongs to the text it was raised for, so the first edit removes it.
    feld_->on_text_changed = [this](const std::string&) { fehler_->set_text(""); };
    feld_->on_submitted = [this](const std::string&) { uebernehmen(); };
    fehler_ = &box.add<ui::Label>("", 18);
    fehler_->set_color(LACHS);
    fehler_->set_autowrap(true);
    auto& reihe = box.add<ui::HBox>(16);
    reihe.set_align(ui::BoxAlign::Center);
    ok_ = &fenster_knopf(reihe);
    ok_->on_pressed = [this] { uebernehmen(); };
    zu_ = &fenster_knopf(reihe);
    // Closing only hides the dialog. A running request goes on, and its answer is still acted on.
    zu_->on_pressed = [this] {
        feld_->release_focus();
        hide();
    };
    auto& verlauf_reihe = box.add<ui::HBox>(16);
    verlauf_reihe.set_align(ui::BoxAlign::Center);
    verlauf_ = &verlauf_reihe.add<ui::Button>("", 18);
    verlauf_->set_fixed_size({300, 40});
    verlauf_->on_pressed = [this, verlauf = std::move(verlauf)] {
        if (fragt_ || !verlauf) return;
        feld_->release_focus();
        verlauf();
    };
    verlauf_grund_ = &box.add<ui::Label>("", 15);
    verlauf_grund_->set_color(TEXT_BLASS);
    verlauf_grund_->set_align(engine::Align::Center);
    verlauf_grund_->set_autowrap(true);
    hide();
}

void CodeDialog::zeige() {
    fehler_->set_text("");
    feld_->set_text("");
    show();
}

void CodeDialog::beschrifte(const std::string& code, const std::string& ohne_verlauf) {
    titel_->set_text(tr("CODE_TITEL"));
    text_->set_text(trf("CODE_TEXT", {code.empty() ? std::string("-") : code}));
    ok_->set_caption(tr("CODE_OK"));
    zu_->set_caption(tr("CODE_ZU"));
    verlauf_->set_caption(tr("VL_KNOPF"));
    // One string steers both widgets: an empty reason enables the button and hides the line below
    // it, any other disables the button and shows why.
    verlauf_->set_enabled(ohne_verlauf.empty());
    verlauf_grund_->set_visible(!ohne_verlauf.empty());
    verlauf_grund_->set_text(ohne_verlauf.empty() ? std::string() : tr(ohne_verlauf));
}

void CodeDialog::uebernehmen() {
    // One request at a time: a second press while the server is asked would switch twice.
    if (fragt_) return;
    std::string roh = getrimmt(feld_->text());
    if (roh.empty()) return;
    std::string code = code_bereinigen(roh);
    // An empty result of the clean-up leaves the field as typed, and that text is then what gets
    // sent.
    if (!code.empty()) feld_->set_text(code);
    fehler_->set_text(tr("CODE_LADE"));
    // Set before the spawn: _frage clears the flag when it is done, and a flag set afterwards
    // could stay on for good.
    fragt_ = true;
    aufgaben_.spawn(_frage(feld_->text()));
}

// The code is taken by value, so the coroutine keeps its own copy across the wait.
engine::Async<void> CodeDialog::_frage(std::string code) {
    std::string ergebnis(schluessel("CODE_OFFLINE"));
    if (eingeben_) ergebnis = co_await eingeben_(std::move(code));
    // Cleared before the result is looked at, so that a failed try can be repeated at once.
    fragt_ = false;
    if (!ergebnis.empty()) {
        fehler_->set_text(tr(ergebnis));
        co_return;
    }
    feld_->release_focus();
    hide();
    if (uebernommen_) uebernommen_();
}

}  // namespace sulvan
