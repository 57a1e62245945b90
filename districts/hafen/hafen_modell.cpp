/*
 * Advances the harbour in hours of game time and carries out the player's and the bot's actions.
 * Live steps and the catch-up share simuliere_mit_bericht, whose report is either kept for the
 * announcements or added to the totals. A boat leaves through rausfahren, the simulation brings it
 * back with or without a catch, and ausladen moves the crabs into the store. From there they go
 * out through nimm or through verkaufen, which waits for the market in a coroutine. Actions check
 * their conditions before changing anything and save once they are done, so a refusal leaves the
 * state untouched.
 */
#include "districts/hafen/hafen_modell.h"

#include "districts/hafen/angeln_modell.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

using namespace hafen;

namespace {

// Floating texts of a gain and of a loss or a warning.
constexpr engine::Color GEWINN{255, 214, 107, 255};
constexpr engine::Color VERLUST{255, 138, 138, 255};

// Where the floating texts of a boat appear.
engine::Vec2 ueber_boot(int slot) {
    return {BOOT_X[static_cast<size_t>(slot)], BOOT_OBEN - 40};
}

// Over the store's crate.
constexpr engine::Vec2 UEBER_KISTE{KISTE_X, STEG_Y - 60};

}  // namespace

// Counterpart of zustand_aus_text: the words must stay the same in both, or a state turned into
// text comes back as Hafen.
std::string_view zustand_text(BootZustand z) {
    switch (z) {
        case BootZustand::Draussen:
            return "draussen";
        case BootZustand::Fang:
            return "fang";
        case BootZustand::Hafen:
            break;
    }
    return "hafen";
}

BootZustand zustand_aus_text(std::string_view s) {
    if (s == "draussen") return BootZustand::Draussen;
    if (s == "fang") return BootZustand::Fang;
    return BootZustand::Hafen;
}

HafenModell::HafenModell(uint64_t seed) : zufall(seed) {
    // Outside a district (its tests, a self-check's scenarios) it pays from the city.
    eigener_rahmen().stadt_kasse = true;
    markt = markt_der_stadt();
    markt_frage = markt_frage_der_stadt();
}

// Defined here because the header only declares AngelnModell, and the unique_ptr needs the
// complete type to delete it.
HafenModell::~HafenModell() = default;

void HafenModell::mit_angeln(const engine::Clock& uhr) {
    // The fishing game's seed comes from the harbour's generator, so one harbour seed determines
    // both. The callbacks set below capture this, so the model must not move while the game lives.
    eigene_angel_ = std::make_unique<AngelnModell>(uhr, zufall.next_u64());
    angel = eigene_angel_.get();
    angel->sturm = [this] { return _sturm(); };
    angel->bei_speichern = [this] { speichere(); };
}

// Points straight at the live count, so callers change the stock through it. Null means an unknown
// ware or no fishing game, and callers must check for it.
int64_t* HafenModell::_bestand(std::string_view ware) {
    if (ware == "krabbe") return &lager;
    if (!angel) return nullptr;
    // Only the crate's own kinds: the restaurant never creates a kind the crate does not hold.
    auto it = angel->fische.find(std::string(ware));
    return it == angel->fische.end() ? nullptr : &it->second;
}

// Crabs are listed even when the store is empty, and a fish kind is listed for as long as the
// crate has an entry for it, whatever its count.
std::vector<std::string> HafenModell::waren() const {
    std::vector<std::string> w{"krabbe"};
    if (angel)
        for (const auto& [art, n] : angel->fische) w.push_back(art);
    return w;
}

int64_t HafenModell::menge(std::string_view ware) const {
    if (ware == "krabbe") return lager;
    if (!angel) return 0;
    auto it = angel->fische.find(std::string(ware));
    return it == angel->fische.end() ? 0 : it->second;
}

// Hands out at most what is there and returns that amount: asking for 10 with 4 in store gives 4.
// An unknown ware or an amount of zero or less gives 0.
int64_t HafenModell::nimm(std::string_view ware, int64_t n) {
    int64_t* da = _bestand(ware);
    if (!da || n <= 0) return 0;
    const int64_t genommen = std::min(n, *da);
    *da -= genommen;
    if (genommen > 0) speichere();
    return genommen;
}

int64_t HafenModell::lege_zurueck(std::string_view ware, int64_t n) {
    int64_t* da = _bestand(ware);
    if (!da || n <= 0) return 0;
    *da += n;
    speichere();
    return n;
}

