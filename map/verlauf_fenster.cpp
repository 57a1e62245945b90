/*
 * Shows the saves to choose from in a window and brings one back after a question. zeige() starts
 * _lade(), whose answer goes through _fuelle() into entries and rows. A row's button leads to
 * frage(), and bestaetige() then starts _hole(), which closes the window on success and fetches
 * the list again on failure. These methods mostly change state and text keys, and beschrifte()
 * turns them into captions. While holt_ is set, the question, its two answers and the close button
 * do nothing.
 */
#include "map/verlauf_fenster.h"

#include <cmath>

#include "core/datum_text.h"
#include "core/format.h"
#include "core/texte.h"
#include "overlays/rangliste.h"

namespace sulvan {

namespace {

constexpr float PANEL_B = 780, PANEL_H = 620;
constexpr float LISTE_H = 330;

ui::Button& knopf(ui::Widget& eltern, float breite) {
    return fenster_knopf(eltern, {breite, 44});
}

}  // namespace

std::string verlauf_zeit_text(const engine::LocalTime& t) {
    return trf("VL_ZEIT", {t.day, monat_name(t.month), t.year, t.hour, t.minute});
}

// No value gives an en dash, so a missing balance differs from a balance of 0. Fractions are
// rounded down: 12345.9 counts as 12345.
std::string verlauf_muenzen_text(const std::optional<double>& muenzen) {
    if (!muenzen) return "\u2013";
    return trf("VL_MUENZEN", {_tausend(static_cast<int64_t>(std::floor(*muenzen)))});
}

VerlaufFenster::VerlaufFenster(const engine::Clock& uhr, Laden laden, Holen holen, std::function<void()> zurueckgeholt)
    : Fenster(),
      uhr_(uhr),
      laden_(std::move(laden)),
      holen_(std::move(holen)),
      zurueckgeholt_(std::move(zurueckgeholt)) {
    auto& mitte = add<ui::Center>();
    mitte.set_size({engine::CANVAS_W, engine::CANVAS_H});
    auto& panel = fenster_panel(mitte);
    panel.set_fill_children(true);
    panel.set_padding(24);
    panel.set_fixed_size({PANEL_B, PANEL_H});
    auto& box = panel.add<ui::VBox>(12);

    titel_ = &fenster_titel(box, 28);
    text_ = &box.add<ui::Label>("", 17);
    text_->set_autowrap(true);
    status_ = &box.add<ui::Label>("", 17);
    status_->set_color(TEXT_BLASS);
    status_->set_autowrap(true);
    status_->set_min_size({0, 24});

    liste_ = &box.add<ui::ScrollList>(6);
    // List and question box get the same minimum height, so swapping them does not move the
    // buttons below.
    liste_->set_min_size({0, LISTE_H});

    // The question takes the list's place, so nothing else can be pressed meanwhile.
    frage_box_ = &box.add<ui::VBox>(18);
    frage_box_->set_min_size({0, LISTE_H});
    frage_text_ = &frage_box_->add<ui::Label>("", 20);
    frage_text_->set_autowrap(true);
    frage_text_->set_color(LACHS);
    auto& frage_reihe = frage_box_->add<ui::HBox>(16);
    frage_reihe.set_align(ui::BoxAlign::Center);
    ja_ = &knopf(frage_reihe, 260);
    ja_->on_pressed = [this] { bestaetige(); };
    nein_ = &knopf(frage_reihe, 200);
    nein_->on_pressed = [this] { abbrechen(); };
    frage_box_->hide();

    auto& unten = box.add<ui::HBox>(16);
    unten.set_align(ui::BoxAlign::Center);
    zu_ = &knopf(unten, 200);
    zu_->on_pressed = [this] {
        // A save on its way back is not stopped: the map reloads when it is in.
        if (holt_) return;
        hide();
        if (on_zu) on_zu();
    };
    hide();
}

// A question left from the last showing is dropped first, so the window opens with the list.
void VerlaufFenster::zeige() {
    _zeige_frage(false);
    show();
    aufgaben_.spawn(_lade());
}

void VerlaufFenster::beschrifte() {
    titel_->set_text(tr("VL_TITEL"));
    text_->set_text(tr("VL_TEXT"));
    status_->set_text(status_key_.empty() ? std::string() : tr(status_key_));
    // Rows and entries belong together by index; checking both sizes keeps the loop inside the
    // shorter one.
    for (size_t i = 0; i < zeilen_.size() && i < eintraege_.size(); ++i) {
        zeilen_[i].zeit->set_text(verlauf_zeit_text(uhr_.local(eintraege_[i].zeit)));
        zeilen_[i].muenzen->set_text(verlauf_muenzen_text(eintraege_[i].muenzen));
        zeilen_[i].knopf->set_caption(tr("VL_HOLEN"));
        zeilen_[i].knopf->set_enabled(!holt_);
    }
    if (gefragt_ && *gefragt_ < eintraege_.size()) {
        const VerlaufEintrag& e = eintraege_[*gefragt_];
        frage_text_->set_text(
            trf("VL_FRAGE", {verlauf_zeit_text(uhr_.local(e.zeit)), verlauf_muenzen_text(e.muenzen)}));
    }
    ja_->set_caption(tr("VL_JA"));
    ja_->set_enabled(!holt_);
    nein_->set_caption(tr("VL_NEIN"));
    nein_->set_enabled(!holt_);
    zu_->set_caption(tr("CODE_ZU"));
    zu_->set_enabled(!holt_);
}

// Only asks; nothing is fetched yet. Clearing the status key removes the message of an earlier
// attempt.
void VerlaufFenster::frage(size_t zeile) {
    if (holt_ || zeile >= eintraege_.size()) return;
    gefragt_ = zeile;
    status_key_.clear();
    _zeige_frage(true);
}

void VerlaufFenster::abbrechen() {
    if (holt_) return;
    _zeige_frage(false);
}

void VerlaufFenster::bestaetige() {
    if (holt_ || !gefragt_ || *gefragt_ >= eintraege_.size()) return;
    // Set before the task starts, so a second press finds it and returns. The version is passed by
    // value, so the task does not depend on the entry staying in the list.
    holt_ = true;
    status_key_ = "VL_HOLT";
    aufgaben_.spawn(_hole(eintraege_[*gefragt_].version));
}

// Hiding the question also forgets its line. To show it, the caller sets gefragt_ first, as
// frage() does.
void VerlaufFenster::_zeige_frage(bool an) {
    if (!an) gefragt_.reset();
    frage_box_->set_visible(an);
    liste_->set_visible(!an);
}

engine::Async<void> VerlaufFenster::_lade() {
    // Each fetch keeps its own number. With two under way, the first holds 1 while abruf_ is 2, so
    // its answer is dropped, and laedt_ stays set for the second.
    const uint64_t abruf = ++abruf_;
    laedt_ = true;
    status_key_ = "VL_LADE";
    std::optional<std::vector<VerlaufEintrag>> liste;
    if (laden_) liste = co_await laden_();
    if (abruf != abruf_) co_return;
    laedt_ = false;
    // No value means the fetch failed or there is no loader; an empty list is a valid answer and
    // gets its own text below. The key is set before _fuelle() because that call writes the
    // captions.
    if (!liste) {
        status_key_ = "RL_OFFLINE";
        _fuelle({});
        co_return;
    }
    status_key_ = liste->empty() ? "VL_LEER" : "";
    _fuelle(std::move(*liste));
}

engine::Async<void> VerlaufFenster::_hole(int64_t version) {
    // Preset to an error, so that without a holen_ function the attempt counts as failed and not
    // as a success with an empty text.
    std::string fehler(schluessel("RL_OFFLINE"));
    if (holen_) fehler = co_await holen_(version);
    // Released before the list is filled again, because beschrifte() enables the buttons by this
    // flag.
    holt_ = false;
    _zeige_frage(false);
    if (fehler.empty()) {
        hide();
        // Called last: nothing of the window is used after the callback.
        if (zurueckgeholt_) zurueckgeholt_();
        co_return;
    }
    // The list may have changed (a version dropped, another device's save added): fetch it
    // again and say what happened once it is in.
    co_await _lade();
    // Has to follow _lade(), which writes status keys of its own and would overwrite the error.
    status_key_ = fehler;
}

// Replaces entries and rows together. The rows hold plain pointers to widgets in the list, so
// zeilen_ must be emptied whenever the list's children are cleared.
void VerlaufFenster::_fuelle(std::vector<VerlaufEintrag> eintraege) {
    eintraege_ = std::move(eintraege);
    liste_->clear_children();
    zeilen_.clear();
    for (size_t i = 0; i < eintraege_.size(); ++i) {
        auto& reihe = liste_->add<ui::HBox>(16);
        reihe.set_cross_align(ui::BoxAlign::Center);
        Zeile z;
        z.zeit = &reihe.add<ui::Label>("", 19);
        z.zeit->set_min_size({360, 0});
        z.muenzen = &reihe.add<ui::Label>("", 19);
        z.muenzen->set_color(GOLD);
        z.muenzen->set_expand(true);
        z.knopf = &knopf(reihe, 190);
        // Captures the index, not the entry; it fits because the buttons are rebuilt with each new
        // set of entries.
        z.knopf->on_pressed = [this, i] { frage(i); };
        zeilen_.push_back(z);
    }
    liste_->set_scroll(0);
    beschrifte();
}

}  // namespace sulvan
