#pragma once
// The farm's model: twelve beds of tomatoes and melons, their water and modems, the store the
// restaurant cooks from, the prices and the sale, the caterpillar and the raccoon, the tutorial
// tasks, the bot's chores and the keys of farm.json. No drawing and no widgets; the screen
// (farm_ansicht) draws it and turns clicks into its operations, which refuse with false.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "districts/farm/farm_werte.h"
#include "districts/frame/markt_offen.h"
#include "districts/frame/viertel_modell.h"
#include "engine/random.h"
#include "engine/task.h"
#include "online/markt_haken.h"

namespace sulvan {

namespace farm {

struct Beet {
    Stufe stufe = Stufe::Leer;
    double rest_min = 0;  // minutes left in the stage
    double wasser = WASSER_NEU;
    int ernten = 0;               // harvests taken from this plant
    double reif_h = 0;            // hours it has stood ripe
    bool modem = false;           // kept through sowing, harvesting and clearing
    std::optional<Sorte> letzte;  // what the bot sows here again

    // A new bed at a stage (full minutes, water 0.9, no `letzte`).
    static Beet neu(Stufe s, bool modem = false);
    bool leer() const { return farm::leer(stufe); }
    bool reif() const { return farm::reif(stufe); }
    bool welk() const { return farm::welk(stufe); }
    bool bepflanzt() const { return !leer(); }
    // Planted, not withered, water below the thirst mark.
    bool durstig() const { return bepflanzt() && !welk() && wasser < DURSTIG; }
};

struct Raupe {
    int beet = 0;
    double gefressen_s = 0;
};

struct Waschbaer {
    int beet = 0;
    engine::Vec2 pos;
    double am_beet_s = 0;
};

// Produce flying from a plant into the crate (display only).
struct Flug {
    Sorte sorte;
    engine::Vec2 von;
    double t = 0;  // seconds since its start; negative while it waits its turn
};

}  // namespace farm

// What one simulation step did.
struct FarmBericht {
    int gereift = 0;
    int verfault = 0;
};

class FarmModell : public ViertelModell, public Lager {
public:
    explicit FarmModell(uint64_t seed = engine::Random::entropy_seed());
    FarmModell(const FarmModell&) = delete;
    FarmModell& operator=(const FarmModell&) = delete;

    // --- saved state
    std::array<farm::Beet, farm::BEETE> beete{};
    std::array<int64_t, 2> lager{};  // by Sorte
    std::array<int, 2> preis{2, 8};
    double preis_takt = farm::PREIS_TAKT_START;
    int64_t verkauft = 0;
    OffeneMarktAngebote markt_offen{"farm"};  // goods out on offers still waiting for an answer

    // --- live state (not saved)
    int auswahl = -1;
    bool auf_markt = false;  // a sale of this run waits for the market
    std::optional<farm::Raupe> raupe;
    std::optional<farm::Waschbaer> waschbaer;
    double ereignis_takt = farm::EREIGNIS_START_S;
    bool gezeigt = false;  // the screen is shown: only then do visitors come
    std::vector<farm::Flug> fluege;
    std::array<double, farm::BEETE> spritzer{};  // seconds of splash left per bed
    engine::Random zufall;

    // The player market; default: the city's online part (refused, or no answer, without one).
    MarktHaken markt;
    MarktFrage markt_frage;
    // Where the bot's reports go; default the city's bot ledger.
    std::function<void(std::string_view key, int64_t n)> bot_melden;

    // --- contract
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    void _simuliere(double h) override;
    void _vor_aufholen(double weg_h) override;
    void _aufhol_schritt(double h, AufholSummen& s) override;
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    void _bot() override;
    void _animiere(double dt) override;
    void _live(double dt) override;
    bool _auftrag_erfuellt(int nr) const override;
    KartenStatus karten_status() const override;
    int funk_geraete() const override;
    std::vector<std::string> selbsttest() override;
    Lager* als_lager() override { return this; }

    // --- the store, for the restaurant
    std::vector<std::string> waren() const override;
    int64_t menge(std::string_view ware) const override;
    int64_t nimm(std::string_view ware, int64_t n) override;
    int64_t lege_zurueck(std::string_view ware, int64_t n) override;

    // --- simulation (hours of game time)
    FarmBericht schritt(double stunden);

    // --- player operations (false: refused, nothing changed)
    bool kann_saeen(farm::Sorte s) const;
    bool saeen(farm::Sorte s);
    bool modem_angeboten() const;  // the modem button is shown
    bool kann_modem() const;
    bool modem_kaufen();
    bool kann_verkaufen(farm::Sorte s) const;
    bool verkaufen(farm::Sorte s);
    // Asks the server once about offers a former run left open: taken ones count as sold,
    // unknown ones come back into the store, unanswered ones stay open for the next start.
    void klaere_markt();
    bool ernten(int beet);
    // A left press no control took: raccoon, caterpillar, then the beds.
    bool klick(engine::Vec2 pos);

    // --- what the screen reads
    const farm::Beet& beet(int i) const { return beete[static_cast<size_t>(i)]; }
    int64_t lager_von(farm::Sorte s) const { return lager[farm::nr(s)]; }
    int preis_von(farm::Sorte s) const { return preis[farm::nr(s)]; }
    std::optional<int> hilfe_beet() const;  // the bed the task's arrow points at
    int durstige_beete() const;
    // Where a visitor is drawn now (the caterpillar bobs on its plant).
    engine::Vec2 raupe_pos() const;
    static bool im_feld(int beet, engine::Vec2 pos);

private:
    farm::Beet& _beet(int i) { return beete[static_cast<size_t>(i)]; }
    static bool _gueltig(int i) { return i >= 0 && i < farm::BEETE; }
    void _ernte(int i, bool still);
    void _leere(int i, std::optional<farm::Sorte> letzte);
    void _saeen(int i, farm::Sorte s);
    void _preise(double stunden);
    void _besucher_kommen(double dt);
    void _raupe_live(double dt);
    void _waschbaer_live(double dt);
    void _schwebe(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos,
                  engine::Color farbe = farm::GEWINN);
    void _ansage(std::string_view key);
    void _bot_melde(std::string_view key, int64_t n = 1);
    engine::Async<void> _verkaufe(OffenesMarktAngebot a);

    FarmBericht aufhol_{};
    engine::TaskGroup aufgaben_;  // the sale's coroutine, cancelled with the model
};

}  // namespace sulvan
