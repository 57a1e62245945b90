#pragma once
// What the online part (game code, server sync, session lock) plugs into the city. The city
// runs the 30-second heartbeat and upload countdowns and calls these when one is installed;
// without one the game is played locally.
namespace sulvan {

class OnlineNaht {
public:
    virtual ~OnlineNaht() = default;
    // Both are started and not waited for; their answers arrive frames later.
    virtual void _lebenszeichen() = 0;
    virtual void hochladen() = 0;
    // Refreshes the packet that leaving the page sends (browser only); called by every save.
    virtual void _merke_fuer_abschied() = 0;
};

}  // namespace sulvan
