#pragma once
// The lock screen: shown while another device plays this game's code. It looks like every
// other window of the game (overlays/fenster_stil.h), only darker: an 80 % black backdrop over
// everything takes every click; a centred panel with a gold title says why and offers to take
// the game back to this device.
#include <functional>
#include <string>

#include "overlays/fenster_stil.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {

class Sperrbild : public Fenster {
public:
    static constexpr float BREITE = 700;
    static constexpr float DIMMUNG = 0.8f;
    static constexpr float TITEL_GROESSE = 30;
    static constexpr float TEXT_GROESSE = 20;
    static constexpr engine::Vec2 KNOPF{320, 52};

    Sperrbild();

    // Text keys; the captions are looked up every frame so a language switch shows at once.
    void setze_text(std::string schluessel) { text_schluessel_ = std::move(schluessel); }
    const std::string& text_schluessel() const { return text_schluessel_; }
    void setze_knopf(std::string schluessel) { knopf_schluessel_ = std::move(schluessel); }

    ui::Label& titel() { return *titel_; }
    ui::Label& text() { return *text_; }
    ui::Button& knopf() { return *knopf_; }
    ui::Panel& tafel() { return *tafel_; }

    std::function<void()> on_weiter;  // the button was pressed

protected:
    void on_update(double dt) override;

private:
    void _anordnen();

    ui::Panel* tafel_;
    ui::Label* titel_;
    ui::Label* text_;
    ui::Button* knopf_;
    std::string text_schluessel_ = "GS_TEXT";
    std::string knopf_schluessel_ = "GS_KNOPF";
};

}  // namespace sulvan
