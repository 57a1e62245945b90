/*
 * Gives the engine's voices a sound on the page: a WebVoice holds a number, and its calls pass
 * that number to SulvanWeb.audio, which does the playing. The volume stays here in decibels and
 * goes over as a linear gain.
 */
#include "engine/web/web_audio.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, js_voice_play, (int id, const char* path, int loop, float gain), {
    SulvanWeb.audio.play(id, UTF8ToString(path), loop, gain);
});
EM_JS(void, js_voice_stop, (int id), { SulvanWeb.audio.stop(id); });
EM_JS(int, js_voice_playing, (int id), { return SulvanWeb.audio.playing(id); });
EM_JS(void, js_voice_gain, (int id, float gain), { SulvanWeb.audio.level(id, gain); });
EM_JS(void, js_voice_release, (int id), { SulvanWeb.audio.release(id); });
// clang-format on

namespace engine::web {
namespace {

class WebVoice : public Voice {
public:
    WebVoice() : id_(next_id_++) {}
    ~WebVoice() override { js_voice_release(id_); }
    // The stored volume goes along with the start, so one set before play already holds for the
    // first sound.
    void play(const std::string& path, bool loop) override { js_voice_play(id_, path.c_str(), loop, db_to_gain(db_)); }
    void stop() override { js_voice_stop(id_); }
    bool playing() const override { return js_voice_playing(id_) != 0; }
    void set_volume_db(float db) override {
        db_ = db;
        js_voice_gain(id_, db_to_gain(db));
    }
    float volume_db() const override { return db_; }

private:
    // Counted up and not reused, so the release of an old voice cannot hit a newer one.
    static inline int next_id_ = 1;
    int id_;
    float db_ = 0;
};

}  // namespace

std::unique_ptr<Voice> WebAudio::new_voice() {
    return std::make_unique<WebVoice>();
}

}  // namespace engine::web
