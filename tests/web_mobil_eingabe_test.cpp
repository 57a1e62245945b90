// Typing on phones and tablets through the page's own prompt, for every field: how a tap
// on any text or number field hands over to the prompt, and how its answer comes back.
#include <gtest/gtest.h>

#include "core/eingabe.h"
#include "core_test_plattform.h"
#include "engine/task.h"
#include "tests/ui_fake_canvas.h"
#include "ui/layer.h"
#include "ui/line_edit.h"
#include "ui/spin_box.h"

namespace {

using engine::EventType;
using ui_test::mouse;

// The hand-over is one for every field, installed with a phone's city and gone with it.
TEST(WebMobilEingabe, UebergabeLebtMitDerStadt) {
    // The flags are given by position: the first alone does not make the city mobile, but together
    // with the second or the fourth it does.
    struct Fall {
        engine::PlatformFlags f;
        bool mobil;
    };
    for (const Fall& f : {Fall{{}, false}, Fall{{true, false, false, false}, false},
                          Fall{{true, true, false, false}, true}, Fall{{true, false, false, true}, true}}) {
        // Each case gets its own city, and the page's flags have to be set before starte().
        core_test::TestStadt t;
        t.seite.merkmale = f.f;
        sulvan::StadtDaten& s = t.starte();
        EXPECT_EQ(s.mobil(), f.mobil);
        EXPECT_EQ(ui::LineEdit::has_handover(), f.mobil);
        t.beende();
        // has_handover() is static, so a hand-over left behind would reach the fields of the next
        // city.
        EXPECT_FALSE(ui::LineEdit::has_handover());
    }
}

// The members depend on their order: the layer stack takes the canvas, the layer comes from the
// stack and the fields come from the layer. They are built once per test, while the city can be
// ended and started again with other flags.
struct WebMobilFeld : ::testing::Test {
    core_test::TestStadt t;
    core_test::TestSeite& seite = t.seite;
    sulvan::StadtDaten* stadt = nullptr;
    ui_test::FakeCanvas canvas;
    ui::LayerStack stapel{&canvas, nullptr};
    ui::Layer& schicht = stapel.create<ui::Layer>(0);
    // The string passed here is not the field's text: text() stays empty until something is
    // written into the field.
    ui::LineEdit& code = schicht.add<ui::LineEdit>("LATERNE-1234-MOTTE");
    ui::LineEdit& name = schicht.add<ui::LineEdit>("");
    ui::SpinBox& menge = schicht.add<ui::SpinBox>(1, 500, 1);
    std::vector<std::string> geaendert;

    void starte(engine::PlatformFlags merkmale) {
        t.paket.dateien["i18n/texte.csv"] = std::string(core_test::TEST_TEXTE) +
                                            "EINGABE_CODE,Dein Spielcode,Your <b>game</b> code\n"
                                            "EINGABE_MENGE,Menge,Quantity\n"
                                            "EINGABE_TEXT,Eingabe,Enter text\n"
                                            "EINGABE_OK,OK,OK\n"
                                            "EINGABE_ABBRUCH,Abbrechen,Cancel\n";
        seite.merkmale = merkmale;
        stadt = &t.starte();
        // Only code and menge get a title of their own; name is left without one, so its prompt
        // falls back to "Enter text".
        stadt->mobile_eingabe(code, "EINGABE_CODE");
        stadt->mobile_eingabe(menge, "EINGABE_MENGE");
        code.set_rect({100, 100, 400, 44});
        name.set_rect({100, 200, 400, 44});
        menge.set_rect({100, 300, 300, 44});
        code.on_text_changed = [this](const std::string& s) { geaendert.push_back(s); };
        menge.set_value(40);
        stapel.update(0);
    }
    void SetUp() override { starte({true, true, false, true}); }
    // Also called by hand in the desktop test, after which the framework calls it once more, so it
    // has to cope with a city that has already ended. The scheduler is reset before the city goes,
    // so that no task runs on without it. Clearing the scripts lets the prompt count start from
    // zero for the next city.
    void TearDown() override {
        engine::Scheduler::instance().reset();
        t.beende();
        seite.skripte.clear();
        ui::set_text_canvas(nullptr);
    }
    int fragen() const {
        int n = 0;
        // rfind with position 0 only looks at the start of the script, so other scripts the page
        // was given are not counted.
        for (const std::string& s : seite.skripte) n += s.rfind("sulvanFrage(", 0) == 0;
        return n;
    }
    std::string letzte_frage() const {
        for (auto it = seite.skripte.rbegin(); it != seite.skripte.rend(); ++it)
            if (it->rfind("sulvanFrage(", 0) == 0) return *it;
        return {};
    }
    // The tap goes through the layer stack, 10 pixels in from the field's top left corner, and so
    // takes the way of a real press and release.
    void tippe(ui::Widget& w) {
        engine::Vec2 p = w.global_rect().pos() + engine::Vec2{10, 10};
        stapel.on_event(mouse(EventType::MouseDown, p.x, p.y));
        stapel.on_event(mouse(EventType::MouseUp, p.x, p.y));
    }
    // Scheduler tasks run before the layers update. One such frame is enough for an answer set
    // beforehand to arrive in its field.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Scheduler::instance().run_frame(1.0 / 60);
            stapel.update(1.0 / 60);
        }
    }
};

