// Writes that arrive together are committed together, each in a savepoint of its own: one that
// fails is rolled back alone, and every caller gets the answer of its own write.
#include "server/speicher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace sulvan::server;

TEST(ServerGruppenSchreiber, AFailedWriteIsRolledBackAloneAndTheOthersAreKept) {
    std::string ordner = (std::filesystem::temp_directory_path() / "sulvan-gruppe-XXXXXX").string();
    ASSERT_NE(mkdtemp(ordner.data()), nullptr);
    std::string fehler;
    auto s = oeffne_speicher(ordner + "/spiel.db", 4, fehler);
    ASSERT_TRUE(s) << fehler;
    ASSERT_EQ(s->schreibe([](Zugang& z) {
                   bool ok = Anweisung(z, "CREATE TABLE zeilen (n INTEGER PRIMARY KEY)").ausfuehren() &&
                             Anweisung(z, "INSERT INTO zeilen (n) VALUES (-1)").ausfuehren();
                   return ok ? antwort_ok(json::object()) : antwort_fehler(500, "x");
               }).status,
              200);

    // Every third write inserts its row and then refuses; a write of a row already there fails
    // in the database. Many threads at once, so the writes share transactions.
    constexpr int N = 400;
    std::vector<int> status(N);
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&, t] {
            for (int i = t; i < N; i += 16) {
                const int zeile = i % 50 == 49 ? -1 : i;  // a row that is there: the database refuses
                status[static_cast<size_t>(i)] = s->schreibe([&](Zugang& z) {
                                                      Anweisung a(z, "INSERT INTO zeilen (n) VALUES (?)");
                                                      a.bind(1, static_cast<int64_t>(zeile));
                                                      if (!a.ausfuehren()) return antwort_fehler(409, "da");
                                                      if (i % 3 == 0) return antwort_fehler(400, "nein");
                                                      return antwort_ok({{"n", zeile}});
                                                  }).status;
            }
        });
    }
    for (auto& t : threads) t.join();

    std::set<int64_t> erwartet = {-1};
    for (int i = 0; i < N; ++i) {
        const bool doppelt = i % 50 == 49;
        SCOPED_TRACE(i);
        if (doppelt) {
            EXPECT_EQ(status[static_cast<size_t>(i)], 409);
        } else if (i % 3 == 0) {
            EXPECT_EQ(status[static_cast<size_t>(i)], 400);
        } else {
            EXPECT_EQ(status[static_cast<size_t>(i)], 200);
            erwartet.insert(i);
        }
    }
    std::set<int64_t> gespeichert;
    s->lies([&](Zugang& z) {
        Anweisung a(z, "SELECT n FROM zeilen");
        while (a.zeile()) gespeichert.insert(a.ganz(0));
        return antwort_ok(json::object());
    });
    EXPECT_EQ(gespeichert, erwartet);
    s.reset();
    std::filesystem::remove_all(ordner);
}

}  // namespace
