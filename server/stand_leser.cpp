#include "server/stand_leser.h"

#include "server/json_durchlauf.h"
#include "server/wertungen.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace sulvan::server {

namespace {

using Pfad = std::vector<std::string_view>;

Pfad zerlege(std::string_view teil) {
    Pfad p;
    for (size_t anfang = 0;;) {
        size_t punkt = teil.find('.', anfang);
        p.push_back(teil.substr(anfang, punkt - anfang));
        if (punkt == std::string_view::npos) return p;
        anfang = punkt + 1;
    }
}

// The save's parts, below `vorn` when given (the upload's "stand").
std::vector<Pfad> stand_pfade(std::string_view vorn) {
    std::vector<Pfad> pfade;
    for (std::string_view teil : STAND_TEILE) {
        Pfad p = zerlege(teil);
        if (!vorn.empty()) p.insert(p.begin(), vorn);
        pfade.push_back(std::move(p));
    }
    return pfade;
}

// A number the pass has checked, as the JSON parser reads it.
json zahl(std::string_view wort) {
    const char* ende = wort.data() + wort.size();
    if (wort.find_first_of(".eE") == std::string_view::npos) {
        if (wort.front() == '-') {
            int64_t ganz = 0;
            auto [p, fehler] = std::from_chars(wort.data(), ende, ganz);
            if (fehler == std::errc() && p == ende) return json(ganz);
        } else {
            uint64_t ganz = 0;
            auto [p, fehler] = std::from_chars(wort.data(), ende, ganz);
            if (fehler == std::errc() && p == ende) return json(ganz);
        }
    }
    return json(std::strtod(std::string(wort).c_str(), nullptr));
}

// Builds the values on the given paths (and everything below them) and steps over the rest,
// checking it all; where the object under the top-level key `markiert` lies is noted.
class Auswahl {
public:
    Auswahl(std::string_view text, std::vector<Pfad> pfade, std::string_view markiert)
        : d_(text), pfade_(std::move(pfade)), markiert_(markiert) {}

    json lies() {
        json ergebnis;
        const uint64_t alle = (uint64_t{1} << pfade_.size()) - 1;
        if (!_wert(alle, 0, 0, false, ergebnis) || !d_.am_ende()) return json(json::value_t::discarded);
        return ergebnis;
    }
    std::string_view markierter_text() const { return markierter_text_; }

private:
    // A value on the way to some paths (`pfade`, a set of bits, `tiefe` keys below the top), or
    // kept whole (`ganz`). What is built has the types the JSON parser gives: whole numbers
    // signed when negative, unsigned otherwise, reals where they do not fit.
    bool _wert(uint64_t pfade, size_t tiefe, int offen, bool ganz, json& aus) {
        const char c = d_.vorn();
        if (c == '"') {
            std::string text;
            if (!d_.lies_text(text)) return false;
            aus = std::move(text);
            return true;
        }
        if (c != '{' && c != '[') {
            const size_t anfang = d_.stelle();
            if (!d_.ueberspringe(offen)) return false;
            if (c == 't' || c == 'f' || c == 'n')
                aus = c == 'n' ? json(nullptr) : json(c == 't');
            else
                aus = zahl(d_.text().substr(anfang, d_.stelle() - anfang));
            return true;
        }
        if (offen >= engine::JSON_MAX_DEPTH) return false;
        const bool objekt = c == '{';
        const char zu = objekt ? '}' : ']';
        d_.nimm(c);
        aus = objekt ? json::object() : json::array();
        if (d_.nimm(zu)) return true;
        std::string schluessel;
        for (;;) {
            if (objekt && (!d_.lies_text(schluessel) || !d_.nimm(':'))) return false;
            const std::string_view name = objekt ? std::string_view(schluessel) : std::string_view("*");
            bool ende = ganz;
            uint64_t weiter = 0;
            for (size_t i = 0; !ganz && i < pfade_.size(); ++i) {
                const Pfad& p = pfade_[i];
                if (!(pfade >> i & 1) || p[tiefe] != name) continue;
                weiter |= uint64_t{1} << i;
                if (p.size() == tiefe + 1) ende = true;
            }
            const bool markiert = !ganz && objekt && tiefe == 0 && !markiert_.empty() && name == markiert_;
            d_.vorn();  // to the value's first character
            const size_t anfang = d_.stelle();
            if (!ende && weiter == 0) {
                if (!d_.ueberspringe(offen + 1)) return false;
            } else {
                json wert;
                if (!_wert(weiter, tiefe + 1, offen + 1, ende, wert)) return false;
                if (objekt)
                    aus[schluessel] = std::move(wert);
                else
                    aus.push_back(std::move(wert));
            }
            if (markiert) {
                const std::string_view wert = d_.text().substr(anfang, d_.stelle() - anfang);
                markierter_text_ = wert.front() == '{' ? wert : std::string_view();
            }
            if (!d_.nimm(',')) return d_.nimm(zu);
        }
    }

    JsonDurchlauf d_;
    std::vector<Pfad> pfade_;
    std::string_view markiert_;
    std::string_view markierter_text_;
};

}  // namespace

Hochladung lies_hochladung(std::string_view body) {
    std::vector<Pfad> pfade = stand_pfade("stand");
    // The request's own small fields come whole.
    for (std::string_view feld : {"version", "sitzung", "uebernehmen"}) pfade.push_back({feld});
    Auswahl auswahl(body, std::move(pfade), "stand");
    Hochladung h;
    h.felder = auswahl.lies();
    if (!h.felder.is_discarded()) h.stand_text = auswahl.markierter_text();
    return h;
}

json lies_stand_teile(std::string_view stand) {
    return Auswahl(stand, stand_pfade(""), "").lies();
}

}  // namespace sulvan::server
