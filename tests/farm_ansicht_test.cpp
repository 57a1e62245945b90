// The farm screen run headless with the real text table and pictures: a new farm played through
// its three tasks, the button box over a bed, the lines under the beds, the welcome back after
// four and five minutes away (with the bot and without a file written inside the catch-up), the
// bot's hire ending while away, and the self-check on its scratch copy. Renders go to the test
// picture folder to look at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/stadt_daten.h"
#include "districts/farm/farm_ansicht.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/frame/selbsttest_kopie.h"
#include "engine/headless.h"
#include "engine/task.h"
#include "support/viertel_schirm.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {
const ViertelBeschreibung& farm_beschreibung();
}

namespace {

using sulvan::FarmAnsicht;
using sulvan::Json;
using namespace sulvan::farm;

// The data folder of a headless platform that counts the writes of each file.
class ZaehlOrdner : public engine::DataFolder {
public:
    // Only a reference is kept, so the wrapped folder must outlive this one; FarmUmgebung ensures
    // that by declaring its platform first.
    explicit ZaehlOrdner(engine::DataFolder& innen) : innen_(innen) {}
    // Counts per file name. Asking for a name that was never written adds it with 0, so a check
    // for "no save" can use the brackets directly.
    std::map<std::string, int> schreiben;
    std::optional<std::string> read(const std::string& n) const override { return innen_.read(n); }
    bool write(const std::string& n, const std::string& inhalt) override {
        // Counted before the call is passed on, so a write that fails inside counts as well.
        ++schreiben[n];
        return innen_.write(n, inhalt);
    }
    bool exists(const std::string& n) const override { return innen_.exists(n); }
    bool remove(const std::string& n) override { return innen_.remove(n); }

private:
    engine::DataFolder& innen_;
};

// A farm's surroundings built by hand, for cases where the save file must exist before the view
// does. The member order matters: the counting folder wraps the platform's folder, the second
// platform refers to that wrapper, and the city uses the second platform.
struct FarmUmgebung {
    explicit FarmUmgebung(std::vector<std::string> args = {})
        : hp(sulvan::test::mit_args(args)),
          ordner(hp.data()),
          plattform{hp.canvas(),    hp.input(), hp.audio(),         hp.http(),         ordner,
                    hp.resources(), hp.clock(), hp.platform().page, engine::Args{args}},
          stadt(plattform, 3) {
        // The global pointer refers to a member, so a view built on these surroundings has to be
        // declared after them and is then destroyed first.
        sulvan::Stadt = &stadt;
        stadt.texte.setze_sprache("de");
        stadt.muenzen = 100;
    }
    ~FarmUmgebung() {
        // Waiting tasks are dropped here, while the city and the platform they may still use
        // exist; members go only after this body.
        engine::Scheduler::instance().reset();
        sulvan::Stadt = nullptr;
    }
    engine::HeadlessPlatform hp;
    ZaehlOrdner ordner;
    engine::Platform plattform;
    sulvan::StadtDaten stadt;
};

struct FarmSchirm : sulvan::test::ViertelSchirm<FarmAnsicht> {
    FarmSchirm() : ViertelSchirm({.seed = 11, .loslassen = true}) {}
    // The height above the bed's foot is multiplied by the bed's scale, so the click also lands on
    // the smaller plants.
    void klicke_beet(int i) { klick(fuss(i) + engine::Vec2{0, -50 * skala(i)}); }
    // Presses a button where the screen shows it, as a player would.
    void druecke(ui::Button& b) {
        // A short run of frames lets the screen catch up with the last change before visibility is
        // read. A failed ASSERT below leaves only this helper, not the calling test, which then
        // goes on without the click.
        frames(0.02);
        ASSERT_TRUE(b.visible_in_tree());
        ASSERT_FALSE(b.disabled());
        klick(b.global_rect().center());
    }
};

// Plays the tasks in order on one farm, so each step needs the store, coins and selection the step
// before left behind.
TEST_F(FarmSchirm, NeueFarmSpieltIhreDreiAufgabenDurch) {
    ASSERT_TRUE(v->fenster_offen);
    EXPECT_EQ(v->fenster_art, "intro");
    klicke_beet(0);  // the window takes it
    // The click went to bed 0, whose tomato is ripe; an empty store shows that the open window
    // kept it from the bed.
    EXPECT_EQ(m().lager_von(Sorte::Tomate), 0);
    frames(0.05);
    foto("farm_intro_de.png");
    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_EQ(v->leiste().titel_label().text(), "Farm");
    EXPECT_EQ(aufgabe(), "Ernte die reife Tomate vorne links.");
    EXPECT_EQ(v->lager_label().text(), "Lager: Tomaten 0 zu 2 Taler, Melonen 0 zu 8 Taler");
    EXPECT_TRUE(v->verkauf_knopf(Sorte::Tomate).disabled());
    foto("farm_neu_de.png");

    // 1: harvest the ripe tomato.
    klicke_beet(0);
    EXPECT_EQ(m().lager_von(Sorte::Tomate), 5);
    EXPECT_FALSE(v->schwebend.empty());
    frames(0.3);
    foto("farm_ernte_de.png");
    EXPECT_EQ(aufgabe(), "Verkauf deine Tomaten mit dem Knopf oben.");

    // 2: sell them; without a game code they are paid at once.
    druecke(v->verkauf_knopf(Sorte::Tomate));
    frames(0.05);
    // Five tomatoes at 2 each on top of the starting 100 coins.
    EXPECT_DOUBLE_EQ(stadt.muenzen, 110);
    EXPECT_EQ(m().verkauft, 5);
    EXPECT_EQ(aufgabe(), "Pflanz eine Melone in ein leeres Beet und gieß die junge Tomate.");

    // 3: a melon in bed 2 (where the arrow points), then water the young tomato.
    klicke_beet(2);
    EXPECT_EQ(m().auswahl, 2);
    druecke(v->saat_knopf(Sorte::Melone));
    EXPECT_EQ(m().beet(2).stufe, Stufe::MSetzling);
    // The melon seed costs 6: 110 - 6 = 104.
    EXPECT_DOUBLE_EQ(stadt.muenzen, 104);
    // The text must not change yet: the task has two halves, and bed 1 is still dry.
    EXPECT_EQ(aufgabe(), "Pflanz eine Melone in ein leeres Beet und gieß die junge Tomate.");
    klicke_beet(1);
    EXPECT_EQ(m().beet(1).wasser, 1.0);
    frames(0.1);
    foto("farm_giessen_de.png");
    // Three is the number after the last task (0, 1 and 2), and from there on the task line shows
    // the sales count instead.
    EXPECT_EQ(v->auftrag, 3);
    EXPECT_EQ(aufgabe(), "Verkauft: 5 Stück");

    // Done: the modem is offered on a selected bed.
    klicke_beet(5);
    frames(0.05);
    EXPECT_TRUE(v->modem_knopf().visible_in_tree());
    druecke(v->modem_knopf());
    EXPECT_TRUE(m().beet(5).modem);
    EXPECT_EQ(m().funk_geraete(), 1);
}

// The box depends on the selected bed and on what that bed holds; both are changed here without a
// second click.
TEST_F(FarmSchirm, KnopfKastenUeberDemGewaehltenBeet) {
    v->_schliesse_fenster();
    frames(0.05);
    EXPECT_FALSE(v->knopf_kasten().visible()) << "nothing selected";
    klicke_beet(0);  // ripe: harvested, then a growing plant, no buttons before the last task
    frames(0.05);
    EXPECT_FALSE(v->knopf_kasten().visible());
    // Swapping the bed's content leaves the selection at 0, so the box has to appear from the
    // model's state alone.
    m().beete[0] = Beet::neu(Stufe::Leer);
    // Four coins lie between the two seed prices, 3 for a tomato and 6 for a melon, so exactly one
    // button is usable.
    stadt.muenzen = 4;
    frames(0.05);
    ASSERT_TRUE(v->knopf_kasten().visible());
    EXPECT_FALSE(v->saat_knopf(Sorte::Tomate).disabled());
    EXPECT_TRUE(v->saat_knopf(Sorte::Melone).disabled()) << "6 coins needed";
    EXPECT_FALSE(v->modem_knopf().visible());
    const engine::Rect r = v->knopf_kasten().global_rect();
    EXPECT_GE(r.x, 10) << "kept inside the screen";
    EXPECT_LT(r.y + r.h, fuss(0).y);
    foto("farm_kasten_de.png");
}

TEST_F(FarmSchirm, ZeilenUnterDenBeeten) {
    v->_schliesse_fenster();
    struct Fall {
        Stufe stufe;
        double rest, wasser;
        const char* zeile;
    };
    // The time shown adds the stages still ahead: a seedling with 5 minutes left has three more
    // stages of 5, hence 20. A rest of 0.2 shows as 1 minute, not 0. Thirst replaces the time,
    // while a withered plant with 0.05 water still reads "welk".
    const Fall faelle[] = {
        {Stufe::Leer, 0, 1, "frei"},
        {Stufe::TReif, 0, 1, "reif!"},
        {Stufe::TWelk, 0, 0.05, "welk"},
        {Stufe::TJung, 5, 0.1, "Durst!"},
        {Stufe::TSetzling, 5, 1, "wächst: 20 Min."},
        {Stufe::TGruen, 0.2, 1, "wächst: 1 Min."},
        {Stufe::MBluete, 9.5, 1, "wächst: 22 Min."},
    };
    for (const Fall& fall : faelle) {
        m().beete[3] = Beet::neu(fall.stufe);
        m().beete[3].rest_min = fall.rest;
        m().beete[3].wasser = fall.wasser;
        EXPECT_EQ(v->beet_zeile(3), fall.zeile) << name(fall.stufe);
    }
}

TEST_F(FarmSchirm, FertigeFarmImBild) {
    v->_schliesse_fenster();
    stadt.texte.setze_sprache("en");
    v->auftrag = 3;
    // One entry for each bed; the loop below reads BEETE of them, so the list must grow with that
    // constant.
    const Stufe stufen[] = {Stufe::TReif,     Stufe::TGruen, Stufe::MReif,     Stufe::TBluete,
                            Stufe::Leer,      Stufe::MKlein, Stufe::TJung,     Stufe::MBluete,
                            Stufe::TSetzling, Stufe::TWelk,  Stufe::MSetzling, Stufe::TReif};
    for (int i = 0; i < BEETE; ++i) {
        // Modems go to beds 1, 4, 7 and 10. Bed 6, a young tomato, gets too little water so that
        // the picture shows a thirsty plant too.
        m().beete[static_cast<size_t>(i)] = Beet::neu(stufen[i], i % 3 == 1);
        m().beete[static_cast<size_t>(i)].wasser = i == 6 ? 0.1 : 0.8;
    }
    m().lager = {12, 2};
    m().auswahl = 4;
    m().raupe = Raupe{1, 2};
    frames(2.0);
    foto("farm_fertig_en.png");
    EXPECT_EQ(v->lager_label().text(), "Store: tomatoes 12 at 2 Taler, melons 2 at 8 Taler");
    m().raupe.reset();
    // Bed 2 holds a ripe melon, which the raccoon needs: without one it would leave, and the map's
    // event flag would be off.
    m().waschbaer = Waschbaer{2, fuss(2) + engine::Vec2{160, 0}, 0};
    frames(0.5);
    foto("farm_waschbaer_en.png");
    EXPECT_EQ(v->karten_status().ereignis, true);
}

// The check sows, sells and harvests on its own account, so the store and the coins are set or
// known beforehand and compared afterwards.
TEST_F(FarmSchirm, SelbsttestAufDerKopie) {
    v->_schliesse_fenster();
    m().lager = {9, 1};
    const sulvan::ViertelBeschreibung& b = sulvan::farm_beschreibung();
    ASSERT_EQ(b.selbsttest.size(), 1u);
    const sulvan::PruefErgebnis e = sulvan::pruefe_teil(b, b.selbsttest[0], *v);
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(e.fehler.empty()) << e.fehler.front();
    EXPECT_EQ(m().lager, (std::array<int64_t, 2>{9, 1})) << "the live farm is untouched";
    EXPECT_DOUBLE_EQ(stadt.muenzen, 100) << "and so is the city's balance";
}

TEST_F(FarmSchirm, BilderSindDaUndSoHochWieIhreStufe) {
    engine::Canvas& c = hp.canvas();
    EXPECT_EQ(c.image_size("bilder/farm_hintergrund.png"), (engine::Vec2{1280, 720}));
    for (size_t s = 1; s < STUFEN; ++s) {
        const std::string pfad = "bilder/sprites/" + std::string(STUFEN_NAME[s]) + ".png";
        // Only the height is compared; the width may differ from picture to picture.
        EXPECT_EQ(c.image_size(pfad).y, HOEHE[s]) << pfad << ": drawn at its bed's scale, so as high as its stage";
    }
    for (const char* n :
         {"samentuete", "tomate", "melone", "tomatenkiste", "raupe", "waschbaer", "spritzer", "modem_pfosten"}) {
        const engine::Vec2 g = c.image_size(std::string("bilder/sprites/") + n + ".png");
        EXPECT_GT(g.x * g.y, 0) << n;
    }
}

// ---------------------------------------------------------------- away and back

Json farm_datei(double zeit, bool reif, bool melone = true) {
    // A save with all tasks done and one tomato in store, written `zeit` seconds on the platform's
    // clock. Bed 0 has a modem, so thirst can't stop its tomato. Beds left out are loaded as empty
    // ones.
    Json beete = Json::array();
    beete.push_back({{"stufe", reif ? "t_reif" : "t_setzling"},
                     {"rest_min", reif ? 0.0 : 5.0},
                     {"wasser", 1.0},
                     {"ernten", 0},
                     {"reif_h", 0.0},
                     {"modem", true}});
    if (melone)
        beete.push_back({{"stufe", "m_bluete"},
                         {"rest_min", 10.0},
                         {"wasser", 0.5},
                         {"ernten", 0},
                         {"reif_h", 0.0},
                         {"modem", false}});
    return {{"version", 1}, {"zeit", zeit}, {"auftrag", 3}, {"beete", beete}, {"lager", {{"tomate", 1}}}};
}

// The limit lies at five minutes: below it the farm is loaded as it was saved, from it on the
// missed time is played in one-minute steps.
TEST(FarmRueckkehr, VierMinutenOhneFuenfMitAufholenUndNurEinSpeichern) {
    struct Fall {
        double minuten;
        bool fenster;
    };
    for (const Fall fall : {Fall{4, false}, Fall{5, true}}) {
        SCOPED_TRACE(fall.minuten);
        FarmUmgebung u;
        u.stadt.bot.bis = u.hp.clock().now() + 3600;  // the bot harvests (and would save) in the catch-up
        // Written to the inner folder, past the counter, so that the count below holds only the
        // farm's own saves.
        u.hp.data().write("farm.json", farm_datei(u.hp.clock().now() - fall.minuten * 60, true).dump());
        FarmAnsicht f(u.plattform, 5);
        f.starte();
        EXPECT_EQ(f.fenster_offen, fall.fenster);
        EXPECT_EQ(f.letzte_aufhol_schritte(), fall.fenster ? 5 : 0);
        // Four minutes: nothing ran; five: the bot harvested in the first step.
        EXPECT_EQ(f.modell().lager_von(Sorte::Tomate), fall.fenster ? 6 : 1);
        // A harvest normally saves by itself; during the catch-up that must not reach the folder,
        // or a half caught-up farm would be on disk.
        EXPECT_EQ(u.ordner.schreiben["farm.json"], fall.fenster ? 1 : 0) << "one save after the catch-up";
        EXPECT_TRUE(f.schwebend.empty());
        if (fall.fenster) {
            // Minutes away, ripened, rotten and thirsty beds, in the order the text uses them. All
            // but the first are 0: the harvested tomato needs 10 minutes to ripen again, and the
            // melon neither ripens nor dries out in five.
            EXPECT_EQ(f.zurueck_werte.size(), 4u);
            f.setze_aktiv(true);
            f.update(0.01);
            EXPECT_EQ(f.fenster().titel().text(), "Zurück auf der Farm");
            EXPECT_EQ(f.fenster().text().text(),
                      "Du warst 5 Min. weg. Gereifte Pflanzen: 0, verfault: 0. Durstige Beete jetzt: 0.");
        }
    }
}

TEST(FarmRueckkehr, BotArbeitetNurBisZumEndeSeinerMiete) {
    // A seedling with a modem, saved an hour ago: ripe after 20 minutes, ripe again 10 minutes
    // after a harvest. The hire ends 10 or 25 minutes after the save.
    struct Fall {
        double ende_min;
        int64_t lager, gemeldet;
        double gereift;
    };
    // With the hire ending at minute 10 nobody is there when the tomato ripens at 20, so the store
    // keeps its 1. Ending at 25, the bot takes 5 at minute 20 (1 + 5 = 6), and the second ripening
    // about ten minutes later finds it gone.
    for (const Fall fall : {Fall{10, 1, 0, 1}, Fall{25, 6, 5, 2}}) {
        SCOPED_TRACE(fall.ende_min);
        FarmUmgebung u;
        const double gespeichert = u.hp.clock().now() - 60 * 60;
        u.stadt.bot.bis = gespeichert + fall.ende_min * 60;
        // Without the melon bed, the ripened count comes from the tomato alone.
        u.hp.data().write("farm.json", farm_datei(gespeichert, false, false).dump());
        FarmAnsicht f(u.plattform, 5);
        f.starte();
        ASSERT_TRUE(f.fenster_offen);
        EXPECT_EQ(f.modell().lager_von(Sorte::Tomate), fall.lager);
        // An hour away leaves the plant ripe for 40 minutes at most, well below the two hours
        // after which it would wither.
        EXPECT_EQ(f.modell().beet(0).stufe, Stufe::TReif) << "nobody harvests after the hire";
        EXPECT_EQ(u.stadt.bot.bericht["tomaten"], fall.gemeldet);
        EXPECT_EQ(f.zurueck_werte[1], fall.gereift);
    }
}

}  // namespace
