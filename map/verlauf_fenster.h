#pragma once
// The "earlier saves" window, opened from the game-code dialog: the saves the game server
// keeps for the code, each with its date and balance and a button to bring it back, and a
// question before anything is replaced. A save brought back reloads the whole map, as a save
// from another device does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/task.h"
#include "online/online.h"
#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

// "14. März 2025, 18:05 Uhr" / "14 March 2025, 18:05", in the current language.
std::string verlauf_zeit_text(const engine::LocalTime& t);
// "12.345 Taler", or a dash for a save without a balance.
std::string verlauf_muenzen_text(const std::optional<double>& muenzen);

class VerlaufFenster : public Fenster {
public:
    using Laden = std::function<engine::Async<std::optional<std::vector<VerlaufEintrag>>>()>;
    // Brings a version back: "" once it is taken over, else the text key of what went wrong.
    using Holen = std::function<engine::Async<std::string>(int64_t)>;

    VerlaufFenster(const engine::Clock& uhr, Laden laden, Holen holen, std::function<void()> zurueckgeholt);

    // Shows the window with the list and fetches it.
    void zeige();
    // Closed by its button (the window it was opened from comes back).
    std::function<void()> on_zu;
    // Every caption from its text key; run every frame while the window is shown.
    void beschrifte();
    // The line's button: asks before its save replaces the game.
    void frage(size_t zeile);
    void bestaetige();
    void abbrechen();

    bool laedt() const { return laedt_; }
    bool holt() const { return holt_; }
    bool fragt() const { return gefragt_.has_value(); }
    const std::vector<VerlaufEintrag>& eintraege() const { return eintraege_; }

    ui::Label& titel() { return *titel_; }
    ui::Label& text() { return *text_; }
    ui::Label& status() { return *status_; }
    ui::ScrollList& liste() { return *liste_; }
    size_t zeilen() const { return zeilen_.size(); }
    ui::Label& zeile_zeit(size_t i) { return *zeilen_.at(i).zeit; }
    ui::Label& zeile_muenzen(size_t i) { return *zeilen_.at(i).muenzen; }
    ui::Button& zeile_knopf(size_t i) { return *zeilen_.at(i).knopf; }
    ui::Label& frage_text() { return *frage_text_; }
    ui::Button& ja() { return *ja_; }
    ui::Button& nein() { return *nein_; }
    ui::Button& zu() { return *zu_; }

private:
    struct Zeile {
        ui::Label* zeit;
        ui::Label* muenzen;
        ui::Button* knopf;
    };
    engine::Async<void> _lade();
    engine::Async<void> _hole(int64_t version);
    void _fuelle(std::vector<VerlaufEintrag> eintraege);
    void _zeige_frage(bool an);

    const engine::Clock& uhr_;
    Laden laden_;
    Holen holen_;
    std::function<void()> zurueckgeholt_;

    ui::Label* titel_;
    ui::Label* text_;
    ui::Label* status_;
    ui::ScrollList* liste_;
    std::vector<Zeile> zeilen_;
    ui::VBox* frage_box_;
    ui::Label* frage_text_;
    ui::Button* ja_;
    ui::Button* nein_;
    ui::Button* zu_;

    std::vector<VerlaufEintrag> eintraege_;
    std::optional<size_t> gefragt_;  // the line asked about
    std::string status_key_;         // "" shows nothing
    bool laedt_ = false;
    bool holt_ = false;
    uint64_t abruf_ = 0;          // counts fetches; only the newest one fills
    engine::TaskGroup aufgaben_;  // the list's and the restore's requests, cancelled with the window
};

}  // namespace sulvan