// These starting values repeat the member initialisers in the header, so a change has to be made
// in both places.
void HafenModell::_neu() {
    boote = {};
    lager = 0;
    preis = 3;
    preis_takt = 0.5;
    sturm_in_h = 3.0;
    verkauft = 0;
    markt_offen.leere();
    angeln = Json::object();
    auswahl = 0;
    pelikan.reset();
    moewe.reset();
    ereignis_takt = EREIGNIS_START_S;
    moewe_takt = MOEWE_START_S;
}

// ---------------------------------------------------------------- simulation

HafenBericht HafenModell::simuliere_mit_bericht(double stunden) {
    HafenBericht b;
    const double alt = sturm_in_h;
    // The storm clock stands still until all three tutorial tasks are done.
    if (auftrag() >= AUFTRAEGE) sturm_in_h -= stunden;
    const double neu = sturm_in_h;

    // Comparing the values before and after the step makes this fire only on the crossing: 0.3 to
    // 0.2 warns, 0.2 to 0.1 does not.
    if (alt > STURM_WARNUNG_H && neu <= STURM_WARNUNG_H) {
        b.warnung = true;
        for (Boot& boot : boote) {
            if (boot.zustand != BootZustand::Draussen || !boot.funk) continue;
            // The call only ever shortens a trip: 1.5 hours left become 0.2, while 0.1 stays 0.1.
            // A catch of 9 shrinks to 6, since 6.3 is cut to a whole number.
            boot.rest_h = std::min(boot.rest_h, FUNK_RUF_REST_H);
            boot.fang = std::max(FUNK_RUF_MIN_FANG, static_cast<int>(FUNK_RUF_ANTEIL * boot.fang));
            ++b.gerettet;
        }
    }
    if (alt > 0 && neu <= 0) {
        b.sturm = true;
        for (Boot& boot : boote) {
            if (boot.zustand != BootZustand::Draussen) continue;
            // Only the catch is lost. The boat stays out and later comes home empty, which puts it
            // straight back to Hafen with nothing to unload.
            boot.fang = 0;
            ++b.verloren;
        }
    }
    // Once the storm has lasted its half hour, the next one is set 3.6 to 8.4 hours ahead.
    if (sturm_in_h <= -STURM_DAUER_H) sturm_in_h = zufall.uniform(0.6 * STURM_ALLE_H, 1.4 * STURM_ALLE_H);

    for (Boot& boot : boote) {
        if (!boot.laedt) continue;
        boot.akku = std::min(1.0, boot.akku + LADEN_PRO_H * stunden);
        if (boot.akku >= 1.0) boot.laedt = false;
    }

    // Read after the storm clock has moved, so this step's weather decides. A boat held out keeps
    // counting below zero and comes home in the first step without a storm.
    const bool sturm = _sturm();
    for (int i = 0; i < BOOTE; ++i) {
        Boot& boot = _boot(i);
        if (boot.zustand != BootZustand::Draussen) continue;
        boot.rest_h -= stunden;
        if (boot.rest_h > 0 || sturm) continue;
        boot.zustand = boot.fang > 0 ? BootZustand::Fang : BootZustand::Hafen;
        // The trip's charge is taken on return, not at departure. Leaving with 0.6 and drawing
        // 0.65 would give -0.05, so the floor makes it 0.05.
        boot.akku = std::max(AKKU_REST, boot.akku - zufall.uniform(AKKU_PRO_FAHRT_MIN, AKKU_PRO_FAHRT_MAX));
        b.heim_fang[static_cast<size_t>(i)] = boot.fang;
        ++b.heim;
    }

    preis_takt -= stunden;
    if (preis_takt <= 0) {
        // The timer is drawn anew rather than topped up, so even a long step changes the price at
        // most once.
        preis_takt = zufall.uniform(PREIS_TAKT_MIN, PREIS_TAKT_MAX);
        preis = std::clamp(preis + zufall.range(-1, 2), PREIS_MIN, PREIS_MAX);
    }
    return b;
}

void HafenModell::_aufhol_schritt(double stunden, HafenSummen& s) {
    const HafenBericht b = simuliere_mit_bericht(stunden);
    s.heim += b.heim;
    s.stuerme += b.sturm ? 1 : 0;
    s.gerettet += b.gerettet;
    s.verloren += b.verloren;
}

// Returns the harbour's own totals, which _vor_aufholen cleared and the steps filled, and ignores
// the frame's argument.
std::vector<double> HafenModell::_aufhol_summen(const AufholSummen&) {
    setze_anzeige();
    return summen_liste(summen_);
}

