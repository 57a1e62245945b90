#pragma once
// Filling placeholders of table texts. Texts come from a file, so they are never handed to
// printf as a format: fmt walks the placeholders itself and fills each from a typed value.
//
//   fmt("%d Taler", {Arg(7)})             -> "7 Taler"
//   fmt("%s: %.1f %%", {Arg("x"), 2.5})   -> "x: 2.5 %"
//
// Understood: %d %i %u %x %X %f %F %e %E %g %G %s %c %%, with the flags - + 0 space #, a width
// and a precision (each at most 99; larger ones are cut to that), and length letters (l, ll, h,
// z ...) which are ignored. A placeholder without a value, or one it does not understand, stays
// as written; surplus values are dropped. A value of another kind is converted: a real for %d is
// cut toward zero, a whole number for %f becomes a real, a text for a number placeholder is
// shown as it is.
//
// Numbers follow a number form: the plain form (point, no grouping) for everything that is not
// read by a player, a language's form for texts (core/texte.h fills with the current one):
//   fmt("%d Taler, %.1f h", {12345, 1.8}, ZAHLEN_DE)   -> "12.345 Taler, 1,8 h"
// Grouping applies to %d %i %u and %f %F without a width or a precision on a whole number, so
// clocks and dates ("%02d", "%04d") keep their digits together.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace sulvan {

struct Zahlform {
    char komma = '.';            // between whole part and fraction
    std::string_view tausender;  // between groups of three digits; empty: no grouping
};
inline constexpr Zahlform ZAHLEN_ROH{};
inline constexpr Zahlform ZAHLEN_DE{',', "."};
inline constexpr Zahlform ZAHLEN_EN{'.', ","};

// Digits of a whole number grouped in threes from the right ("1.234.567" with "."); 999 stays.
std::string gruppiert(int64_t wert, std::string_view tausender);

class Arg {
public:
    enum class Art { Ganz, Real, Text };

    template <std::integral T>
    Arg(T v) : art_(Art::Ganz), ganz_(static_cast<int64_t>(v)) {}
    template <std::floating_point T>
    Arg(T v) : art_(Art::Real), real_(static_cast<double>(v)) {}
    Arg(const char* s) : art_(Art::Text), text_(s ? s : "") {}
    Arg(std::string s) : art_(Art::Text), text_(std::move(s)) {}
    Arg(std::string_view s) : art_(Art::Text), text_(s) {}

    Art art() const { return art_; }
    int64_t ganz() const;
    double real() const;
    // The value as plain text: whole numbers in decimal, reals in their shortest exact form.
    std::string text() const;

private:
    Art art_;
    int64_t ganz_ = 0;
    double real_ = 0;
    std::string text_;
};

std::string fmt(std::string_view text, std::span<const Arg> args, const Zahlform& form = ZAHLEN_ROH);
inline std::string fmt(std::string_view text, std::initializer_list<Arg> args, const Zahlform& form = ZAHLEN_ROH) {
    return fmt(text, std::span<const Arg>(args.begin(), args.size()), form);
}

// The placeholders of a text in order, each reduced to its conversion letter with flags, width
// and precision ("%02d", "%s", "%.1f"); "%%" is not one. Used to check that translations match.
std::string platzhalter(std::string_view text);

}  // namespace sulvan
