/*
 * Shows the score lists from the server and lets the player set the name used there. zeige() opens
 * the window with the last answer kept in antwort_ and starts _lade(), which replaces it. Saving a
 * name cleans it, asks the server about it, stores it in the city, uploads the save if there is a
 * code and then fetches the lists again. These tasks wait for the network while the window goes on
 * running, so abruf_ marks the newest fetch and speichert_ blocks a second save. Texts are kept as
 * keys and data, so beschrifte() can rebuild them when the language changes.
 */
#include "overlays/rangliste.h"

#include <algorithm>

#include "core/stadt_daten.h"
#include "online/online.h"
#include "ui/utf8.h"

namespace sulvan {

namespace {

constexpr std::string_view GOLD_MARKUP = "#ffd66b";
constexpr std::string_view GRAU_MARKUP = "#8890b0";
constexpr float PANEL_B = 1220, PANEL_H = 690;
constexpr float LISTE_H = 200;
constexpr float BOX_B = 186;  // six equal columns in the panel

// Independent of the locale and, unlike std::isspace, well defined for the bytes of umlauts, which
// are negative where char is signed.
bool leerraum(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's text, which must outlive it; text of blanks only gives an empty
// view.
std::string_view trimme(std::string_view s) {
    while (!s.empty() && leerraum(s.front())) s.remove_prefix(1);
    while (!s.empty() && leerraum(s.back())) s.remove_suffix(1);
    return s;
}

bool erlaubt_ascii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' ||
           c == '.' || c == '-';
}

// Second bytes of Ä Ö Ü ß ä ö ü after the lead byte 0xC3.
bool erlaubter_umlaut(unsigned char zweites) {
    switch (zweites) {
        case 0x84:
        case 0x96:
        case 0x9C:
        case 0x9F:
        case 0xA4:
        case 0xB6:
        case 0xBC:
            return true;
        default:
            return false;
    }
}

// Length of the UTF-8 sequence a lead byte starts (1 for a stray byte, dropped on its own).
size_t folge_laenge(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    // Bytes from 0xF5 up arrive here too and count as stray.
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    // 0xC0 and 0xC1 never occur in valid UTF-8, so they fall through to the single byte.
    if (c >= 0xC2) return 2;
    return 1;
}

}  // namespace

// Falls back to the German separator while there is no city.
std::string _tausend(int64_t wert) {
    // The language's separator ("1.234.567" in German, "1,234,567" in English).
    return gruppiert(wert, Stadt ? Stadt->texte.zahlform().tausender : ZAHLEN_DE.tausender);
}

// Keeps letters, digits, the German umlauts, ß and a few signs, and cuts the rest to NAME_ZEICHEN.
// "  Jö€rg! " becomes "Jörg": the blanks are trimmed, the three bytes of the euro sign go together
// and the exclamation mark is dropped. The result may be empty.
std::string name_bereinigen(std::string_view roh) {
    std::string_view s = trimme(roh);
    std::string behalten;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (erlaubt_ascii(c)) behalten += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c == 0xC3 && i + 1 < s.size() && erlaubter_umlaut(static_cast<unsigned char>(s[i + 1]))) {
            behalten.append(s.substr(i, 2));
            i += 2;
            continue;
        }
        // Any other character is dropped whole, with its continuation bytes.
        size_t n = folge_laenge(c);
        // Stops at the first byte that is not a continuation, so a broken sequence does not
        // swallow the valid character after it.
        size_t j = i + 1;
        while (j < s.size() && j < i + n && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        i = j;
    }
    // Trimmed before and after the cut, so a blank at the cut does not stay at the end.
    std::string_view kurz = ui::utf8::prefix(trimme(behalten), NAME_ZEICHEN);
    return std::string(trimme(kurz));
}

// Builds one markup line per entry. Anything but an array gives "", which _fuelle() turns into the
// notice for an empty list. Entries that are not objects are skipped but still count for the
// fallback rank: a third entry without "platz" gets 3.
std::string wertung_markup(const Json& eintraege) {
    if (!eintraege.is_array()) return {};
    std::string out;
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const Json& e = eintraege[i];
        if (!e.is_object()) continue;
        std::string name = ui::utf8::sanitize_line(lies_text(e, "name"));
        // An opening bracket would start a markup tag, so a name must lose it here, before the
        // line gets its own tags for the player's entry below.
        std::replace(name.begin(), name.end(), '[', '(');
        std::string zeile = _tausend(lies_ganz(e, "platz", static_cast<int64_t>(i) + 1)) + ". " +
                            ui::escape_markup(name) + " \u2014 " + _tausend(lies_ganz(e, "wert", 0));
        if (lies_bool(e, "du", false)) zeile = "[b][color=" + std::string(GOLD_MARKUP) + "]" + zeile + "[/color][/b]";
        if (!out.empty()) out += '\n';
        out += zeile;
    }
    return out;
}

