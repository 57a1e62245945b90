#pragma once
// The restaurant's model: its own store, the stores of the farm, the grove, the harbour (with
// the fishing crate) and the ranch that it cooks from, the three tables with their guests, the
// stove, the tally of dishes and takings, and the goods that are out on a market offer of the
// market window. No drawing, no widgets.
//
// Guests come only while the restaurant is shown (betrete / verlasse); the market proceeds are
// collected every 45 seconds whether it is shown or not. Nothing runs on game time, so there is
// no catch-up. The market window's rules live in Markt (markt_modell.h), which this model owns.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json_lesen.h"
#include "districts/frame/markt_offen.h"
#include "districts/frame/nachbarn.h"
#include "districts/frame/viertel_modell.h"
#include "districts/restaurant/restaurant_werte.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/task.h"
#include "online/markt_haken.h"

namespace sulvan {

class Markt;

enum class GastZustand { Frei, Warten, Kocht, Isst };

// A table's guest; a free table holds one with zustand Frei.
struct Gast {
    int bild = 0;                                  // 0..3: man, grandmother, woman, boy
    const restaurant::Gericht* gericht = nullptr;  // the ordered dish
    GastZustand zustand = GastZustand::Frei;
    double t = 0;  // seconds since sitting down; back to 0 when served
};

// A dish on the stove.
struct Kochen {
    int tisch = 0;
    const restaurant::Gericht* gericht = nullptr;
    double rest = restaurant::KOCHEN_S;
};

// Where the pieces of a take came from: a district id, or "restaurant" for the own store.
using Herkunft = std::vector<std::pair<std::string, int64_t>>;
inline constexpr std::string_view EIGENES_LAGER = "restaurant";

// Where an open offer's goods came from, as it travels with the offer ("daten": {"herkunft":
// {district id: pieces}}); a record without it counts as the own store's, up to the offer's count.
Json herkunft_nach_json(const Herkunft& h);
Herkunft herkunft_aus_json(const Json& daten, int64_t menge);

class RestaurantModell : public ViertelModell {
public:
    explicit RestaurantModell(uint64_t seed = engine::Random::entropy_seed());
    ~RestaurantModell() override;

    // --- saved state
    std::array<int64_t, restaurant::WAREN_ANZAHL> vorrat{};  // the own store, by ware
    int64_t gerichte_verkauft = 0;
    int64_t einnahmen = 0;
    // Goods out on offers of the market window whose answer has not come, under their ids and
    // with where they came from; never counted as still in store.
    OffeneMarktAngebote markt_offen{"restaurant"};

    // --- live state (not saved)
    std::array<Gast, restaurant::TISCHE> tische{};
    std::vector<Kochen> kochen;
    double gast_takt = restaurant::GAST_ERSTER_S;
    double erloes_takt = restaurant::ERLOES_ERSTES_S;
    bool gezeigt = false;
    engine::Random zufall;
    // Asks the market whether it holds an offer sent under an id. Default: the city's online part.
    MarktFrage markt_frage;

    // The market window's rules (created with the model, never null).
    Markt& markt() { return *markt_; }
    const Markt& markt() const { return *markt_; }

    // --- the stores
    // Own store plus the district stores (0 for a ware none holds, or a neighbour missing).
    int64_t bestand(std::string_view ware) const;
    int64_t eigener_bestand(std::string_view ware) const;
    // Takes n pieces, own store first (or the district stores first); false and nothing taken
    // when the stock is short. A district it takes from saves at once; the restaurant does not.
    bool nimm(std::string_view ware, int64_t n, bool zuerst_lager = false);
    // The same, telling where the pieces came from (nothing when refused).
    std::optional<Herkunft> nimm_mit_herkunft(std::string_view ware, int64_t n, bool zuerst_lager);
    // Puts pieces back where they came from; what a store cannot take back goes into the own store.
    void lege_zurueck(std::string_view ware, const Herkunft& herkunft);
    // Adds to the own store and saves; false for a name that is no ware.
    bool gib(std::string_view ware, int64_t n);
    bool kann_kochen(const restaurant::Gericht& g) const;
    // The restaurant's save (its file, then the city's).
    void speichere() const { ViertelModell::speichere(); }
    // The lantern street, where streets bought on the market go (nullptr without one).
    StrassenZiel* strassen() const { return strassen_; }

    // --- entering and leaving
    void betrete();
    // Sends every guest away and clears the stove: what is cooking stays used and unpaid.
    void verlasse();

    // --- the frame (seconds)
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    void _simuliere(double /*h*/) override {}  // nothing runs on game time
    void _live(double dt) override;
    void setze_nachbarn(const Nachbarschaft& n) override;
    std::vector<std::string> selbsttest() override;

    // --- steps of the live frame, also for tests and the self-check
    void erloes_schritt(double dt);
    void gaeste_schritt(double dt);
    void herd_schritt(double dt);
    void neuer_gast();

    // --- player actions (false: refused, nothing changed)
    // A left press that no control took: the first waiting guest's table that it hits is cooked.
    bool klick(engine::Vec2 pos);
    // Cooks the dish of a waiting guest; when something is missing it says what and takes nothing.
    bool koche(int tisch);

    // Asks the market, once per run, about the offers an earlier run left open: known ones stand
    // on the market, unknown ones come back to the stores they were taken from; without a clear
    // answer they stay open for the next start.
    void klaere_markt();

private:
    void _serviere(const Kochen& k);
    void _schwebe(std::string text, engine::Vec2 pos, engine::Color farbe, std::string_view key);
    int64_t _lager_menge(std::string_view ware) const;

    std::vector<std::pair<std::string, Lager*>> lager_;
    StrassenZiel* strassen_ = nullptr;
    std::unique_ptr<Markt> markt_;
    engine::TaskGroup aufgaben_;  // the settling of open offers, cancelled with the model
};

// Above the table of a guest, where its floating texts appear.
engine::Vec2 ueber_tisch(int tisch);

}  // namespace sulvan
