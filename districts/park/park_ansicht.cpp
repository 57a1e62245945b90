/*
 * Connects the park's run model to the district frame: it builds the board, fills in its texts and
 * passes input on. The constructor creates the widgets once and keeps plain pointers to them;
 * _beschrifte then sets texts, visibility and enabled state from the model. Buttons, clicks and
 * keys only call the model, so their effect shows when the labels are next filled in. Music goes
 * the other way, from the model to Stadt, and only when it changes.
 */
#include "districts/park/park_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {

using namespace park;

const ViertelBeschreibung& park_beschreibung();

namespace {

constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("P_HINWEIS")};
constexpr engine::Rect TAFEL{430, 150, 760, 0};
constexpr float TAFEL_PADDING = 26;

// A board button with a picture in front of its caption (the bottle).
class BildKnopf : public ui::Button {
public:
    BildKnopf(std::string bild, float hoehe) : Button({}, 19), bild_(std::move(bild)), hoehe_(hoehe) {}

protected:
    // No canvas is at hand here to measure the picture, so its width is taken as 0.7 of its
    // height: 34 high reserves 23.8 plus the gap of 10. draw_face must use the same figures, or
    // the content would sit off centre.
    engine::Vec2 face_size() const override {
        const engine::Vec2 t = Button::face_size();
        return {t.x + hoehe_ * 0.7f + LUECKE, std::max(t.y, hoehe_)};
    }
    // Draws background and border itself, then centres picture and caption together as one block
    // of face_size.
    void draw_face(engine::Canvas& c, engine::Rect r, ui::ButtonState s) const override {
        const ui::ButtonStyle& st = style();
        const engine::Color grund = s == ui::ButtonState::Disabled  ? st.disabled
                                    : s == ui::ButtonState::Pressed ? st.pressed
                                    : s == ui::ButtonState::Hover   ? st.hover
                                                                    : st.normal;
        c.fill_rect(r, shade(grund), st.radius);
        if (st.border_width > 0) c.stroke_rect(r, shade(st.border), st.border_width, st.radius);
        const engine::Vec2 face = face_size();
        const float x0 = r.x + (r.w - face.x) / 2;
        const engine::Vec2 bild = c.image_size(bild_);
        // A picture without height would divide by zero below; it is left out and the caption
        // keeps its place.
        if (bild.y > 0) {
            engine::ImageDraw how;
            // Scales to the wanted height and keeps the proportions: a picture 68 high is drawn at
            // 0.5 for a height of 34.
            const float k = hoehe_ / bild.y;
            how.pos = {x0, r.y + (r.h - hoehe_) / 2};
            how.scale = {k, k};
            how.opacity = s == ui::ButtonState::Disabled ? 0.5f : 1.0f;
            c.image(bild_, how);
        }
        engine::TextStyle ts;
        ts.size = font_size();
        ts.color = shade(s == ui::ButtonState::Disabled ? style().text_disabled : style().text);
        // The caption starts after the reserved width, not the real one, so a picture much wider
        // than 0.7 of its height would run into it.
        const float tx = x0 + hoehe_ * 0.7f + LUECKE;
        c.text(caption(), {tx, r.y + (r.h - ts.size * ts.line_spacing) / 2}, ts);
    }

private:
    static constexpr float LUECKE = 10;
    std::string bild_;
    float hoehe_;
};

}  // namespace

// The base class takes ownership of the new model, and modell() reaches it from here on. The run
// line goes into the frame's bar, while the board with title, text and two buttons goes into the
// control layer.
ParkAnsicht::ParkAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, park_beschreibung().werte, std::make_unique<ParkModell>(seed)) {
    (void)RAHMEN_SCHLUESSEL;
    modell().setze_uhr(&p.clock);
    lauf_ = &leiste().neue_zeile();

    ui::PanelStyle stil;
    stil.fill = {18, 22, 54, 232};
    tafel_ = &steuerung().add<ui::Panel>(stil);
    tafel_->set_rect(TAFEL);
    tafel_->set_padding(TAFEL_PADDING);
    tafel_->set_fill_children(true);
    auto& spalte = tafel_->add<ui::VBox>(14);
    spalte.set_cross_align(ui::BoxAlign::Center);
    titel_ = &spalte.add<ui::Label>("", 40);
    titel_->set_font(engine::Font::Title);
    titel_->set_color(GOLD);
    titel_->set_outline(3, {8, 10, 32, 235});
    titel_->set_align(engine::Align::Center);
    text_ = &spalte.add<ui::Label>("", 20);
    text_->set_color({235, 240, 255, 255});
    text_->set_align(engine::Align::Center);
    // Wrap width and minimum width are both the inside of the board, 760 - 2 * 26 = 708, so short
    // texts are centred over the same width as long ones.
    text_->set_wrap_width(TAFEL.w - 2 * TAFEL_PADDING);
    text_->set_min_size({TAFEL.w - 2 * TAFEL_PADDING, 0});
    auto& knoepfe = spalte.add<ui::HBox>(18);
    knoepfe.set_cross_align(ui::BoxAlign::Center);
    los_ = &knoepfe.add<ui::Button>("", 24);
    gold_stil(*los_);
    los_->set_fit_caption(true);
    los_->on_pressed = [this] { modell().starte(); };
    flasche_ = &knoepfe.add<BildKnopf>("bilder/sprites/p_flasche_klein.png", 34.0f);
    flasche_->set_color(engine::Color::hex("#bff3ff"));
    flasche_->style().text = GOLD_TEXT;
    flasche_->style().border = engine::Color{40, 110, 140, 200};
    flasche_->style().text_disabled = engine::Color{70, 80, 96, 255};
    flasche_->set_fit_caption(true);
    flasche_->on_pressed = [this] { modell().flasche(); };
}

