/*
 * Checks text entry on phones, where the web page asks for the text instead of the field taking
 * keys. Giving a registered field the focus sends a sulvanFrage script to the page, and a
 * scheduler task then looks for the JSON answer frame by frame and puts it into the field. The
 * tests play the page: they read the recorded scripts, set the answer and run a frame. On a
 * desktop, or without a page prompt, the field keeps the focus.
 */
#include "core/eingabe.h"

#include <gtest/gtest.h>

#include "core_test_plattform.h"
#include "ui/layer.h"
#include "ui/line_edit.h"
#include "ui/spin_box.h"

namespace {

using core_test::TestStadt;

// The first flag is required and at least one of the other three must join it; the other three
// together are not enough without it.
TEST(CoreEingabe, WerAlsMobilGilt) {
    struct Fall {
        engine::PlatformFlags f;
        bool mobil;
    };
    for (const Fall& fall : {Fall{{false, false, false, false}, false}, Fall{{false, true, true, true}, false},
                             Fall{{true, false, false, false}, false}, Fall{{true, true, false, false}, true},
                             Fall{{true, false, true, false}, true}, Fall{{true, false, false, true}, true}})
        EXPECT_EQ(sulvan::ist_mobil(fall.f), fall.mobil);
}

// Only a boolean true in ok accepts the answer; the string "true" does not. An accepted answer
// whose text is missing or not a string gives an empty string, while a refusal or unreadable JSON
// gives nullopt.
TEST(CoreEingabe, AntwortDerSeite) {
    struct Fall {
        const char* json;
        std::optional<std::string> text;
    };
    for (const Fall& f :
         {Fall{R"({"ok": true, "text": "laterne-1234"})", "laterne-1234"}, Fall{R"({"ok": true})", ""},
          Fall{R"({"ok": false, "text": "x"})", std::nullopt}, Fall{R"({"ok": "true", "text": "x"})", std::nullopt},
          Fall{R"({"ok": true, "text": 5})", ""}, Fall{"[true]", std::nullopt}, Fall{"kaputt", std::nullopt}})
        EXPECT_EQ(sulvan::lies_prompt_antwort(f.json), f.text) << f.json;
}

class CoreEingabeFeld : public ::testing::Test {
protected:
    TestStadt t;
    // Declared after t and so destroyed before it, because the stack holds a pointer to t.input.
    std::unique_ptr<ui::LayerStack> stapel;
    ui::Layer* schicht = nullptr;

    sulvan::StadtDaten& starte(bool telefon) {
        // Flags and texts are set before the city is started, so it comes up with them in place.
        t.seite.merkmale = {telefon, telefon, false, telefon};
        t.paket.dateien["i18n/texte.csv"] =
            "key,de,en\nEINGABE_CODE,Spielcode,Game code\nEINGABE_OK,OK,OK\nEINGABE_ABBRUCH,Abbrechen,Cancel\n";
        auto& s = t.starte();
        stapel = std::make_unique<ui::LayerStack>(nullptr, &t.input);
        schicht = &stapel->create<ui::Layer>(10);
        schicht->set_rect({0, 0, 1280, 720});
        return s;
    }
    void frame() { engine::Scheduler::instance().run_frame(0.016); }
    size_t fragen() const {
        size_t n = 0;
        // Searching backwards from position 0 can only match at the very start, so this counts the
        // scripts that begin with the call.
        for (const auto& s : t.seite.skripte) n += s.rfind("sulvanFrage(", 0) == 0;
        return n;
    }
    // The scheduler is shared by the whole process; a question left open would otherwise carry
    // over into the next test.
    void TearDown() override { engine::Scheduler::instance().reset(); }
};

TEST_F(CoreEingabeFeld, TelefonFragtUeberDieSeite) {
    auto& s = starte(true);
    auto& feld = schicht->add<ui::LineEdit>();
    feld.set_text("alt \"</script>");
    std::vector<std::string> geaendert;
    feld.on_text_changed = [&](const std::string& x) { geaendert.push_back(x); };
    s.mobile_eingabe(feld, sulvan::schluessel("EINGABE_CODE"));

    stapel->set_focus(&feld);
    EXPECT_FALSE(feld.has_focus());  // the focus is given up at once
    EXPECT_FALSE(stapel->has_text_focus());
    ASSERT_EQ(fragen(), 1u);
    // The quote inside the field's text must arrive escaped, or it would end the script's string
    // early.
    EXPECT_EQ(t.seite.skripte.back(), R"(sulvanFrage("Game code","alt \"</script>","OK","Cancel"))");

