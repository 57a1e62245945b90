#pragma once
// The game code is the player's only key, so guessing codes is slowed down: an address that
// looked up too many unknown codes within a window is answered 429 for every code look-up
// until its oldest misses leave the window. Known and unknown codes are then answered alike,
// so the limit cannot be used to tell them apart.
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sulvan::server {

class Bremse {
public:
    Bremse(int max_fehlgriffe, double fenster_s) : max_(max_fehlgriffe), fenster_(fenster_s) {}

    // Seconds until the address may look up codes again; 0 when it may now.
    double wartezeit(const std::string& adresse, double jetzt);
    void fehlgriff(const std::string& adresse, double jetzt);

private:
    void _aufraeumen(double jetzt);

    int max_;
    double fenster_;
    double letztes_aufraeumen_ = 0;
    std::mutex sperre_;
    std::unordered_map<std::string, std::deque<double>> fehlgriffe_;
};

}  // namespace sulvan::server
