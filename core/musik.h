#pragma once
// The game's one music player: a change of sound is a cross-fade (the old one fades out and
// stops, the new one starts quietly and rises), muting keeps the music playing inaudibly.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio.h"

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
    void update(double dt);

    const std::string& klang_id() const { return id_; }
    bool blendet() const { return !folge_.empty(); }
    const engine::Voice& stimme() const { return *stimme_; }

private:
    struct Schritt {
        enum class Art { Blende, Stopp, Start } art;
        float ziel = 0;          // Blende: level at the end
        double dauer = 0;        // Blende: seconds
        bool einblenden = false; // Blende: the fade-in that follows a start
        std::string datei;       // Start
        bool schleife = false;   // Start
    };
    void fuehre_sofortige_aus();

    std::unique_ptr<engine::Voice> stimme_;
    std::string id_;
    std::deque<Schritt> folge_;
    float von_ = 0;              // level when the running fade began
    double vergangen_ = 0;       // seconds into the running fade
    bool laeuft_ = false;        // the front fade has begun
};

}  // namespace sulvan
