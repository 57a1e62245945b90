// The farm's rules: growth, water, rot, prices, harvest, sowing, modems, the sale, the bot, the
// tasks and what the map and the radio tower read.
#include "districts/farm/farm_modell.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

using namespace farm;

namespace {

const engine::Vec2 UEBER_KISTE = KISTE + engine::Vec2{-60, -90};

// Where a bed's floating texts start: above a full-grown plant.
engine::Vec2 ueber(int beet) {
    return fuss(beet) + engine::Vec2{0, -(HOEHE[nr(Stufe::TReif)] + 20) * skala(beet)};
}
// Where its produce hangs, for the flight to the crate.
engine::Vec2 frucht(int beet, Sorte s) {
    const float h = s == Sorte::Tomate ? 120.0f : 30.0f;
    return fuss(beet) + engine::Vec2{0, -h * skala(beet)};
}

}  // namespace

Stufe farm::stufe_aus_text(std::string_view s) {
    for (size_t i = 1; i < STUFEN; ++i)
        if (STUFEN_NAME[i] == s) return static_cast<Stufe>(i);
    return Stufe::Leer;
}

// Adds the full time of each later stage before the ripe one to what is left of the present one:
// 10 minutes left and one stage of 30 in between give 40. Only growing time is counted; hours a
// bed stands thirsty come on top. The walk relies on NAECHSTE leading to a ripe stage, so stages
// that do not grow return 0 first.
double farm::minuten_bis_reif(Stufe s, double rest_min) {
    if (!waechst(s)) return 0;
    double summe = rest_min;
    for (Stufe n = NAECHSTE[nr(s)]; !reif(n); n = NAECHSTE[nr(n)]) summe += DAUER_MIN[nr(n)];
    return summe;
}

Beet farm::Beet::neu(Stufe s, bool modem) {
    Beet b;
    b.stufe = s;
    b.rest_min = DAUER_MIN[nr(s)];
    b.modem = modem;
    return b;
}

FarmModell::FarmModell(uint64_t seed) : zufall(seed) {
    markt = markt_der_stadt();
    markt_frage = markt_frage_der_stadt();
    bot_melden = [](std::string_view key, int64_t n) {
        if (Stadt) Stadt->bot_melde(key, n);
    };
}

// A new farm: one ripe tomato to harvest and a young one that needs water.
void FarmModell::_neu() {
    beete.fill(Beet::neu(Stufe::Leer));
    beete[0] = Beet::neu(Stufe::TReif);
    beete[1] = Beet::neu(Stufe::TJung);
    // The third task asks for more than 0.5 here, so this bed has to be watered first;
    // _auftrag_erfuellt and hilfe_beet count on it being bed 1.
    beete[1].wasser = 0.15;
    lager = {};
    preis = {2, 8};
    preis_takt = PREIS_TAKT_START;
    verkauft = 0;
    auswahl = -1;
    raupe.reset();
    waschbaer.reset();
    ereignis_takt = EREIGNIS_START_S;
    fluege.clear();
    spritzer = {};
}

// ---------------------------------------------------------------- simulation

FarmBericht FarmModell::schritt(double stunden) {
    FarmBericht b;
    for (int i = 0; i < BEETE; ++i) {
        Beet& beet = _beet(i);
        if (beet.leer() || beet.welk()) continue;
        // Water is settled before growth, so a bed that falls below the thirst mark in this step
        // does not grow in it. A modem refills its bed in each step.
        beet.wasser = beet.modem ? 1.0 : std::max(0.0, beet.wasser - DURST_PRO_H * stunden);
        if (beet.reif()) {
            beet.reif_h += stunden;
            if (beet.reif_h > FAUL_AB_H) {
                if (sorte(beet.stufe) == Sorte::Tomate) {
                    beet.stufe = Stufe::TWelk;
                    beet.rest_min = 0;
                } else {
                    // A spoiled melon leaves an empty bed at once, while a tomato stays withered
                    // until it is cleared by hand or by the bot.
                    _leere(i, beet.letzte);
                }
                ++b.verfault;
            }
            continue;
        }
        if (beet.wasser < DURSTIG) continue;
        // A call moves a bed on by at most one stage: with 5 minutes left, a step of 0.25 hours
        // takes off 15, and the next stage still starts with its full time. The result therefore
        // depends on the step size.
        beet.rest_min -= stunden * 60;
        if (beet.rest_min > 0) continue;
        // A remainder is not carried into the next stage.
        beet.stufe = NAECHSTE[nr(beet.stufe)];
        beet.rest_min = DAUER_MIN[nr(beet.stufe)];
        if (beet.reif()) {
            beet.reif_h = 0;
            ++b.gereift;
        }
    }
    _preise(stunden);
    return b;
}

