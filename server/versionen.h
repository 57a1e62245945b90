#pragma once
// The stored versions of one game, shared by uploads and restores: the game's row with its
// current version and session hold, storing a new version, and the history it leaves behind.
// Callers run them inside one unit of work that writes (Speicher::schreibe).
#include "server/kontext.h"
#include "server/wertungen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sulvan::server {

// What the history keeps besides the current version: the newest replaced versions, and the
// newest version of each of the past days.
inline constexpr int64_t VERLAUF_VERSIONEN = 20;
inline constexpr int64_t VERLAUF_TAGE = 14;
inline constexpr double TAG_S = 86400.0;

struct Eintrag {
    int64_t version = 0;
    std::optional<std::string> stand;  // the current packet as JSON text, when read with it
    std::string sitzung;
    double sitzung_bis = 0;
};

std::optional<Eintrag> lies_eintrag(Zugang& z, const std::string& code, bool mit_stand);

// Another session holds the code now.
bool fremd_gehalten(const Eintrag& e, const std::string& sitzung, double jetzt);

// {"version": v, "stand": <stored text or {}>, ...}: the stored text is spliced in as it is, so
// a large save is not parsed again for every read.
std::string stand_antwort(const Eintrag& e, const std::string& zusatz = "");

// A packet ready to be stored: its text and what the leaderboard and the history read from it.
struct NeuerStand {
    std::string text;
    Werte werte{};
    std::string name;               // public name, "" for none
    std::optional<double> muenzen;  // the city's balance, when the packet has one
};
// `teile` holds at least the parts of the packet in STAND_TEILE; `text` is the whole packet.
NeuerStand bereite_vor(const json& teile, std::string text, const NamensPruefer& namen);

// Stores `neu` as version `alt + 1`; the version `alt` stays in the history, and what the
// history no longer keeps is dropped. `uebernahme` moves the session hold as well.
struct Uebernahme {
    std::string sitzung;
    double bis = 0;
};
enum class Ablage {
    gespeichert,
    ueberholt,  // another writer stored a version first: nothing was written
    fehler,
};
Ablage lege_version_ab(Zugang& z, const std::string& code, int64_t alt, const NeuerStand& neu, double jetzt,
                       const std::optional<Uebernahme>& uebernahme = std::nullopt);

// The answer when the stored version is not the one a writer named (409): the stored version
// and packet as they are now.
Antwort antwort_ueberholt(Zugang& z, const std::string& code);

}  // namespace sulvan::server
