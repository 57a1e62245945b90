// Load on a running game server, from several client threads at once, each on a keep-alive
// connection of its own and from an address of its own on the loopback network (127.0.0.2 ...),
// as many players would come: the server holds each address to a share of its workers.
//
//   sulvan-server-last --port P --art hochladen --clients 16 --sekunden 5
//   sulvan-server-last --port P --art fuellen --anzahl 10000      (small saves with names)
//   sulvan-server-last --port P --art rangliste --clients 16 --sekunden 5
//   sulvan-server-last --port P --art hochladen --clients 4 --leser 16   (reads beside uploads)
//
// Prints one line: what ran, how many requests were answered 200 per second, the median and
// 99th percentile time of one request, and how many failed. Only loopback addresses are used.
#include "bench/server_last/http_verbindung.h"
#include "bench/server_paket.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Uhr = std::chrono::steady_clock;
using sulvan::bench::HttpVerbindung;

struct Optionen {
    int port = 0;
    std::string art = "hochladen";
    int clients = 1;
    int leser = 0;  // leaderboard readers beside the uploaders
    double sekunden = 5;
    int anzahl = 10000;
    size_t bytes = 100 * 1024;
};

struct Ergebnis {
    std::vector<double> ms;  // time of each answered request
    long fehler = 0;
};

std::string neuer_code(HttpVerbindung& v) {
    auto a = v.anfrage("POST", "/api/neu", "");
    if (a.status != 200) return "";
    return json::parse(a.body, nullptr, false).value("code", "");
}

// One player uploading the same large save again and again, each time on the version it holds.
void lade_hoch(const Optionen& o, int nummer, Uhr::time_point ende, Ergebnis& e) {
    HttpVerbindung v(o.port, nummer);
    const std::string code = neuer_code(v);
    if (code.empty()) {
        ++e.fehler;
        return;
    }
    const std::string stand = sulvan::bench::grosser_stand(o.bytes, nummer).dump();
    const std::string sitzung = "last-" + std::to_string(nummer);
    int64_t version = 0;
    while (Uhr::now() < ende) {
        std::string body = "{\"version\":" + std::to_string(version) + ",\"sitzung\":\"" + sitzung +
                           "\",\"stand\":" + stand + "}";
        auto t0 = Uhr::now();
        auto a = v.anfrage("POST", "/api/stand/" + code, body);
        double ms = std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
        if (a.status == 200) {
            e.ms.push_back(ms);
            ++version;
        } else {
            ++e.fehler;
            json d = json::parse(a.body, nullptr, false);
            if (a.status == 409 && d.is_object()) version = d.value("version", version);
        }
    }
}

void lies_rangliste(const Optionen& o, int nummer, Uhr::time_point ende, const std::string& code, Ergebnis& e) {
    HttpVerbindung v(o.port, nummer);
    const std::string pfad = code.empty() ? "/api/rangliste" : "/api/rangliste?code=" + code;
    while (Uhr::now() < ende) {
        auto t0 = Uhr::now();
        auto a = v.anfrage("GET", pfad, "");
        double ms = std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
        if (a.status == 200) {
            e.ms.push_back(ms);
        } else {
            ++e.fehler;
        }
    }
}

// `anzahl` players with a small save and a name each, spread over 16 threads.
void fuelle(const Optionen& o, int nummer, int von, int bis, Ergebnis& e) {
    HttpVerbindung v(o.port, nummer);
    for (int i = von; i < bis; ++i) {
        auto t0 = Uhr::now();
        const std::string code = neuer_code(v);
        json body = {{"version", 0}, {"stand", sulvan::bench::ranglisten_stand(i)}, {"sitzung", "s"}};
        auto a = code.empty() ? HttpVerbindung::Antwort{} : v.anfrage("POST", "/api/stand/" + code, body.dump());
        if (a.status == 200) {
            e.ms.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - t0).count());
        } else {
            ++e.fehler;
        }
    }
}

double perzentil(std::vector<double>& werte, double p) {
    if (werte.empty()) return 0;
    size_t i = std::min(werte.size() - 1, static_cast<size_t>(p * static_cast<double>(werte.size())));
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(i), werte.end());
    return werte[i];
}