// ---------------------------------------------------------------- window

RanglisteFenster::RanglisteFenster(StadtDaten& stadt) : Fenster(0.7f), stadt_(stadt) {
    auto& mitte = add<ui::Center>();
    mitte.set_size({engine::CANVAS_W, engine::CANVAS_H});
    auto& panel = fenster_panel(mitte);
    panel.set_fill_children(true);
    panel.set_fixed_size({PANEL_B, PANEL_H});
    auto& spalte = panel.add<ui::VBox>(10);

    titel_ = &fenster_titel(spalte, 30);

    auto& reihe = spalte.add<ui::HBox>(12);
    reihe.set_align(ui::BoxAlign::Center);
    reihe.set_cross_align(ui::BoxAlign::Center);
    name_text_ = &reihe.add<ui::Label>("", 18);
    feld_ = &reihe.add<ui::LineEdit>("", 18);
    feld_->set_max_length(NAME_ZEICHEN);
    feld_->set_min_size({300, 40});
    // Enter in the field and the button below take the same path, so both meet the check in
    // _starte_namen().
    feld_->on_submitted = [this](const std::string&) { _starte_namen(); };
    stadt_.mobile_eingabe(*feld_, "EINGABE_NAME");  // phones type the name into the page's prompt
    speichern_ = &reihe.add<ui::Button>("", 18);
    speichern_->on_pressed = [this] { _starte_namen(); };

    status_ = &spalte.add<ui::Label>("", 16);
    status_->set_align(engine::Align::Center);
    status_->set_color(TEXT_BLASS);
    status_->set_min_size({0, 22});

    auto& gitter = spalte.add<ui::Grid>(6, 8, 8);
    gitter.set_stretch(true);
    gitter.set_expand(true);
    for (const Wertung& w : WERTUNGEN) {
        auto& box = gitter.add<ui::Panel>(kasten_stil());
        box.set_fill_children(true);
        box.set_min_size({BOX_B, 0});
        box.set_padding(8);
        auto& innen = box.add<ui::VBox>(4);
        Box b{};
        b.titel = &innen.add<ui::Label>("", 16);
        b.titel->set_color(w.farbe);
        b.titel->set_bold(true);
        b.titel->set_autowrap(true);
        auto& rollen = innen.add<ui::ScrollList>();
        rollen.set_min_size({0, LISTE_H});
        b.liste = &rollen.add<ui::RichText>("", 15);
        // Added in the order of WERTUNGEN; beschrifte() and _fuelle() find a box by the index of
        // its entry there.
        boxen_.push_back(b);
    }

    auto& unten = spalte.add<ui::HBox>();
    unten.set_align(ui::BoxAlign::Center);
    zu_ = &fenster_knopf(unten);
    zu_->on_pressed = [this] { hide(); };

    hide();
    // Gives the boxes their first text and sets gefuellt_in_ before any fetch has run.
    _fuelle(antwort_);
}

void RanglisteFenster::zeige() {
    // The field is filled on opening and not in beschrifte(), which runs every frame and would
    // overwrite what the player is typing.
    feld_->set_text(stadt_.spielername);
    _setze_status("");
    show();
    beschrifte();
    aufgaben_.spawn(_lade());
}

void RanglisteFenster::on_update(double) {
    if (visible()) beschrifte();
}

void RanglisteFenster::_setze_status(std::string_view key, int64_t zahl) {
    // Key and number are remembered instead of the finished text, so beschrifte() can set the line
    // again in another language. A negative number selects the text without a number.
    status_key_ = std::string(key);
    status_zahl_ = zahl;
    if (status_key_.empty())
        status_->set_text("");
    else if (zahl >= 0)
        status_->set_text(trf(status_key_, {zahl}));
    else
        status_->set_text(tr(status_key_));
}

