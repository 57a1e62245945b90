#pragma once
// Desktop sound through SDL_mixer; without a sound device every voice is silent.
#include <memory>

#include "engine/audio.h"
#include "engine/files.h"

namespace engine {

// Opens the sound device if there is one; otherwise it hands out silent voices.
std::unique_ptr<Audio> make_desktop_audio(const ResourcePack& resources);

}  // namespace engine
