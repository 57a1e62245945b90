#pragma once
// The text table: one translation per language column of "i18n/texte.csv", looked up by key.
//
// How code names its text keys (a test scans the sources for these and checks that every key
// exists in German and English with the same placeholders):
//   tr("TON_AN")               the text of a key in the current language
//   trf("MUENZEN", {7})        the same, filled through fmt (core/format.h)
//   schluessel("KR_FERTIG")    marks a key kept in a table or variable, looked up later
// (also as a member call, texte.tr("TON_AN")). The key is a string literal of capitals,
// digits and underscores right after the opening parenthesis.
// Keys put together at run time ("RS_WARE_" + ware) cannot be checked this way; list each of
// them once with schluessel() next to the code that builds them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"

namespace sulvan {

class Texte {
public:
    // Reads the table from CSV text. Replaces what was there; the language stays.
    void lade(std::string_view csv);

    // The text of a key in the current language; a key the table lacks comes back as itself.
    // An empty German text falls back to the English one.
    std::string tr(std::string_view key) const;
    bool hat(std::string_view sprache, std::string_view key) const;

    const std::string& sprache() const { return sprache_; }
    void setze_sprache(std::string code) { sprache_ = std::move(code); }
    // "de..." becomes "en", everything else "de"; returns the new code.
    const std::string& wechsle();

    std::vector<std::string> sprachen() const;
    // Key to text of one language column (empty when there is no such column).
    const std::map<std::string, std::string, std::less<>>& tabelle(std::string_view sprache) const;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tabellen_;
    std::string sprache_ = "en";
};

// Look-ups through the running city (Stadt); without one every key shows as itself.
std::string tr(std::string_view key);
std::string trf(std::string_view key, std::initializer_list<Arg> args);
constexpr std::string_view schluessel(std::string_view key) { return key; }

}  // namespace sulvan
