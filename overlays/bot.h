#pragma once
// The bot hire window: whether the bot works and until when, the three tariffs, and what the
// bot has done since the report was last cleared. Built hidden; the map attaches it to its
// window layer and opens it with zeige().
#include <array>
#include <string>
#include <string_view>

#include "overlays/fenster_stil.h"
#include "ui/ui.h"

namespace sulvan {

class StadtDaten;

// The report's items in the order the window lists them; each item's line key is "BOT_B_"
// followed by the item in capitals.
inline constexpr std::array<std::string_view, 13> BERICHT_REIHE{
    "tomaten", "melonen", "gesaet",  "orangen",     "gegossen", "eier", "milch",
    "rind",    "futter",  "krabben", "ausgefahren", "geladen",  "muell"};

inline constexpr const char* BILD_BOT = "bilder/sprites/bot.png";
inline constexpr const char* BILD_BOT_SCHLAF = "bilder/sprites/bot_schlaf.png";

// The hire's end as local time "HH:MM" (the map's bot button shows it too).
std::string bot_bis_text(StadtDaten& stadt);
// The report lines (one per item with a count above 0, in BERICHT_REIHE order); "" for none.
std::string bot_bericht_zeilen(const StadtDaten& stadt);

class BotFenster : public Fenster {
public:
    explicit BotFenster(StadtDaten& stadt);

    void zeige();
    std::string bis_text() const { return bot_bis_text(stadt_); }
    // Picture, captions, tariff states and report from the city; every frame while shown.
    void _auffrischen();
    // A tariff button: hires, tells the player until when, and uploads when there is a code.
    void _mieten(size_t tarif);
    void _leeren();

    ui::Picture& bild() { return *bild_; }
    const std::string& bild_pfad() const { return bild_pfad_; }
    ui::Label& titel() { return *titel_; }
    ui::Label& status() { return *status_; }
    ui::Button& tarif(size_t i) { return *tarife_.at(i); }
    ui::Label& bericht() { return *bericht_; }
    ui::Button& leeren() { return *leeren_; }
    ui::Button& zu() { return *zu_; }

protected:
    void on_update(double dt) override;

private:
    StadtDaten& stadt_;
    ui::Picture* bild_;
    std::string bild_pfad_;
    ui::Label* titel_;
    ui::Label* status_;
    std::array<ui::Button*, 3> tarife_{};
    ui::Label* bericht_;
    ui::Button* leeren_;
    ui::Button* zu_;
};

}  // namespace sulvan
