/*
 * Turns the command line into a settings object. lies_argumente walks the arguments once, matches
 * each option by name and reads numbers through helpers that refuse malformed or out-of-range
 * text; the first problem ends the walk with a message and no settings. Options left out keep the
 * defaults of Einstellungen, and an option given twice keeps its last value.
 */
#include "server/einstellungen.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sulvan::server {

namespace {

// The whole text must be one number: from_chars takes no leading space or plus sign, and the end
// check refuses "80x". On failure aus keeps its old value.
bool lies_zahl(const std::string& s, long long min, long long max, long long& aus) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < min || v > max) return false;
    aus = v;
    return true;
}

bool lies_real(const std::string& s, double min, double max, double& aus) {
    // On an empty text strtod stops at once, which is also the text's end, so the end check alone
    // would read it as 0.
    if (s.empty()) return false;
    char* ende = nullptr;
    double v = std::strtod(s.c_str(), &ende);
    // strtod also reads "nan", which compares false with both limits, so only isfinite catches it.
    if (ende != s.c_str() + s.size() || !std::isfinite(v) || v < min || v > max) return false;
    aus = v;
    return true;
}

std::vector<std::string> teile_liste(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string teil;
    while (std::getline(in, teil, ',')) {
        size_t a = teil.find_first_not_of(" \t");
        size_t b = teil.find_last_not_of(" \t");
        // A piece of blanks alone has no first character and is dropped: "a, b,,c" gives a, b and
        // c.
        if (a != std::string::npos) out.push_back(teil.substr(a, b - a + 1));
    }
    return out;
}

}  // namespace

std::optional<Einstellungen> lies_argumente(const std::vector<std::string>& args, std::string& fehler) {
    Einstellungen e;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Handled before the look-ahead because it takes no value; otherwise it would swallow the
        // next argument.
        if (name == "--reuse-port") {
            e.port_teilen = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            fehler = "missing value for " + name;
            return std::nullopt;
        }
        const std::string& wert = args[++i];
        long long z = 0;
        double r = 0;
        bool ok = true;
        if (name == "--host") {
            e.host = wert;
            ok = !wert.empty();
        } else if (name == "--port") {
            ok = lies_zahl(wert, 0, 65535, z);
            // After a refused value z is still 0; the ok check below then returns without e, so it
            // is never seen.
            e.port = static_cast<int>(z);
        } else if (name == "--db") {
            e.db = wert;
            ok = !wert.empty();
        } else if (name == "--web") {
            e.web = wert;
        } else if (name == "--hold-seconds") {
            ok = lies_real(wert, 0.05, 86400.0, r);
            e.haltezeit_s = r;
        } else if (name == "--max-offers") {
            ok = lies_zahl(wert, 0, 1000, z);
            e.max_angebote = static_cast<int>(z);
        } else if (name == "--refused-names") {
            // Replaces the default names instead of adding to them, so an empty value leaves no
            // refused names.
            e.verbotene_namen = teile_liste(wert);
        } else if (name == "--max-body") {
            ok = lies_zahl(wert, 1024, 256LL * 1024 * 1024, z);
            e.max_body = static_cast<size_t>(z);
        } else if (name == "--miss-limit") {
            ok = lies_zahl(wert, 1, 1000000, z);
            e.fehlgriffe = static_cast<int>(z);
        } else if (name == "--miss-window") {
            ok = lies_real(wert, 0.05, 86400.0, r);
            e.fehlgriff_fenster_s = r;
        } else if (name == "--new-code-limit") {
            ok = lies_zahl(wert, 1, 1000000, z);
            e.neue_codes = static_cast<int>(z);
        } else if (name == "--new-code-window") {
            ok = lies_real(wert, 0.05, 86400.0, r);
            e.neue_codes_fenster_s = r;
        } else if (name == "--connections-per-address") {
            ok = lies_zahl(wert, 1, 4096, z);
            e.verbindungen_je_adresse = static_cast<int>(z);
        } else if (name == "--threads") {
            ok = lies_zahl(wert, 1, 256, z);
            e.threads = static_cast<int>(z);
        } else {
            fehler = "unknown option " + name;
            return std::nullopt;
        }
        if (!ok) {
            fehler = "bad value for " + name + ": " + wert;
            return std::nullopt;
        }
    }
    if (e.db.empty()) {
        fehler = "--db FILE or --db postgresql://... is required";
        return std::nullopt;
    }
    return e;
}

// The defaults in brackets are copied by hand from Einstellungen (2097152 is 2 * 1024 * 1024), so
// a changed default must be changed here too.
std::string hilfe_text() {
    return "usage: sulvan-server --port N --db FILE|postgresql://... [--web DIR] [--host 127.0.0.1]\n"
           "       [--hold-seconds 90] [--max-offers 10] [--refused-names a,b,c]\n"
           "       [--max-body 2097152] [--miss-limit 20] [--miss-window 60]\n"
           "       [--new-code-limit 20] [--new-code-window 600] [--threads 16]\n"
           "       [--connections-per-address 32] [--reuse-port]\n"
           "See server/README.md.\n";
}

}  // namespace sulvan::server