std::vector<double> HafenModell::summen_liste(const HafenSummen& s) const {
    return {static_cast<double>(s.heim), static_cast<double>(s.stuerme), static_cast<double>(s.gerettet),
            static_cast<double>(s.verloren), static_cast<double>(preis)};
}

HafenBericht HafenModell::schritt(double stunden) {
    HafenBericht b = simuliere_mit_bericht(stunden);
    // The chores run after the simulation, so a boat that came home in this step is unloaded in
    // the same step.
    if (Stadt && Stadt->bot_aktiv()) _bot();
    return b;
}

void HafenModell::_bot() {
    for (int i = 0; i < BOOTE; ++i) {
        Boot& boot = _boot(i);
        if (boot.zustand == BootZustand::Fang) {
            // Reported before unloading, because ausladen sets the catch to 0.
            if (Stadt) Stadt->bot_melde("krabben", boot.fang);
            ausladen(i);
        }
        // An unloaded boat is back at Hafen by now and goes on to be charged or sent out in the
        // same pass. A charging boat is left alone until it is full.
        if (boot.zustand != BootZustand::Hafen || boot.laedt) continue;
        if (boot.akku < AKKU_MIN) {
            if (laden(i) && Stadt) Stadt->bot_melde("geladen");
        } else if (!_warnung() && rausfahren(i) && Stadt) {
            Stadt->bot_melde("ausgefahren");
        }
    }
}

// ---------------------------------------------------------------- actions

bool HafenModell::kann_rausfahren(int slot) const {
    if (!_gueltig(slot)) return false;
    const Boot& boot = _boot(slot);
    return boot.zustand == BootZustand::Hafen && !_sturm() && boot.akku >= AKKU_MIN && muenzen() >= PREIS_KOEDER;
}

bool HafenModell::rausfahren(int slot) {
    if (!kann_rausfahren(slot)) return false;
    Boot& boot = _boot(slot);
    // Leaving ends the charging early. From 0.6 on a boat may go, and the charge already paid for
    // is not refunded.
    boot.laedt = false;
    muenzen() -= PREIS_KOEDER;
    boot.zustand = BootZustand::Draussen;
    boot.rest_h = auftrag() == 0 ? FAHRT_ERSTE_H : zufall.uniform(FAHRT_H_MIN, FAHRT_H_MAX);
    // The catch is fixed at departure; a warning or a storm can only reduce it afterwards.
    boot.fang = zufall.range(FANG_MIN, FANG_MAX + 1);
    _melde(schluessel("F_LEINEN_LOS"), {}, ueber_boot(slot), true);
    speichere();
    return true;
}

bool HafenModell::ausladen(int slot) {
    if (!_gueltig(slot) || _boot(slot).zustand != BootZustand::Fang) return false;
    Boot& boot = _boot(slot);
    lager += boot.fang;
    _melde(schluessel("F_AUSGELADEN"), {boot.fang}, ueber_boot(slot), true);
    boot.fang = 0;
    boot.zustand = BootZustand::Hafen;
    speichere();
    return true;
}

double HafenModell::ladekosten(int slot) const {
    if (!_gueltig(slot)) return 0;
    const double fehlt = std::clamp(1.0 - _boot(slot).akku, 0.0, 1.0);
    // A hair below a whole coin is that coin: (1 - 0.7) × 10 is 3.0000000000000004.
    return std::ceil(fehlt * TALER_VOLLADUNG - 1e-9);
}

bool HafenModell::kann_laden(int slot) const {
    if (!_gueltig(slot)) return false;
    const Boot& boot = _boot(slot);
    return boot.zustand != BootZustand::Draussen && !boot.laedt && boot.akku < AKKU_VOLL_AB &&
           muenzen() >= ladekosten(slot);
}

bool HafenModell::laden(int slot) {
    if (!kann_laden(slot)) return false;
    const double kosten = ladekosten(slot);
    muenzen() -= kosten;
    _boot(slot).laedt = true;
    _melde(schluessel("F_LAEDT_LOS"), {static_cast<int64_t>(kosten)}, ueber_boot(slot), false);
    speichere();
    return true;
}

// The boat's state does not matter here: one at sea can get its radio too and will then answer the
// next warning.
bool HafenModell::funk_kaufen(int slot) {
    if (!_gueltig(slot) || _boot(slot).funk || muenzen() < PREIS_FUNK) return false;
    muenzen() -= PREIS_FUNK;
    _boot(slot).funk = true;
    _melde(schluessel("F_FUNK_DA"), {}, ueber_boot(slot), true);
    speichere();
    return true;
}

