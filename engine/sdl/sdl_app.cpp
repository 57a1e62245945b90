/*
 * Reads the command line, chooses between a window and an offscreen run, and drives the frame
 * loop. Both runs build the platform's parts as locals, make the root screen from them, and then,
 * frame by frame, collect events, call run_frame and look for a quit request. Afterwards finish
 * takes the screen down and turns the quit request into the exit code. A picture, a frame count or
 * a missing display leads offscreen, and so does a window that cannot be opened.
 */
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app.h"
#include "engine/frame.h"
#include "engine/headless.h"
#include "engine/sdl/canvas_target.h"
#include "engine/sdl/curl_http.h"
#include "engine/sdl/disk_files.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_canvas.h"
#include "engine/sdl/sdl_input.h"
#include "engine/task.h"

namespace engine {

namespace {

constexpr double FIXED_DT = 1.0 / 60.0;

struct LoopOptions {
    std::string foto;  // --foto FILE
    // Negative means no limit; zero or more also makes run choose offscreen.
    long frames = -1;  // --frames N
    std::vector<std::string> game_args;
    std::string error;  // a switch that cannot be used
};

// Stops at the first unusable switch and leaves the reason in error; arguments it does not know
// are passed on to the game in their order.
LoopOptions parse(int argc, char** argv) {
    LoopOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--foto" || a == "--frames") {
            if (i + 1 >= argc) {
                o.error = a + " needs a value";
                break;
            }
            // The value is taken as it stands, even when it looks like a switch itself.
            std::string v = argv[++i];
            if (a == "--foto") {
                o.foto = v;
                continue;
            }
            // After strtol, end points at the first character that is not part of the number, so
            // "12x" is refused, and "-3" by its sign.
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // Running forever instead of N frames would hang a script that asked for a picture.
            if (v.empty() || !end || *end != '\0' || n < 0) {
                o.error = "--frames needs a whole number of frames, got \"" + v + "\"";
                break;
            }
            o.frames = n;
        } else {
            o.game_args.push_back(a);
        }
    }
    return o;
}

// SDL's dummy and offscreen drivers show nothing, so they count as no display even when DISPLAY is
// set; a variable that is set but empty counts as unset.
bool display_available() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Empties SDL's queue, dropping what translate has no event for. A close request is both flagged
// and handed on, so the game sees it in the frame after which the loop ends.
std::vector<Event> pump_events(SdlInput& input, const Letterbox& box, bool& close_requested) {
    std::vector<Event> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (auto ev = input.translate(e, box)) {
            if (ev->type == EventType::CloseRequested) close_requested = true;
            events.push_back(std::move(*ev));
        }
    }
    return events;
}

int finish(std::unique_ptr<Screen>& root) {
    // Coroutines may point into the root screen, so they go first.
    Scheduler::instance().reset();
    root.reset();
    // Without a quit request, as when the frame count ran out, the exit code is 0.
    return quit_requested().value_or(0);
}

