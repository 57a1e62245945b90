// Command-line settings of the server.
#include "server/einstellungen.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

using sulvan::server::lies_argumente;

// The result tests false when the arguments are refused, and the reason is then in fehler, which
// the ASSERT prints.
TEST(ServerEinstellungen, DefaultsNeedOnlyTheDatabase) {
    std::string fehler;
    auto e = lies_argumente({"--db", "x.db"}, fehler);
    ASSERT_TRUE(e) << fehler;
    EXPECT_EQ(e->host, "127.0.0.1") << "loopback unless asked otherwise";
    EXPECT_DOUBLE_EQ(e->haltezeit_s, 90.0);
    EXPECT_EQ(e->max_angebote, 10);
    EXPECT_TRUE(e->web.empty());
    EXPECT_FALSE(e->port_teilen);
}

TEST(ServerEinstellungen, EveryOptionIsRead) {
    std::string fehler;
    auto e = lies_argumente({"--port",
                             "9000",
                             "--db",
                             "s.db",
                             "--web",
                             "w",
                             "--host",
                             "0.0.0.0",
                             "--hold-seconds",
                             "1.5",
                             "--max-offers",
                             "4",
                             "--refused-names",
                             " a , bb,,c ",
                             "--max-body",
                             "4096",
                             "--miss-limit",
                             "7",
                             "--miss-window",
                             "2",
                             "--threads",
                             "3",
                             "--new-code-limit",
                             "5",
                             "--new-code-window",
                             "30",
                             "--reuse-port",
                             "--connections-per-address",
                             "9"},
                            fehler);
    ASSERT_TRUE(e) << fehler;
    EXPECT_EQ(e->port, 9000);
    EXPECT_EQ(e->web, "w");
    EXPECT_EQ(e->host, "0.0.0.0");
    EXPECT_DOUBLE_EQ(e->haltezeit_s, 1.5);
    EXPECT_EQ(e->max_angebote, 4);
    // The list is split at the commas, blanks around a name are cut off and the empty piece
    // between the two commas is dropped.
    EXPECT_EQ(e->verbotene_namen, (std::vector<std::string>{"a", "bb", "c"}));
    EXPECT_EQ(e->max_body, 4096u);
    EXPECT_EQ(e->fehlgriffe, 7);
    EXPECT_DOUBLE_EQ(e->fehlgriff_fenster_s, 2.0);
    EXPECT_EQ(e->threads, 3);
    EXPECT_EQ(e->neue_codes, 5);
    EXPECT_DOUBLE_EQ(e->neue_codes_fenster_s, 30.0);
    // In the arguments this option follows directly after --reuse-port. If the switch took a
    // value, it would swallow the option's name and the 9 would not arrive here.
    EXPECT_EQ(e->verbindungen_je_adresse, 9);
    EXPECT_TRUE(e->port_teilen) << "a switch without a value";
}

TEST(ServerEinstellungen, BadArgumentsAreRefusedWithAReason) {
    // The first two rows lack --db, and the last two end where a value should follow. The rows
    // between them carry a valid --db, so the refusal must come from the other argument. "nan"
    // needs its own row because it compares false with every bound, so a plain test for "zero or
    // less" lets it through.
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {"--port", "80"},
        {"--db", "x", "--port", "70000"},
        {"--db", "x", "--port", "12ab"},
        {"--db", "x", "--hold-seconds", "0"},
        {"--db", "x", "--hold-seconds", "nan"},
        {"--db", "x", "--max-body", "10"},
        {"--db", "x", "--max-offers", "-1"},
        {"--db", "x", "--connections-per-address", "0"},
        {"--db", "x", "--new-code-limit", "0"},
        {"--db", "x", "--unbekannt", "1"},
        {"--db"},
        {"--db", "x", "--web"},
    };
    for (const auto& args : faelle) {
        // Fresh for each row, so a reason left by the row before cannot satisfy the check.
        std::string fehler;
        EXPECT_FALSE(lies_argumente(args, fehler)) << ::testing::PrintToString(args);
        EXPECT_FALSE(fehler.empty()) << ::testing::PrintToString(args);
    }
}

}  // namespace

namespace {

// The program itself: start-up failures end it with a status, they never leave it hanging.
int starte_programm(const std::string& args) {
    // The line goes through the shell unquoted, so args may hold several arguments but no path
    // with blanks. Output is thrown away; the tests judge by the status.
    std::string befehl = std::string(SULVAN_SERVER_BIN) + " " + args + " >/dev/null 2>&1";
    // Blocks until the program ends. A server that starts up successfully would keep the test
    // waiting, so pass just arguments that make it stop.
    int r = std::system(befehl.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked first. -1
    // stands for an end without a normal exit.
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

// Status 2 means the arguments were refused, 1 that they were readable but the start failed, and 0
// that help was asked for.
TEST(ServerProgramm, StartUpFailuresEndWithAStatus) {
    EXPECT_EQ(starte_programm("--help"), 0);
    EXPECT_EQ(starte_programm("--port 0"), 2) << "no database";
    EXPECT_EQ(starte_programm("--port 0 --db x.db --bogus 1"), 2);
    EXPECT_EQ(starte_programm("--port 0 --db /gibt/es/nicht/spiel.db"), 1);
    std::string ordner = (std::filesystem::temp_directory_path() / "sulvan-programm-XXXXXX").string();
    // mkdtemp writes the final name over the six X in place, so the path must be a changeable
    // string.
    ASSERT_NE(mkdtemp(ordner.data()), nullptr);
    std::string db = ordner + "/spiel.db";
    EXPECT_EQ(starte_programm("--port 0 --db " + db + " --web /gibt/es/nicht"), 1);
    // The web folder must be checked before the database is opened, since opening an SQLite file
    // may create it.
    EXPECT_FALSE(std::filesystem::exists(db)) << "a wrong setting leaves no database behind";
    EXPECT_EQ(starte_programm("--port 0 --reuse-port --db " + db), 1) << "an SQLite file serves one process";
    EXPECT_FALSE(std::filesystem::exists(db));
    EXPECT_EQ(starte_programm("--port 0 --db postgresql://127.0.0.1:9/keine"), 1) << "no database server there";
    std::filesystem::remove_all(ordner);
}

// A second server on a port in use fails to start, instead of taking half of its connections.
TEST(ServerProgramm, ASecondServerOnAPortInUseFailsUnlessAskedToShare) {
    sulvan::test::TestServer erster;
    ASSERT_TRUE(erster.start());
    // Skips before the folder is created, so nothing is left behind.
    if (erster.postgres()) GTEST_SKIP() << "there the test servers already share their port";
    std::string ordner = (std::filesystem::temp_directory_path() / "sulvan-programm-XXXXXX").string();
    ASSERT_NE(mkdtemp(ordner.data()), nullptr);
    // The database is a different file, so the port is the one thing the two servers compete for.
    EXPECT_EQ(starte_programm("--port " + std::to_string(erster.port()) + " --db " + ordner + "/zweiter.db"), 1);
    std::filesystem::remove_all(ordner);
}

}  // namespace
