#include <memory>

#include "demo/demo_screen.h"
#include "engine/app.h"

int main(int argc, char** argv) {
    return engine::run(argc, argv, [](engine::Platform& p) { return std::make_unique<demo::DemoScreen>(p); });
}
