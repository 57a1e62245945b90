// The book of offers on their way to the market: ids, the save list with its bounds, and the
// settling of offers an earlier run left open.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "districts/frame/markt_offen.h"
#include "engine/task.h"

namespace {

using sulvan::Json;
using sulvan::OffeneMarktAngebote;
using sulvan::OffenesMarktAngebot;

// An id is the book's name, a dash and 16 more characters, so "hafen-" gives 6 + 16 = 22. Two
// offers of the same ware stay separate entries, and menge adds them up: 12 + 3 = 15.
TEST(MarktOffen, EroeffnenGibtEigeneKennungenUndSchliessenNimmtSieRaus) {
    OffeneMarktAngebote buch("hafen");
    engine::Random z(5);
    // Held by value, so the id can still be used after schliesse has removed the entry.
    const OffenesMarktAngebot a = buch.eroeffne("krabbe", 12, 4, z);
    const OffenesMarktAngebot b = buch.eroeffne("krabbe", 3, 2, z);
    // rfind with position 0 can only match at the very start, so a result of 0 means the id begins
    // with the prefix.
    EXPECT_EQ(a.kennung.rfind("hafen-", 0), 0u);
    EXPECT_EQ(a.kennung.size(), 6u + 16u);
    EXPECT_NE(a.kennung, b.kennung);
    EXPECT_EQ(buch.menge("krabbe"), 15);
    EXPECT_EQ(buch.menge("tang"), 0);
    buch.schliesse(a.kennung);
    EXPECT_EQ(buch.menge("krabbe"), 3);
    // Closing an unknown id changes nothing; the offer of 3 stays.
    buch.schliesse("gibt-es-nicht");
    EXPECT_EQ(buch.liste().size(), 1u);
}

TEST(MarktOffen, SpeicherlisteHaeltNurWasSichKlaerenLaesst) {
    OffeneMarktAngebote buch("strasse");
    engine::Random z(1);
    // The extra record travels with the offer and must come back unchanged from the save.
    buch.eroeffne("strasse", 1, 1200, z, Json{{"gefeiert", true}});
    Json d = Json::object();
    buch.nach_json(d);
    OffeneMarktAngebote zurueck("strasse");
    // An empty check accepts what passes the book's own rules.
    zurueck.aus_json(d, "", {});
    ASSERT_EQ(zurueck.liste().size(), 1u);
    EXPECT_EQ(zurueck.liste()[0].daten, (Json{{"gefeiert", true}}));

    // Damaged records: no id, no goods, not a record, a ware the district does not sell; the
    // district's check holds the price in its bounds; without "ware" the default.
    const Json kaputt = Json::parse(R"({"markt_offen": [
        {"menge": 4, "preis": 2},
        {"kennung": "x-1", "menge": 0, "preis": 2},
        7,
        {"kennung": "x-2", "ware": "wal", "menge": 1, "preis": 2},
        {"kennung": "x-3", "menge": 5, "preis": 99}]})");
    // Notes each id the check sees. A missing id arrives as an empty string, and the bare 7
    // doesn't arrive, as it is no record.
    std::vector<std::string> geprueft;
    OffeneMarktAngebote b("x");
    // The check gets the offer by reference, so its changes are kept: the price 99 becomes 6.
    // Returning false drops the offer, as with "wal". Returning true isn't enough on its own: the
    // record without an id has become "orange" by then, yet the book still drops it.
    b.aus_json(kaputt, "orange", [&](OffenesMarktAngebot& a) {
        geprueft.push_back(a.kennung);
        a.preis = std::min<int64_t>(a.preis, 6);
        return a.ware == "orange";
    });
    ASSERT_EQ(b.liste().size(), 1u);
    EXPECT_EQ(b.liste()[0].kennung, "x-3");
    EXPECT_EQ(b.liste()[0].ware, "orange");
    EXPECT_EQ(b.liste()[0].preis, 6);
    // Every record reached the check, so a district can take back goods it cannot ask about.
    EXPECT_EQ(geprueft, (std::vector<std::string>{"", "x-1", "x-2", "x-3"}));

    Json viele = Json::object();
    // The ids differ and each record is valid, so only the upper bound can shorten this list.
    for (int i = 0; i < 50; ++i)
        viele["markt_offen"].push_back(
            {{"kennung", "v-" + std::to_string(i)}, {"ware", "ei"}, {"menge", 1}, {"preis", 1}});
    OffeneMarktAngebote v("v");
    v.aus_json(viele, "", {});
    EXPECT_EQ(v.liste().size(), sulvan::OFFENE_MARKT_ANGEBOTE_MAX);
}

