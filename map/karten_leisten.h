#pragma once
// The map's two bars: the top bar (coins, clock, loan, title, game-code and language buttons)
// and the quick-button bar at the bottom left, plus the message line under the top bar. The
// map fills every caption each frame; the bars themselves take no clicks, only their buttons.
#include <array>
#include <string>

#include "ui/ui.h"

namespace sulvan {

inline constexpr float LEISTE_H = 52;

enum class Schnell { Rad, Hurrikan, Rangliste, Markt, Bot, Zeitung };

class KartenLeisten : public ui::Layer {
public:
    KartenLeisten();

    // Places what depends on the captions: the code button keeps its right edge 12 pixels left
    // of the language button, sized to its caption.
    void anordnen();
    // Empty captions, as while the map still starts.
    void leeren();

    ui::Label& muenzen() { return *muenzen_; }
    ui::Label& uhr() { return *uhr_; }
    ui::Label& kredit() { return *kredit_; }
    ui::Label& titel() { return *titel_; }
    ui::Button& code_knopf() { return *code_; }
    ui::Button& sprache_knopf() { return *sprache_; }
    ui::Button& schnell(Schnell s) { return *schnell_[static_cast<size_t>(s)]; }
    ui::Label& meldung() { return *meldung_; }
    ui::Widget& oben() { return *oben_; }
    ui::Widget& unten() { return *unten_; }

private:
    ui::Widget* oben_;
    ui::HBox* links_;
    ui::Label* muenzen_;
    ui::Label* uhr_;
    ui::Label* kredit_;
    ui::Label* titel_;
    ui::Button* code_;
    ui::Button* sprache_;
    ui::HBox* unten_;
    std::array<ui::Button*, 6> schnell_{};
    ui::Label* meldung_;
};

}  // namespace sulvan
