#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<Voice> new_voice() override {
        int channel = 0;
        while (used_.count(channel)) ++channel;
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
        used_.insert(channel);
        return std::make_unique<MixerVoice>(*this, channel);
    }
    void release(int channel) {
        Mix_HaltChannel(channel);
        used_.erase(channel);
    }
    // Decoded sounds stay cached: the game plays the same few files again and again.
    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* c = nullptr;
        if (auto data = resources_.read(path)) {
            SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
            if (rw) c = Mix_LoadWAV_RW(rw, 1);
        }
        if (!c) std::fprintf(stderr, "sound not loaded: %s\n", path.c_str());
        chunks_[path] = c;
        return c;
    }

private:
    const ResourcePack& resources_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<int> used_;
};

MixerVoice::~MixerVoice() { audio_.release(channel_); }

void MixerVoice::play(const std::string& path, bool loop) {
    Mix_HaltChannel(channel_);
    if (Mix_Chunk* c = audio_.chunk(path)) {
        Mix_Volume(channel_, static_cast<int>(db_to_gain(db_) * MIX_MAX_VOLUME + 0.5f));
        Mix_PlayChannel(channel_, c, loop ? -1 : 0);
    }
}

void MixerVoice::stop() { Mix_HaltChannel(channel_); }
bool MixerVoice::playing() const { return Mix_Playing(channel_) != 0; }

void MixerVoice::set_volume_db(float db) {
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
