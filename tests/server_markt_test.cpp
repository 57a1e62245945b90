// The market between players: offers, atomic purchases, withdrawals and proceeds.
#include "support/test_server.h"

#include "online/spielcode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using nlohmann::json;
using sulvan::test::hole;
using sulvan::test::sende;
using sulvan::test::TestServer;

// Runs the market's HTTP calls against a real server that is started anew for each fixture test.
// The fixture gives a seller and a buyer a code and a save with a name; tests then place offers,
// look them up through the list as either player sees it, buy or withdraw, and check the answers
// and the proceeds. Reading the proceeds also empties them, so it is a step of the test and not a
// mere look. This limit is passed to the server at its start, which keeps the tests and the server
// on one number.
constexpr int MAX_ANGEBOTE = 3;

// A street record as the lantern street packs it: two apartments built, one empty plot.
json strassen_daten() {
    // Plots 0 and 3 have level 2 and 1, plot 1 has level 0 and plot 2 is left out, so two
    // apartments count. Tests compare the whole record after its trip through the server, so any
    // change to it on the way shows.
    json laterne = {{"schmutz", 0.1}, {"birne_h", 80.0}, {"led", true},  {"funk", true},
                    {"motten", 2},    {"riss", false},   {"schief", 0.0}};
    return {{"laternen", json::array({laterne, laterne, laterne, laterne, laterne, laterne})},
            {"gefeiert", true},
            {"kisten", 4},
            {"wohnungen", {{"0", {{"stufe", 2}, {"defekt", ""}}}, {"1", {{"stufe", 0}}}, {"3", {{"stufe", 1}}}}}};
}

class ServerMarkt : public ::testing::Test {
protected:
    void SetUp() override {
        // The server must run before players can be made, as both come from HTTP calls. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(server.start());
        verkaeufer = spieler("Vera");
        kaeufer = spieler("Kai");
    }
    std::string url() const { return server.base_url(); }

    // A code with an uploaded save that carries the player's name.
    std::string spieler(const std::string& name) {
        // An answer without a code gives an empty string, and the upload below then reports the
        // failure.
        std::string code = sende(url(), "/neu", json::object()).daten.value("code", "");
        json stand = {{"stadt", {{"name", name}, {"muenzen", 1000}}}};
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // has to return the code.
        EXPECT_EQ(sende(url(), "/stand/" + code,
                        {{"version", 0}, {"stand", stand}, {"sitzung", name}, {"uebernehmen", false}})
                      .status,
                  200);
        return code;
    }
    sulvan::test::HttpAntwort biete(const std::string& code, const std::string& ware, int menge, int preis,
                                    json daten = nullptr) {
        json body = {{"code", code}, {"ware", ware}, {"menge", menge}, {"preis", preis}};
        // Plain goods leave the field out altogether instead of sending it as null.
        if (!daten.is_null()) body["daten"] = daten;
        return sende(url(), "/markt/anbieten", body);
    }
    json liste(const std::string& code) {
        auto a = hole(url(), "/markt?code=" + code);
        EXPECT_EQ(a.status, 200);
        return a.daten;
    }
    // Gives null when the offer is not in the list the code sees. Tests use that to show that an
    // offer is gone; reading a field of the null result gives null again, so a comparison with a
    // number fails instead of crashing.
    json angebot(const std::string& code, int64_t id) {
        json l = liste(code);
        for (const auto& g : l["angebote"])
            if (g["id"] == id) return g;
        return nullptr;
    }
    sulvan::test::HttpAntwort kaufe(const std::string& code, int64_t id, int menge) {
        return sende(url(), "/markt/kaufen", {{"code", code}, {"id", id}, {"menge", menge}});
    }
    // Hands out what has piled up since the last call, and a second call finds nothing. Keep the
    // result in a variable when more than one thing about it is checked.
    json erloese(const std::string& code) {
        auto a = hole(url(), "/markt/erloes?code=" + code);
        EXPECT_EQ(a.status, 200);
        return a.daten["erloese"];
    }

    TestServer server{{"--max-offers", std::to_string(MAX_ANGEBOTE)}};
    std::string verkaeufer, kaeufer;
};

