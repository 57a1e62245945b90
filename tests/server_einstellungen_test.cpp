// Command-line settings of the server.
#include "server/einstellungen.h"

#include <gtest/gtest.h>

namespace {

using sulvan::server::lies_argumente;

TEST(ServerEinstellungen, DefaultsNeedOnlyTheDatabase) {
    std::string fehler;
    auto e = lies_argumente({"--db", "x.db"}, fehler);
    ASSERT_TRUE(e) << fehler;
    EXPECT_EQ(e->host, "127.0.0.1") << "loopback unless asked otherwise";
    EXPECT_DOUBLE_EQ(e->haltezeit_s, 90.0);
    EXPECT_EQ(e->max_angebote, 10);
    EXPECT_TRUE(e->web.empty());
}

TEST(ServerEinstellungen, EveryOptionIsRead) {
    std::string fehler;
    auto e = lies_argumente({"--port", "9000", "--db", "s.db", "--web", "w", "--host", "0.0.0.0",
                             "--hold-seconds", "1.5", "--max-offers", "4", "--refused-names",
                             " a , bb,,c ", "--max-body", "4096", "--miss-limit", "7",
                             "--miss-window", "2", "--threads", "3"},
                            fehler);
    ASSERT_TRUE(e) << fehler;
    EXPECT_EQ(e->port, 9000);
    EXPECT_EQ(e->web, "w");
    EXPECT_EQ(e->host, "0.0.0.0");
    EXPECT_DOUBLE_EQ(e->haltezeit_s, 1.5);
    EXPECT_EQ(e->max_angebote, 4);
    EXPECT_EQ(e->verbotene_namen, (std::vector<std::string>{"a", "bb", "c"}));
    EXPECT_EQ(e->max_body, 4096u);
    EXPECT_EQ(e->fehlgriffe, 7);
    EXPECT_DOUBLE_EQ(e->fehlgriff_fenster_s, 2.0);
    EXPECT_EQ(e->threads, 3);
}

TEST(ServerEinstellungen, BadArgumentsAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {"--port", "80"},
        {"--db", "x", "--port", "70000"},
        {"--db", "x", "--port", "12ab"},
        {"--db", "x", "--hold-seconds", "0"},
        {"--db", "x", "--hold-seconds", "nan"},
        {"--db", "x", "--max-body", "10"},
        {"--db", "x", "--max-offers", "-1"},
        {"--db", "x", "--unbekannt", "1"},
        {"--db"},
        {"--db", "x", "--web"},
    };
    for (const auto& args : faelle) {
        std::string fehler;
        EXPECT_FALSE(lies_argumente(args, fehler)) << ::testing::PrintToString(args);
        EXPECT_FALSE(fehler.empty()) << ::testing::PrintToString(args);
    }
}

}  // namespace