// A true or false answer reports the offer and removes it from the book; an empty answer does
// neither.
TEST(MarktOffen, KlaerenFragtJedesEinmalUndLaesstOhneAntwortOffen) {
    OffeneMarktAngebote buch("farm");
    engine::Random z(2);
    const std::string bekannt = buch.eroeffne("tomate", 6, 2, z).kennung;
    const std::string fremd = buch.eroeffne("melone", 3, 7, z).kennung;
    const std::string stumm = buch.eroeffne("tomate", 1, 2, z).kennung;
    std::map<std::string, std::optional<bool>> antworten{{bekannt, true}, {fremd, false}, {stumm, std::nullopt}};
    int gefragt = 0;
    sulvan::MarktFrage frage = [&](std::string k) -> engine::Async<std::optional<bool>> {
        ++gefragt;
        // Looked up before the coroutine suspends, so after resuming it needs only its own copy.
        const std::optional<bool> a = antworten[k];
        // Delays the answer to a later frame, so klaere returns while its questions are still
        // open.
        co_await engine::next_frame();
        co_return a;
    };
    std::vector<std::pair<std::string, bool>> geklaert;
    engine::TaskGroup aufgaben;
    auto merke = [&](const OffenesMarktAngebot& a, bool da) { geklaert.emplace_back(a.kennung, da); };
    buch.klaere(frage, aufgaben, merke);
    // No frame has run yet, so the book must remember that it has asked without waiting for
    // answers; otherwise gefragt would reach 6.
    buch.klaere(frage, aufgaben, merke);  // once per run
    for (int i = 0; i < 3; ++i) engine::Scheduler::instance().run_frame(0.016);
    EXPECT_EQ(gefragt, 3);
    EXPECT_EQ(geklaert, (std::vector<std::pair<std::string, bool>>{{bekannt, true}, {fremd, false}}));
    ASSERT_EQ(buch.liste().size(), 1u);
    EXPECT_EQ(buch.liste()[0].kennung, stumm) << "no answer: asked again at the next start";
    // The scheduler is shared between tests, so nothing may stay queued in it.
    engine::Scheduler::instance().reset();
}

// A store that takes back what it holds and counts its saves, as a district does.
struct KleinesLager : sulvan::Lager {
    // Melone is listed with 0 because lege_zurueck accepts only wares that have an entry here.
    std::map<std::string, int64_t> mengen{{"tomate", 1}, {"melone", 0}};
    int gespeichert = 0;
    std::vector<std::string> waren() const override { return {"tomate", "melone"}; }
    int64_t menge(std::string_view w) const override {
        const auto i = mengen.find(std::string(w));
        return i == mengen.end() ? 0 : i->second;
    }
    int64_t nimm(std::string_view, int64_t) override { return 0; }
    // Returns the amount taken back. An unknown ware or an amount of zero or less gives 0 and
    // counts no save.
    int64_t lege_zurueck(std::string_view w, int64_t n) override {
        const auto i = mengen.find(std::string(w));
        if (i == mengen.end() || n <= 0) return 0;
        i->second += n;
        ++gespeichert;
        return n;
    }
};

// With a store passed in, the book handles a false answer itself through lege_zurueck: 0 + 3 = 3
// melons and one save. The callback runs only for goods that did reach the market, and the store
// stays untouched then.
TEST(MarktOffen, KlaerenInsLagerGibtZurueckWasNieAnkamUndMeldetDenRest) {
    struct Fall {
        const char* name;
        std::optional<bool> antwort;
        int64_t melonen;        // in the store afterwards
        int auf_dem_markt;      // calls of the district's own part
        int lager_gespeichert;  // saves through the store
        size_t offen;
    };
    for (const Fall& f : {
             Fall{"on the market: the district counts it", true, 0, 1, 0, 0},
             Fall{"never arrived: back into the store", false, 3, 0, 1, 0},
             Fall{"no answer: stays open, nothing moves", std::nullopt, 0, 0, 0, 1},
         }) {
        SCOPED_TRACE(f.name);
        // Book, store and counters are new for each row, so the expected numbers are totals for
        // one answer.
        OffeneMarktAngebote buch("farm");
        engine::Random z(4);
        buch.eroeffne("melone", 3, 7, z);
        KleinesLager lager;
        int gemeldet = 0;
        const std::optional<bool> antwort = f.antwort;
        sulvan::MarktFrage frage = [antwort](std::string) -> engine::Async<std::optional<bool>> {
            co_await engine::next_frame();
            co_return antwort;
        };
        engine::TaskGroup aufgaben;
        buch.klaere(frage, aufgaben, lager, [&](const OffenesMarktAngebot& a) {
            EXPECT_EQ(a.ware, "melone");
            EXPECT_EQ(a.menge, 3);
            ++gemeldet;
        });
        // One frame is enough, since the question waits for just one.
        engine::Scheduler::instance().run_frame(0.016);
        EXPECT_EQ(lager.menge("melone"), f.melonen);
        // Only the offer's own ware may move, so the tomato count is the same in each row.
        EXPECT_EQ(lager.menge("tomate"), 1);
        EXPECT_EQ(gemeldet, f.auf_dem_markt);
        EXPECT_EQ(lager.gespeichert, f.lager_gespeichert);
        // Both definite answers empty the book; without an answer the offer stays.
        EXPECT_EQ(buch.liste().size(), f.offen);
    }
    engine::Scheduler::instance().reset();
}

}  // namespace
