/*
 * Checks JSON by recursive descent over a borrowed text, which must outlive the object. All steps
 * share one position: vorn skips white space and shows the next character, ueberspringe picks the
 * check for the value that starts there, and containers call back into it for their members. A
 * failed step does not restore the position, so after a false the pass cannot go on. A caller that
 * wants the whole text checked asks am_ende after the value.
 */
#include "server/json_durchlauf.h"

#include "engine/json_depth.h"
#include "server/utf8_schreiben.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace sulvan::server {

namespace {

bool ist_leer(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool ist_ziffer(char c) {
    return c >= '0' && c <= '9';
}

int hex_wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

JsonDurchlauf::JsonDurchlauf(std::string_view text) : text_(text) {
    // The parser steps over a byte order mark at the start as well.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

char JsonDurchlauf::vorn() {
    while (pos_ < text_.size() && ist_leer(text_[pos_])) ++pos_;
    // A NUL byte in the text gives the same '\0' as the end; nimm and am_ende tell them apart by
    // the position.
    return pos_ < text_.size() ? text_[pos_] : '\0';
}

bool JsonDurchlauf::nimm(char c) {
    if (vorn() != c || pos_ >= text_.size()) return false;
    ++pos_;
    return true;
}

bool JsonDurchlauf::am_ende() {
    vorn();
    return pos_ == text_.size();
}

bool JsonDurchlauf::ueberspringe(int offen) {
    switch (vorn()) {
        case '{':
        case '[': {
            // With offen 0 at the top, exactly JSON_MAX_DEPTH nested containers pass and the next
            // one is refused, which also bounds the recursion.
            if (offen >= engine::JSON_MAX_DEPTH) return false;
            const char zu = text_[pos_] == '{' ? '}' : ']';
            ++pos_;
            return _behaelter(zu, offen + 1);
        }
        case '"':
            return _text(nullptr);
        case 't':
            return _wort("true");
        case 'f':
            return _wort("false");
        case 'n':
            return _wort("null");
        default:
            return _zahl();
    }
}

bool JsonDurchlauf::lies_text(std::string& aus) {
    aus.clear();
    return vorn() == '"' && _text(&aus);
}

bool JsonDurchlauf::_behaelter(char zu, int offen) {
    // An empty container is accepted only here. After a comma the loop demands another member, so
    // "[1,]" fails: ']' starts no value.
    if (nimm(zu)) return true;
    for (;;) {
        if (zu == '}') {
            if (vorn() != '"' || !_text(nullptr) || !nimm(':')) return false;
        }
        if (!ueberspringe(offen)) return false;
        if (!nimm(',')) return nimm(zu);
    }
}

bool JsonDurchlauf::_text(std::string* aus) {
    ++pos_;  // the opening quote
    // Start of the run not yet copied. For "ab\ncd", "ab" is appended at the backslash, the escape
    // adds its line feed, and "cd" follows at the closing quote.
    size_t stueck = pos_;
    const size_t n = text_.size();
    while (pos_ < n) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++pos_;
            continue;
        }
        if (c == '"' || c == '\\') {
            if (aus) aus->append(text_.substr(stueck, pos_ - stueck));
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (!_escape(aus)) return false;
            stueck = pos_;
            continue;
        }
        // _utf8 moves past the character itself, and its bytes stay in the current run.
        if (c < 0x20 || !_utf8()) return false;
    }
    return false;
}

bool JsonDurchlauf::_escape(std::string* aus) {
    ++pos_;  // the backslash
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_++];
    char einfach = 0;
    switch (c) {
        case '"':
        case '\\':
        case '/':
            einfach = c;
            break;
        case 'b':
            einfach = '\b';
            break;
        case 'f':
            einfach = '\f';
            break;
        case 'n':
            einfach = '\n';
            break;
        case 'r':
            einfach = '\r';
            break;
        case 't':
            einfach = '\t';
            break;
        case 'u':
            break;
        default:
            return false;
    }
    if (einfach) {
        if (aus) *aus += einfach;
        return true;
    }
    auto vier_hex = [&](uint32_t& wert) {
        if (pos_ + 4 > text_.size()) return false;
        wert = 0;
        for (int i = 0; i < 4; ++i) {
            int h = hex_wert(text_[pos_++]);
            if (h < 0) return false;
            wert = wert << 4 | static_cast<uint32_t>(h);
        }
        return true;
    };
    uint32_t z = 0;
    if (!vier_hex(z)) return false;
    if (z >= 0xDC00 && z <= 0xDFFF) return false;  // a low surrogate needs a high one before it
    if (z >= 0xD800 && z <= 0xDBFF) {
        uint32_t tief = 0;
        if (text_.substr(pos_, 2) != "\\u") return false;
        pos_ += 2;
        if (!vier_hex(tief) || tief < 0xDC00 || tief > 0xDFFF) return false;
        z = 0x10000 + ((z - 0xD800) << 10) + (tief - 0xDC00);
    }
    if (aus) haenge_utf8_an(*aus, z);
    return true;
}

// One character of two to four bytes, well formed: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool JsonDurchlauf::_utf8() {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text_[pos_ + i]); };
    const unsigned char c = b(0);
    size_t laenge = 0;
    // Four lead bytes narrow this range: below A0 after E0 or below 90 after F0 the form is
    // overlong, above 9F after ED lie the surrogates (ED A0 80 would be U+D800), and above 8F
    // after F4 the value passes U+10FFFF.
    unsigned char min = 0x80, max = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        if (c == 0xE0) min = 0xA0;
        if (c == 0xED) max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        if (c == 0xF0) min = 0x90;
        if (c == 0xF4) max = 0x8F;
    } else {
        return false;
    }
    // Must come before b(1), which would otherwise read past the end of a cut-off character.
    if (pos_ + laenge > text_.size()) return false;
    if (b(1) < min || b(1) > max) return false;
    for (size_t i = 2; i < laenge; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return false;
    pos_ += laenge;
    return true;
}

bool JsonDurchlauf::_wort(std::string_view wort) {
    // What follows the word is not looked at: "truex" passes here and fails in the caller, which
    // finds neither a comma, a closing bracket nor the end.
    if (text_.substr(pos_, wort.size()) != wort) return false;
    pos_ += wort.size();
    return true;
}

bool JsonDurchlauf::_zahl() {
    const size_t anfang = pos_, n = text_.size();
    auto ziffern = [&] {
        size_t von = pos_;
        while (pos_ < n && ist_ziffer(text_[pos_])) ++pos_;
        return pos_ - von;
    };
    if (pos_ < n && text_[pos_] == '-') ++pos_;
    // A leading zero stands alone: in "01" the number ends after the 0, and the leftover 1 fails
    // in the caller.
    if (pos_ < n && text_[pos_] == '0') {
        ++pos_;
    } else if (ziffern() == 0) {
        return false;
    }
    if (pos_ < n && text_[pos_] == '.') {
        ++pos_;
        if (ziffern() == 0) return false;
    }
    bool exponent = false;
    if (pos_ < n && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        exponent = true;
        ++pos_;
        if (pos_ < n && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (ziffern() == 0) return false;
    }
    // The parser refuses numbers beyond a double; only an exponent or some 300 digits get there.
    if (!exponent && pos_ - anfang < 300) return true;
    // strtod needs a terminated string, which a view does not promise, hence the copy. 1e400
    // becomes infinite and is refused, while 1e-400 shrinks towards 0 and passes.
    const std::string zahl(text_.substr(anfang, pos_ - anfang));
    return std::isfinite(std::strtod(zahl.c_str(), nullptr));
}

}  // namespace sulvan::server
