#pragma once
// Dates as a language writes them: "28. September 2026", "28 September 2026". Each function
// takes the text table whose language it follows; without one, the city's current table.
#include <string>
#include <string_view>

namespace sulvan {

class Texte;

// The name of a month (1..12); another number as digits.
std::string monat_name(const Texte& t, int monat);
std::string monat_name(int monat);
// A day of a month of a year in the language's date form.
std::string datum_text(const Texte& t, int tag, int monat, int jahr);
std::string datum_text(int tag, int monat, int jahr);
// A date kept as "TT.MM.JJJJ" (the newspaper's issue dates) in the language's form; a text of
// another shape comes back as it stands.
std::string datum_text(const Texte& t, std::string_view tt_mm_jjjj);
std::string datum_text(std::string_view tt_mm_jjjj);

}  // namespace sulvan
