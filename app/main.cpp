#include <memory>

#include "demo/demo_screen.h"
#include "engine/app.h"
#include "map/spiel.h"

int main(int argc, char** argv) {
    return engine::run(argc, argv, [](engine::Platform& p) -> std::unique_ptr<engine::Screen> {
        // "--demo" shows the engine's drawing and widget pages instead of the game.
        if (p.args.has("--demo")) return std::make_unique<demo::DemoScreen>(p);
        return std::make_unique<sulvan::Spiel>(p);
    });
}