void FarmModell::_preise(double stunden) {
    // At most one price change per call, however long the step, because the timer is drawn afresh
    // and what it ran past zero is dropped. Both prices are drawn at the same moment, and the
    // clamp holds one at its limit when the draw would take it further.
    preis_takt -= stunden;
    if (preis_takt > 0) return;
    preis_takt = zufall.uniform(PREIS_TAKT_MIN, PREIS_TAKT_MAX);
    for (Sorte s : ALLE_SORTEN) {
        int& p = preis[nr(s)];
        p = std::clamp(p + zufall.range(-1, 2), werte(s).preis_min, werte(s).preis_max);
    }
}

void FarmModell::_simuliere(double h) {
    schritt(h);
}

void FarmModell::_vor_aufholen(double) {
    aufhol_ = {};
}

void FarmModell::_aufhol_schritt(double h, AufholSummen&) {
    const FarmBericht b = schritt(h);
    aufhol_.gereift += b.gereift;
    aufhol_.verfault += b.verfault;
}

// [ripened, rotted, thirsty now], as the welcome-back text uses them after the duration.
std::vector<double> FarmModell::_aufhol_summen(const AufholSummen&) {
    return {static_cast<double>(aufhol_.gereift), static_cast<double>(aufhol_.verfault),
            static_cast<double>(durstige_beete())};
}

// One pass can harvest, clear and sow the same bed again, because the checks run in that order and
// read the bed afresh each time.
void FarmModell::_bot() {
    for (int i = 0; i < BEETE; ++i) {
        Beet& b = _beet(i);
        if (b.reif()) {
            const Sorte s = sorte(b.stufe);
            _bot_melde(werte(s).bot_schluessel, werte(s).ernte);
            _ernte(i, true);
            // Set after the harvest, since clearing a melon bed only carries the old value over;
            // the sowing below reads it.
            b.letzte = s;
        }
        if (b.welk()) _leere(i, Sorte::Tomate);
        if (b.leer() && b.letzte && muenzen() >= werte(*b.letzte).samen) {
            muenzen() -= werte(*b.letzte).samen;
            _saeen(i, *b.letzte);
            _bot_melde("gesaet");
        } else if (b.bepflanzt() && !b.welk() && b.wasser < BOT_GIESST_UNTER) {
            b.wasser = 1.0;
            _bot_melde("gegossen");
        }
    }
}

void FarmModell::_bot_melde(std::string_view key, int64_t n) {
    if (bot_melden) bot_melden(key, n);
}

// ---------------------------------------------------------------- beds

void FarmModell::_leere(int i, std::optional<Sorte> letzte) {
    Beet& b = _beet(i);
    // The new bed takes over the modem flag before it replaces the old one; everything else about
    // the plant, the harvest count included, starts again. letzte comes in by value, so a caller
    // may pass this same bed's field.
    b = Beet::neu(Stufe::Leer, b.modem);
    b.letzte = letzte;
}

// Neither checks nor charges: saeen and _bot make sure of an empty bed and take the price first.
void FarmModell::_saeen(int i, Sorte s) {
    Beet& b = _beet(i);
    b = Beet::neu(werte(s).start, b.modem);
    b.letzte = s;
    b.wasser = 1.0;
}

// Expects a ripe bed without checking; ernten, klick and _bot test that first. still only leaves
// out the flights and the text, the rest is the same.
void FarmModell::_ernte(int i, bool still) {
    Beet& b = _beet(i);
    const Sorte s = sorte(b.stufe);
    const int stueck = werte(s).ernte;
    lager[nr(s)] += stueck;
    if (!still && !leise()) {
        // Piece n starts at minus n offsets, so the pieces leave one after another: piece 0 at
        // once, piece 2 after two offsets.
        for (int n = 0; n < stueck; ++n) fluege.push_back({s, frucht(i, s), -FLUG_VERSATZ_S * n});
        _schwebe(s == Sorte::Tomate ? schluessel("FM_GEERNTET_TOMATE") : schluessel("FM_GEERNTET_MELONE"), {stueck},
                 ueber(i));
    }
    ++b.ernten;
    b.reif_h = 0;
    // The count is raised before this test: with a limit of 3, harvests 1 and 2 return the plant
    // to blossom and the third leaves it withered.
    if (s == Sorte::Tomate && b.ernten < werte(s).ernten) {
        b.stufe = Stufe::TBluete;
        b.rest_min = NACHWUCHS_MIN;
    } else if (s == Sorte::Tomate) {
        b.stufe = Stufe::TWelk;
        b.rest_min = 0;
    } else {
        _leere(i, b.letzte);
    }
    // A visitor at this bed has nothing left to go for.
    if (raupe && raupe->beet == i) raupe.reset();
    if (waschbaer && waschbaer->beet == i) waschbaer.reset();
    speichere();
}

