/*
 * Turns UTF-8 text into lines that fit a width, and finds where each line starts horizontally.
 * Text is cut at newlines first, then each paragraph is filled greedily word by word, and a word
 * too wide for a line is cut between characters. Widths come only from the caller's measure
 * function, which is called again on the whole candidate line at each step. No state is kept
 * between calls.
 */
#include "engine/text_layout.h"

namespace engine::text {

size_t utf8_char_len(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
    // A sequence cut off by the end of the string counts as single bytes, so callers never step
    // past the end.
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 1;
    return n;
}

namespace {

// Breaks one over-long word into pieces that fit (at least one character each).
void break_word(std::string_view word, float width, const Measure& measure, std::vector<std::string>& lines,
                std::string& rest) {
    std::string piece;
    for (size_t i = 0; i < word.size();) {
        size_t n = utf8_char_len(word, i);
        std::string next = piece + std::string(word.substr(i, n));
        // A piece takes its first character unmeasured, so even a width narrower than one
        // character makes progress.
        if (!piece.empty() && measure(next) > width) {
            lines.push_back(piece);
            piece = std::string(word.substr(i, n));
        } else {
            piece = std::move(next);
        }
        i += n;
    }
    rest = piece;
}

void wrap_paragraph(std::string_view para, float width, const Measure& measure, std::vector<std::string>& lines) {
    if (width <= 0) {
        lines.emplace_back(para);
        return;
    }
    std::string line;
    bool line_started = false;
    size_t start = 0;
    // With <=, an empty paragraph still yields one empty line, and a trailing space gives a last
    // empty word.
    while (start <= para.size()) {
        size_t end = para.find(' ', start);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(start, end - start);
        std::string candidate = line_started ? line + " " + std::string(word) : std::string(word);
        if (!line_started || measure(candidate) <= width) {
            line = std::move(candidate);
            line_started = true;
        } else {
            lines.push_back(line);
            line = std::string(word);
        }
        // With width 5 and one unit per character, "abcdefg" pushes "abcde" and leaves "fg", which
        // the next word may still join.
        if (measure(line) > width && line.find(' ') == std::string::npos) {
            std::string rest;
            break_word(line, width, measure, lines, rest);
            line = rest;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrap(std::string_view utf8, float width, const Measure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = utf8.find('\n', start);
        std::string_view para = utf8.substr(start,
                                            end == std::string_view::npos ? std::string_view::npos : end - start);
        // Texts edited on Windows end their lines with "\r\n"; the "\r" would show as a box.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        wrap_paragraph(para, width, measure, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

float line_left(float x, float line_w, const TextStyle& style) {
    // Without wrapping the box is 0, so x itself is the centre or right edge: x 10 and line_w 40
    // centre at -10, but at 40 with wrap_width 100.
    float box = style.wrap_width > 0 ? style.wrap_width : 0;
    switch (style.align) {
        case Align::Left:
            return x;
        case Align::Center:
            return x + box / 2 - line_w / 2;
        case Align::Right:
            return x + box - line_w;
    }
    return x;
}

}  // namespace engine::text