TEST_F(ServerMarkt, OfferShowsInTheListWithSellerAndOwnFlag) {
    auto a = biete(verkaeufer, "krabbe", 6, 4);
    ASSERT_EQ(a.status, 200) << a.body;
    int64_t id = a.daten["id"];

    json fremd = liste(kaeufer);
    EXPECT_EQ(fremd["mein_name"], "Kai");
    json g = angebot(kaeufer, id);
    ASSERT_TRUE(g.is_object());
    EXPECT_EQ(g["name"], "Vera");
    EXPECT_EQ(g["ware"], "krabbe");
    EXPECT_EQ(g["menge"], 6);
    EXPECT_EQ(g["preis"], 4);
    EXPECT_EQ(g["eigen"], false);
    EXPECT_TRUE(g["info"].is_object());
    // The same offer asked for with two codes: the flag depends on who is asking, not on the
    // offer.
    EXPECT_EQ(angebot(verkaeufer, id)["eigen"], true);
}

TEST_F(ServerMarkt, BuyingPartOfAnOfferLeavesTheRestAndPaysTheSellerOnce) {
    int64_t id = biete(verkaeufer, "tomate", 10, 3).daten["id"];
    auto k = kaufe(kaeufer, id, 4);
    ASSERT_EQ(k.status, 200) << k.body;
    // Four pieces at 3 each cost 12, and 10 - 4 leaves the 6 checked next.
    EXPECT_EQ(k.daten, (json{{"ware", "tomate"}, {"menge", 4}, {"kosten", 12}}));
    EXPECT_EQ(angebot(kaeufer, id)["menge"], 6);

    // A purchase larger than the rest is refused whole and not filled in part; the next line can
    // still buy all 6.
    ASSERT_EQ(kaufe(kaeufer, id, 7).status, 409) << "only 6 left";
    ASSERT_EQ(kaufe(kaeufer, id, 6).status, 200);
    EXPECT_TRUE(angebot(kaeufer, id).is_null()) << "sold out offers leave the list";
    // Once sold out, the offer answers as not found, no longer as a conflict over the quantity.
    EXPECT_EQ(kaufe(kaeufer, id, 1).status, 404);

    json e = erloese(verkaeufer);
    // Each purchase keeps its own entry, in the order of the sales: first 4 * 3 = 12, then 6 * 3 =
    // 18.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], (json{{"von", "Kai"}, {"menge", 4}, {"ware", "tomate"}, {"taler", 12}}));
    EXPECT_EQ(e[1]["taler"], 18);
    EXPECT_TRUE(erloese(verkaeufer).empty()) << "proceeds are handed out once";
    EXPECT_TRUE(erloese(kaeufer).empty());
}

TEST_F(ServerMarkt, StreetTravelsWithItsRecordAndApartmentCount) {
    json daten = strassen_daten();
    auto a = biete(verkaeufer, "strasse", 1, 1580, daten);
    ASSERT_EQ(a.status, 200) << a.body;
    int64_t id = a.daten["id"];
    json g = angebot(kaeufer, id);
    EXPECT_EQ(g["info"]["wohnungen"], 2) << "apartments of level 1 or more";
    EXPECT_EQ(g["menge"], 1);

    auto k = kaufe(kaeufer, id, 1);
    ASSERT_EQ(k.status, 200) << k.body;
    EXPECT_EQ(k.daten["ware"], "strasse");
    EXPECT_EQ(k.daten["menge"], 1);
    EXPECT_EQ(k.daten["kosten"], 1580);
    // The buyer gets the record exactly as the seller sent it, including the plot that is not
    // built.
    EXPECT_EQ(k.daten["daten"], daten);
    EXPECT_EQ(erloese(verkaeufer)[0]["taler"], 1580);
}

