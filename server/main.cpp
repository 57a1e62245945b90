// sulvan-server: the reference game server. Prints one line with its address once it accepts
// connections, and stops cleanly on SIGINT or SIGTERM.
#include "server/spiel_server.h"

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(sulvan::server::hilfe_text().c_str(), stdout);
        return 0;
    }
    std::string fehler;
    auto einstellungen = sulvan::server::lies_argumente(args, fehler);
    if (!einstellungen) {
        std::fprintf(stderr, "sulvan-server: %s\n%s", fehler.c_str(), sulvan::server::hilfe_text().c_str());
        return 2;
    }

    // Signals go to one waiting thread, not into the middle of a request.
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGINT);
    sigaddset(&signale, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    sulvan::server::SpielServer server(*einstellungen);
    if (!server.starte(fehler)) {
        std::fprintf(stderr, "sulvan-server: %s\n", fehler.c_str());
        return 1;
    }
    std::printf("sulvan-server listening on http://%s:%d\n", einstellungen->host.c_str(), server.port());
    std::fflush(stdout);

    std::thread waechter([&] {
        int sig = 0;
        sigwait(&signale, &sig);
        server.halt();
    });
    server.laufe();
    // laufe() may also end on its own (socket error): wake the waiting thread then.
    pthread_kill(waechter.native_handle(), SIGTERM);
    waechter.join();
    return 0;
}
