#pragma once
// Game codes, versioned saves with their history, and the session lock.
#include "server/antwort.h"
#include "server/kontext.h"

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace sulvan::server {

inline constexpr size_t SITZUNG_MAX_LAENGE = 64;

class Spielstaende {
public:
    explicit Spielstaende(Kontext k) : k_(k) {}

    // POST /neu: a code never handed out before.
    Antwort neu();
    // GET /stand/{code}, with ?sitzung= when `sitzung` is set.
    Antwort hole(const std::string& code, const std::optional<std::string>& sitzung);
    // POST /stand/{code}: stores the packet when the body's version equals the stored one.
    Antwort schreibe(const std::string& code, std::string_view body);
    // POST /sitzung/{code}: heartbeat, take-over or release.
    Antwort sitzung(const std::string& code, std::string_view body);
    // GET /stand/{code}/verlauf: the earlier versions the history keeps, newest first.
    Antwort verlauf(const std::string& code);
    // POST /stand/{code}/zurueck: an earlier version becomes the newest one.
    Antwort zurueck(const std::string& code, std::string_view body);

private:
    std::string _neuer_code();
    Antwort _verlauf(Zugang& z, const std::string& code);

    Kontext k_;
    std::mutex zufall_sperre_;
    std::random_device zufall_;  // codes are keys: drawn from the system's entropy source
};

// A session id from a body or a query: a non-empty text of bounded length.
bool sitzung_gueltig(const std::string& s);

}  // namespace sulvan::server