// --- what the screen shows

std::string ParkAnsicht::tafel_titel() const {
    const ParkModell& m = modell();
    // Outside the end state the board carries the park's name. After a run the goal comes before
    // the record, so a run that achieves both is titled as reaching the goal.
    if (m.zustand != ParkZustand::Ende) return tr("P_TITEL");
    if (m.ende_werte.ziel) return tr("P_IM_ZIEL");
    if (m.ende_werte.rekord) return tr("P_REKORD");
    return tr("P_ENDE");
}

// After a run it lists the result, with bonus lines only where they apply; before one it shows the
// record. The hearts follow in both cases, and the wait for the next one only while some are
// missing.
std::string ParkAnsicht::tafel_text() const {
    const ParkModell& m = modell();
    std::string t;
    if (m.zustand == ParkZustand::Ende) {
        const EndeWerte& e = m.ende_werte;
        t = trf("P_ENDE_TEXT", {e.meter, e.muenzen, e.strecken_lohn});
        if (e.ziel) t += "\n" + trf("P_ZIELBONUS", {ZIEL_BONUS});
        if (e.bonus > 0) t += "\n" + trf("P_TAGESBONUS", {e.bonus});
    } else {
        t = trn("P_TEXT", m.geschafft, {m.rekord, m.geschafft});
    }
    t += "\n\n" + trf("P_PUSTE", {m.puste, PUSTE_MAX});
    if (m.puste < PUSTE_MAX) t += " · " + trf("P_PUSTE_NEU", {m.minuten_bis_puste()});
    return t;
}

std::string ParkAnsicht::lauf_zeile() const {
    const ParkModell& m = modell();
    // The distance is capped at ZIEL_M, so overshooting the goal never shows more metres than the
    // track has.
    return trf("P_LAUF", {std::min(m.meter(), static_cast<int>(ZIEL_M)), static_cast<int>(ZIEL_M), m.gesammelt});
}

std::string ParkAnsicht::station_zeile() const {
    const ParkModell& m = modell();
    // Rounded up, so 0.2 left still shows 1 and 0 appears only when nothing is left.
    return trf("P_STATION", {m.station_tipps, STATION_ZIEL, static_cast<int>(std::ceil(m.station_rest))});
}

// Board and run line exclude each other through im_lauf. The map button tests zustand instead,
// because im_lauf alone does not tell running from stopping at a bar.
void ParkAnsicht::_beschrifte() {
    const ParkModell& m = modell();
    const bool tafel = !m.im_lauf();
    tafel_->set_visible(tafel);
    lauf_->set_visible(!tafel);
    lauf_->set_text(tafel ? std::string() : lauf_zeile());
    // Leaving mid-run goes only from a bar; Escape follows the same rule.
    leiste().karte().set_visible(m.zustand != ParkZustand::Lauf);
    // The board is hidden during a run, so its texts and buttons are left as they were until it
    // shows again.
    if (!tafel) return;
    titel_->set_text(tafel_titel());
    text_->set_text(tafel_text());
    // The caption depends on the hearts alone, while kann_starten decides whether the button
    // works.
    los_->set_caption(m.puste > 0 ? tr("P_LOS") : tr("P_ERHOLEN"));
    los_->set_disabled(!m.kann_starten());
    flasche_->set_visible(m.puste < PUSTE_MAX);
    flasche_->set_caption(trf("P_FLASCHE", {static_cast<int>(PREIS_FLASCHE)}));
    flasche_->set_disabled(!m.kann_flasche());
}

// --- frame and input

void ParkAnsicht::_ansicht_update(double) {
    // The map starts and stops the district music on entering and leaving; within the park
    // the run turns its own music on and off.
    if (!aktiv() || !Stadt) return;
    const std::string m = modell().musik();
    // Asks the city only on a change; without this the same request would go out each frame.
    if (m == musik_) return;
    musik_ = m;
    Stadt->klang(m);
}

void ParkAnsicht::_bei_aktiv(bool an) {
    // Hiding ends a run (paid and saved) and turns the board after a run back; the map plays
    // nothing on entering the park, so the screen starts from silence either way.
    if (!an) modell().verstecke();
    // Forgetting the last request makes the next update ask again, even for the same music as
    // before the park was left.
    musik_.clear();
}

// The position does not matter: during a run the whole area acts as one button. Without a run
// false is returned and the model is not called.
bool ParkAnsicht::_klick(engine::Vec2) {
    if (!modell().im_lauf()) return false;
    modell().klick();
    return true;
}

bool ParkAnsicht::_taste(const engine::Event& e) {
    if (e.type != engine::EventType::KeyDown) return false;
    const bool spiel_taste = e.key == engine::Key::Space || e.key == engine::Key::Up ||
                             e.key == engine::key_of_char('w');
    // Other keys are reported as not handled, so they remain free for other uses.
    if (!spiel_taste) return false;
    // Only the first press reaches the model, so holding Space counts as one tap.
    if (!e.repeat) modell().taste();
    return true;  // held keys do nothing more, and nothing under the park acts on them
}

}  // namespace sulvan
