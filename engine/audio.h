#pragma once
// Music and sound playback of Ogg Vorbis files from the resource pack.
#include <memory>
#include <string>

namespace engine {

inline constexpr float SILENT_DB = -80;

// One playing voice. Volume is in decibels; -80 dB and below is silent.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void play(const std::string& path, bool loop) = 0;  // starts from the beginning
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual void set_volume_db(float db) = 0;
    virtual float volume_db() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual std::unique_ptr<Voice> new_voice() = 0;
};

// Decibels to linear gain (0..1), with -80 dB and below as 0.
float db_to_gain(float db);

}  // namespace engine