bool FarmModell::ernten(int i) {
    if (!_gueltig(i) || !beet(i).reif()) return false;
    _ernte(i, false);
    return true;
}

bool FarmModell::kann_saeen(Sorte s) const {
    // The range test comes first because auswahl may be -1, which would index outside the beds.
    return _gueltig(auswahl) && beet(auswahl).leer() && muenzen() >= werte(s).samen;
}

bool FarmModell::saeen(Sorte s) {
    if (!kann_saeen(s)) return false;
    muenzen() -= werte(s).samen;
    _saeen(auswahl, s);
    _schwebe(schluessel("FM_GESAET"), {}, ueber(auswahl), HINWEIS);
    speichere();
    return true;
}

bool FarmModell::modem_angeboten() const {
    // Coins are not asked for here: with too few of them the button is shown but disabled through
    // kann_modem.
    return _gueltig(auswahl) && auftrag() >= AUFTRAEGE && !beet(auswahl).modem;
}

bool FarmModell::kann_modem() const {
    return _gueltig(auswahl) && !beet(auswahl).modem && muenzen() >= PREIS_MODEM;
}

bool FarmModell::modem_kaufen() {
    if (!kann_modem()) return false;
    muenzen() -= PREIS_MODEM;
    _beet(auswahl).modem = true;
    _beet(auswahl).wasser = 1.0;
    _schwebe(schluessel("FM_MODEM_AN"), {}, ueber(auswahl));
    speichere();
    return true;
}

bool FarmModell::im_feld(int i, engine::Vec2 pos) {
    const float k = skala(i);
    const engine::Vec2 f = fuss(i);
    const engine::Rect feld{f.x + KLICK_FELD.x * k, f.y + KLICK_FELD.y * k, KLICK_FELD.w * k, KLICK_FELD.h * k};
    return feld.contains(pos);
}

// ---------------------------------------------------------------- messages

void FarmModell::_schwebe(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos,
                          engine::Color farbe) {
    // Quiet in the catch-up: no text is looked up or built there.
    if (leise()) return;
    melde(Meldung{trf(key, werte), pos, farbe, false, std::string(key)});
}

void FarmModell::_ansage(std::string_view key) {
    if (leise()) return;
    melde(Meldung{tr(key), {}, GEWINN, true, std::string(key), std::vector<Arg>{}});
}

// ---------------------------------------------------------------- the store and its sale

std::vector<std::string> FarmModell::waren() const {
    return {std::string(werte(Sorte::Tomate).name), std::string(werte(Sorte::Melone).name)};
}

int64_t FarmModell::menge(std::string_view ware) const {
    for (Sorte s : ALLE_SORTEN)
        if (werte(s).name == ware) return lager[nr(s)];
    return 0;
}

int64_t FarmModell::nimm(std::string_view ware, int64_t n) {
    for (Sorte s : ALLE_SORTEN) {
        if (werte(s).name != ware) continue;
        // Gives what is there: asking for 5 with 3 in store yields 3, and a negative n yields 0.
        // The caller has to go by the returned amount.
        const int64_t genommen = std::clamp<int64_t>(n, 0, lager[nr(s)]);
        if (genommen == 0) return 0;
        lager[nr(s)] -= genommen;
        speichere();
        return genommen;
    }
    return 0;
}

int64_t FarmModell::lege_zurueck(std::string_view ware, int64_t n) {
    if (n <= 0) return 0;
    for (Sorte s : ALLE_SORTEN) {
        if (werte(s).name != ware) continue;
        lager[nr(s)] += n;
        speichere();
        return n;
    }
    return 0;
}

bool FarmModell::kann_verkaufen(Sorte s) const {
    // One flag serves both sorts, so a waiting tomato sale blocks the melons as well.
    return lager[nr(s)] > 0 && !auf_markt;
}

