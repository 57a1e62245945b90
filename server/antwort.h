#pragma once
// What a request handler answers: a status and a JSON body. `unbekannter_code` marks a look-up
// of a well-formed code that does not exist, which the slow-down counts.
#include "server/json_lesen.h"

#include <string>
#include <string_view>

namespace sulvan::server {

struct Antwort {
    int status = 200;
    std::string body;
    bool unbekannter_code = false;
};

inline Antwort antwort_ok(const json& daten) {
    return {200, als_text(daten), false};
}

inline Antwort antwort_fehler(int status, std::string_view text) {
    return {status, als_text(json{{"fehler", text}}), false};
}

inline Antwort antwort_unbekannt() {
    Antwort a = antwort_fehler(404, "unbekannter Code");
    a.unbekannter_code = true;
    return a;
}

// Another session holds the code.
inline Antwort antwort_gesperrt() {
    return {423, als_text(json{{"fehler", "anderes Geraet"}, {"anderes_geraet", true}}), false};
}

}  // namespace sulvan::server
