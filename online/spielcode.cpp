/*
 * Turns a typed game code into its normal form and encodes text for URLs. Input is trimmed and put
 * in upper case, split into word, digits and word, and each word is then matched against the word
 * list by edit distance. A wrong shape gives an empty string, while an unknown word is kept as
 * typed, so a result has the right shape but need not be a code the server knows.
 */
#include "online/spielcode.h"

#include <algorithm>
#include <vector>

#include "online/code_woerter.h"

namespace sulvan {
namespace {

bool ist_buchstabe(char c) {
    return c >= 'A' && c <= 'Z';
}
bool ist_ziffer(char c) {
    return c >= '0' && c <= '9';
}
bool ist_leer(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Upper case for ASCII and the German umlauts, which then become two letters each.
std::string gross_ohne_umlaute(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 4);
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
            continue;
        }
        // The length check keeps a lone C3 at the end from reading past the input. Characters not
        // replaced here pass through unchanged, and code_bereinigen then treats their bytes as
        // separators.
        if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < s.size()) {
            // Ö/ö, Ü/ü, Ä/ä in UTF-8: C3 96/B6, C3 9C/BC, C3 84/A4.
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            const char* ersatz = nullptr;
            if (n == 0x96 || n == 0xB6)
                ersatz = "OE";
            else if (n == 0x9C || n == 0xBC)
                ersatz = "UE";
            else if (n == 0x84 || n == 0xA4)
                ersatz = "AE";
            if (ersatz) {
                out += ersatz;
                // Skips the second byte of the umlaut, which the two letters already cover.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

// Fills a table in which at(i, j) is the distance between the first i characters of a and the
// first j of b. Row 0 and column 0 are pure insertions or deletions, so an empty input gives the
// other one's length.
int _tippabstand(std::string_view a, std::string_view b) {
    const size_t n = a.size(), m = b.size();
    const size_t breite = m + 1;
    std::vector<int> d((n + 1) * breite);
    auto at = [&](size_t i, size_t j) -> int& { return d[i * breite + j]; };
    for (size_t i = 0; i <= n; ++i) at(i, 0) = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j) at(0, j) = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            int kosten = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + kosten});
            // Swapped neighbours cost 1 instead of 2: for "MOTTE" and "MOTET" the last cell takes
            // at(3, 3) + 1 = 1. The bounds on i and j keep the indices from going below zero.
            if (i >= 2 && j >= 2 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) v = std::min(v, at(i - 2, j - 2) + 1);
            at(i, j) = v;
        }
    }
    return at(n, m);
}

std::string _naechstes_wort(std::string_view w) {
    // A shortcut: the search below would also return w for a listed word, but only after measuring
    // every entry.
    for (auto wort : CODE_WOERTER)
        if (wort == w) return std::string(w);
    // Measured on the typed word after umlauts became two letters: five letters allow one mistake,
    // six allow two.
    const int schwelle = w.size() >= 6 ? 2 : 1;
    int bester = -1;
    std::string_view treffer;
    int gleich_gut = 0;
    for (auto wort : CODE_WOERTER) {
        int abstand = _tippabstand(w, wort);
        if (bester < 0 || abstand < bester) {
            bester = abstand;
            treffer = wort;
            gleich_gut = 1;
        } else if (abstand == bester) {
            ++gleich_gut;
        }
    }
    // gleich_gut restarts at 1 with each closer word, so it counts the words at the best distance.
    // Two equally close words, or an empty list (count 0), leave w as it is.
    if (bester > schwelle || gleich_gut != 1) return std::string(w);
    return std::string(treffer);
}

std::string code_bereinigen(std::string_view roh) {
    size_t anfang = 0, ende = roh.size();
    while (anfang < ende && ist_leer(roh[anfang])) ++anfang;
    while (ende > anfang && ist_leer(roh[ende - 1])) --ende;
    const std::string s = gross_ohne_umlaute(roh.substr(anfang, ende - anfang));

    // Letters, a separator run, exactly four digits, a separator run, letters. The classes do
    // not overlap, so reading each run greedily decides the shape.
    auto trenner = [](char c) { return !ist_buchstabe(c) && !ist_ziffer(c); };
    size_t i = 0;
    const size_t n = s.size();
    size_t w1_ende = i;
    while (w1_ende < n && ist_buchstabe(s[w1_ende])) ++w1_ende;
    if (w1_ende == 0) return "";
    // The separator run may be empty, so "laterne1234motte" is read like "laterne 1234 motte".
    i = w1_ende;
    while (i < n && trenner(s[i])) ++i;
    size_t z_anfang = i;
    while (i < n && ist_ziffer(s[i])) ++i;
    // The whole digit run was read, so three or five digits both fail here.
    if (i - z_anfang != 4) return "";
    size_t z_ende = i;
    while (i < n && trenner(s[i])) ++i;
    size_t w2_anfang = i;
    while (i < n && ist_buchstabe(s[i])) ++i;
    // Anything left after the second word rejects the input, even a closing full stop.
    if (i == w2_anfang || i != n) return "";

    return _naechstes_wort(std::string_view(s).substr(0, w1_ende)) + "-" + s.substr(z_anfang, z_ende - z_anfang) + "-" +
           _naechstes_wort(std::string_view(s).substr(w2_anfang));
}

std::string url_kodiert(std::string_view text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // A plain char may be negative for bytes from 0x80 up, which would break the HEX index.
        // Byte C3 gives 12 and 3, hence "%C3".
        unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.' || u == '~') {
            out += c;
        } else {
            out += '%';
            out += HEX[u >> 4];
            out += HEX[u & 15];
        }
    }
    return out;
}

}  // namespace sulvan