TEST_F(ServerMarkt, WholeNumbersWrittenAsRealsAreTaken) {
    // The game's offer call carries its price as a real number.
    auto a = sende(url(), "/markt/anbieten",
                   {{"code", verkaeufer}, {"ware", "krabbe"}, {"menge", 2.0}, {"preis", 3.0}});
    ASSERT_EQ(a.status, 200) << a.body;
    json g = angebot(kaeufer, a.daten["id"]);
    // The type needs its own check, since 3 and 3.0 compare as equal in the JSON library.
    EXPECT_TRUE(g["preis"].is_number_integer());
    EXPECT_EQ(g["preis"], 3);
    EXPECT_EQ(sende(url(), "/markt/anbieten", {{"code", verkaeufer}, {"ware", "krabbe"}, {"menge", 2}, {"preis", 2.5}})
                  .status,
              400)
        << "a price with a fraction is not a price";
}

TEST_F(ServerMarkt, BuyerCannotBuyOwnOffer) {
    int64_t id = biete(verkaeufer, "ei", 2, 2).daten["id"];
    EXPECT_EQ(kaufe(verkaeufer, id, 1).status, 403);
    // The refusal must leave the quantity untouched.
    EXPECT_EQ(angebot(verkaeufer, id)["menge"], 2);
}

TEST_F(ServerMarkt, WithdrawGivesBackOwnOffersOnly) {
    int64_t waren = biete(verkaeufer, "milch", 5, 4).daten["id"];
    int64_t strasse = biete(verkaeufer, "strasse", 1, 2000, strassen_daten()).daten["id"];
    // The stranger tries first, so that the owner's withdrawal below also proves that the refused
    // one took nothing away.
    auto fremd = sende(url(), "/markt/zurueck", {{"code", kaeufer}, {"id", waren}});
    EXPECT_EQ(fremd.status, 403);

    auto z = sende(url(), "/markt/zurueck", {{"code", verkaeufer}, {"id", waren}});
    ASSERT_EQ(z.status, 200);
    // The whole answer is compared, so an extra field such as a record for plain goods would fail
    // here.
    EXPECT_EQ(z.daten, (json{{"ware", "milch"}, {"menge", 5}}));
    auto s = sende(url(), "/markt/zurueck", {{"code", verkaeufer}, {"id", strasse}});
    ASSERT_EQ(s.status, 200);
    EXPECT_EQ(s.daten["daten"], strassen_daten());
    // A second withdrawal of the same offer must not give the goods back twice.
    EXPECT_EQ(sende(url(), "/markt/zurueck", {{"code", verkaeufer}, {"id", waren}}).status, 404);
    EXPECT_TRUE(liste(verkaeufer)["angebote"].empty());
    EXPECT_TRUE(erloese(verkaeufer).empty()) << "a withdrawal earns nothing";
}

TEST_F(ServerMarkt, TooManyOffersAnswer409UntilOneIsGone) {
    std::vector<int64_t> ids;
    for (int i = 0; i < MAX_ANGEBOTE; ++i) {
        auto a = biete(verkaeufer, "tang", 1, 1);
        ASSERT_EQ(a.status, 200);
        ids.push_back(a.daten["id"]);
    }
    EXPECT_EQ(biete(verkaeufer, "tang", 1, 1).status, 409);
    EXPECT_EQ(biete(kaeufer, "tang", 1, 1).status, 200) << "the limit is per player";
    // The offer holds one piece, so this purchase sells it out and frees a place under the limit:
    // 3 open offers become 2, and the next one fits.
    ASSERT_EQ(kaufe(kaeufer, ids[0], 1).status, 200);
    EXPECT_EQ(biete(verkaeufer, "tang", 1, 1).status, 200);
}

TEST_F(ServerMarkt, ParallelBuyersOfTheLastPieceSellItOnce) {
    constexpr int N = 16;
    std::vector<std::string> kaeufer_codes;
    // Each buyer gets a code of its own before the threads start, so the threads compete for
    // nothing but the purchase.
    for (int i = 0; i < N; ++i) kaeufer_codes.push_back(spieler("K" + std::to_string(i)));
    int64_t id = biete(verkaeufer, "rind", 1, 8).daten["id"];
    // Each thread writes its own element and the vector is read after the join, so no lock is
    // needed.
    std::vector<int> status(N, 0);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < N; ++i) {
        threads.emplace_back([&, i] {
            // A starting gate: each thread counts itself in and spins until all 16 are there,
            // which makes the purchases overlap as far as possible.
            ++bereit;
            while (bereit < N) std::this_thread::yield();
            status[i] = kaufe(kaeufer_codes[i], id, 1).status;
        });
    }
    for (auto& t : threads) t.join();
    int ok = 0, weg = 0;
    for (int s : status) {
        ok += s == 200;
        // A loser may find the offer gone or its quantity too small; both are proper refusals. Any
        // other status leaves the sum short of 15.
        weg += s == 404 || s == 409;
    }
    EXPECT_EQ(ok, 1) << ::testing::PrintToString(status);
    EXPECT_EQ(weg, N - 1) << ::testing::PrintToString(status);
    // One sale at 8 must also have left exactly one entry for the seller.
    json e = erloese(verkaeufer);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]["taler"], 8);
}

