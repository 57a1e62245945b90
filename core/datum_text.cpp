#include "core/datum_text.h"

#include <charconv>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

namespace {

// The city's table, or an empty one (every key comes back as itself) before there is a city.
const Texte& aktuelle() {
    static const Texte leer;
    return Stadt ? Stadt->texte : leer;
}

// The digits of s[von, von + n) as a number; false when they are not all digits.
bool zahl(std::string_view s, size_t von, size_t n, int& wert) {
    for (size_t i = von; i < von + n; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    std::from_chars(s.data() + von, s.data() + von + n, wert);
    return true;
}

}  // namespace

std::string monat_name(const Texte& t, int monat) {
    if (monat < 1 || monat > 12) return std::to_string(monat);
    const std::string liste = t.tr("VL_MONATE");
    size_t anfang = 0;
    for (int i = 1; i < monat; ++i) {
        size_t komma = liste.find(',', anfang);
        if (komma == std::string::npos) return std::to_string(monat);
        anfang = komma + 1;
    }
    return liste.substr(anfang, liste.find(',', anfang) - anfang);
}

std::string monat_name(int monat) {
    return monat_name(aktuelle(), monat);
}

std::string datum_text(const Texte& t, int tag, int monat, int jahr) {
    return fmt(t.tr("DATUM"), {tag, monat_name(t, monat), jahr});
}

std::string datum_text(int tag, int monat, int jahr) {
    return datum_text(aktuelle(), tag, monat, jahr);
}

std::string datum_text(const Texte& t, std::string_view d) {
    int tag = 0, monat = 0, jahr = 0;
    if (d.size() != 10 || d[2] != '.' || d[5] != '.' || !zahl(d, 0, 2, tag) || !zahl(d, 3, 2, monat) ||
        !zahl(d, 6, 4, jahr) || tag < 1 || tag > 31 || monat < 1 || monat > 12)
        return std::string(d);
    return datum_text(t, tag, monat, jahr);
}

std::string datum_text(std::string_view d) {
    return datum_text(aktuelle(), d);
}

}  // namespace sulvan
