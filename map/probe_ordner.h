#pragma once
// The data folder of test runs (self-check, browser test): it lives in memory only, so whatever
// the checks do to the districts never reaches the player's saves.
#include "engine/memory_folder.h"

namespace sulvan {

class ProbeOrdner : public engine::MemoryFolder {};

}  // namespace sulvan
