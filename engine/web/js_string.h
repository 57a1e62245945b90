#pragma once
// Strings handed over from the page side: allocated there with malloc, owned here.
#include <cstdlib>
#include <optional>
#include <string>

namespace engine::web {

inline std::optional<std::string> take_js_string(char* p) {
    if (!p) return std::nullopt;
    std::string s(p);
    std::free(p);
    return s;
}

}  // namespace engine::web
