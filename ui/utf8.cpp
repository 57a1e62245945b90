/*
 * Counts, cuts and filters UTF-8 by its lead and continuation bytes; the counting functions do not
 * validate, so they need text that is already valid, such as the result of sanitize_line().
 */
#include "ui/utf8.h"

namespace ui::utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx, 0x80 to 0xBF.
bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the valid sequence starting at s[i], or 0 when it is not valid UTF-8.
size_t sequence_length(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length; a stray continuation byte matches no case
    // and yields 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!is_continuation(static_cast<unsigned char>(s[i + k]))) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    if (n == 3) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
        if (c == 0xED && c1 >= 0xA0) return 0;  // surrogates
    }
    if (n == 4) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        if (c == 0xF0 && c1 < 0x90) return 0;                 // overlong
        if (c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;  // above U+10FFFF
    }
    return n;
}

}  // namespace

size_t length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!is_continuation(c)) ++n;
    return n;
}

size_t offset_of(std::string_view s, size_t index) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (is_continuation(static_cast<unsigned char>(s[i]))) continue;
        if (count == index) return i;
        ++count;
    }
    return s.size();
}

std::string sanitize_line(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = sequence_length(s, i);
        if (n == 0) {
            // Skips a single byte, so a good character right after a broken start survives: C3 41
            // yields "A".
            ++i;
            continue;
        }
        auto c = static_cast<unsigned char>(s[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string_view prefix(std::string_view s, size_t n) {
    return s.substr(0, offset_of(s, n));
}

}  // namespace ui::utf8