TEST_F(ServerMarkt, ProceedsCollectedInParallelAreHandedOutOnce) {
    int64_t id = biete(verkaeufer, "orange", 20, 1).daten["id"];
    // Five purchases of 2 leave 10 of the 20 pieces and five entries to collect.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(kaufe(kaeufer, id, 2).status, 200);
    constexpr int N = 8;
    std::vector<size_t> erhalten(N, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < N; ++i) threads.emplace_back([&, i] { erhalten[i] = erloese(verkaeufer).size(); });
    for (auto& t : threads) t.join();
    size_t summe = 0;
    for (size_t n : erhalten) summe += n;
    // How the entries spread over the threads is open, but their sum is not: more than 5 means one
    // was handed out twice, fewer means one was lost.
    EXPECT_EQ(summe, 5u);
}

TEST_F(ServerMarkt, SellerWithoutNameShowsAsPlaceholder) {
    // Takes a code directly, because the fixture's helper would upload a save with a name.
    std::string namenlos = sende(url(), "/neu", json::object()).daten.value("code", "");
    int64_t id = biete(namenlos, "ei", 1, 2).daten["id"];
    EXPECT_EQ(angebot(kaeufer, id)["name"], "Anonym");
    // The placeholder is for the offers in the list; the player's own name comes back empty.
    EXPECT_EQ(liste(namenlos)["mein_name"], "");
    ASSERT_EQ(kaufe(verkaeufer, id, 1).status, 200);
    EXPECT_EQ(erloese(namenlos)[0]["von"], "Vera");
}

TEST_F(ServerMarkt, ListAnswersForAnyWellFormedCode) {
    // The browser test reads the market with a fixed code that has never been handed out.
    biete(verkaeufer, "melone", 1, 8);
    auto a = hole(url(), "/markt?code=KOKO-7351-KOKO");
    ASSERT_EQ(a.status, 200);
    // Without a save there is no name to show, yet the offers of others are listed.
    EXPECT_EQ(a.daten["mein_name"], "");
    ASSERT_EQ(a.daten["angebote"].size(), 1u);
    EXPECT_EQ(a.daten["angebote"][0]["eigen"], false);
}

