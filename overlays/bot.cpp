/*
 * Shows the bot window, where the player rents the bot for a tariff and reads or clears its work
 * report. The window keeps no copy of the bot's state: _auffrischen derives the texts, picture and
 * button states from StadtDaten, on opening, on each update while visible and after a button
 * changed something. Renting and clearing go through StadtDaten as well, so the next refresh shows
 * their result.
 */
#include "overlays/bot.h"

#include "core/stadt_daten.h"

namespace sulvan {

namespace {

// The line key of each report item, in BERICHT_REIHE order.
constexpr std::array<std::string_view, BERICHT_REIHE.size()> BERICHT_KEYS{
    schluessel("BOT_B_TOMATEN"), schluessel("BOT_B_MELONEN"),     schluessel("BOT_B_GESAET"),
    schluessel("BOT_B_ORANGEN"), schluessel("BOT_B_GEGOSSEN"),    schluessel("BOT_B_EIER"),
    schluessel("BOT_B_MILCH"),   schluessel("BOT_B_RIND"),        schluessel("BOT_B_FUTTER"),
    schluessel("BOT_B_KRABBEN"), schluessel("BOT_B_AUSGEFAHREN"), schluessel("BOT_B_GELADEN"),
    schluessel("BOT_B_MUELL")};
// _auffrischen and _mieten index BOT_TARIFE by button number, so a different number of tariffs
// stops the build here until the buttons are checked too.
static_assert(BOT_TARIFE.size() == 3);

constexpr float PANEL_B = 940, PANEL_H = 580;

}  // namespace

// Gives only the local time of day, without a date: an end at five past eight tomorrow reads
// "08:05".
std::string bot_bis_text(StadtDaten& stadt) {
    engine::LocalTime t = stadt.platform().clock.local(stadt.bot.bis);
    return fmt("%02d:%02d", {t.hour, t.minute});
}

// Lines follow BERICHT_REIHE, not the order of the report's own container. Missing items and
// counts of zero or less are skipped, and an empty result tells _auffrischen that there is nothing
// to show or clear.
std::string bot_bericht_zeilen(const StadtDaten& stadt) {
    std::string out;
    for (size_t i = 0; i < BERICHT_REIHE.size(); ++i) {
        auto it = stadt.bot.bericht.find(BERICHT_REIHE[i]);
        if (it == stadt.bot.bericht.end() || it->second <= 0) continue;
        if (!out.empty()) out += '\n';
        out += trf(BERICHT_KEYS[i], {it->second});
    }
    return out;
}

// Buttons and labels are created without captions; _auffrischen fills them in, so the window
// starts hidden and is opened through zeige().
BotFenster::BotFenster(StadtDaten& stadt) : Fenster(), stadt_(stadt) {
    auto& mitte = add<ui::Center>();
    mitte.set_size({engine::CANVAS_W, engine::CANVAS_H});
    auto& panel = fenster_panel(mitte);
    panel.set_fill_children(true);
    panel.set_padding(20);
    panel.set_fixed_size({PANEL_B, PANEL_H});
    auto& spalte = panel.add<ui::VBox>(12);

    titel_ = &fenster_titel(spalte, 30);
    status_ = &spalte.add<ui::Label>("", 18);
    status_->set_align(engine::Align::Center);
    status_->set_autowrap(true);
    status_->set_min_size({0, 48});

    auto& reihe = spalte.add<ui::HBox>(20);
    reihe.set_expand(true);
    reihe.set_cross_align(ui::BoxAlign::Center);
    bild_ = &reihe.add<ui::Picture>(BILD_BOT_SCHLAF);
    bild_->set_fixed_size({250, 300});

    auto& knoepfe = reihe.add<ui::VBox>(14);
    for (size_t i = 0; i < tarife_.size(); ++i) {
        tarife_[i] = &knoepfe.add<ui::Button>("", 18);
        tarife_[i]->set_fixed_size({300, 44});
        // i is captured by value because the press comes long after the loop has ended; it is the
        // index into BOT_TARIFE.
        tarife_[i]->on_pressed = [this, i] { _mieten(i); };
    }

    auto& kasten = reihe.add<ui::Panel>(kasten_stil());
    kasten.set_expand(true);
    kasten.set_fill_children(true);
    kasten.set_padding(12);
    kasten.set_min_size({0, 320});
    auto& bericht_spalte = kasten.add<ui::VBox>(10);
    bericht_ = &bericht_spalte.add<ui::Label>("", 16);
    bericht_->set_autowrap(true);
    bericht_->set_expand(true);
    auto& leeren_reihe = bericht_spalte.add<ui::HBox>();
    leeren_reihe.set_align(ui::BoxAlign::Center);
    leeren_ = &leeren_reihe.add<ui::Button>("", 16);
    leeren_->set_fit_caption(true);
    leeren_->on_pressed = [this] { _leeren(); };

    auto& unten = spalte.add<ui::HBox>();
    unten.set_align(ui::BoxAlign::Center);
    zu_ = &fenster_knopf(unten);
    zu_->on_pressed = [this] { hide(); };

    hide();
}

// Refreshes before showing, so the window does not appear with empty or outdated texts.
void BotFenster::zeige() {
    _auffrischen();
    show();
}

void BotFenster::on_update(double) {
    // Repeating this keeps the remaining time, the balance and the language current while the
    // window is open.
    if (visible()) _auffrischen();
}

void BotFenster::_auffrischen() {
    const bool aktiv = stadt_.bot_aktiv();
    bild_pfad_ = aktiv ? BILD_BOT : BILD_BOT_SCHLAF;
    bild_->set_picture(bild_pfad_);
    titel_->set_text(tr("BOT_TITEL"));
    if (aktiv)
        status_->set_text(trf("BOT_AKTIV", {bis_text(), (stadt_.bot.bis - stadt_.jetzt()) / 3600.0}));
    else
        status_->set_text(tr("BOT_SCHLAEFT"));
    status_->set_color(aktiv ? engine::Color::hex("#8fe07f") : TEXT_BLASS);
    for (size_t i = 0; i < tarife_.size(); ++i) {
        const BotTarif& t = BOT_TARIFE[i];
        tarife_[i]->set_caption(trf("BOT_TARIF", {t.stunden, t.preis}));
        // A balance equal to the price is enough: with a price of 50, 50 coins leave the button
        // enabled and 49 disable it.
        tarife_[i]->set_disabled(stadt_.muenzen < t.preis);
    }
    const std::string zeilen = bot_bericht_zeilen(stadt_);
    bericht_->set_text(zeilen.empty() ? tr("BOT_BERICHT_LEER") : tr("BOT_BERICHT") + "\n" + zeilen);
    leeren_->set_caption(tr("BOT_LEEREN"));
    // Follows the same text as the report label, so the button disappears once no line is left.
    leeren_->set_visible(!zeilen.empty());
    zu_->set_caption(tr("BOT_ZU"));
}

void BotFenster::_mieten(size_t tarif) {
    if (tarif >= BOT_TARIFE.size()) return;
    const BotTarif& t = BOT_TARIFE[tarif];
    // The message and the upload follow only when the rental succeeded; the upload also needs a
    // code. The refresh at the end runs either way.
    if (stadt_.bot_mieten(t.stunden, t.preis)) {
        stadt_.nachricht_zeigen(trf("BOT_GEMIETET", {bis_text()}));
        if (!stadt_.code.empty()) stadt_.hochladen();  // started, not waited for
    }
    _auffrischen();
}

void BotFenster::_leeren() {
    // Cleared first, so that speichere() and the refresh already work with the empty report.
    stadt_.bot.bericht.clear();
    stadt_.speichere();
    _auffrischen();
}

}  // namespace sulvan
