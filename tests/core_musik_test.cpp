/*
 * Checks the music player's fades by stepping it in time and reading the level, clip and play
 * state of its voice in a test audio backend. A new sound rises from -40 to -8 dB in 1.2 seconds,
 * or sinks to -80 when muted. If another one is still playing, that one first falls from its
 * current level to -60 dB within 0.6 seconds, and then the next one starts. The tests cover whole
 * changes, changes in the middle of a fade and mute switches during either phase.
 */
#include "core/musik.h"

#include <gtest/gtest.h>

#include "core_test_plattform.h"

namespace {

using core_test::StimmenStand;
using core_test::TestAudio;
using sulvan::Musik;

// One expected state at one moment. The probes of a list must be in rising time order, since the
// player is stepped forward from one to the next.
struct Probe {
    double t;  // seconds after the call
    float db;
    bool spielt;
    const char* datei;
};

// Runs the player in 10 ms frames and compares the level at the given moments.
void pruefe_verlauf(Musik& m, const StimmenStand& s, const std::vector<Probe>& proben) {
    double jetzt = 0;
    for (const Probe& p : proben) {
        // The small tolerance absorbs the rounding of repeated 0.01 steps. Without it a sum just
        // below p.t would run one frame too many, which shifts a rising fade by about 0.27 dB and
        // breaks the 0.05 limit below.
        while (jetzt + 1e-9 < p.t) {
            m.update(0.01);
            jetzt += 0.01;
        }
        SCOPED_TRACE(testing::Message() << "t = " << p.t);
        EXPECT_NEAR(s.db, p.db, 0.05);
        EXPECT_EQ(s.spielt, p.spielt);
        EXPECT_EQ(s.datei, p.datei);
    }
}

class CoreMusik : public ::testing::Test {
protected:
    // Must stay above m, which takes it in its constructor; members are built in order of
    // declaration.
    TestAudio audio;
    Musik m{audio};
    // The player has its voice as soon as it is constructed, so this works before any sound is
    // requested.
    StimmenStand& s() { return *audio.stimmen.at(0); }
};

TEST_F(CoreMusik, StartetLeiseUndOhneKlang) {
    EXPECT_FLOAT_EQ(s().db, -60);
    EXPECT_FALSE(s().spielt);
    EXPECT_EQ(m.klang_id(), "");
}

TEST_F(CoreMusik, HafenBlendetEinUndZurKarteAus) {
    m.klang("hafen", true, true);
    EXPECT_TRUE(s().schleife);
    pruefe_verlauf(m, s(),
                   {{0, -40, true, "klang/harbor.ogg"},
                    {0.6, -24, true, "klang/harbor.ogg"},
                    {1.2, -8, true, "klang/harbor.ogg"},
                    {3.0, -8, true, "klang/harbor.ogg"}});
    m.klang("", true, true);
    pruefe_verlauf(m, s(),
                   {{0, -8, true, "klang/harbor.ogg"},
                    {0.3, -34, true, "klang/harbor.ogg"},
                    {0.65, -60, false, "klang/harbor.ogg"},
                    {2.0, -60, false, "klang/harbor.ogg"}});
    EXPECT_FALSE(m.blendet());
}

TEST_F(CoreMusik, GleicherKlangWirdNichtNeuGestartet) {
    m.klang("hafen", true, true);
    m.update(2);
    m.klang("hafen", true, true);
    EXPECT_EQ(s().starts, 1);
    EXPECT_FALSE(m.blendet());
}

// The id decides whether a sound is new, not the file: both ids play harbor.ogg, yet the change
// fades out and starts again. At 0.9 seconds the new start is 0.3 seconds old, so -40 + 32 / 4 =
// -32 dB.
TEST_F(CoreMusik, AndereIdMitGleicherDateiStartetNeu) {
    m.klang("hafen", true, true);
    m.update(2);
    m.klang("restaurant", true, true);
    pruefe_verlauf(m, s(),
                   {{0.3, -34, true, "klang/harbor.ogg"},
                    {0.9, -32, true, "klang/harbor.ogg"},
                    {2.0, -8, true, "klang/harbor.ogg"}});
    EXPECT_EQ(s().starts, 2);
}

// Ids without a clip, an unknown id and the empty id are treated alike: nothing starts and no
// error arises.
TEST_F(CoreMusik, ViertelOhneKlangSpielenNichts) {
    for (const char* id : {"park", "rakete", "tower", "funk", "gibt_es_nicht", ""}) {
        m.klang(id, true, true);
        m.update(1);
        EXPECT_FALSE(s().spielt) << id;
        EXPECT_EQ(s().starts, 0) << id;
    }
}

TEST_F(CoreMusik, StummBlendetAufMinusAchtzig) {
    m.klang("strand", true, false);
    pruefe_verlauf(
        m, s(),
        {{0, -40, true, "klang/beach.ogg"}, {0.6, -60, true, "klang/beach.ogg"}, {1.2, -80, true, "klang/beach.ogg"}});
    m.setze_ton(true);  // M: the level jumps at once
    EXPECT_FLOAT_EQ(s().db, -8);
}

TEST_F(CoreMusik, TonWaehrendDesEinblendensLenktDieBlendeUm) {
    m.klang("strand", true, true);
    m.update(0.6);
    m.setze_ton(false);
    EXPECT_FLOAT_EQ(s().db, -80);
    m.update(0.3);
    EXPECT_NEAR(s().db, -80, 0.01);  // stays muted, does not climb to -8
    m.setze_ton(true);
    m.update(0.1);
    EXPECT_NEAR(s().db, -8, 0.01);
    m.update(1);
    EXPECT_NEAR(s().db, -8, 0.01);  // and the music is never left silent
}

TEST_F(CoreMusik, TonWaehrendDesAusblendensGiltFuerDenNaechstenKlang) {
    m.klang("hafen", true, false);
    m.update(2);
    m.klang("laternen", true, false);
    m.update(0.3);
    m.setze_ton(true);  // still fading the old one out
    // The probes count from here, 0.3 seconds into the fade-out. At 0.45 the new clip has run for
    // 0.15 seconds: -40 + 32 / 8 = -36 dB.
    pruefe_verlauf(m, s(), {{0.45, -36, true, "klang/laternen.ogg"}, {1.6, -8, true, "klang/laternen.ogg"}});
}

TEST_F(CoreMusik, WechselMittenImEinblendenBlendetVomJetzigenPegelAus) {
    m.klang("hafen", true, true);
    m.update(0.6);  // -24 dB
    m.klang("strand", true, true);
    // The way down starts at -24, so halfway it stands at -42. The next clip begins after 0.6
    // seconds and has climbed 1.6 dB by 0.66.
    pruefe_verlauf(m, s(),
                   {{0, -24, true, "klang/harbor.ogg"},
                    {0.3, -42, true, "klang/harbor.ogg"},
                    {0.66, -38.4f, true, "klang/beach.ogg"}});
}

// A repeated id is ignored while its clip plays, but once the voice has stopped the same id starts
// it again from -40 dB.
TEST_F(CoreMusik, EinmaligerKlangDarfErneutKommen) {
    m.klang("rakete_start", false, true);
    EXPECT_FALSE(s().schleife);
    m.update(5);
    s().spielt = false;  // the sound has ended by itself
    m.klang("rakete_start", false, true);
    EXPECT_EQ(s().starts, 2);
    EXPECT_FLOAT_EQ(s().db, -40);
}

TEST_F(CoreMusik, AusblendenOhneNeuenKlangWennNichtsSpielt) {
    m.klang("", true, true);
    EXPECT_FALSE(m.blendet());
    EXPECT_FLOAT_EQ(s().db, -60);
}

}  // namespace
