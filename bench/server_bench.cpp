// Server throughput: uploads of a 100 KB save packet, and leaderboard answers with 10,000
// stored saves. The server runs in this process on a free loopback port.
#include "bench/server_paket.h"
#include "server/spiel_server.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

using nlohmann::json;

// Runs the game server on a thread of its own over a fresh temporary directory, so each instance
// starts from an empty database. The members depend on an order: the server must have started
// before its port can be asked for, and the thread uses the server until it is joined.
class LaufenderServer {
public:
    LaufenderServer() {
        std::string muster = (std::filesystem::temp_directory_path() / "sulvan-bench-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so the string's own buffer
        // is passed and then holds the real path.
        if (mkdtemp(muster.data())) ordner_ = muster;
        sulvan::server::Einstellungen e;
        // With port 0 the system picks a free port; client() asks the server for the number
        // afterwards.
        e.port = 0;
        e.db = ordner_ + "/bench.db";
        e.fehlgriffe = 1000000;
        e.neue_codes = 1000000;
        server_ = std::make_unique<sulvan::server::SpielServer>(e);
        std::string fehler;
        if (!server_->starte(fehler)) std::abort();
        thread_ = std::thread([this] { server_->laufe(); });
    }
    // The order matters: halt() lets laufe() return, join() waits for that, and only then is the
    // server destroyed, since the thread still reaches it through this object. The directory goes
    // last, once nothing holds the database, and the error_code overload keeps a failed removal
    // from throwing out of the destructor.
    ~LaufenderServer() {
        server_->halt();
        thread_.join();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    // Keep-alive spares each request a new connection, and no-delay stops small writes from
    // waiting in the socket, so neither distorts the measured times.
    std::unique_ptr<httplib::Client> client() const {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        c->set_keep_alive(true);
        c->set_tcp_nodelay(true);
        return c;
    }
    std::string neuer_code(httplib::Client& c) const {
        auto r = c.Post("/api/neu", "", "application/json");
        return r ? json::parse(r->body, nullptr, false).value("code", "") : "";
    }

private:
    std::string ordner_;
    std::unique_ptr<sulvan::server::SpielServer> server_;
    std::thread thread_;
};

using sulvan::bench::grosser_stand;

void BM_Upload100KB(benchmark::State& state) {
    LaufenderServer server;
    auto c = server.client();
    std::string code = server.neuer_code(*c);
    json body = {{"version", 0}, {"stand", grosser_stand(100 * 1024, 1)}, {"sitzung", "bench"}, {"uebernehmen", false}};
    int64_t version = 0;
    // The version goes up by one only after an accepted upload, so the n-th request carries n - 1.
    // Turning the packet into text is part of the measured time.
    for (auto _ : state) {
        body["version"] = version;
        std::string text = body.dump();
        auto r = c->Post(("/api/stand/" + code).c_str(), text, "application/json");
        if (!r || r->status != 200) {
            state.SkipWithError("upload failed");
            break;
        }
        ++version;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.dump().size()));
}
// Wall time counts here because the work is done on the server's thread, which this thread's CPU
// time would leave out.
BENCHMARK(BM_Upload100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Several players uploading at once: the packets are parsed outside the database lock.
void BM_Upload100KBParallel(benchmark::State& state) {
    static LaufenderServer server;  // shared by the threads, lives until the program ends
    auto c = server.client();
    std::string code = server.neuer_code(*c);
    json body = {{"version", 0}, {"stand", grosser_stand(100 * 1024, 1)}, {"sitzung", "bench"}, {"uebernehmen", false}};
    int64_t version = 0;
    for (auto _ : state) {
        body["version"] = version;
        auto r = c->Post(("/api/stand/" + code).c_str(), body.dump(), "application/json");
        if (!r || r->status != 200) {
            state.SkipWithError("upload failed");
            break;
        }
        ++version;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Upload100KBParallel)->Threads(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rangliste10000(benchmark::State& state) {
    LaufenderServer server;
    auto c = server.client();
    std::string ich;
    for (int i = 0; i < 10000; ++i) {
        std::string code = server.neuer_code(*c);
        json stand = sulvan::bench::ranglisten_stand(i);
        json body = {{"version", 0}, {"stand", stand}, {"sitzung", "s"}};
        auto r = c->Post(("/api/stand/" + code).c_str(), body.dump(), "application/json");
        if (!r || r->status != 200) {
            state.SkipWithError("filling failed");
            return;
        }
        // The asking player comes from the middle of the filling: number 5000 has 5000 as its
        // restaurant value, and 4,999 players have more.
        if (i == 5000) ich = code;
    }
    const std::string pfad = "/api/rangliste?code=" + ich;
    for (auto _ : state) {
        auto r = c->Get(pfad.c_str());
        if (!r || r->status != 200) {
            state.SkipWithError("leaderboard failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rangliste10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
