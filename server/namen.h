#pragma once
// Player names: the refused-word check behind POST /name, and the form in which a name from a
// save is shown in the leaderboard and the market.
#include <string>
#include <string_view>
#include <vector>

namespace sulvan::server {

inline constexpr size_t NAME_MAX_ZEICHEN = 16;

class NamensPruefer {
public:
    explicit NamensPruefer(std::vector<std::string> verbotene_woerter);

    // False when the name holds a refused word (ignoring case, blanks and punctuation between
    // its letters), a control or format character, or is longer than a name may be.
    bool erlaubt(std::string_view name) const;

    // The name from a save as others see it: trimmed, control and format characters removed,
    // at most 16 characters; "" for a refused name (such a player counts as nameless).
    std::string oeffentlich(std::string_view roh) const;

private:
    std::vector<std::string> woerter_;  // folded like the names they are compared with
};

// Lower case letters and digits only; umlauts and ß folded to their two-letter forms.
std::string falte(std::string_view text);
size_t utf8_zeichen(std::string_view text);

}  // namespace sulvan::server
