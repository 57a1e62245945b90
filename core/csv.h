#pragma once
// Comma-separated records. A quoted field may hold commas, doubled quotes and line breaks, so
// the text is read record by record, not line by line. Broken quoting never fails: an
// unterminated quote takes the rest of the text, stray characters after a closing quote are
// kept. A UTF-8 byte order mark at the start is dropped; CRLF line ends count as LF.
#include <string>
#include <string_view>
#include <vector>

namespace sulvan {

using CsvZeile = std::vector<std::string>;

std::vector<CsvZeile> lies_csv(std::string_view text);

}  // namespace sulvan
