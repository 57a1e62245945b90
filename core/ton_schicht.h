#pragma once
// The layer with the mute button (bottom right) and the notice line (under the top bar). It
// lies above the map, the districts and the duck and below the intro, dialogs and windows;
// the App puts it into its layer stack. The M key mutes from here too, unless a text field
// has the focus (the stack gives printable keys to the field first).
#include <string>

#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"

namespace sulvan {

class StadtDaten;

inline constexpr double NACHRICHT_S = 9.0;

class TonSchicht : public ui::Layer {
public:
    explicit TonSchicht(StadtDaten& stadt);

    void zeige_nachricht(const std::string& text);
    // The city's first tick: caption and place of the button, the notice countdown.
    void takt(double dt);

    const ui::Button& ton_knopf() const { return *knopf_; }
    ui::Button& ton_knopf() { return *knopf_; }
    const ui::Label& nachricht_zeile() const { return *zeile_; }
    double nachricht_rest() const { return rest_s_; }

protected:
    bool handle_event(const engine::Event& e) override;

private:
    StadtDaten& stadt_;
    ui::Button* knopf_;
    ui::Label* zeile_;
    double rest_s_ = 0;
};

}  // namespace sulvan