bool FarmModell::verkaufen(Sorte s) {
    if (!kann_verkaufen(s)) return false;
    // Quantity and price are those of the press. The produce leaves the store now, so what the
    // restaurant takes while the market answers is never sold as well; until the answer it is
    // saved as an open offer, never as still in store.
    const OffenesMarktAngebot a = markt_offen.eroeffne(std::string(werte(s).name), lager[nr(s)], preis[nr(s)], zufall);
    lager[nr(s)] = 0;
    // Set before the spawn, because _verkaufe clears it and has nothing to wait for when no market
    // is set; set afterwards, it could stay true and block later sales.
    auf_markt = true;
    speichere();
    aufgaben_.spawn(_verkaufe(a));
    return true;
}

// Takes the offer by value, so it lives on in the coroutine after verkaufen has returned. If the
// model goes away during the wait, nothing below it runs and the offer is still open in the save
// made by verkaufen, for klaere_markt to settle.
engine::Async<void> FarmModell::_verkaufe(OffenesMarktAngebot a) {
    bool angenommen = false;
    if (markt) angenommen = co_await markt(a.ware, a.menge, static_cast<double>(a.preis), a.kennung);
    auf_markt = false;
    // The offer is closed and its outcome booked with no wait in between, so the save at the end
    // holds both; with only one of them saved, the goods could be settled twice or not at all.
    markt_offen.schliesse(a.kennung);
    // Counted for either outcome, so the sale task is met even when the goods only stand on the
    // market and have brought no coins yet.
    verkauft += a.menge;
    if (angenommen) {
        _schwebe(schluessel("MK_AUF_MARKT"), {a.menge, a.preis}, UEBER_KISTE);
        _ansage(schluessel("MK_ERKLAERUNG"));
    } else {
        // Any failure is a direct sale at the price of the press, so nothing is lost.
        const int64_t erloes = a.menge * a.preis;
        muenzen() += static_cast<double>(erloes);
        _schwebe(schluessel("FM_VERKAUFT"), {erloes}, UEBER_KISTE);
    }
    speichere();
}

void FarmModell::klaere_markt() {
    markt_offen.klaere(markt_frage, aufgaben_, *this, [this](const OffenesMarktAngebot& a) {
        // It stands on the market (or was bought): its money comes through the market.
        verkauft += a.menge;
        _schwebe(schluessel("MK_AUF_MARKT"), {a.menge, a.preis}, UEBER_KISTE);
        speichere();
    });
}

// ---------------------------------------------------------------- tasks and contract values

bool FarmModell::_auftrag_erfuellt(int nr_) const {
    switch (nr_) {
        case 0:
            // Selling empties the store, so verkauft keeps this task met afterwards.
            return lager[nr(Sorte::Tomate)] > 0 || verkauft > 0;
        case 1:
            return verkauft > 0;
        case 2:
            return std::any_of(beete.begin(), beete.end(), [](const Beet& b) { return melone(b.stufe); }) &&
                   beete[1].wasser > 0.5;
        default:
            return false;
    }
}

std::optional<int> FarmModell::hilfe_beet() const {
    if (auftrag() == 0) {
        for (int i = 0; i < BEETE; ++i)
            if (beet(i).stufe == Stufe::TReif) return i;
    }
    // Uses the same tests as _auftrag_erfuellt, the 0.5 included, so the arrow goes once the task
    // is met: first a bed for the melon, then the dry bed 1.
    if (auftrag() == 2) {
        if (std::none_of(beete.begin(), beete.end(), [](const Beet& b) { return melone(b.stufe); })) return 2;
        if (beete[1].wasser <= 0.5) return 1;
    }
    return std::nullopt;
}

int FarmModell::durstige_beete() const {
    return static_cast<int>(std::count_if(beete.begin(), beete.end(), [](const Beet& b) { return b.durstig(); }));
}

KartenStatus FarmModell::karten_status() const {
    // A bed counts once however many of the three hold, so a ripe bed that is also dry adds 1.
    const int pflege = static_cast<int>(
        std::count_if(beete.begin(), beete.end(), [](const Beet& b) { return b.reif() || b.welk() || b.durstig(); }));
    return {pflege, raupe.has_value() || waschbaer.has_value()};
}

int FarmModell::funk_geraete() const {
    return static_cast<int>(std::count_if(beete.begin(), beete.end(), [](const Beet& b) { return b.modem; }));
}

}  // namespace sulvan
