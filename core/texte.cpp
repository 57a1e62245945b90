/*
 * Loads the CSV table into one key-to-text map per language column and answers look-ups from it. A
 * plain key goes through tr, which tries the touch form first, and then _text, which picks the
 * cell and applies the English fallback. trf and trn settle on the form for one thing before that,
 * and fuelle puts in the values. The free functions at the end forward to the table of Stadt, or
 * work on the bare key or text while Stadt is null.
 */
#include "core/texte.h"

#include "core/csv.h"
#include "core/stadt_daten.h"

namespace sulvan {

namespace {

// Turns a backslash followed by n into one line feed, so "a\nb" in the CSV shrinks from four
// characters to three. A backslash at the very end or before another letter stays.
std::string ersetze_zeilenumbrueche(std::string s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

void Texte::lade(std::string_view csv) {
    tabellen_.clear();
    std::vector<CsvZeile> zeilen = lies_csv(csv);
    if (zeilen.empty()) return;
    const CsvZeile& kopf = zeilen.front();
    // Indexing alone creates the map, so a language without a usable row still shows up in
    // sprachen.
    for (size_t s = 1; s < kopf.size(); ++s) tabellen_[kopf[s]];
    for (size_t z = 1; z < zeilen.size(); ++z) {
        const CsvZeile& zeile = zeilen[z];
        // A row shorter than the header would be read past its end, so it is dropped whole. When a
        // key occurs twice, the later row wins.
        if (zeile.size() < kopf.size() || zeile[0].empty()) continue;
        for (size_t s = 1; s < kopf.size(); ++s) tabellen_[kopf[s]][zeile[0]] = ersetze_zeilenumbrueche(zeile[s]);
    }
}

std::string Texte::tr(std::string_view key) const {
    if (finger_) {
        const std::string finger = std::string(key) + "_FINGER";
        if (hat(sprache_, finger)) return _text(finger);
    }
    return _text(key);
}

std::string Texte::_text(std::string_view key) const {
    auto nachschlagen = [&](std::string_view sprache) -> const std::string* {
        auto t = tabellen_.find(sprache);
        if (t == tabellen_.end()) return nullptr;
        auto e = t->second.find(key);
        return e == t->second.end() ? nullptr : &e->second;
    };
    const std::string* text = nachschlagen(sprache_);
    // An absent key gives null and skips this fallback; the key itself comes back then.
    if (text && text->empty() && sprache_ != "en") {
        if (const std::string* en = nachschlagen("en"); en && !en->empty()) text = en;
    }
    return text ? *text : std::string(key);
}

bool Texte::hat(std::string_view sprache, std::string_view key) const {
    auto t = tabellen_.find(sprache);
    return t != tabellen_.end() && t->second.find(key) != t->second.end();
}

const std::string& Texte::wechsle() {
    sprache_ = sprache_.rfind("de", 0) == 0 ? "en" : "de";
    return sprache_;
}

std::string Texte::trf(std::string_view key, std::span<const Arg> args) const {
    // Counts stand first in the texts that have a form for one ("1 Krabbe", "3 Krabben").
    if (!args.empty() && args[0].art() != Arg::Art::Text) return trn(key, args[0].ganz(), args);
    return fuelle(tr(key), args);
}

std::string Texte::trn(std::string_view key, int64_t anzahl, std::span<const Arg> args) const {
    if (anzahl == 1) {
        const std::string eins = std::string(key) + "_EINZAHL";
        // The singular key runs through tr again, so with finger_ set "MUENZEN_EINZAHL_FINGER" is
        // tried too.
        if (hat(sprache_, eins)) return fuelle(tr(eins), args);
    }
    return fuelle(tr(key), args);
}

std::string Texte::fuelle(std::string_view text, std::span<const Arg> args) const {
    return fmt(text, args, zahlform());
}

const Zahlform& Texte::zahlform() const {
    return sprache_.rfind("de", 0) == 0 ? ZAHLEN_DE : ZAHLEN_EN;
}

std::vector<std::string> Texte::sprachen() const {
    std::vector<std::string> out;
    for (const auto& [code, _] : tabellen_) out.push_back(code);
    return out;
}

const std::map<std::string, std::string, std::less<>>& Texte::tabelle(std::string_view sprache) const {
    // Static because a reference to it is returned. References into tabellen_ end with the next
    // lade.
    static const std::map<std::string, std::string, std::less<>> leer;
    auto t = tabellen_.find(sprache);
    return t == tabellen_.end() ? leer : t->second;
}

std::string tr(std::string_view key) {
    return Stadt ? Stadt->texte.tr(key) : std::string(key);
}

std::string trf(std::string_view key, std::initializer_list<Arg> args) {
    return Stadt ? Stadt->texte.trf(key, args) : fmt(key, args);
}

std::string trn(std::string_view key, int64_t anzahl, std::span<const Arg> args) {
    return Stadt ? Stadt->texte.trn(key, anzahl, args) : fmt(key, args);
}

std::string fuelle_text(std::string_view text, std::span<const Arg> args) {
    return Stadt ? Stadt->texte.fuelle(text, args) : fmt(text, args);
}

}  // namespace sulvan
