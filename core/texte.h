#pragma once
// The text table: one translation per language column of "i18n/texte.csv", looked up by key.
//
// How code names its text keys (a test scans the sources for these and checks that every key
// exists in German and English with the same placeholders):
//   tr("TON_AN")               the text of a key in the current language
//   trf("MUENZEN", {7})        the same, filled through fmt (core/format.h) with the numbers in
//                              the language's form ("12.345" and "1,8" in German); when the
//                              first value is 1 and the table has "MUENZEN_EINZAHL", that text:
//                              the form for one thing ("1 Krabbe" beside "%d Krabben")
//   trn("AN_INFO", n, {t, n})  the same, for a text whose count is not its first value
//   schluessel("KR_FERTIG")    marks a key kept in a table or variable, looked up later
// (also as a member call, texte.tr("TON_AN")). The key is a string literal of capitals,
// digits and underscores right after the opening parenthesis.
// Keys put together at run time ("RS_WARE_" + ware) cannot be checked this way; list each of
// them once with schluessel() next to the code that builds them.
#include <cstdint>
#include <map>
#include <span>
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
    // An empty German text falls back to the English one. While a finger plays, a key's form
    // for touch ("A0_FINGER": "tap" and "rub with your finger") stands in where there is one.
    std::string tr(std::string_view key) const;
    bool hat(std::string_view sprache, std::string_view key) const;

    // trf and trn as above, with this table's current language.
    std::string trf(std::string_view key, std::span<const Arg> args) const;
    std::string trn(std::string_view key, int64_t anzahl, std::span<const Arg> args) const;
    // Fills a text that was looked up already (or a fixed format) with numbers in the current
    // language's form.
    std::string fuelle(std::string_view text, std::span<const Arg> args) const;
    std::string trf(std::string_view key, std::initializer_list<Arg> args) const {
        return trf(key, std::span<const Arg>(args.begin(), args.size()));
    }
    std::string trn(std::string_view key, int64_t anzahl, std::initializer_list<Arg> args) const {
        return trn(key, anzahl, std::span<const Arg>(args.begin(), args.size()));
    }
    std::string fuelle(std::string_view text, std::initializer_list<Arg> args) const {
        return fuelle(text, std::span<const Arg>(args.begin(), args.size()));
    }
    const Zahlform& zahlform() const;

    void setze_finger(bool finger) { finger_ = finger; }

    const std::string& sprache() const { return sprache_; }
    void setze_sprache(std::string code) { sprache_ = std::move(code); }
    // "de..." becomes "en", everything else "de"; returns the new code.
    const std::string& wechsle();

    std::vector<std::string> sprachen() const;
    // Key to text of one language column (empty when there is no such column).
    const std::map<std::string, std::string, std::less<>>& tabelle(std::string_view sprache) const;

private:
    std::string _text(std::string_view key) const;

    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tabellen_;
    std::string sprache_ = "en";
    bool finger_ = false;
};

// Look-ups through the running city (Stadt); without one every key shows as itself.
std::string tr(std::string_view key);
std::string trf(std::string_view key, std::initializer_list<Arg> args);
std::string trn(std::string_view key, int64_t anzahl, std::span<const Arg> args);
inline std::string trn(std::string_view key, int64_t anzahl, std::initializer_list<Arg> args) {
    return trn(key, anzahl, std::span<const Arg>(args.begin(), args.size()));
}
// A looked-up text or a fixed format ("%.1f") filled with numbers in the current language's form.
std::string fuelle_text(std::string_view text, std::span<const Arg> args);
inline std::string fuelle_text(std::string_view text, std::initializer_list<Arg> args) {
    return fuelle_text(text, std::span<const Arg>(args.begin(), args.size()));
}
constexpr std::string_view schluessel(std::string_view key) {
    return key;
}

}  // namespace sulvan