bool HafenModell::verkaufen() {
    if (lager <= 0 || auf_markt) return false;
    // Quantity and price are those of the press. The store leaves now: what the pelican or the
    // restaurant take while the market answers is no longer in it, so nothing is sold twice;
    // until the answer the crabs are saved as an open offer, never as still in store.
    const OffenesMarktAngebot a = markt_offen.eroeffne("krabbe", lager, preis, zufall);
    lager = 0;
    // Blocks a second sale until the coroutine clears it. It is set before the spawn, since a sale
    // that ran through at once would otherwise leave it set for good.
    auf_markt = true;
    speichere();
    aufgaben_.spawn(_verkaufe(a));
    return true;
}

// Takes the offer by value, because the caller's local is gone by the time the market answers.
// Without a market hook the sale goes directly to coins.
engine::Async<void> HafenModell::_verkaufe(OffenesMarktAngebot a) {
    bool angenommen = false;
    if (markt) angenommen = co_await markt(a.ware, a.menge, static_cast<double>(a.preis), a.kennung);
    // Nothing suspends between here and the save at the end, so the closed offer and its proceeds
    // are saved together.
    markt_offen.schliesse(a.kennung);
    auf_markt = false;
    verkauft += a.menge;
    if (angenommen) {
        _melde(schluessel("MK_AUF_MARKT"), {a.menge, a.preis}, UEBER_KISTE, true);
        _melde(schluessel("MK_ERKLAERUNG"), {}, UEBER_KISTE, true, true);
    } else {
        // Any failure is a direct sale at the price of the press.
        const int64_t erloes = a.menge * a.preis;
        muenzen() += static_cast<double>(erloes);
        _melde(schluessel("F_VERKAUFT"), {a.menge, erloes}, UEBER_KISTE, true);
    }
    // A finished sale also drives the pelican off, but without the reward a click earns.
    if (pelikan) pelikan->fliegt_weg = true;
    speichere();
}

void HafenModell::klaere_markt() {
    // Crabs the server never got go back into the store; those it holds stand on the market and
    // their money comes through it.
    markt_offen.klaere(markt_frage, aufgaben_, *this, [this](const OffenesMarktAngebot& a) {
        verkauft += a.menge;
        _melde(schluessel("MK_AUF_MARKT"), {a.menge, a.preis}, UEBER_KISTE, true);
        speichere();
    });
}

void HafenModell::_melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos, bool gut,
                         bool ansage) {
    // The catch-up is quiet: no texts are looked up or built there.
    if (leise()) return;
    melde({.text = trf(key, werte),
           .pos = pos,
           .farbe = gut ? GEWINN : VERLUST,
           .ansage = ansage,
           .schluessel = std::string(key),
           .werte = std::vector<Arg>(werte)});
}

// ---------------------------------------------------------------- tasks and contract values

bool HafenModell::_auftrag_erfuellt(int nr) const {
    switch (nr) {
        case 0:
            return std::any_of(boote.begin(), boote.end(),
                               [](const Boot& b) { return b.zustand != BootZustand::Hafen; });
        case 1:
            // Crabs already sold count as well, because a quick sale may have emptied the store
            // again before the task is checked.
            return lager > 0 || verkauft > 0;
        case 2:
            return verkauft > 0;
        default:
            return false;
    }
}

std::optional<int> HafenModell::hilfe_slot() const {
    // The selection is clamped because callers use the result as a slot.
    if (auftrag() == 0) return std::clamp(auswahl, 0, BOOTE - 1);
    if (auftrag() == 1) {
        // Searches from the last slot down, so with catches waiting in slots 0 and 2 the help
        // points at 2.
        for (int i = BOOTE - 1; i >= 0; --i)
            if (_boot(i).zustand == BootZustand::Fang) return i;
    }
    return std::nullopt;
}

// Counts the boats waiting to be unloaded. The pelican's timer reads it too, so a waiting catch
// attracts the bird even when the store is empty.
int HafenModell::karten_pflege() const {
    return static_cast<int>(
        std::count_if(boote.begin(), boote.end(), [](const Boot& b) { return b.zustand == BootZustand::Fang; }));
}

// A pelican is an event for as long as it is on screen, also while it flies off.
bool HafenModell::karten_ereignis() const {
    return pelikan.has_value() || _warnung() || _sturm();
}

int HafenModell::funk_geraete() const {
    return static_cast<int>(std::count_if(boote.begin(), boote.end(), [](const Boot& b) { return b.funk; }));
}

}  // namespace sulvan
