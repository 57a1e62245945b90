#include "engine/app.h"

namespace engine {

namespace {
std::optional<int> g_quit;
}

void request_quit(int code) {
    if (!g_quit) g_quit = code;  // the first reason to quit wins
}
std::optional<int> quit_requested() {
    return g_quit;
}
void clear_quit_request() {
    g_quit.reset();
}

}  // namespace engine