    frame();
    frame();  // still open: nothing changes
    EXPECT_EQ(feld.text(), "alt \"</script>");
    t.seite.antwort = R"({"ok": true, "text": "LATERNE-1234-MOTTE"})";
    frame();
    EXPECT_EQ(feld.text(), "LATERNE-1234-MOTTE");
    EXPECT_EQ(geaendert, (std::vector<std::string>{"LATERNE-1234-MOTTE"}));
}

// The text that comes with a refusal is ignored, and the waiting task ends instead of asking on.
TEST_F(CoreEingabeFeld, AbbrechenLaesstDasFeld) {
    auto& s = starte(true);
    auto& feld = schicht->add<ui::LineEdit>();
    feld.set_text("bleibt");
    s.mobile_eingabe(feld, "EINGABE_CODE");
    stapel->set_focus(&feld);
    t.seite.antwort = R"({"ok": false, "text": "weg"})";
    frame();
    EXPECT_EQ(feld.text(), "bleibt");
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 0u);
}

// Leading digits are read up to the first other character, then held within 1 to 50: "7.9" gives
// 7, "-5" gives 1, and the twenty-digit number ends at 50. The field starts at 3, so a result of 1
// cannot be an old value left in place.
TEST_F(CoreEingabeFeld, ZahlenfeldNimmtZiffernUndGrenzen) {
    struct Fall {
        const char* text;
        int64_t wert;
    };
    for (const Fall& f :
         {Fall{"12 Äpfel", 12}, Fall{"Äpfel", 1}, Fall{"-5", 1}, Fall{"7.9", 7}, Fall{"99999999999999999999", 50}}) {
        SCOPED_TRACE(f.text);
        auto& s = starte(true);
        auto& feld = schicht->add<ui::SpinBox>(1, 50);
        feld.set_value(3);
        s.mobile_eingabe(feld, "EINGABE_MENGE");
        stapel->set_focus(&feld.field());
        EXPECT_FALSE(feld.field().has_focus());
        ASSERT_EQ(fragen(), 1u);
        EXPECT_NE(t.seite.skripte.back().find(",\"3\","), std::string::npos);  // the current value
        t.seite.antwort = sulvan::Json{{"ok", true}, {"text", f.text}}.dump();
        frame();
        EXPECT_EQ(feld.value(), f.wert);
        t.seite.antwort = "null";
        // fragen() counts all recorded scripts, so without clearing them the next case would find
        // two questions.
        t.seite.skripte.clear();
    }
}

TEST_F(CoreEingabeFeld, AmDesktopWirdDirektGetippt) {
    auto& s = starte(false);
    auto& feld = schicht->add<ui::LineEdit>();
    s.mobile_eingabe(feld, "EINGABE_CODE");
    stapel->set_focus(&feld);
    EXPECT_TRUE(feld.has_focus());
    EXPECT_TRUE(t.seite.skripte.empty());
}

// The flags say phone, but without a prompt the focus has to stay, or nothing could be typed at
// all.
TEST_F(CoreEingabeFeld, OhnePromptDerSeiteBleibtDerFokus) {
    auto& s = starte(true);
    t.seite.hat_prompt = false;
    auto& feld = schicht->add<ui::LineEdit>();
    s.mobile_eingabe(feld, "EINGABE_CODE");
    stapel->set_focus(&feld);
    EXPECT_TRUE(feld.has_focus());
    EXPECT_EQ(fragen(), 0u);
}

// The page has one place for an answer, so the first question must be dropped; otherwise a could
// receive the text meant for b.
TEST_F(CoreEingabeFeld, ZweiteFrageErsetztDieErste) {
    auto& s = starte(true);
    auto& a = schicht->add<ui::LineEdit>();
    auto& b = schicht->add<ui::LineEdit>();
    s.mobile_eingabe(a, "EINGABE_CODE");
    s.mobile_eingabe(b, "EINGABE_CODE");
    stapel->set_focus(&a);
    frame();
    stapel->set_focus(&b);
    EXPECT_EQ(fragen(), 2u);
    t.seite.antwort = R"({"ok": true, "text": "B"})";
    frame();
    EXPECT_EQ(a.text(), "");
    EXPECT_EQ(b.text(), "B");
}

TEST_F(CoreEingabeFeld, FeldWegWaehrendDieFrageOffenIst) {
    auto& s = starte(true);
    auto& feld = schicht->add<ui::LineEdit>();
    s.mobile_eingabe(feld, "EINGABE_CODE");
    stapel->set_focus(&feld);
    // The field goes after the question was sent and before the answer is there, so the waiting
    // task has to notice its absence by itself.
    schicht->remove(&feld);
    t.seite.antwort = R"({"ok": true, "text": "spaet"})";
    frame();  // the answer finds no field and is dropped
    EXPECT_EQ(engine::Scheduler::instance().spawned(), 0u);
}

}  // namespace
