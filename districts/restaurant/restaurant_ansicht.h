#pragma once
// The restaurant screen: plugs the restaurant model into the district frame, adds the market
// button to the top bar and owns the market window, and draws the terrace: the three tables with
// their guests, speech bubbles, patience rings and dish names, the dishes steaming at the
// counter, the menu on the left and the store box on the right.
//
// The market window opens over the map as well: the map takes it into its window layer
// (uebernimm_stadt_fenster) and opens it for its market button and the newspaper (oeffne).
// The rules live in RestaurantModell and Markt; this screen draws them and turns input into
// their operations.
#include <memory>
#include <string>
#include <vector>

#include "districts/frame/viertel.h"
#include "districts/restaurant/markt_fenster.h"
#include "districts/restaurant/restaurant_modell.h"

namespace ui {
class Button;
}

namespace sulvan {

// One cell of the menu: "name – price" and, in small print, its ingredients.
struct MenueZelle {
    std::string name;
    std::string zutaten;
    bool kochbar = false;
};

class RestaurantAnsicht : public ViertelAnsicht<RestaurantModell> {
public:
    explicit RestaurantAnsicht(engine::Platform& p, uint64_t seed = engine::Random::entropy_seed());
    ~RestaurantAnsicht() override;

    ui::Button& markt_knopf() { return *markt_knopf_; }
    MarktFenster& markt_fenster() { return *markt_fenster_; }
    bool markt_offen() const;
    void oeffne_markt();

    // What the screen writes, in the current language.
    MenueZelle menue_zelle(const restaurant::Gericht& g) const;
    std::vector<std::string> vorrat_zeilen() const;  // the store box, heading and tally included
    std::string gericht_zeile(int tisch) const;      // the dish name over a waiting guest ("" for none)

    ui::Layer* uebernimm_stadt_fenster() override;
    bool oeffne(std::string_view ziel) override;

protected:
    void _nach_start() override;
    void _bei_aktiv(bool an) override;
    void _zeichne(engine::Canvas& c) const override;
    bool _klick(engine::Vec2 pos) override;
    bool _taste(const engine::Event& e) override;
    bool _escape_erlaubt() const override;

private:
    void _zeichne_tisch(engine::Canvas& c, int tisch) const;
    void _zeichne_blase(engine::Canvas& c, int tisch) const;
    void _zeichne_herd(engine::Canvas& c) const;
    void _zeichne_menue(engine::Canvas& c) const;
    void _zeichne_vorrat(engine::Canvas& c) const;

    RestaurantModell& m_;
    ui::Button* markt_knopf_ = nullptr;
    std::unique_ptr<MarktFenster> markt_fenster_;
};

}  // namespace sulvan
