#pragma once
// One pass over JSON text that checks it and steps over values without building them. A save
// upload is 100 KB of which the server reads a few numbers: building the rest as a tree (every
// key and text copied, every number converted) was most of what an upload cost. The pass
// accepts exactly what the JSON parser accepts (RFC 8259 text, strings in valid UTF-8 with
// paired surrogates, numbers that fit a double, nesting up to engine::JSON_MAX_DEPTH), so a
// value it stepped over can be stored and later read by any client.
#include <cstddef>
#include <string>
#include <string_view>

namespace sulvan::server {

class JsonDurchlauf {
public:
    explicit JsonDurchlauf(std::string_view text);

    std::string_view text() const { return text_; }
    size_t stelle() const { return pos_; }
    // The next character after white space, '\0' at the end.
    char vorn();
    // Takes `c` when it comes next (after white space).
    bool nimm(char c);
    // Only white space is left.
    bool am_ende();

    // Checks one value and steps over it; `offen` containers are open around it.
    bool ueberspringe(int offen);
    // Reads a string (the opening quote comes next) into `aus`, escapes decoded.
    bool lies_text(std::string& aus);

private:
    bool _text(std::string* aus);
    bool _zahl();
    bool _wort(std::string_view wort);
    bool _utf8();
    bool _escape(std::string* aus);
    bool _behaelter(char zu, int offen);

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace sulvan::server