// Offscreen: no window, silent, fixed steps when a frame count is given.
int run_offscreen(const LoopOptions& o, RootFactory& make_root) {
    SDL_Init(SDL_INIT_EVENTS);  // still turns Ctrl+C into a close request
    DiskResourcePack resources(find_assets_dir());
    // This is the regular data folder, not a scratch one as in HeadlessPlatform, so an offscreen
    // run works on the real saves.
    SaveFolder data(default_data_dir());
    CurlHttp http;
    OffscreenCanvas canvas(resources);
    SdlInput input;
    SilentAudio audio;
    SystemClock clock;
    NoPage page;
    Platform platform{canvas, input, audio, http, data.folder(), resources, clock, page, Args{o.game_args}};
    auto root = make_root(platform);
    if (!root) return 1;

    Letterbox box;  // the offscreen canvas is the window
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        // With a frame count each step is 1/60 s whatever the machine's speed, so 120 frames are
        // always two seconds of game time; without one the real time passed is used.
        double dt = FIXED_DT;
        if (o.frames < 0) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        bool close = false;
        auto events = pump_events(input, box, close);
        canvas.clear({0, 0, 0, 255});
        run_frame(platform, *root, events, dt);
        // Asked for only after run_frame, so the game still handles the frame that carries the
        // close event.
        if (close) request_quit(0);
        if (quit_requested()) break;
        // Paces only the endless run; a counted run goes through its frames as fast as it can.
        if (o.frames < 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    int code = finish(root);
    // The root screen is gone by now, but the canvas still holds the last frame drawn.
    if (!o.foto.empty() && !canvas.save_png(o.foto)) {
        std::fprintf(stderr, "could not write %s\n", o.foto.c_str());
        // A failed picture turns a success into 1 but leaves the game's own error code alone.
        code = code ? code : 1;
    }
    SDL_Quit();
    return code;
}

int run_window(const LoopOptions& o, RootFactory& make_root, SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Second try without any demands, so a machine lacking acceleration or vsync can still get a
    // renderer.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the canvas texture
    // is.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Its textures go with the renderer, so it goes first.
    auto target = std::make_unique<CanvasTarget>(renderer, static_cast<int>(CANVAS_W), static_cast<int>(CANVAS_H));
    if (!target->ok()) {
        std::fprintf(stderr, "no canvas texture: %s\n", SDL_GetError());
        target.reset();
        SDL_DestroyRenderer(renderer);
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Asked of the renderer actually made, since the fallback above may come without vsync.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_StopTextInput();  // text events only while a text field asks for them

    int code = 0;
    {
        // The inner block makes canvas, audio and data folder end before the target and the
        // renderer are destroyed below; the canvas draws through both.
        DiskResourcePack resources(find_assets_dir());
        SaveFolder data(default_data_dir());
        CurlHttp http;
        SdlCanvas canvas(target->drawer(), resources, target->pixels());
        SdlInput input;
        auto audio = make_desktop_audio(resources);
        SystemClock clock;
        NoPage page;
        Platform platform{canvas, input, *audio, http, data.folder(), resources, clock, page, Args{o.game_args}};
        auto root = make_root(platform);
        auto last = std::chrono::steady_clock::now();
        // With a quit already requested the loop is skipped, and the usual teardown returns the 1.
        if (!root) request_quit(1);
        while (!quit_requested()) {
            auto start = std::chrono::steady_clock::now();
            double dt = std::chrono::duration<double>(start - last).count();
            last = start;

            // Mouse events come in window units, while drawing is in pixels, and on a high-DPI
            // display these differ: a 1280 x 720 window may have 2560 x 1440 pixels. So events and
            // output each get a letterbox of their own.
            int ww = 0, wh = 0, pw = 0, ph = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            SDL_GetRendererOutputSize(renderer, &pw, &ph);
            bool close = false;
            auto events = pump_events(input, letterbox(static_cast<float>(ww), static_cast<float>(wh)), close);

            target->begin();
            canvas.begin_frame();
            target->clear();
            run_frame(platform, *root, events, dt);
            if (close) request_quit(0);

            target->end();
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            // Paints the whole window black first, which gives the bars beside the picture when
            // the window has another shape than the canvas.
            SDL_RenderClear(renderer);
            Letterbox out = letterbox(static_cast<float>(pw), static_cast<float>(ph));
            SDL_FRect dst{out.view.x, out.view.y, out.view.w, out.view.h};
            SDL_RenderCopyF(renderer, target->texture(), nullptr, &dst);
            SDL_RenderPresent(renderer);

            // Without vsync, and with vsync while the window is minimised (present then returns at
            // once), the loop would spin at full speed; keep it near the display's pace.
            auto spent = std::chrono::steady_clock::now() - start;
            // With vsync the floor is about 65 frames a second, a little shorter than a 60 Hz
            // refresh of 16667 µs, so present does the waiting and the sleep does not make a frame
            // miss its refresh.
            auto frame = std::chrono::microseconds(vsync ? 15385 : 16667);
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
        code = finish(root);
    }
    target.reset();
    SDL_DestroyRenderer(renderer);
    return code;
}

}  // namespace

int run(int argc, char** argv, RootFactory make_root) {
    LoopOptions o = parse(argc, argv);
    if (!o.error.empty()) {
        std::fprintf(stderr, "%s\n", o.error.c_str());
        return 2;
    }
    // The quit request is shared state outside this function; one left from an earlier run would
    // end the new loop at once.
    clear_quit_request();
    bool offscreen = !o.foto.empty() || o.frames >= 0 || !display_available();
    if (!offscreen) {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
            SDL_Window* window = SDL_CreateWindow("Sulvan City", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  static_cast<int>(CANVAS_W), static_cast<int>(CANVAS_H),
                                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (window) {
                SDL_SetWindowMinimumSize(window, 320, 180);
                int code = run_window(o, make_root, window);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return code;
            }
        }
        // The error text has to be read before SDL_Quit, which shuts down what was started so that
        // run_offscreen can initialise SDL anew for events alone.
        std::fprintf(stderr, "no display (%s), running offscreen\n", SDL_GetError());
        SDL_Quit();
    }
    return run_offscreen(o, make_root);
}

}  // namespace engine
