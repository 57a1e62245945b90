/*
 * Plays sounds through SDL_mixer, or falls back to silence when no audio device opens. Each voice
 * holds one mixer channel for its whole life and gives it back when destroyed. Sounds are decoded
 * in full at first use and cached by path, so voices playing the same file share one chunk. Voices
 * keep a reference to the audio object and call it from their destructor, so they must be gone
 * before it.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

namespace engine {

namespace {

class MixerAudio;

class MixerVoice : public Voice {
public:
    MixerVoice(MixerAudio& audio, int channel) : audio_(audio), channel_(channel) {}
    ~MixerVoice() override;
    void play(const std::string& path, bool loop) override;
    void stop() override;
    bool playing() const override;
    void set_volume_db(float db) override;
    float volume_db() const override { return db_; }

private:
    MixerAudio& audio_;
    int channel_;
    float db_ = 0;
};

class MixerAudio : public Audio {
public:
    explicit MixerAudio(const ResourcePack& resources) : resources_(resources) {}
    ~MixerAudio() override {
        // Channels stop first, because a playing one reads from the chunks freed next; the chunks
        // go while the mixer is still open.
        Mix_HaltChannel(-1);
        for (auto& [path, c] : chunks_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<Voice> new_voice() override {
        // Takes the lowest free number. If the mixer has 8 channels and all are taken, channel 8
        // makes it grow to 16, leaving spares for the next voices.
        int channel = 0;
        while (used_.count(channel)) ++channel;
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
        used_.insert(channel);
        return std::make_unique<MixerVoice>(*this, channel);
    }
    void release(int channel) {
        // Halted before the number is free, so the next voice does not inherit a sound still
        // running.
        Mix_HaltChannel(channel);
        used_.erase(channel);
    }
    // Decoded sounds stay cached: the game plays the same few files again and again. A decoded
    // music loop is large (a minute and a half of stereo is some 16 MB), so beyond KEEP_BYTES
    // the sounds no channel plays are let go, the least recently used first.
    Mix_Chunk* chunk(const std::string& path) {
        // Counts calls, not time; a higher number means more recently used.
        ++clock_;
        auto it = chunks_.find(path);
        if (it != chunks_.end()) {
            it->second.used = clock_;
            // May be null: a failed load is remembered too, so it is neither tried nor reported
            // again.
            return it->second.chunk;
        }
        Mix_Chunk* c = nullptr;
        if (auto data = resources_.read(path)) {
            // SDL reads straight from data without copying, so data must live until the decoding
            // is done; the 1 below lets the mixer close the stream.
            SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
            if (rw) c = Mix_LoadWAV_RW(rw, 1);
        }
        if (!c) std::fprintf(stderr, "sound not loaded: %s\n", path.c_str());
        // Makes room before the new sound is entered, so it cannot be thrown out itself before its
        // first play.
        trim(c ? c->alen : 0);
        chunks_[path] = {c, clock_};
        return c;
    }

private:
    static constexpr Uint32 KEEP_BYTES = 64u * 1024u * 1024u;
    struct Cached {
        Mix_Chunk* chunk = nullptr;
        uint64_t used = 0;
    };
    void trim(Uint32 coming) {
        std::set<Mix_Chunk*> playing;
        // Mix_GetChunk also returns the last chunk of a channel that has ended, so only channels
        // still playing count.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) playing.insert(Mix_GetChunk(ch));
        uint64_t total = coming;
        for (auto& [path, c] : chunks_)
            if (c.chunk) total += c.chunk->alen;
        while (total > KEEP_BYTES) {
            auto oldest = chunks_.end();
            for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
                if (it->second.chunk && !playing.count(it->second.chunk) &&
                    (oldest == chunks_.end() || it->second.used < oldest->second.used))
                    oldest = it;
            // Everything left is being played, so the cache stays over its limit rather than
            // pulling a sound from under a channel.
            if (oldest == chunks_.end()) return;
            total -= oldest->second.chunk->alen;
            Mix_FreeChunk(oldest->second.chunk);
            chunks_.erase(oldest);
        }
    }

    const ResourcePack& resources_;
    std::map<std::string, Cached> chunks_;
    std::set<int> used_;
    uint64_t clock_ = 0;
};

MixerVoice::~MixerVoice() {
    audio_.release(channel_);
}

void MixerVoice::play(const std::string& path, bool loop) {
    // Stopping first leaves silence if the new sound fails to load, and lets trim drop this
    // voice's old sound if no other channel plays it.
    Mix_HaltChannel(channel_);
    if (Mix_Chunk* c = audio_.chunk(path)) {
        // Set at each play, since the channel may still have the volume of an earlier voice. The
        // gain is scaled to the mixer's range of 0 to 128 and rounded: 0.5 gives 64.
        Mix_Volume(channel_, static_cast<int>(db_to_gain(db_) * MIX_MAX_VOLUME + 0.5f));
        Mix_PlayChannel(channel_, c, loop ? -1 : 0);
    }
}

void MixerVoice::stop() {
    Mix_HaltChannel(channel_);
}
bool MixerVoice::playing() const {
    return Mix_Playing(channel_) != 0;
}

void MixerVoice::set_volume_db(float db) {
    // Remembered so that later calls to play apply it again.
    db_ = db;
    Mix_Volume(channel_, static_cast<int>(db_to_gain(db) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace

std::unique_ptr<Audio> make_desktop_audio(const ResourcePack& resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<MixerAudio>(resources);
}

}  // namespace engine
