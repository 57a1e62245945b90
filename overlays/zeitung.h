#pragma once
// The city newspaper: issues of short items, each with a button that takes the player to what
// the item is about. A window with its own dimmed backdrop; the map puts it into its stack,
// opens it with zeige() and listens to hinbringen for the item buttons.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stadt_daten.h"
#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

struct ZeitungsMeldung {
    std::string_view schluessel;  // "_TITEL" and "_TEXT" are appended for its two texts
    std::string_view ziel;        // district id or window name; empty: no button
};

struct Ausgabe {
    int nr;
    std::string_view datum;  // "TT.MM.JJJJ", shown in the reader's date form
    std::vector<ZeitungsMeldung> meldungen;
};

// Newest first.
extern const std::vector<Ausgabe> AUSGABEN;

class Zeitung : public Fenster {
public:
    // The issues default to the paper's own table; tests hand in more (kept by reference).
    explicit Zeitung(StadtDaten& stadt, const std::vector<Ausgabe>& ausgaben = AUSGABEN);

    // Number of the newest issue of the paper.
    static int neueste();
    bool ungelesen() const;
    // Shows the issue at that index (0 = newest; clamped), marks it read and saves the city.
    void zeige(int nr_index = 0);
    int index() const { return index_; }

    // Raised with an item's target when its button is pressed (the newspaper has closed).
    std::function<void(const std::string&)> hinbringen;

    // The shown page, for the map's tests and for looking at it.
    ui::Button& aelter() { return *aelter_; }
    ui::Button& neuer() { return *neuer_; }
    ui::Button& zu() { return *zu_; }
    // The item buttons of the page in table order (items without a target have none).
    const std::vector<ui::Button*>& ziel_knoepfe() const { return ziel_knoepfe_; }
    const std::vector<ui::Label*>& titel() const { return titel_; }
    ui::Label& kopf() { return *kopf_; }
    ui::Label& unterzeile() { return *unterzeile_; }

protected:
    void on_update(double dt) override;

private:
    void _baue_seite();
    void _fuelle_texte();
    void _baue_kopf(ui::Widget& blatt);
    void _baue_meldungen(ui::Widget& blatt);
    void _baue_fuss(ui::Widget& blatt);

    StadtDaten& stadt_;
    const std::vector<Ausgabe>& ausgaben_;
    int index_ = 0;
    std::string sprache_;  // of the texts on the page

    ui::Panel* blatt_ = nullptr;
    ui::Label* sprechblase_ = nullptr;
    ui::Label* kopf_ = nullptr;
    ui::Label* unterzeile_ = nullptr;
    std::vector<ui::Label*> titel_;
    std::vector<ui::Label*> texte_;
    std::vector<ui::Button*> ziel_knoepfe_;
    ui::Label* tagebuch_ = nullptr;
    ui::HBox* knopfreihe_ = nullptr;
    ui::Button* aelter_ = nullptr;
    ui::Button* neuer_ = nullptr;
    ui::Button* zu_ = nullptr;
};

}  // namespace sulvan
