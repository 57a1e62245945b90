/*
 * Runs the restaurant's stock, guests and stove. Each live frame first counts down to the next
 * collection of market proceeds and then, only while the restaurant is shown, moves the guests and
 * the stove on. A click on a waiting guest leads through klick to koche, which takes the
 * ingredients and puts the dish on the stove; herd_schritt later hands it to _serviere, which pays
 * and saves. Stock is the own store plus the neighbours' stores, and a take records its origin so
 * that it can be undone piece by piece.
 */
#include "districts/restaurant/restaurant_modell.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/format.h"
#include "core/texte.h"
#include "districts/restaurant/markt_modell.h"

namespace sulvan {

using namespace restaurant;

namespace {

// Floating texts of a payment, and of something missing or a guest who left.
constexpr engine::Color GEWINN{255, 214, 107, 255};
constexpr engine::Color VERLUST{255, 138, 138, 255};

}  // namespace

// ---------------------------------------------------------------- the fixed tables

int restaurant::ware_nr(std::string_view ware) {
    // The position in WAREN is also the index into vorrat, so the stock methods test for -1 before
    // they use it.
    for (int i = 0; i < WAREN_ANZAHL; ++i)
        if (WAREN[static_cast<size_t>(i)] == ware) return i;
    return -1;
}

namespace {

// Builds the text key, "tomate" giving "RS_WARE_TOMATE". The cast to unsigned char is needed
// because toupper is undefined for negative char values.
std::string ware_schluessel(std::string_view ware) {
    std::string key = "RS_WARE_";
    for (char c : ware) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

std::string restaurant::ware_name(std::string_view ware) {
    return tr(ware_schluessel(ware));
}

std::string restaurant::ware_name(std::string_view ware, int64_t anzahl) {
    return trn(ware_schluessel(ware), anzahl, {});
}

std::string restaurant::ware_menge(std::string_view ware, int64_t anzahl) {
    return fuelle_text("%d %s", {anzahl, ware_name(ware, anzahl)});
}

std::string restaurant::ware_bestand(std::string_view ware, int64_t anzahl) {
    return fuelle_text("%s: %d", {ware_name(ware), anzahl});
}

bool restaurant::nur_wenn_da(std::string_view ware) {
    return ware == "tang" || ware == "eis_vanille" || ware == "eis_schoko" || ware == "eis_erdbeere";
}

// The pointer leads into the fixed table, so guests and stove entries can keep such pointers and
// compare them to tell dishes apart.
const Gericht* restaurant::gericht_von(std::string_view name) {
    for (const Gericht& g : GERICHTE)
        if (g.name == name) return &g;
    return nullptr;
}

engine::Vec2 ueber_tisch(int tisch) {
    // The clamp keeps a wrong table number from reading outside TISCHE_X.
    return {TISCHE_X[static_cast<size_t>(std::clamp(tisch, 0, TISCHE - 1))], TISCH_KLICK_OBEN - 10};
}

// ---------------------------------------------------------------- model

RestaurantModell::RestaurantModell(uint64_t seed) : zufall(seed), markt_(std::make_unique<Markt>(*this)) {
    markt_frage = markt_frage_der_stadt();
}

// Defined here, where Markt is a complete type, as the unique_ptr needs. Members go in reverse
// order of declaration, so aufgaben_ ends its coroutines before markt_ is destroyed.
RestaurantModell::~RestaurantModell() = default;

// Resets the saved state and the tables, but leaves gezeigt and the proceeds timer as they are.
void RestaurantModell::_neu() {
    vorrat = {};
    gerichte_verkauft = 0;
    einnahmen = 0;
    markt_offen.leere();
    tische = {};
    kochen.clear();
    gast_takt = GAST_ERSTER_S;
}

void RestaurantModell::setze_nachbarn(const Nachbarschaft& n) {
    // These are borrowed pointers, and single entries may be null; every loop over lager_ checks
    // for that.
    lager_ = n.lager;
    strassen_ = n.strassen;
}

// ---------------------------------------------------------------- stores

int64_t RestaurantModell::eigener_bestand(std::string_view ware) const {
    const int i = ware_nr(ware);
    return i < 0 ? 0 : vorrat[static_cast<size_t>(i)];
}

int64_t RestaurantModell::_lager_menge(std::string_view ware) const {
    int64_t n = 0;
    for (const auto& [id, l] : lager_)
        if (l) n += std::max<int64_t>(0, l->menge(ware));
    return n;
}

int64_t RestaurantModell::bestand(std::string_view ware) const {
    return eigener_bestand(ware) + _lager_menge(ware);
}

// Refuses an unknown ware, a count below one or a short stock before touching anything. Otherwise
// the first source gives what it can and the second fills the gap: 3 wanted with 1 in the own
// store takes that 1, then 2 from the districts, and the result lists both sources with their
// counts.
std::optional<Herkunft> RestaurantModell::nimm_mit_herkunft(std::string_view ware, int64_t n, bool zuerst_lager) {
    const int i = ware_nr(ware);
    if (i < 0 || n <= 0 || bestand(ware) < n) return std::nullopt;
    Herkunft woher;
    int64_t fehlt = n;
    auto aus_eigenem = [&] {
        int64_t& da = vorrat[static_cast<size_t>(i)];
        const int64_t genommen = std::min(fehlt, da);
        if (genommen <= 0) return;
        da -= genommen;
        fehlt -= genommen;
        woher.emplace_back(EIGENES_LAGER, genommen);
    };
    auto aus_lagern = [&] {
        for (const auto& [id, l] : lager_) {
            if (fehlt <= 0) break;
            if (!l || l->menge(ware) <= 0) continue;
            // Clamped to what is still needed, so fehlt cannot drop below zero whatever the store
            // reports.
            const int64_t genommen = std::clamp<int64_t>(l->nimm(ware, fehlt), 0, fehlt);  // it saves itself
            if (genommen <= 0) continue;
            fehlt -= genommen;
            woher.emplace_back(id, genommen);
        }
    };
    if (zuerst_lager) {
        aus_lagern();
        aus_eigenem();
    } else {
        aus_eigenem();
        aus_lagern();
    }
    // A store that gave less than it showed: what was taken goes back, nothing is half taken.
    if (fehlt > 0) {
        lege_zurueck(ware, woher);
        return std::nullopt;
    }
    return woher;
}

bool RestaurantModell::nimm(std::string_view ware, int64_t n, bool zuerst_lager) {
    return nimm_mit_herkunft(ware, n, zuerst_lager).has_value();
}

void RestaurantModell::lege_zurueck(std::string_view ware, const Herkunft& herkunft) {
    const int i = ware_nr(ware);
    if (i < 0) return;
    for (const auto& eintrag : herkunft) {
        // Named copies: the browser's compiler lets no lambda capture a structured binding.
        const auto& id = eintrag.first;
        const auto n = eintrag.second;
        if (n <= 0) continue;
        // Stays 0 for the own store and for a district no longer in the list, so all pieces land
        // in vorrat below. If a district accepts 3 of 5, the own store gets the other 2. Nothing
        // is saved here.
        int64_t zurueck = 0;
        if (id != EIGENES_LAGER) {
            auto it = std::find_if(lager_.begin(), lager_.end(), [&id](const auto& p) { return p.first == id; });
            if (it != lager_.end() && it->second)
                zurueck = std::clamp<int64_t>(it->second->lege_zurueck(ware, n), 0, n);
        }
        vorrat[static_cast<size_t>(i)] += n - zurueck;  // a district gone meanwhile: the own store keeps them
    }
}

bool RestaurantModell::gib(std::string_view ware, int64_t n) {
    const int i = ware_nr(ware);
    if (i < 0 || n <= 0) return false;
    vorrat[static_cast<size_t>(i)] += n;
    speichere();
    return true;
}

bool RestaurantModell::kann_kochen(const Gericht& g) const {
    for (int z = 0; z < g.zutaten_anzahl; ++z) {
        const Zutat& zt = g.zutaten[static_cast<size_t>(z)];
        if (bestand(zt.ware) < zt.n) return false;
    }
    return true;
}

// ---------------------------------------------------------------- entering and leaving

void RestaurantModell::betrete() {
    gezeigt = true;
    // Sets the timer anew on each visit, so the first guest does not depend on what was left from
    // the last one.
    gast_takt = GAST_BEIM_BETRETEN_S;
}

void RestaurantModell::verlasse() {
    gezeigt = false;
    tische = {};
    kochen.clear();
}

// ---------------------------------------------------------------- frame

void RestaurantModell::_live(double dt) {
    // Comes before the check of gezeigt, because proceeds are collected even while the restaurant
    // is out of sight.
    erloes_schritt(dt);
    if (!gezeigt) return;
    gaeste_schritt(dt);
    herd_schritt(dt);
}

void RestaurantModell::erloes_schritt(double dt) {
    erloes_takt -= dt;
    if (erloes_takt > 0) return;
    // Set to the full interval rather than added to, so one very long frame causes a single
    // request, not several.
    erloes_takt = ERLOES_ALLE_S;
    markt_->hole_erloese();
}

void RestaurantModell::gaeste_schritt(double dt) {
    gast_takt -= dt;
    if (gast_takt <= 0) {
        // Drawn before the guest is placed: with all tables taken neuer_gast does nothing, and the
        // next try waits a whole new interval.
        gast_takt = zufall.uniform(GAST_ALLE.min, GAST_ALLE.max);
        neuer_gast();
    }
    for (int i = 0; i < TISCHE; ++i) {
        Gast& g = tische[static_cast<size_t>(i)];
        if (g.zustand == GastZustand::Frei) continue;
        // Time also runs while the dish cooks. Patience is tested only for waiting guests, so one
        // whose dish is on the stove no longer leaves, but the tip still shrinks.
        g.t += dt;
        if (g.zustand == GastZustand::Warten && g.t > GEDULD) {
            g = {};
            _schwebe(tr("RS_GEHT"), ueber_tisch(i), VERLUST, "RS_GEHT");
        } else if (g.zustand == GastZustand::Isst && g.t > ESSEN_S) {
            g = {};
        }
    }
}

void RestaurantModell::herd_schritt(double dt) {
    for (Kochen& k : kochen) k.rest -= dt;
    // Served in the order they were started; serving may save, so the list is settled first.
    std::vector<Kochen> fertig;
    std::erase_if(kochen, [&](const Kochen& k) {
        if (k.rest > 0) return false;
        fertig.push_back(k);
        return true;
    });
    for (const Kochen& k : fertig) _serviere(k);
}

void RestaurantModell::neuer_gast() {
    std::vector<int> frei;
    for (int i = 0; i < TISCHE; ++i)
        if (tische[static_cast<size_t>(i)].zustand == GastZustand::Frei) frei.push_back(i);
    if (frei.empty()) return;
    std::vector<const Gericht*> kochbar;
    for (const Gericht& g : GERICHTE)
        if (kann_kochen(g)) kochbar.push_back(&g);
    const Gericht* gericht = nullptr;
    // Without a cookable dish no chance is drawn and the guest orders from the whole table. The
    // whole table is also used when the chance fails, so that order may still be cookable. The
    // upper bound of range is exclusive, which makes the size usable as the limit.
    if (!kochbar.empty() && zufall.chance(KOCHBAR_ZUERST))
        gericht = kochbar[static_cast<size_t>(zufall.range(0, static_cast<int>(kochbar.size())))];
    else
        gericht = &GERICHTE[static_cast<size_t>(zufall.range(0, GERICHTE_ANZAHL))];
    const int tisch = frei[static_cast<size_t>(zufall.range(0, static_cast<int>(frei.size())))];
    tische[static_cast<size_t>(tisch)] = {zufall.range(0, static_cast<int>(GAST_BILDER.size())), gericht,
                                          GastZustand::Warten, 0};
}

// ---------------------------------------------------------------- actions

bool RestaurantModell::klick(engine::Vec2 pos) {
    for (int i = 0; i < TISCHE; ++i) {
        // Tables in another state are passed over, so a click on a guest who is already cooking or
        // eating returns false. The edges of the click box count as hits.
        if (tische[static_cast<size_t>(i)].zustand != GastZustand::Warten) continue;
        const float x = TISCHE_X[static_cast<size_t>(i)];
        if (pos.x < x - TISCH_KLICK_HALB || pos.x > x + TISCH_KLICK_HALB) continue;
        if (pos.y < TISCH_KLICK_OBEN || pos.y > TISCH_KLICK_UNTEN) continue;
        koche(i);
        return true;  // the click was on a guest, cooked or not
    }
    return false;
}

bool RestaurantModell::koche(int tisch) {
    if (tisch < 0 || tisch >= TISCHE) return false;
    Gast& g = tische[static_cast<size_t>(tisch)];
    // Also stops a second click on the same guest from using up the ingredients twice.
    if (g.zustand != GastZustand::Warten || !g.gericht) return false;
    const Gericht& gericht = *g.gericht;
    if (!kann_kochen(gericht)) {
        std::string fehlt;
        for (int z = 0; z < gericht.zutaten_anzahl; ++z) {
            const Zutat& zt = gericht.zutaten[static_cast<size_t>(z)];
            const int64_t da = bestand(zt.ware);
            // Lists only the shortfall: with 1 tomato in stock and 2 needed, the text names 1.
            if (da >= zt.n) continue;
            if (!fehlt.empty()) fehlt += ", ";
            fehlt += ware_menge(zt.ware, zt.n - da);
        }
        _schwebe(trf("RS_FEHLT", {fehlt}), ueber_tisch(tisch), VERLUST, "RS_FEHLT");
        // _schwebe checks leise itself; this direct message has to do it here.
        if (!leise()) melde({.text = tr("RS_TIPP_MARKT"), .ansage = true, .schluessel = "RS_TIPP_MARKT"});
        return false;
    }
    for (int z = 0; z < gericht.zutaten_anzahl; ++z) {
        const Zutat& zt = gericht.zutaten[static_cast<size_t>(z)];
        // The own store is used first, so the neighbours only cover what it lacks.
        nimm(zt.ware, zt.n);
    }
    // g.t is left running on purpose of the tip, which _serviere works out from the time since the
    // guest sat down.
    g.zustand = GastZustand::Kocht;
    kochen.push_back({tisch, &gericht, KOCHEN_S});
    return true;
}

void RestaurantModell::_serviere(const Kochen& k) {
    Gast& g = tische[static_cast<size_t>(std::clamp(k.tisch, 0, TISCHE - 1))];
    if (g.zustand != GastZustand::Kocht || g.gericht != k.gericht) return;  // the guest is gone
    // One coin for each full TRINKGELD_ALLE_S of patience left, up to TRINKGELD_MAX. If 25 seconds
    // were left and the step were 10, trunc(2.5) would give 2. When cooking outlasts the patience
    // the value turns negative and the clamp makes it 0.
    const auto trinkgeld = static_cast<int64_t>(
        std::clamp(std::trunc((GEDULD - g.t) / TRINKGELD_ALLE_S), 0.0, static_cast<double>(TRINKGELD_MAX)));
    const int64_t lohn = k.gericht->preis + trinkgeld;
    muenzen() += static_cast<double>(lohn);
    einnahmen += lohn;
    ++gerichte_verkauft;
    g.zustand = GastZustand::Isst;
    // Restarts the clock, which gaeste_schritt now measures against ESSEN_S to free the table.
    g.t = 0;
    std::string text = fuelle_text("+%d", {lohn});
    // The sum already includes the tip: a price of 10 with a tip of 2 shows +12, followed by the
    // tip text for 2.
    if (trinkgeld > 0) text += " " + trf("RS_TRINKGELD", {trinkgeld});
    _schwebe(std::move(text), ueber_tisch(k.tisch), GEWINN, "RS_TRINKGELD");
    speichere();
}

void RestaurantModell::_schwebe(std::string text, engine::Vec2 pos, engine::Color farbe, std::string_view key) {
    if (leise()) return;
    melde({.text = std::move(text), .pos = pos, .farbe = farbe, .schluessel = std::string(key)});
}

}  // namespace sulvan
