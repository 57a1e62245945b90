#pragma once
// The frame a district screen shares: the top bar (coins, clock, title, action buttons, the
// language and map buttons), the task box under it and the hint line at the bottom left.
// The district fills the texts every shown frame; the bar only places and draws them.
#include <functional>
#include <string>
#include <vector>

#include "overlays/fenster_stil.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/panel.h"

namespace sulvan {

inline constexpr float LEISTE_H = 52;
inline constexpr engine::Color LEISTE_FARBE{12, 14, 40, 190};

class RahmenLeiste : public ui::Layer {
public:
    RahmenLeiste(std::string titel, bool streifen);

    ui::Button& neuer_knopf(std::function<std::string()> beschriftung, std::function<void()> gedrueckt);
    // Keeps an action button as wide as its widest caption, so a caption that blinks or
    // changes does not shift the row.
    void halte_breite(const ui::Button& knopf, std::string breitester);
    // A further line in the bar after the title (the park's run line, the tower's shift line).
    ui::Label& neue_zeile();
    ui::Button& sprache() { return *sprache_; }
    ui::Button& karte() { return *karte_; }

    void set_leiste_sichtbar(bool an);  // the bar itself (the hurricane drill has its own)
    // Moves the hint line from the bottom left into a box of the district's (a screen whose
    // bottom is full of its own pictures): wrapped to the box, from its top, aligned as given.
    void setze_hinweis_feld(engine::Rect feld, engine::Align ausrichtung);
    void setze_titel(std::string titel);
    void setze_texte(std::string muenzen, std::string uhr, std::string aufgabe, std::string hinweis);
    // Captions of the action buttons (from their functions) and of the two fixed buttons.
    void beschrifte_knoepfe(std::string sprache, std::string karte);

    const ui::Label& muenzen_label() const { return *muenzen_; }
    const ui::Label& uhr_label() const { return *uhr_; }
    const ui::Label& titel_label() const { return *titel_; }
    const ui::Label& aufgabe_label() const { return *aufgabe_; }
    const ui::Label& hinweis_label() const { return *hinweis_; }
    const ui::Panel& aufgabe_box() const { return *aufgabe_box_; }

protected:
    void on_update(double dt) override;

private:
    struct Knopf;
    static void _setze_groesse(ui::Button& b, float schrift, ui::Vec2 rand);
    static void _setze_groesse(Knopf& k, float schrift, ui::Vec2 rand);
    ui::Label& _beschriftung(float groesse, engine::Color farbe);

    struct Knopf {
        ui::Button* knopf;
        std::function<std::string()> beschriftung;
        std::string breitester;  // the widest caption it takes, or empty
    };

    ui::ColorRect* streifen_ = nullptr;
    ui::Widget* leiste_ = nullptr;
    ui::HBox* links_ = nullptr;
    ui::HBox* rechts_ = nullptr;
    ui::HBox* aktionen_ = nullptr;
    ui::Label* muenzen_ = nullptr;
    ui::Label* uhr_ = nullptr;
    ui::Label* titel_ = nullptr;
    ui::Panel* aufgabe_box_ = nullptr;
    ui::Label* aufgabe_ = nullptr;
    ui::Label* hinweis_ = nullptr;
    ui::Button* sprache_ = nullptr;
    ui::Button* karte_ = nullptr;
    std::vector<Knopf> knoepfe_;
};

}  // namespace sulvan
