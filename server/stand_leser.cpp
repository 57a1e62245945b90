#include "server/stand_leser.h"

#include "server/wertungen.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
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

// A pointer into the text that tells the reader how far the parser has read, so a value's
// text can be cut out of the body.
class ZaehlZeiger {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ZaehlZeiger(const char* p, const char** gelesen) : p_(p), gelesen_(gelesen) {}
    reference operator*() const { return *p_; }
    ZaehlZeiger& operator++() {
        *gelesen_ = ++p_;
        return *this;
    }
    ZaehlZeiger operator++(int) {
        ZaehlZeiger alt = *this;
        ++*this;
        return alt;
    }
    bool operator==(const ZaehlZeiger& o) const { return p_ == o.p_; }

private:
    const char* p_;
    const char** gelesen_;
};

// Builds the values on the given paths (and everything below them) and steps over the rest;
// where the object under the top-level key `markiert` starts and ends is noted.
class Auswahl {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    Auswahl(std::vector<Pfad> pfade, std::string_view markiert, const char* anfang)
        : pfade_(std::move(pfade)), markiert_(markiert), anfang_(anfang), gelesen_(anfang) {}

    const char** gelesen() { return &gelesen_; }
    json& ergebnis() { return ergebnis_; }
    std::string_view markierter_text() const { return markierter_text_; }

    bool null() { return _wert(nullptr); }
    bool boolean(bool b) { return _wert(b); }
    bool number_integer(number_integer_t v) { return _wert(v); }
    bool number_unsigned(number_unsigned_t v) { return _wert(v); }
    bool number_float(number_float_t v, const string_t&) { return _wert(v); }
    bool string(string_t& s) { return _wert(std::move(s)); }
    bool binary(binary_t&) { return false; }  // not in JSON text

    bool start_object(std::size_t) { return _beginne(json::object()); }
    bool start_array(std::size_t) { return _beginne(json::array()); }
    bool end_object() { return _ende(); }
    bool end_array() { return _ende(); }

    bool key(string_t& k) {
        if (ueberspringen_ > 0) return true;
        _entscheide(k, false);
        if (behalten_) schluessel_ = k;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Rahmen {
        json* wert;      // the object or list being built
        uint64_t pfade;  // the paths that lead on through it
        bool ganz;       // everything below is kept
        size_t tiefe;    // keys from the top down to it
        bool markiert;
    };

    // Where the next value goes: decided by its key in an object, for each element in a list.
    void _entscheide(std::string_view schluessel, bool element) {
        if (stapel_.empty()) {
            behalten_ = true;
            ganz_ = false;
            naechste_pfade_ = pfade_.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << pfade_.size()) - 1;
            return;
        }
        const Rahmen& r = stapel_.back();
        if (r.ganz) {
            behalten_ = ganz_ = true;
            return;
        }
        uint64_t weiter = 0;
        bool ende = false;
        for (size_t i = 0; i < pfade_.size(); ++i) {
            if (!(r.pfade >> i & 1)) continue;
            const Pfad& p = pfade_[i];
            if (p[r.tiefe] != (element ? std::string_view("*") : schluessel)) continue;
            weiter |= uint64_t{1} << i;
            if (p.size() == r.tiefe + 1) ende = true;
        }
        behalten_ = weiter != 0;
        ganz_ = ende;
        naechste_pfade_ = weiter;
    }

    // The slot of the next value, or null when it is stepped over.
    json* _platz() {
        if (stapel_.empty() || stapel_.back().wert->is_array()) _entscheide({}, !stapel_.empty());
        if (!behalten_) return nullptr;
        if (stapel_.empty()) return &ergebnis_;
        json& behaelter = *stapel_.back().wert;
        if (behaelter.is_array()) {
            behaelter.push_back(nullptr);
            return &behaelter.back();
        }
        return &behaelter[schluessel_];
    }

    template <typename T>
    bool _wert(T&& v) {
        if (ueberspringen_ > 0) return true;
        if (json* platz = _platz()) *platz = json(std::forward<T>(v));
        return true;
    }

    bool _beginne(json leer) {
        // Deeper than any save nests: refused here, where it is counted anyway.
        if (stapel_.size() + ueberspringen_ >= static_cast<size_t>(engine::JSON_MAX_DEPTH)) return false;
        if (ueberspringen_ > 0) {
            ++ueberspringen_;
            return true;
        }
        const bool markiert = stapel_.size() == 1 && !stapel_.back().wert->is_array() && schluessel_ == markiert_ &&
                              leer.is_object();
        json* platz = _platz();
        if (!platz) {
            ueberspringen_ = 1;
            return true;
        }
        *platz = std::move(leer);
        const size_t tiefe = stapel_.size();
        stapel_.push_back({platz, naechste_pfade_, ganz_, tiefe, markiert && behalten_});
        // The parser has just read the opening brace.
        if (stapel_.back().markiert) markiert_anfang_ = gelesen_ - 1;
        return true;
    }

    bool _ende() {
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return true;
        }
        if (stapel_.empty()) return false;
        if (stapel_.back().markiert && markiert_anfang_ && *markiert_anfang_ == '{' && gelesen_[-1] == '}')
            markierter_text_ = std::string_view(markiert_anfang_, static_cast<size_t>(gelesen_ - markiert_anfang_));
        stapel_.pop_back();
        return true;
    }

    std::vector<Pfad> pfade_;
    std::string_view markiert_;
    const char* anfang_;
    const char* gelesen_;
    json ergebnis_;
    std::vector<Rahmen> stapel_;
    std::string schluessel_;
    bool behalten_ = false, ganz_ = false;
    uint64_t naechste_pfade_ = 0;
    size_t ueberspringen_ = 0;  // containers open inside one that is stepped over
    const char* markiert_anfang_ = nullptr;
    std::string_view markierter_text_;
};

json lies(std::string_view text, Auswahl& auswahl) {
    ZaehlZeiger anfang(text.data(), auswahl.gelesen()), ende(text.data() + text.size(), auswahl.gelesen());
    if (!json::sax_parse(anfang, ende, &auswahl)) return json(json::value_t::discarded);
    return std::move(auswahl.ergebnis());
}

}  // namespace

Hochladung lies_hochladung(std::string_view body) {
    std::vector<Pfad> pfade = stand_pfade("stand");
    // The request's own small fields come whole.
    for (std::string_view feld : {"version", "sitzung", "uebernehmen"}) pfade.push_back({feld});
    Auswahl auswahl(std::move(pfade), "stand", body.data());
    Hochladung h;
    h.felder = lies(body, auswahl);
    if (!h.felder.is_discarded()) h.stand_text = auswahl.markierter_text();
    return h;
}

json lies_stand_teile(std::string_view stand) {
    Auswahl auswahl(stand_pfade(""), "", stand.data());
    return lies(stand, auswahl);
}

}  // namespace sulvan::server
