#pragma once
// The game's sound effects: short one-shots on a few voices of their own beside the music,
// at the music's level (the files themselves are mastered well under the music), and silent
// while the sound is off. Any screen plays one by its id through Stadt->effekt.
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio.h"

namespace sulvan {

struct EffektEintrag {
    std::string_view id;
    std::string_view datei;
};
inline constexpr std::array<EffektEintrag, 10> EFFEKTE{{
    {"klick", "klang/fx_klick.ogg"},            // a button
    {"muenzen", "klang/fx_muenzen.ogg"},        // coins gained
    {"verlust", "klang/fx_verlust.ogg"},        // a coin lost
    {"platsch", "klang/fx_platsch.ogg"},        // a cast landing, a boat leaving
    {"rolle", "klang/fx_rolle.ogg"},            // one tick of the reel
    {"biss", "klang/fx_biss.ogg"},              // a fish bites
    {"rad_tick", "klang/fx_rad_tick.ogg"},      // the wheel passing a peg
    {"rad_preis", "klang/fx_rad_preis.ogg"},    // the wheel's prize
    {"quak", "klang/fx_quak.ogg"},              // the duck
    {"laterne_an", "klang/fx_laterne_an.ogg"},  // a lantern switching on
}};
// The file of an effect id; nothing for an id without an entry.
std::optional<std::string_view> effekt_datei(std::string_view id);

inline constexpr float EFFEKT_DB = -8;  // like the music: the files carry the difference
inline constexpr int EFFEKT_STIMMEN = 4;

class Effekte {
public:
    explicit Effekte(engine::Audio& audio);

    // Plays the effect on a free voice, else on the next one in turn (cutting it short); nothing
    // while the sound is off or for an unknown id.
    void spiele(std::string_view id, bool ton_an);
    // Stops every effect at once (the sound was switched off).
    void verstumme();

    const engine::Voice& stimme(int i) const { return *stimmen_[static_cast<size_t>(i)]; }

private:
    std::array<std::unique_ptr<engine::Voice>, EFFEKT_STIMMEN> stimmen_;
    int naechste_ = 0;
};

}  // namespace sulvan
