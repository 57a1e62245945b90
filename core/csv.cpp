/*
 * Splits the text in one pass over its bytes, switching between quoted and plain state; feld_ende
 * closes a field and zeile_ende a whole record.
 */
#include "core/csv.h"

namespace sulvan {

std::vector<CsvZeile> lies_csv(std::string_view text) {
    std::vector<CsvZeile> zeilen;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    CsvZeile zeile;
    std::string feld;
    bool in_anfuehrung = false;
    bool feld_angefangen = false;  // the record has content (so an empty last line is no record)
    auto feld_ende = [&] {
        zeile.push_back(std::move(feld));
        // A moved-from string has no guaranteed content, so it is cleared before the next field.
        feld.clear();
    };
    auto zeile_ende = [&] {
        feld_ende();
        zeilen.push_back(std::move(zeile));
        zeile.clear();
        feld_angefangen = false;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_anfuehrung) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    feld += '"';
                    ++i;
                } else {
                    in_anfuehrung = false;
                }
            } else {
                feld += c;
            }
            continue;
        }
        // A quote opens quoting only at the start of a field; in a"b it is kept as a plain
        // character.
        if (c == '"' && feld.empty()) {
            in_anfuehrung = true;
            feld_angefangen = true;
        } else if (c == ',') {
            feld_ende();
            feld_angefangen = true;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // the LF ends the record
        } else if (c == '\n') {
            zeile_ende();
        } else {
            feld += c;
            feld_angefangen = true;
        }
    }
    // Closes a last record without a line break: "a," yields two fields, the second empty.
    if (feld_angefangen || !feld.empty() || !zeile.empty()) zeile_ende();
    return zeilen;
}

}  // namespace sulvan
