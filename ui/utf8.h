#pragma once
// Small UTF-8 helpers for text fields: positions are counted in code points, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui::utf8 {

// Number of code points in valid UTF-8.
size_t length(std::string_view s);
// Byte offset of the code point with the given index (the end for an index past it).
size_t offset_of(std::string_view s, size_t index);
// Drops invalid byte sequences and control characters (below U+0020 and U+007F), so that
// what comes from outside can be stored and measured safely.
std::string sanitize_line(std::string_view s);
// The first n code points of valid UTF-8.
std::string_view prefix(std::string_view s, size_t n);

}  // namespace ui::utf8
