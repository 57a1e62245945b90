#pragma once
// Everything the platform gives, in one place. The backend builds it; the game and the tests
// receive it by reference (tests build one from fakes and a headless canvas).
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/page.h"

namespace engine {

struct Args {
    std::vector<std::string> list;  // without the program name
    bool has(const std::string& s) const {
        for (const auto& a : list)
            if (a == s) return true;
        return false;
    }
};

struct Platform {
    Canvas& canvas;
    Input& input;
    Audio& audio;
    Http& http;
    DataFolder& data;
    const ResourcePack& resources;
    Clock& clock;
    Page& page;
    Args args;
};

}  // namespace engine
