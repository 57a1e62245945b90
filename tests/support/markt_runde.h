// One round of a sale against the real game server: a server that answers as the case says and
// a device playing online against it, the server stopped where the case has it gone.
#pragma once

#include <gtest/gtest.h>

#include "../online_geraet.h"
#include "test_server.h"

namespace online_test {

struct MarktRunde {
    explicit MarktRunde(const MarktAntwort& fall) : fall(fall), server(fall.server_args), laeuft(server.start()) {}

    // Whether the device plays online (a game code from the first sync); then the server goes
    // where the case wants it gone.
    ::testing::AssertionResult bereit() {
        if (!laeuft) return ::testing::AssertionFailure() << "the game server did not start";
        ::testing::AssertionResult online = spielt_online(geraet);
        if (online && fall.server_weg) server.stop();
        return online;
    }

    const MarktAntwort& fall;
    sulvan::test::TestServer server;
    bool laeuft;
    Geraet geraet{server.base_url()};
};

}  // namespace online_test