void RanglisteFenster::beschrifte() {
    titel_->set_text(tr("RL_TITEL"));
    name_text_->set_text(tr("RL_NAME"));
    feld_->set_placeholder(tr("RL_NAME_BEISPIEL"));
    speichern_->set_caption(tr("RL_SPEICHERN"));
    zu_->set_caption(tr("CODE_ZU"));
    speichern_->set_disabled(speichert_);
    _setze_status(status_key_, status_zahl_);
    for (size_t i = 0; i < WERTUNGEN.size(); ++i) boxen_[i].titel->set_text(tr(WERTUNGEN[i].titel));
    // The lists are rebuilt only after a change of language, since their separators and the empty
    // notice depend on it; the short captions are simply set every frame.
    if (gefuellt_in_ != stadt_.texte.sprache()) _fuelle(antwort_);
}

void RanglisteFenster::_fuelle(const Json& antwort) {
    // The constructor and beschrifte() pass antwort_ itself to redraw what is there, so nothing is
    // copied then. A new answer that is not an object is stored as an empty one.
    if (&antwort != &antwort_) antwort_ = antwort.is_object() ? antwort : Json::object();
    gefuellt_in_ = stadt_.texte.sprache();
    const Json kategorien = lies_objekt(antwort_, "kategorien");
    for (size_t i = 0; i < WERTUNGEN.size(); ++i) {
        boxen_[i].titel->set_text(tr(WERTUNGEN[i].titel));
        std::string markup = wertung_markup(lies_liste(kategorien, WERTUNGEN[i].id));
        if (markup.empty())
            markup = "[color=" + std::string(GRAU_MARKUP) + "]" + ui::escape_markup(tr("RL_LEER")) + "[/color]";
        boxen_[i].liste->set_text(std::move(markup));
    }
}

engine::Async<void> RanglisteFenster::_lade() {
    // Each fetch takes a number and compares it after the wait. If the window was opened again
    // meanwhile, the older fetch leaves without touching laedt_, the status or the lists, which
    // now belong to the newer one.
    const uint64_t nr = ++abruf_;
    laedt_ = true;
    _setze_status(schluessel("CODE_LADE"));
    // Stays empty when there is no Online, which then leads to the offline status below.
    Json antwort = Json::object();
    if (Online* o = Online::von(stadt_)) antwort = co_await o->rangliste();
    if (nr != abruf_) co_return;  // a newer fetch took over
    laedt_ = false;
    if (!antwort.is_object() || antwort.empty())
        _setze_status(schluessel("RL_OFFLINE"));
    else if (!stadt_.spielername.empty())
        _setze_status(schluessel("RL_SPIELER"), std::max<int64_t>(0, lies_ganz(antwort, "spieler", 0)));
    else
        _setze_status(schluessel("RL_OHNE_NAMEN"));
    // Runs after a failed fetch too, so the earlier lists give way to the empty notice.
    _fuelle(antwort);
}

void RanglisteFenster::_starte_namen() {
    if (speichert_) return;  // one name at a time: answers must not overtake each other
    aufgaben_.spawn(_speichere_namen());
}

engine::Async<void> RanglisteFenster::_speichere_namen() {
    // Must be cleared on every way out, the refusal included; otherwise the button stays disabled
    // and no further name can be saved.
    speichert_ = true;
    const std::string name = name_bereinigen(feld_->text());
    feld_->set_text(name);
    // An empty name skips the question to the server and is stored as it is, which removes the
    // player's name.
    if (!name.empty()) {
        if (Online* o = Online::von(stadt_)) {
            Json inhalt = Json::object();
            inhalt["name"] = name;
            ServerAntwort a = co_await o->_anfrage("POST", "/name", std::move(inhalt));
            // Only a clear refusal stops the name; a failed check lets it pass.
            if (a.status == 200 && a.daten.is_object() && !lies_bool(a.daten, "ok", true)) {
                // The city's name is still the old one here; only the field shows the refused one,
                // ready to be changed.
                _setze_status(schluessel("RL_NAME_VERBOTEN"));
                speichert_ = false;
                co_return;
            }
        }
    }
    stadt_.spielername = name;
    // Saved locally before the upload, so the name is kept even without a code or a connection.
    stadt_.speichere();
    _setze_status(schluessel("CODE_LADE"));
    if (!stadt_.code.empty()) {
        if (Online* o = Online::von(stadt_)) {
            co_await o->_hochladen();  // the name reaches the server inside the save
        }
    }
    // Cleared before the fetch, so the next name need not wait for the lists; overlapping fetches
    // are sorted out by abruf_.
    speichert_ = false;
    // Comes after the upload, so the server has been sent the new name before the lists are asked
    // for.
    co_await _lade();
}

}  // namespace sulvan
