#pragma once
// Sound through the page's Web Audio; each voice has its own gain, set in decibels.
#include "engine/audio.h"

namespace engine::web {

class WebAudio : public Audio {
public:
    std::unique_ptr<Voice> new_voice() override;
};

}  // namespace engine::web
