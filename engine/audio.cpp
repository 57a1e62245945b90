/*
 * Converts decibels to linear gain and implements the voices that only record what was asked of
 * them.
 */
#include "engine/audio.h"

#include <cmath>

namespace engine {

float db_to_gain(float db) {
    if (!(db > SILENT_DB)) return 0;  // also catches NaN
    // Amplitude scale: -20 dB gives 0.1; +6 dB would give about 2 and is cut to 1.
    float g = std::pow(10.0f, db / 20.0f);
    return g > 1 ? 1 : g;
}

void SilentVoice::play(const std::string& path, bool loop) {
    path_ = path;
    loop_ = loop;
    playing_ = true;
}

std::unique_ptr<Voice> SilentAudio::new_voice() {
    return std::make_unique<SilentVoice>();
}

}  // namespace engine