TEST_F(WebMobilFeld, TippenOeffnetDieSeitenFrageUndOkSetztDenText) {
    code.set_text("alt");
    // Forgets whatever set_text() may have reported, so that the list holds nothing but changes
    // made through the prompt.
    geaendert.clear();
    tippe(code);
    EXPECT_FALSE(code.has_focus()) << "the field gives the focus up at once";
    EXPECT_FALSE(stapel.has_text_focus());
    ASSERT_EQ(fragen(), 1);
    // Title, value and the two captions, each a JS string literal (the title as given: the
    // page sets it as plain text).
    EXPECT_EQ(letzte_frage(), R"(sulvanFrage("Your <b>game</b> code","alt","OK","Cancel"))");
    frames(3);
    EXPECT_EQ(code.text(), "alt") << "nothing changes while the prompt is open";

    seite.antwort = R"({"ok":true,"text":"laterne-1234-motte"})";
    frames();
    EXPECT_EQ(code.text(), "laterne-1234-motte");
    EXPECT_EQ(geaendert, std::vector<std::string>{"laterne-1234-motte"}) << "listeners hear it as typed";
    // Further frames must not ask again once the answer has been taken.
    frames(3);
    EXPECT_EQ(fragen(), 1);
}

TEST_F(WebMobilFeld, AbbrechenLaesstAllesWieEsWar) {
    code.set_text("alt");
    geaendert.clear();
    tippe(code);
    // The cancelled answers carry a text and a number that differ from the current ones, so
    // applying them by mistake would show.
    seite.antwort = R"({"ok":false,"text":"neu"})";
    frames();
    EXPECT_EQ(code.text(), "alt");
    EXPECT_TRUE(geaendert.empty());
    tippe(menge.field());
    seite.antwort = R"({"ok":false,"text":"7"})";
    frames();
    EXPECT_EQ(menge.value(), 40);
}

TEST_F(WebMobilFeld, ZahlenfeldLiestDieAntwortAlsGanzeZahl) {
    struct Fall {
        const char* text;
        int64_t wert;
    };
    // Letters are skipped and a point ends the number: "1e9" gives 19 and "12.9" gives 12. The
    // result is then kept within 1 to 500, so "-5" and a text without digits end at 1, and a
    // number far too long for 64 bits ends at 500.
    const Fall faelle[] = {
        {"12 Kisten", 12}, {"Kisten", 1}, {"12.9", 12}, {"-5", 1}, {"99999999999999999999999999", 500},
        {"499", 499},      {"1e9", 19},
    };
    for (const Fall& f : faelle) {
        // Back to 40 for each case, so that the prompt starts from a known number and no result is
        // left over from the case before.
        menge.set_value(40);
        tippe(menge.field());
        EXPECT_EQ(letzte_frage(), R"(sulvanFrage("Quantity","40","OK","Cancel"))") << "starts from the bare number";
        seite.antwort = sulvan::Json({{"ok", true}, {"text", f.text}}).dump();
        frames();
        EXPECT_EQ(menge.value(), f.wert) << f.text;
        EXPECT_EQ(menge.field().text(), std::to_string(f.wert)) << f.text;
    }
}

TEST_F(WebMobilFeld, FelderOhneEigenenTitelUndFremdeZeichen) {
    // Quotes, an umlaut, the line separator U+2028 and a closing script tag could each break a
    // script that is put together as text.
    name.set_text("K\u00e4pt'n \"Mo\"\u2028</script>");
    tippe(name);
    const std::string frage = letzte_frage();
    EXPECT_EQ(frage.rfind(R"(sulvanFrage("Enter text",)", 0), 0u) << frage;
    for (unsigned char c : frage) EXPECT_LT(c, 0x80) << "every character outside ASCII is escaped";
    // Cuts out the second argument: it starts after the first comma, since the title has none, and
    // ends before the "OK" caption. The + 1 keeps its closing quote, so the piece can be read as a
    // JSON string and must give back the original text.
    std::string wert = frage.substr(frage.find(',') + 1);
    wert = wert.substr(0, wert.find(R"(","OK")") + 1);
    EXPECT_EQ(sulvan::Json::parse(wert, nullptr, false), "K\u00e4pt'n \"Mo\"\u2028</script>");
}

TEST_F(WebMobilFeld, ZweiteFrageErsetztDieErste) {
    tippe(code);
    // The first prompt is still unanswered here, and the page gives just one answer.
    tippe(name);
    EXPECT_EQ(fragen(), 2);
    seite.antwort = R"({"ok":true,"text":"Mo"})";
    frames(3);
    EXPECT_EQ(name.text(), "Mo");
    EXPECT_EQ(code.text(), "") << "the answer belongs to the second field only";
}

TEST_F(WebMobilFeld, FeldVerschwindetWaehrendDieFrageOffenIst) {
    tippe(name);
    // The field goes while its prompt is open, so name is not used from here on.
    schicht.remove(&name);
    seite.antwort = R"({"ok":true,"text":"Mo"})";
    frames(2);  // nothing to write into, nothing broken
    EXPECT_EQ(code.text(), "");
}

TEST_F(WebMobilFeld, AufDemDesktopWirdDirektGetippt) {
    // SetUp() has started a phone's city; it has to end before one with desktop flags can start.
    TearDown();
    for (engine::PlatformFlags m : {engine::PlatformFlags{}, engine::PlatformFlags{true, false, false, false}}) {
        starte(m);
        tippe(code);
        EXPECT_TRUE(code.has_focus());
        EXPECT_TRUE(stapel.has_text_focus());
        EXPECT_EQ(fragen(), 0);
        // The fields outlive the city, so without this the focus of the first round could make the
        // second pass.
        stapel.clear_focus();
        TearDown();
    }
}

}  // namespace