void melde(const char* was, const std::vector<Ergebnis>& ergebnisse, double sekunden) {
    std::vector<double> alle;
    long fehler = 0;
    for (const auto& e : ergebnisse) {
        alle.insert(alle.end(), e.ms.begin(), e.ms.end());
        fehler += e.fehler;
    }
    const size_t n = alle.size();
    double p50 = perzentil(alle, 0.5), p99 = perzentil(alle, 0.99);
    std::printf("%s answered=%zu per_s=%.0f p50_ms=%.1f p99_ms=%.1f errors=%ld\n", was, n,
                static_cast<double>(n) / sekunden, p50, p99, fehler);
}

bool lies_optionen(int argc, char** argv, Optionen& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], wert = argv[i + 1];
        if (name == "--port")
            o.port = std::atoi(wert.c_str());
        else if (name == "--art")
            o.art = wert;
        else if (name == "--clients")
            o.clients = std::max(1, std::atoi(wert.c_str()));
        else if (name == "--leser")
            o.leser = std::max(0, std::atoi(wert.c_str()));
        else if (name == "--sekunden")
            o.sekunden = std::clamp(std::atof(wert.c_str()), 0.5, 600.0);
        else if (name == "--anzahl")
            o.anzahl = std::max(1, std::atoi(wert.c_str()));
        else if (name == "--bytes")
            o.bytes = static_cast<size_t>(std::max(16, std::atoi(wert.c_str())));
        else
            return false;
    }
    return o.port > 0 && (o.art == "hochladen" || o.art == "rangliste" || o.art == "fuellen");
}

}  // namespace

int main(int argc, char** argv) {
    Optionen o;
    if (argc % 2 == 0 || !lies_optionen(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: sulvan-server-last --port P [--art hochladen|rangliste|fuellen] [--clients N]\n"
                     "       [--leser N] [--sekunden S] [--anzahl N] [--bytes B]\n");
        return 2;
    }
    std::vector<std::thread> threads;
    if (o.art == "fuellen") {
        const int n = 16;
        std::vector<Ergebnis> ergebnisse(n);
        auto t0 = Uhr::now();
        for (int t = 0; t < n; ++t)
            threads.emplace_back(fuelle, std::cref(o), t, o.anzahl * t / n, o.anzahl * (t + 1) / n,
                                 std::ref(ergebnisse[static_cast<size_t>(t)]));
        for (auto& t : threads) t.join();
        melde("fuellen", ergebnisse, std::chrono::duration<double>(Uhr::now() - t0).count());
        return 0;
    }
    // Readers ask as a player with a save below the top ten of each list it is in (as the filled
    // players are: coins, ducks, park, tower, restaurant), so their own places are counted too.
    std::string code;
    if (o.art == "rangliste" || o.leser > 0) {
        HttpVerbindung v(o.port, 0);
        code = neuer_code(v);
        json body = {{"version", 0}, {"stand", sulvan::bench::ranglisten_stand(o.anzahl / 2 + 1)}, {"sitzung", "s"}};
        if (code.empty() || v.anfrage("POST", "/api/stand/" + code, body.dump()).status != 200) {
            std::fprintf(stderr, "sulvan-server-last: the reading player's save was refused\n");
            return 1;
        }
    }
    const int schreiber = o.art == "hochladen" ? o.clients : 0;
    const int leser = o.art == "rangliste" ? o.clients : o.leser;
    std::vector<Ergebnis> hoch(static_cast<size_t>(schreiber)), lesen(static_cast<size_t>(leser));
    const auto ende = Uhr::now() + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(o.sekunden));
    for (int i = 0; i < schreiber; ++i)
        threads.emplace_back(lade_hoch, std::cref(o), 1 + i, ende, std::ref(hoch[static_cast<size_t>(i)]));
    for (int i = 0; i < leser; ++i)
        threads.emplace_back(lies_rangliste, std::cref(o), 1 + schreiber + i, ende, std::cref(code),
                             std::ref(lesen[static_cast<size_t>(i)]));
    for (auto& t : threads) t.join();
    char was[96];
    if (schreiber > 0) {
        std::snprintf(was, sizeof was, "hochladen clients=%d leser=%d bytes=%zu", schreiber, leser, o.bytes);
        melde(was, hoch, o.sekunden);
    }
    if (leser > 0) {
        std::snprintf(was, sizeof was, "rangliste clients=%d neben=%d", leser, schreiber);
        melde(was, lesen, o.sekunden);
    }
    return 0;
}
