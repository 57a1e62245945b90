#pragma once
// The words of game codes, shared by the game and the game server. The server builds codes from
// them; the game uses them only to repair typing mistakes.
#include <array>
#include <string_view>

namespace sulvan {

inline constexpr std::array<std::string_view, 30> CODE_WOERTER = {
    "LATERNE", "MOTTE",   "PALME",  "MOEWE", "KATZE",  //
    "STRAND",  "WELLE",   "SONNE",  "MOND",  "STERN",  //
    "MUSCHEL", "PELIKAN", "TAUBE",  "BIRNE", "FUNK",   //
    "ANTENNE", "LEUCHTE", "HAFEN",  "BOOT",  "SEGEL",  //
    "KORALLE", "DELFIN",  "KRABBE", "INSEL", "BRISE",  //
    "KOKOS",   "MANGO",   "LAGUNE", "DUENE", "FUNKE",
};

// True for the normalised shape of a code: letters A-Z, "-", four digits, "-", letters A-Z.
// Codes that come from outside (server, city file, page address) are used only when this holds.
constexpr bool code_hat_form(std::string_view c) {
    auto letters = [](std::string_view s) {
        if (s.empty() || s.size() > 32) return false;
        for (char ch : s)
            if (ch < 'A' || ch > 'Z') return false;
        return true;
    };
    size_t a = c.find('-');
    if (a == std::string_view::npos || c.size() < a + 6 || c[a + 5] != '-') return false;
    for (size_t i = a + 1; i < a + 5; ++i)
        if (c[i] < '0' || c[i] > '9') return false;
    return letters(c.substr(0, a)) && letters(c.substr(a + 6));
}

}  // namespace sulvan
