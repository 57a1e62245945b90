#pragma once
// The leaderboard window: twelve rankings fetched from the game server, and the public name
// under which the player appears in them. Built hidden; the map attaches it to its window
// layer and opens it with zeige().
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_lesen.h"
#include "engine/geometry.h"
#include "engine/task.h"
#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

class StadtDaten;

struct Wertung {
    std::string_view id;
    std::string_view titel;  // text key
    engine::Color farbe;
};

inline constexpr std::array<Wertung, 12> WERTUNGEN{{
    {"taler", "RL_TALER", engine::Color::hex("#ffd66b")},
    {"hurrikan", "RL_HURRIKAN", engine::Color::hex("#ff9a7a")},
    {"tower", "RL_TOWER", engine::Color::hex("#8fd8ff")},
    {"strand", "RL_STRAND", engine::Color::hex("#7fe0ff")},
    {"bauer", "RL_BAUER", engine::Color::hex("#ff7a5a")},
    {"fischer", "RL_FISCHER", engine::Color::hex("#7fd4ff")},
    {"park", "RL_PARK", engine::Color::hex("#8fe07f")},
    {"rakete", "RL_RAKETE", engine::Color::hex("#c9a8ff")},
    {"funk", "RL_FUNK", engine::Color::hex("#ff8a8a")},
    {"vermieter", "RL_VERMIETER", engine::Color::hex("#7fe07f")},
    {"koch", "RL_KOCH", engine::Color::hex("#ffb08a")},
    {"enten", "RL_ENTEN", engine::Color::hex("#ffe14a")},
}};

inline constexpr size_t NAME_ZEICHEN = 16;  // characters

// 1234567 -> "1.234.567"; the sign stays in front.
std::string _tausend(int64_t wert);

// A typed name as it may be stored: trimmed, only letters A-Z a-z, German umlauts and ß,
// digits, '_', blank, '.', '-', trimmed again and cut to NAME_ZEICHEN characters.
std::string name_bereinigen(std::string_view roh);

// The rich-text lines of one category's entries ("" when there are none). Names from the
// server are plain text: "[" shows as "(", and nothing in them is read as markup.
std::string wertung_markup(const Json& eintraege);

class RanglisteFenster : public Fenster {
public:
    explicit RanglisteFenster(StadtDaten& stadt);

    // Puts the player's name into the field, clears the status, shows the window and fetches.
    void zeige();
    // Fetches the leaderboard and fills the boxes (an older fetch still on its way is dropped).
    engine::Async<void> _lade();
    void _fuelle(const Json& antwort);
    // Cleans the field, asks the server about the name, stores and uploads it, fetches again.
    engine::Async<void> _speichere_namen();
    // Every caption from its text key; run every frame while the window is shown.
    void beschrifte();

    bool laedt() const { return laedt_; }
    bool speichert() const { return speichert_; }

    ui::Label& titel() { return *titel_; }
    ui::Label& name_text() { return *name_text_; }
    ui::LineEdit& feld() { return *feld_; }
    ui::Button& speichern() { return *speichern_; }
    ui::Label& status() { return *status_; }
    ui::Label& box_titel(size_t i) { return *boxen_.at(i).titel; }
    ui::RichText& box_liste(size_t i) { return *boxen_.at(i).liste; }
    ui::Button& zu() { return *zu_; }

protected:
    void on_update(double dt) override;

private:
    struct Box {
        ui::Label* titel;
        ui::RichText* liste;
    };
    void _setze_status(std::string_view key, int64_t zahl = -1);
    void _starte_namen();

    StadtDaten& stadt_;
    ui::Label* titel_;
    ui::Label* name_text_;
    ui::LineEdit* feld_;
    ui::Button* speichern_;
    ui::Label* status_;
    std::vector<Box> boxen_;
    ui::Button* zu_;

    bool laedt_ = false;
    bool speichert_ = false;
    uint64_t abruf_ = 0;             // counts fetches; only the newest one fills
    Json antwort_ = Json::object();  // the last answer, filled again after a language switch
    std::string gefuellt_in_;        // language of the lists as they stand
    std::string status_key_;         // "" shows nothing
    int64_t status_zahl_ = -1;       // filled into the status text when not negative
    engine::TaskGroup aufgaben_;     // the board's and the name's requests, cancelled with the window
};

}  // namespace sulvan
