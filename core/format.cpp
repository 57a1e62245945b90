/*
 * Fills printf-like texts from a list of typed arguments. fmt walks the text, lies_platzhalter
 * parses what follows a percent sign, and fuelle picks the output by conversion letter and
 * argument kind. Numbers go through a small format built by eigenes_format and printed by drucke,
 * then take the decimal mark and separators of the Zahlform. Text is cut and padded by UTF-8
 * characters rather than bytes. platzhalter uses the same parser to list what a text expects.
 */
#include "core/format.h"

#include <cstdio>
#include <cstdlib>

#include "core/json_lesen.h"

namespace sulvan {

namespace {

constexpr int MAX_BREITE = 99;

// For breite and genau, -1 means not given, which differs from 0: "%.0f" asks for no decimals,
// "%f" for printf's default.
struct Platzhalter {
    std::string flags;
    int breite = -1;
    int genau = -1;
    char art = 0;       // conversion letter, 0 when the text is no placeholder
    size_t laenge = 0;  // characters it spans in the text
};

bool ist_ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Reads the placeholder starting at text[i] == '%'.
Platzhalter lies_platzhalter(std::string_view text, size_t i) {
    Platzhalter p;
    size_t j = i + 1;
    while (j < text.size() && std::string_view("-+ 0#").find(text[j]) != std::string_view::npos) {
        if (p.flags.find(text[j]) == std::string::npos) p.flags += text[j];
        ++j;
    }
    auto zahl = [&](int& ziel) {
        int v = 0;
        bool ziffern = false;
        while (j < text.size() && ist_ziffer(text[j])) {
            // Stops growing once past the limit, so a long run of digits cannot overflow, yet all
            // of them are consumed: "%1234d" stops at 123 and is held to 99.
            if (v <= MAX_BREITE) v = v * 10 + (text[j] - '0');
            ziffern = true;
            ++j;
        }
        if (ziffern) ziel = v > MAX_BREITE ? MAX_BREITE : v;
        return ziffern;
    };
    zahl(p.breite);
    if (j < text.size() && text[j] == '.') {
        ++j;
        // A point without digits means precision 0, as in printf.
        p.genau = 0;
        zahl(p.genau);
    }
    while (j < text.size() && std::string_view("hlLqjzt").find(text[j]) != std::string_view::npos) ++j;
    // Length letters before this point are skipped and not kept, since eigenes_format adds its
    // own. Without a known letter here art stays 0 and the caller treats the percent sign as plain
    // text.
    if (j < text.size() && std::string_view("diuxXfFeEgGsc%").find(text[j]) != std::string_view::npos) {
        p.art = text[j];
        p.laenge = j + 1 - i;
    }
    return p;
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ä" counts once.
size_t utf8_zeichen(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first n characters (not bytes) of s.
std::string_view utf8_kopf(std::string_view s, size_t n) {
    // Cuts only where a character starts: the first 2 characters of "Käse" are 3 bytes.
    size_t zeichen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (zeichen == n) return s.substr(0, i);
            ++zeichen;
        }
    }
    return s;
}

// printf would count bytes here and pad "Käse" to width 5 with nothing; counting characters adds
// the one space. The '0' flag has no effect on text.
std::string auffuellen(std::string s, const Platzhalter& p) {
    size_t n = utf8_zeichen(s);
    if (p.breite > 0 && n < static_cast<size_t>(p.breite)) {
        std::string rand(static_cast<size_t>(p.breite) - n, ' ');
        s = p.flags.find('-') != std::string::npos ? s + rand : rand + s;
    }
    return s;
}

std::string utf8_aus(int64_t cp) {
    // Surrogates and values outside Unicode have no UTF-8 form and become the replacement
    // character U+FFFD.
    if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return "\xEF\xBF\xBD";
    std::string out;
    auto c = static_cast<uint32_t>(cp);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte carries the top bits, the next one the low six: 0xE4 gives 0xC3 0xA4.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Builds a printf format of our own from the checked parts; the text itself never is one.
std::string eigenes_format(const Platzhalter& p, const char* laenge, char art) {
    std::string f = "%" + p.flags;
    if (p.breite >= 0) f += std::to_string(p.breite);
    if (p.genau >= 0) f += "." + std::to_string(p.genau);
    f += laenge;
    f += art;
    return f;
}

std::string drucke(const std::string& format, auto wert) {
    char puffer[512];
    int n = std::snprintf(puffer, sizeof puffer, format.c_str(), wert);
    if (n < 0) return {};
    // snprintf returns the length it wanted to write, which may exceed the buffer; the result is
    // then the 511 characters that fit.
    return std::string(puffer, static_cast<size_t>(n) < sizeof puffer ? static_cast<size_t>(n) : sizeof puffer - 1);
}

// Puts the separator between groups of three in the run of digits that starts at `von`.
std::string gruppiere_ab(std::string s, size_t von, std::string_view tausender) {
    size_t bis = von;
    while (bis < s.size() && ist_ziffer(s[bis])) ++bis;
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // separators at 4, then at 1. Three digits or fewer get none.
    for (size_t i = bis; i > von + 3; i -= 3) s.insert(i - 3, tausender);
    return s;
}

// Separators go in after printf has padded, so they would push a number past its requested width;
// such numbers stay ungrouped.
bool ohne_breite(const Platzhalter& p) {
    return p.breite < 0 && p.flags.find('0') == std::string::npos;
}

std::string fuelle_ganz(const Platzhalter& p, const Arg& a, const Zahlform& form) {
    char art = p.art == 'i' ? 'd' : p.art;
    const int64_t v = a.ganz();
    // A negative value under 'u' is not grouped but printed as its unsigned 64-bit counterpart, as
    // printf does.
    const bool gruppieren = !form.tausender.empty() && ohne_breite(p) && p.genau < 0 &&
                            (art == 'd' || (art == 'u' && v >= 0));
    if (gruppieren) {
        std::string vorzeichen = v < 0                                    ? "-"
                                 : p.flags.find('+') != std::string::npos ? "+"
                                 : p.flags.find(' ') != std::string::npos ? " "
                                                                          : "";
        // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit
        // the signed type.
        const uint64_t betrag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return vorzeichen + gruppiere_ab(std::to_string(betrag), 0, form.tausender);
    }
    if (art == 'd') return drucke(eigenes_format(p, "ll", 'd'), static_cast<long long>(v));
    return drucke(eigenes_format(p, "ll", art), static_cast<unsigned long long>(v));
}

std::string fuelle_real(const Platzhalter& p, const Arg& a, const Zahlform& form) {
    std::string s = drucke(eigenes_format(p, "", p.art), a.real());
    // The decimal mark must be swapped before grouping. With ',' as mark and '.' as separator,
    // 1234.5 becomes 1234,500000 and then 1.234,500000; the other way round the search would hit
    // the separator.
    if (form.komma != '.') {
        size_t punkt = s.find('.');
        if (punkt != std::string::npos) s[punkt] = form.komma;
    }
    if ((p.art == 'f' || p.art == 'F') && !form.tausender.empty() && ohne_breite(p)) {
        size_t von = 0;
        while (von < s.size() && !ist_ziffer(s[von])) ++von;
        s = gruppiere_ab(std::move(s), von, form.tausender);
    }
    return s;
}

// A text argument under a number letter is inserted as text, padded but not cut. The default
// branch serves the floating-point letters, as fmt deals with "%%" and non-placeholders itself.
std::string fuelle(const Platzhalter& p, const Arg& a, const Zahlform& form) {
    switch (p.art) {
        case 's': {
            std::string s = a.text();
            if (p.genau >= 0) s = std::string(utf8_kopf(s, static_cast<size_t>(p.genau)));
            return auffuellen(std::move(s), p);
        }
        case 'c':
            if (a.art() == Arg::Art::Text) return auffuellen(std::string(utf8_kopf(a.text(), 1)), p);
            return auffuellen(utf8_aus(a.ganz()), p);
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
            if (a.art() == Arg::Art::Text) return auffuellen(a.text(), p);
            return fuelle_ganz(p, a, form);
        default:
            if (a.art() == Arg::Art::Text) return auffuellen(a.text(), p);
            return fuelle_real(p, a, form);
    }
}

}  // namespace

std::string gruppiert(int64_t wert, std::string_view tausender) {
    uint64_t betrag = wert < 0 ? 0 - static_cast<uint64_t>(wert) : static_cast<uint64_t>(wert);
    std::string s = gruppiere_ab(std::to_string(betrag), 0, tausender);
    return wert < 0 ? "-" + s : s;
}

// Text yields 0, but fuelle handles text arguments before it asks for a number.
int64_t Arg::ganz() const {
    switch (art_) {
        case Art::Ganz:
            return ganz_;
        case Art::Real:
            return ganz_teil(real_);
        case Art::Text:
            return 0;
    }
    return 0;
}

double Arg::real() const {
    switch (art_) {
        case Art::Ganz:
            return static_cast<double>(ganz_);
        case Art::Real:
            return real_;
        case Art::Text:
            return 0;
    }
    return 0;
}

std::string Arg::text() const {
    switch (art_) {
        case Art::Ganz:
            return std::to_string(ganz_);
        case Art::Real: {
            char puffer[40];
            // Takes the fewest digits from 15 to 17 that read back as the same double: 0.1 stays
            // "0.1", while 0.1 + 0.2 needs all 17. NaN equals nothing and simply runs through.
            for (int stellen = 15; stellen <= 17; ++stellen) {
                std::snprintf(puffer, sizeof puffer, "%.*g", stellen, real_);
                if (std::strtod(puffer, nullptr) == real_) break;
            }
            return puffer;
        }
        case Art::Text:
            return text_;
    }
    return {};
}

std::string fmt(std::string_view text, std::span<const Arg> args, const Zahlform& form) {
    std::string out;
    out.reserve(text.size() + 16);
    // Arguments are used strictly in order, and "%%" takes none. Surplus arguments are ignored.
    size_t naechster = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        Platzhalter p = lies_platzhalter(text, i);
        // Only the percent sign is copied and reading resumes right after it, so "100 %" comes out
        // unchanged.
        if (p.art == 0) {
            out += text[i++];
        } else if (p.art == '%') {
            out += '%';
            i += p.laenge;
        } else if (naechster < args.size()) {
            out += fuelle(p, args[naechster++], form);
            i += p.laenge;
        } else {
            // With the arguments used up, the placeholder stays visible in the result.
            out.append(text.substr(i, p.laenge));
            i += p.laenge;
        }
    }
    return out;
}

// Lists the placeholders in order as written, joined by spaces: "%d von %s" gives "%d %s". "%%" is
// left out because it takes no argument.
std::string platzhalter(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        Platzhalter p = lies_platzhalter(text, i);
        if (p.art == 0) {
            ++i;
            continue;
        }
        if (p.art != '%') {
            if (!out.empty()) out += ' ';
            out.append(text.substr(i, p.laenge));
        }
        i += p.laenge;
    }
    return out;
}

}  // namespace sulvan
