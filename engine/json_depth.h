#pragma once
// How deep a JSON text nests, counted without parsing it. Writing a value out (and some of the
// code that walks one) recurses once per level, so a text nested thousands of levels deep would
// run the stack out; such texts are refused before anything builds or walks them. No save comes
// near the limit. Header-only, so the game server uses the same rule.
#include <string_view>

namespace engine {

inline constexpr int JSON_MAX_DEPTH = 64;

// True when no array or object in `text` lies more than `max_depth` levels deep. Brackets
// inside strings do not count; the text need not be valid JSON (the parser judges that).
inline bool json_depth_within(std::string_view text, int max_depth = JSON_MAX_DEPTH) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace engine