// A client that closed before the answer came asks at its next start whether the offer it sent
// under its own id was taken; an offer sent again under that id is taken once.
TEST_F(ServerMarkt, OffersUnderAClientIdAreTakenOnceAndKnownAfterwards) {
    auto bekannt = [&](const std::string& code, const std::string& kennung) {
        return hole(url(), "/markt/kennung?code=" + code + "&kennung=" + kennung);
    };
    json body = {{"code", verkaeufer}, {"ware", "orange"}, {"menge", 12}, {"preis", 3}, {"kennung", "hain-00ff"}};
    auto erst = sende(url(), "/markt/anbieten", body);
    ASSERT_EQ(erst.status, 200);
    // Sending the same body again is answered like the first time, with the same id, and the list
    // still holds one offer.
    auto nochmal = sende(url(), "/markt/anbieten", body);
    ASSERT_EQ(nochmal.status, 200);
    EXPECT_EQ(nochmal.daten["id"], erst.daten["id"]);
    EXPECT_EQ(liste(verkaeufer)["angebote"].size(), 1u);

    EXPECT_EQ(bekannt(verkaeufer, "hain-00ff").daten, json({{"bekannt", true}}));
    // An unknown id under a known code gets a plain false; an unknown code gets 404, as the end of
    // this test checks.
    EXPECT_EQ(bekannt(verkaeufer, "hain-0100").daten, json({{"bekannt", false}}));
    EXPECT_EQ(bekannt(kaeufer, "hain-00ff").daten, json({{"bekannt", false}}));  // ids belong to their code
    // bought out, the offer is gone from the list, but its id is still known
    ASSERT_EQ(kaufe(kaeufer, erst.daten["id"], 12).status, 200);
    EXPECT_TRUE(liste(verkaeufer)["angebote"].empty());
    EXPECT_EQ(bekannt(verkaeufer, "hain-00ff").daten, json({{"bekannt", true}}));
    // the same id after the sale is still the same offer: nothing new appears
    EXPECT_EQ(sende(url(), "/markt/anbieten", body).status, 200);
    EXPECT_TRUE(liste(verkaeufer)["angebote"].empty());

    // Empty, with a space, with a slash, 65 characters long and outside ASCII: the offer call and
    // the lookup must both refuse each of them.
    for (const std::string& schlecht : std::vector<std::string>{"", "mit leer", "a/b", std::string(65, 'x'), "ö"}) {
        SCOPED_TRACE(schlecht);
        json b2 = body;
        b2["kennung"] = schlecht;
        EXPECT_EQ(sende(url(), "/markt/anbieten", b2).status, 400);
        // Encoded, so that the space, the slash and the umlaut reach the server as part of the id
        // and do not break up the address.
        EXPECT_EQ(bekannt(verkaeufer, sulvan::url_kodiert(schlecht)).status, 400);
    }
    body["kennung"] = 7;
    EXPECT_EQ(sende(url(), "/markt/anbieten", body).status, 400);
    EXPECT_EQ(bekannt("MOND-0000-STERN", "hain-00ff").status, 404);
}

TEST_F(ServerMarkt, ActionsOfUnknownCodesAnswer404) {
    const std::string fremd = "MOND-4242-STERN";
    int64_t id = biete(verkaeufer, "ei", 1, 2).daten["id"];
    EXPECT_EQ(biete(fremd, "ei", 1, 2).status, 404);
    EXPECT_EQ(kaufe(fremd, id, 1).status, 404);
    EXPECT_EQ(sende(url(), "/markt/zurueck", {{"code", fremd}, {"id", id}}).status, 404);
    EXPECT_EQ(hole(url(), "/markt/erloes?code=" + fremd).status, 404);
    // After all the refused calls the offer still has its one piece.
    EXPECT_EQ(angebot(kaeufer, id)["menge"], 1);
}

TEST(ServerMarktListe, OwnOffersStayVisibleBehindTheNewestOthers) {
    // The fixture's limit of 3 would stop the 210 offers below, so this test starts a server of
    // its own.
    TestServer server({"--max-offers", "300"});
    ASSERT_TRUE(server.start());
    std::string url = server.base_url();
    auto neu = [&] { return sende(url, "/neu", json::object()).daten.value("code", ""); };
    std::string ich = neu(), andere = neu();
    auto biete = [&](const std::string& code) {
        return sende(url, "/markt/anbieten", {{"code", code}, {"ware", "tang"}, {"menge", 1}, {"preis", 1}});
    };
    // Placed before the 210 others, which makes it the oldest offer and puts it beyond the newest
    // 200.
    int64_t mein = biete(ich).daten["id"];
    for (int i = 0; i < 210; ++i) ASSERT_EQ(biete(andere).status, 200);

    json meine_sicht = hole(url, "/markt?code=" + ich).daten["angebote"];
    EXPECT_EQ(meine_sicht.size(), 201u) << "the newest 200 of others and my own";
    // The list runs from newest to oldest, so the player's own offer comes last.
    EXPECT_EQ(meine_sicht.back()["id"], mein);
    EXPECT_EQ(meine_sicht.back()["eigen"], true);
    json fremde_sicht = hole(url, "/markt?code=" + andere).daten["angebote"];
    EXPECT_EQ(fremde_sicht.size(), 211u) << "all 210 of the seller's own and my one";
    EXPECT_EQ(sende(url, "/markt/zurueck", {{"code", ich}, {"id", mein}}).status, 200);
}

}  // namespace
