#pragma once
// The info window of a district: the whole screen dimmed, a panel 700 px wide with a centred
// title, a wrapped text and two buttons, the main one (closes) and "English / Deutsch".
#include <functional>
#include <string>

#include "overlays/fenster_stil.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/panel.h"

namespace sulvan {

inline constexpr float FENSTER_BREITE = 700;

class InfoFenster : public Fenster {
public:
    InfoFenster(std::function<void()> schliessen, std::function<void()> sprache);

    void setze(std::string titel, std::string text, std::string knopf);

    const ui::Label& titel() const { return *titel_; }
    const ui::Label& text() const { return *text_; }
    ui::Button& knopf() { return *knopf_; }
    ui::Button& sprache() { return *sprache_; }
    const ui::Panel& panel() const { return *panel_; }

protected:
    void on_update(double dt) override;

private:
    ui::Panel* panel_ = nullptr;
    ui::Label* titel_ = nullptr;
    ui::Label* text_ = nullptr;
    ui::Button* knopf_ = nullptr;
    ui::Button* sprache_ = nullptr;
};

}  // namespace sulvan
