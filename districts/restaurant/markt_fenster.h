#pragma once
// The market window: a dark veil over the whole canvas and a frame of 1200 x 660 with the
// title, the status line, the name row (only while the player has no name), the ten offer rows
// on the left, the list of offers to buy on the right, and the reload and close buttons.
// Built hidden; zeige() opens it. It shows the market's rules (Markt) and turns presses into
// their calls; headings, rows and buttons are captioned every frame while it is shown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "districts/restaurant/markt_modell.h"
#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

class MarktFenster : public Fenster {
public:
    explicit MarktFenster(Markt& markt);

    // Shows the window, collects the proceeds and then loads the list.
    void zeige();
    void beschrifte();

    struct Reihe {
        std::string_view ware;
        ui::Label* label = nullptr;
        ui::SpinBox* menge = nullptr;
        ui::SpinBox* preis = nullptr;
        ui::Button* anbieten = nullptr;
    };
    Reihe& reihe(size_t i) { return reihen_.at(i); }
    ui::Label& titel() { return *titel_; }
    ui::Label& status() { return *status_; }
    ui::Widget& namen_reihe() { return *namen_reihe_; }
    ui::Label& namen_text() { return *namen_text_; }
    ui::LineEdit& namen_feld() { return *namen_feld_; }
    ui::Button& namen_ok() { return *namen_ok_; }
    ui::Button& neu_laden() { return *neu_laden_; }
    ui::Button& zu() { return *zu_; }
    ui::ScrollList& liste() { return *liste_; }
    // The buttons of the list as it stands, line by line (for tests and the phone's prompt).
    const std::vector<std::vector<ui::Button*>>& listen_knoepfe() const { return listen_knoepfe_; }
    const std::vector<ui::Label*>& listen_texte() const { return listen_texte_; }

protected:
    void on_update(double dt) override;

private:
    void _baue_liste();

    Markt& markt_;
    ui::Label* titel_ = nullptr;
    ui::Label* status_ = nullptr;
    ui::Widget* namen_reihe_ = nullptr;
    ui::Label* namen_text_ = nullptr;
    ui::LineEdit* namen_feld_ = nullptr;
    ui::Button* namen_ok_ = nullptr;
    ui::Label* anbieten_titel_ = nullptr;
    ui::Label* kaufen_titel_ = nullptr;
    std::array<Reihe, markt::ZEILEN> reihen_{};
    ui::ScrollList* liste_ = nullptr;
    ui::Button* neu_laden_ = nullptr;
    ui::Button* zu_ = nullptr;
    std::vector<std::vector<ui::Button*>> listen_knoepfe_;
    std::vector<ui::Label*> listen_texte_;
    uint64_t gebaut_stand_ = 0;  // the market's filling the list shows
    std::string sprache_;        // the language the lines were filled in
};

}  // namespace sulvan
