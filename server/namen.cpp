/*
 * Judges player names and cleans them up for others to see. All of it reads text through one UTF-8
 * decoder that moves at least one byte per call, so broken input cannot stall a loop. Refused
 * words are folded once, at construction, and names by the same function before the comparison, so
 * both sides have the same form.
 */
#include "server/namen.h"

#include "server/utf8_schreiben.h"

#include <cctype>

namespace sulvan::server {

namespace {

// Decodes one UTF-8 sequence at i; invalid bytes come back as U+FFFD, one byte each.
char32_t naechstes_zeichen(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int laenge = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (laenge == 0 || i + laenge > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte. For "ä" (C3 A4) it is 0x7F >> 2 = 0x1F,
    // which leaves 3; the next byte gives (3 << 6) | 0x24 = 0xE4.
    char32_t z = laenge == 1 ? c : c & (0x7F >> laenge);
    for (int k = 1; k < laenge; ++k) {
        unsigned char f = static_cast<unsigned char>(s[i + k]);
        if ((f >> 6) != 2) {
            // Skips one byte only, so the byte that broke the sequence is decoded again as a
            // possible start.
            ++i;
            return 0xFFFD;
        }
        z = (z << 6) | (f & 0x3F);
    }
    i += laenge;
    return z;
}

// Control and format characters, line and paragraph separators and surrogates: characters that
// show nothing themselves but change how the text around them is shown (U+202E turns the rest
// of a leaderboard line around).
bool ist_unsichtbar(char32_t z) {
    struct Bereich {
        char32_t von, bis;
    };
    static constexpr Bereich BEREICHE[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xD800, 0xDFFF},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Bereich& b : BEREICHE)
        if (z >= b.von && z <= b.bis) return true;
    return false;
}

bool hat_unsichtbare(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (ist_unsichtbar(naechstes_zeichen(text, i))) return true;
    return false;
}

}  // namespace

// "Ä-b 1" becomes "aeb1". Characters without a branch here, letters of other scripts included, are
// dropped, so the result may be empty.
std::string falte(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        char32_t z = naechstes_zeichen(text, i);
        if (z < 0x80) {
            if (std::isalnum(static_cast<int>(z))) out += static_cast<char>(std::tolower(static_cast<int>(z)));
        } else if (z == U'ä' || z == U'Ä') {
            out += "ae";
        } else if (z == U'ö' || z == U'Ö') {
            out += "oe";
        } else if (z == U'ü' || z == U'Ü') {
            out += "ue";
        } else if (z == U'ß') {
            out += "ss";
        }
    }
    return out;
}

size_t utf8_zeichen(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) naechstes_zeichen(text, i);
    return n;
}

NamensPruefer::NamensPruefer(std::vector<std::string> verbotene_woerter) {
    for (const auto& w : verbotene_woerter) {
        std::string f = falte(w);
        // An empty word would be found in every name and refuse them all.
        if (!f.empty()) woerter_.push_back(f);
    }
}

bool NamensPruefer::erlaubt(std::string_view name) const {
    // Counts characters, not bytes: sixteen umlauts take 32 bytes and still fit.
    if (utf8_zeichen(name) > NAME_MAX_ZEICHEN || hat_unsichtbare(name)) return false;
    std::string f = falte(name);
    for (const auto& w : woerter_)
        if (f.find(w) != std::string::npos) return false;
    return true;
}

std::string NamensPruefer::oeffentlich(std::string_view roh) const {
    std::string sauber;
    size_t zeichen = 0;
    for (size_t i = 0; i < roh.size() && zeichen < NAME_MAX_ZEICHEN;) {
        char32_t z = naechstes_zeichen(roh, i);
        // Dropped before they are counted or compared, so they use up none of the 16 characters,
        // and blanks on both sides of one still merge.
        if (ist_unsichtbar(z) || z == 0xFFFD) continue;
        if (z == U' ' && (sauber.empty() || sauber.back() == ' ')) continue;
        haenge_utf8_an(sauber, z);
        ++zeichen;
    }
    while (!sauber.empty() && sauber.back() == ' ') sauber.pop_back();
    // Checks the shortened text, which is the one shown.
    if (sauber.empty() || !erlaubt(sauber)) return {};
    return sauber;
}

}  // namespace sulvan::server
