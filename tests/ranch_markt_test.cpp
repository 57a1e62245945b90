// The ranch's trip to the market against the real game server: accepted, refused and with the
// server gone, with eggs collected while the offers wait; and offers an earlier run left open,
// settled at the next start by asking the server about their ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stadt_daten.h"
#include "districts/ranch/ranch_modell.h"
#include "engine/task.h"
#include "online_geraet.h"
#include "support/markt_runde.h"
#include "support/meldungen.h"
#include "support/test_server.h"

namespace {

using sulvan::Json;
using sulvan::RanchModell;
namespace r = sulvan::ranch;

struct RanchMarktTest : ::testing::Test {
    void TearDown() override {
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
};

TEST_F(RanchMarktTest, ServerNimmtAnLehntAbOderFehlt) {
    for (const online_test::MarktAntwort& f : online_test::markt_antworten()) {
        SCOPED_TRACE(f.name);
        online_test::MarktRunde runde(f);
        ASSERT_TRUE(runde.bereit());
        online_test::Geraet& g = runde.geraet;

        RanchModell m{3};
        m._neu();
        m.eigener_rahmen().kasse = 10;
        m.lager = {6, 0, 5};
        m.preis = {2, 3, 8};
        ASSERT_TRUE(m.zum_markt());
        // Eggs collected while the offers wait stay for the next trip.
        m.eier_im_nest = 3;
        ASSERT_TRUE(m.sammle_eier());
        ASSERT_TRUE(online_test::bis({&g}, [&] { return !m.auf_markt; }));
        EXPECT_EQ(m.verkauft, 11);
        EXPECT_EQ(m.lager, (std::array<int64_t, 3>{3, 0, 0}));
        EXPECT_TRUE(m.markt_offen.leer());
        EXPECT_DOUBLE_EQ(m.eigener_rahmen().kasse, f.angenommen ? 10 : 10 + 6 * 2 + 5 * 8);
        const std::vector<std::string> meldungen = sulvan::test::schluessel_von(m.eigener_rahmen().meldungen);
        // RA_EIER from the collecting; the market's explanation only when it took something.
        const std::vector<std::string> erwartet = f.angenommen ? std::vector<std::string>{"RA_EIER", "MK_ERKLAERUNG"}
                                                               : std::vector<std::string>{"RA_EIER"};
        EXPECT_EQ(meldungen, erwartet);
        if (!f.server_weg) {
            auto markt = sulvan::test::hole(runde.server.base_url(), "/markt?code=" + g.stadt->code);
            ASSERT_EQ(markt.status, 200);
            ASSERT_EQ(markt.daten["angebote"].size(), f.angenommen ? 2u : 0u);
            if (f.angenommen) {
                for (const Json& a : markt.daten["angebote"]) {
                    const std::string ware = a.value("ware", "");
                    EXPECT_TRUE(ware == "ei" || ware == "rind") << ware;
                    EXPECT_EQ(a.value("menge", 0), ware == "ei" ? 6 : 5);
                    EXPECT_EQ(a.value("preis", 0), ware == "ei" ? 2 : 8);
                }
            }
        }
        sulvan::Stadt = nullptr;
    }
}

// A run that ended while its offer waited: the next start asks the server about the id.
TEST_F(RanchMarktTest, OffenesAngebotWirdMitDemServerGeklaert) {
    sulvan::test::TestServer server;
    ASSERT_TRUE(server.start());
    online_test::Geraet g(server.base_url());
    ASSERT_TRUE(online_test::spielt_online(g));

    // The first run sent the milk under its id, then the game was closed before the answer.
    RanchModell erster{5};
    erster._neu();
    erster.lager = {0, 4, 0};
    ASSERT_TRUE(erster.zum_markt());
    Json gespeichert = Json::object();
    erster.nach_json(gespeichert);
    ASSERT_EQ(gespeichert["markt_offen"].size(), 1u);
    ASSERT_TRUE(online_test::bis({&g}, [&] { return !erster.auf_markt; }));
    // A second offer that never reached the server.
    gespeichert["markt_offen"].push_back(
        {{"kennung", "ranch-nie-gesendet"}, {"ware", "ei"}, {"menge", 7}, {"preis", 1}});

    RanchModell naechster{6};
    naechster.aus_json(gespeichert);
    EXPECT_EQ(naechster.lager, (std::array<int64_t, 3>{0, 0, 0}));
    naechster.klaere_markt();
    ASSERT_TRUE(online_test::bis({&g}, [&] { return naechster.markt_offen.leer(); }));
    EXPECT_EQ(naechster.lager, (std::array<int64_t, 3>{7, 0, 0}));  // the unsent eggs are back
    EXPECT_EQ(naechster.verkauft, 4);                               // the milk stands on the market
    EXPECT_DOUBLE_EQ(naechster.eigener_rahmen().kasse, 0);

    // With the server gone the question has no answer: the offer stays open for the next start.
    server.stop();
    RanchModell ohne{7};
    ohne.aus_json(gespeichert);
    ohne.klaere_markt();
    ASSERT_TRUE(online_test::ruhig({&g}));
    EXPECT_EQ(ohne.markt_offen.liste().size(), 2u);
    EXPECT_EQ(ohne.lager, (std::array<int64_t, 3>{0, 0, 0}));
}

}  // namespace
