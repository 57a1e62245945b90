#pragma once
// The game's one music player: a change of sound is a cross-fade (the old one fades out and
// stops, the new one starts quietly and rises), muting keeps the music playing inaudibly.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "ui/tween.h"

namespace sulvan {

struct KlangEintrag {
    std::string_view id;
    std::string_view datei;
};
inline constexpr std::array<KlangEintrag, 11> KLAENGE{{
    {"laternen", "klang/laternen.ogg"},
    {"strand", "klang/beach.ogg"},
    {"hafen", "klang/harbor.ogg"},
    {"hain", "klang/orange.ogg"},
    {"hurrikan", "klang/harbor.ogg"},
    {"farm", "klang/orange.ogg"},
    {"restaurant", "klang/harbor.ogg"},
    {"ranch", "klang/orange.ogg"},
    {"park_lauf", "klang/fitnes_run.ogg"},
    {"rakete_start", "klang/rakete_start.ogg"},
    {"rakete_landung", "klang/rakete_landung.ogg"},
}};
// The file of a sound id; nothing for "" and ids without an entry (they mean silence).
std::optional<std::string_view> klang_datei(std::string_view id);

inline constexpr float KLANG_DB = -8;         // playing level with music on
inline constexpr float KLANG_STUMM_DB = -80;  // level while muted
inline constexpr float KLANG_START_DB = -40;  // a new sound starts here
inline constexpr float KLANG_AUS_DB = -60;    // a fade-out ends here; the player starts here
inline constexpr double KLANG_AUS_S = 0.6;
inline constexpr double KLANG_EIN_S = 1.2;

class Musik {
public:
    explicit Musik(engine::Audio& audio);

    void klang(const std::string& id, bool schleife, bool ton_an);
    // Sets the level at once; a fade-in that is running or waiting takes the new level as its
    // target, so unmuting mid-fade never leaves the music silent.
    void setze_ton(bool ton_an);
    void update(double dt) { pegel_.update(dt); }

    const std::string& klang_id() const { return id_; }
    bool blendet() const { return pegel_.running(); }
    const engine::Voice& stimme() const { return *stimme_; }

private:
    std::unique_ptr<engine::Voice> stimme_;
    ui::Tween pegel_{KLANG_AUS_DB};  // the player's level in dB
    std::string id_;
    bool einblenden_wartet_ = false;  // the sequence ends with a fade-in still to come
    bool blendet_ein_ = false;        // that fade-in runs now
};

}  // namespace sulvan
