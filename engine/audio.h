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

// No sound device (tests, headless runs): voices keep their state so it can be read back,
// and a voice that was started counts as playing until it is stopped.
class SilentVoice : public Voice {
public:
    void play(const std::string& path, bool loop) override;
    void stop() override { playing_ = false; }
    bool playing() const override { return playing_; }
    void set_volume_db(float db) override { volume_db_ = db; }
    float volume_db() const override { return volume_db_; }
    const std::string& path() const { return path_; }
    bool looping() const { return loop_; }

private:
    std::string path_;
    bool loop_ = false;
    bool playing_ = false;
    float volume_db_ = 0;
};

class SilentAudio : public Audio {
public:
    std::unique_ptr<Voice> new_voice() override;
};

// Decibels to linear gain (0..1), with -80 dB and below as 0.
float db_to_gain(float db);

}  // namespace engine
