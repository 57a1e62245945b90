/*
 * Trades goods and streets with other players through a server and turns its offers into lines
 * with buttons. Offering, buying and withdrawing share one path: a plain method checks the
 * conditions, sets laedt and spawns a coroutine, which sends the request, clears laedt, books the
 * answer into the restaurant or the city and reloads the list. While laedt is set, no further
 * trade starts. Loaded offers go into angebote, fuelle() makes zeilen from them and raises
 * zeilen_stand, by which a view notices the change. Results reach the player through the status
 * text, proceeds through a message of the city.
 */
#include "districts/restaurant/markt_modell.h"

#include <algorithm>
#include <cmath>

#include "core/kredit.h"
#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/restaurant/restaurant_modell.h"
#include "online/online.h"
#include "online/spielcode.h"
#include "overlays/rangliste.h"
#include "ui/utf8.h"

namespace sulvan {

using restaurant::ware_name;

namespace {

// Keys put together from a ware name the server sends; listed so the text check finds them.
[[maybe_unused]] constexpr std::string_view SERVER_WAREN_SCHLUESSEL[] = {schluessel("RS_WARE_STRASSE")};

// Gives the default request something to return when there is no Online, so callers can await it
// like a real one.
engine::Async<ServerAntwort> keine_antwort() {
    co_return ServerAntwort{};
}

// A name from the server, as one line of plain text.
std::string klar(const std::string& name) {
    return ui::utf8::sanitize_line(name);
}

// A successful answer whose body is not an object, such as a list, counts as no usable answer,
// because the callers read named fields from it.
bool ist_objekt(const ServerAntwort& a) {
    return a.ok() && a.daten.is_object();
}

// Status texts built anew in every frame, so they follow a language switch. (Made outside the
// coroutines: lambdas that capture inside one trip up some compilers.)
std::function<std::string()> angeboten_text(int64_t menge, std::string ware) {
    // Captured by value, since the text is still asked for after the coroutine that set it has
    // ended.
    return [menge, ware] { return trf("M_ANGEBOTEN", {menge, ware_name(ware, menge)}); };
}

std::function<std::string()> gekauft_text(int64_t menge, std::string ware, int64_t kosten) {
    return [menge, ware, kosten] { return trf("M_GEKAUFT", {menge, ware_name(ware, menge), kosten}); };
}

std::function<std::string()> strasse_text(int idx, int64_t darlehen, int64_t rate) {
    return [idx, darlehen, rate] {
        // idx counts from 0 and the player's streets from 1, so idx 2 reads as street 3. The loan
        // is mentioned only when one was taken.
        std::string t = trf("M_STRASSE_GEKAUFT", {idx + 1});
        if (darlehen > 0) t += "  " + trf("KR_AUFGENOMMEN", {darlehen, rate});
        return t;
    };
}

}  // namespace

// Takes the server's list apart entry by entry; a bad entry is left out without losing the others,
// and anything but a list gives no offers.
std::vector<MarktAngebot> lies_angebote(const Json& liste) {
    std::vector<MarktAngebot> out;
    if (!liste.is_array()) return out;
    for (const Json& e : liste) {
        if (!e.is_object()) continue;
        MarktAngebot a;
        a.id = lies_ganz(e, "id", 0);
        a.ware = lies_text(e, "ware");
        a.menge = std::max<int64_t>(0, lies_ganz(e, "menge", 0));
        a.preis = std::max<int64_t>(0, lies_ganz(e, "preis", 0));
        a.eigen = lies_bool(e, "eigen", false);
        a.name = lies_text(e, "name");
        a.wohnungen = std::max<int64_t>(0, lies_ganz(lies_objekt(e, "info"), "wohnungen", 0));
        // The quantity was raised to at least 0 above, so an entry with -3 arrives here as 0 and
        // is dropped. An id of 0 stands for a missing one.
        if (a.id <= 0 || a.ware.empty() || a.menge <= 0) continue;
        out.push_back(std::move(a));
    }
    return out;
}

Markt::Markt(RestaurantModell& r) : rest(r) {
    // stadt_online() is asked at each request and not kept, so an Online that appears or goes away
    // later is noticed.
    anfrage = [](std::string methode, std::string pfad, Json inhalt) -> engine::Async<ServerAntwort> {
        Online* o = stadt_online();
        if (!o) return keine_antwort();
        return o->_anfrage(std::move(methode), std::move(pfad), std::move(inhalt));
    };
    fuelle();
}

Markt::~Markt() = default;

// An empty result means that the market cannot be reached now: no Online, no city, or the city is
// offline. The other methods use it as their test before they send anything.
std::string Markt::code() const {
    Online* o = stadt_online();
    if (!o || !Stadt || Stadt->_offline()) return {};
    return o->_code_fuer_url();
}

// Rounds the down payment up to whole coins. With a share of 0.07, for example, a price of 100
// multiplies to 7.000000000000001, which ceil alone would make 8; taking off 1e-9 first gives 7,
// while 101 still gives 8.
int64_t Markt::anzahlung(int64_t preis) {
    // A hair above a whole coin from the share's binary fraction is not a coin more.
    return static_cast<int64_t>(std::ceil(static_cast<double>(preis) * KREDIT_ANZAHLUNG - 1e-9));
}

void Markt::_status(std::string_view key, std::function<std::string()> text) {
    status_schluessel_ = std::string(key);
    // Without a text of its own the status is the translated key. The key is copied into the
    // lambda because a string_view does not own its characters.
    if (!text) text = [k = std::string(key)] { return tr(k); };
    status_text_ = std::move(text);
}

// ---------------------------------------------------------------- list

void Markt::zeige() {
    aufgaben_.spawn(_zeige());
}

engine::Async<void> Markt::_zeige() {
    // The proceeds come first because the lines are built against the purse: coins collected here
    // can already enable buy buttons in the list loaded next.
    co_await _hole_erloese();
    co_await _lade(false);
}

void Markt::lade() {
    aufgaben_.spawn(_lade(false));
}

// With status_behalten the message of the action just finished stays in place instead of the
// loading and ready texts; a failed load replaces it all the same.
engine::Async<void> Markt::_lade(bool status_behalten) {
    const std::string c = code();
    if (c.empty()) {
        _status(schluessel("RL_OFFLINE"));
        co_return;
    }
    // Numbers the list requests so that only the latest one counts. If request 4 starts while 3 is
    // waiting, 3 finds abruf_ at 4 and leaves without touching laedt or the offers; 4 clears laedt
    // itself.
    const uint64_t nr = ++abruf_;
    laedt = true;
    if (!status_behalten) _status(schluessel("CODE_LADE"));
    ServerAntwort a = co_await anfrage("GET", "/markt?code=" + url_kodiert(c), nullptr);
    if (nr != abruf_) co_return;  // a newer list request took over
    laedt = false;
    // On failure the offers and lines of the last good load stay as they are.
    if (!ist_objekt(a)) {
        _status(schluessel("RL_OFFLINE"));
        co_return;
    }
    angebote = lies_angebote(lies_liste(a.daten, "angebote"));
    mein_name = lies_text(a.daten, "mein_name");
    if (!status_behalten) _status(schluessel("M_STATUS"));
    fuelle();
}

// Turns an offer into its text and buttons. Whether a button is active is settled against the
// purse at this moment and holds until the next fuelle(); kaufen() checks the purse again at the
// press.
MarktZeile Markt::_zeile(const MarktAngebot& a) const {
    MarktZeile z;
    z.angebot = a;
    const std::string verkaeufer = a.eigen ? tr("M_DU") : klar(a.name);
    if (a.strasse())
        z.text = trn("M_ZEILE_STRASSE", a.wohnungen, {verkaeufer, a.wohnungen, a.preis});
    else
        z.text = trn("M_ZEILE", a.menge, {verkaeufer, a.menge, ware_name(a.ware, a.menge), a.preis});
    const double geld = rest.muenzen();
    if (a.eigen) {
        z.art = ZeilenArt::Eigen;
        // A street can be withdrawn only if there is a place to put it back; goods need no such
        // check.
        z.knoepfe.push_back({MarktAktion::Zurueck, tr("M_ZURUECK"), !a.strasse() || rest.strassen()});
    } else if (a.strasse()) {
        z.art = ZeilenArt::Strasse;
        const bool ziel = rest.strassen() != nullptr;
        z.knoepfe.push_back(
            {MarktAktion::KaufStrasse, trf("M_KAUF_STRASSE", {a.preis}), ziel && geld >= static_cast<double>(a.preis)});
        // The loan button appears only when the purse does not cover the full price, and is active
        // once it covers the down payment.
        if (geld < static_cast<double>(a.preis)) {
            const int64_t an = anzahlung(a.preis);
            z.knoepfe.push_back({MarktAktion::KaufKredit, trf("M_KAUF_KREDIT", {an}),
                                 ziel && Stadt && geld >= static_cast<double>(an)});
        }
    } else {
        z.art = ZeilenArt::Waren;
        z.knoepfe.push_back(
            {MarktAktion::KaufEins, trf("M_KAUF_EINS", {a.preis}), geld >= static_cast<double>(a.preis)});
        // For a single piece, buying all would be the same as buying one. With 3 pieces at 20 and
        // 50 coins, buying one is active, while buying all for 60 is shown disabled.
        if (a.menge > 1) {
            const int64_t alle = a.menge * a.preis;
            z.knoepfe.push_back(
                {MarktAktion::KaufAlle, trf("M_KAUF_ALLE", {a.menge, alle}), geld >= static_cast<double>(alle)});
        }
    }
    return z;
}

void Markt::fuelle() {
    zeilen.clear();
    for (const MarktAngebot& a : angebote) zeilen.push_back(_zeile(a));
    // An empty market still gets one line, without buttons, so the list has something to say.
    if (zeilen.empty()) zeilen.push_back({ZeilenArt::Leer, tr("M_LEER"), {}, {}});
    ++zeilen_stand;
}

// ---------------------------------------------------------------- offering goods

bool Markt::kann_anbieten(std::string_view ware) const {
    // The window asks this every frame, so the offer buttons lock while a request runs and open
    // again by themselves.
    return rest.bestand(ware) > 0 && !laedt && !code().empty();
}

// True means only that the offer is on its way; _biete_an() learns the outcome and returns the
// goods after a refusal.
bool Markt::anbieten(std::string_view ware, int64_t menge, int64_t preis) {
    if (menge <= 0 || preis < markt::PREIS_MIN || preis > markt::PREIS_MAX) return false;
    if (laedt || code().empty() || rest.bestand(ware) < menge) return false;
    // The goods leave the stores before the offer goes out, district stores first, so nothing
    // offered can be cooked or offered again meanwhile; until the answer they are saved as an
    // open offer, never as still in store.
    std::optional<Herkunft> woher = rest.nimm_mit_herkunft(ware, menge, true);
    if (!woher) return false;
    // The origin of the goods is stored with the open offer, so that a refusal can put them back
    // into the stores they were taken from.
    OffenesMarktAngebot a = rest.markt_offen.eroeffne(std::string(ware), menge, preis, rest.zufall,
                                                      herkunft_nach_json(*woher));
    rest.speichere();
    laedt = true;
    aufgaben_.spawn(_biete_an(std::move(a)));
    return true;
}

// The offer is passed by value so that the coroutine owns it; a reference could dangle once the
// request suspends. The answer decides between closing the offer, leaving it open and returning
// the goods.
engine::Async<void> Markt::_biete_an(OffenesMarktAngebot a) {
    Json inhalt = Json::object();
    inhalt["code"] = code();
    inhalt["ware"] = a.ware;
    inhalt["menge"] = a.menge;
    inhalt["preis"] = a.preis;
    inhalt["kennung"] = a.kennung;
    ServerAntwort r = co_await anfrage("POST", "/markt/anbieten", std::move(inhalt));
    laedt = false;
    if (r.ok()) {
        rest.markt_offen.schliesse(a.kennung);
        _status(schluessel("M_ANGEBOTEN"), angeboten_text(a.menge, a.ware));
    } else if (r.status == 0) {
        // No answer: the server may have taken it. It stays open and is asked about by its id at
        // the next start.
        _status(schluessel("RL_OFFLINE"));
    } else {
        // Refused: the goods go back to the stores they came from.
        rest.markt_offen.schliesse(a.kennung);
        rest.lege_zurueck(a.ware, herkunft_aus_json(a.daten, a.menge));
        _status(r.status == 409 ? schluessel("M_ZU_VIELE") : schluessel("RL_OFFLINE"));
    }
    // Saved after each outcome, so that the stores and the list of open offers on file match
    // again. The reload then keeps the status set above.
    rest.speichere();
    co_await _lade(true);
}

// ---------------------------------------------------------------- buying and withdrawing

bool Markt::handle(const MarktZeile& z, MarktAktion a) {
    if (a == MarktAktion::Zurueck) return zurueck(z.angebot);
    return kaufen(z.angebot, a);
}

// Checks the purchase against the offer and the purse but takes no coins; _kaufe() does that once
// the server has answered.
bool Markt::kaufen(const MarktAngebot& a, MarktAktion art) {
    if (art == MarktAktion::Zurueck || a.eigen || a.id <= 0) return false;
    const bool kredit = art == MarktAktion::KaufKredit;
    // The action has to fit the kind of offer: streets go with KaufStrasse or KaufKredit, goods
    // with KaufEins or KaufAlle.
    if (a.strasse() != (art == MarktAktion::KaufStrasse || kredit)) return false;
    if (a.strasse() && !rest.strassen()) return false;  // no lantern street to take it
    if (kredit && !Stadt) return false;                 // no loan without the city
    const int64_t n = art == MarktAktion::KaufAlle ? a.menge : 1;
    const int64_t summe = n * a.preis;
    // With a loan the purse needs to cover only the down payment, not the whole sum.
    const int64_t jetzt = kredit ? anzahlung(summe) : summe;
    if (laedt || code().empty() || rest.muenzen() < static_cast<double>(jetzt)) return false;
    laedt = true;
    aufgaben_.spawn(_kaufe(a, n, kredit));
    return true;
}

engine::Async<void> Markt::_kaufe(MarktAngebot a, int64_t n, bool kredit) {
    Json inhalt = Json::object();
    inhalt["code"] = code();
    inhalt["id"] = a.id;
    inhalt["menge"] = n;
    ServerAntwort r = co_await anfrage("POST", "/markt/kaufen", std::move(inhalt));
    laedt = false;
    // Without a usable answer ware stays empty, so neither branch below books anything and the
    // status becomes M_WEG.
    const std::string ware = ist_objekt(r) ? lies_text(r.daten, "ware") : std::string();
    // The cost named by the server counts; the listed price is used only when the field is
    // missing.
    const int64_t kosten = ist_objekt(r) ? std::max<int64_t>(0, lies_ganz(r.daten, "kosten", n * a.preis)) : 0;
    if (ware == "strasse" && rest.strassen()) {
        const int idx = rest.strassen()->strasse_einfuegen(lies_objekt(r.daten, "daten"));
        // The street was not taken in, so no coins are charged and no loan is made.
        if (idx < 0) {
            _status(schluessel("M_WEG"));
        } else if (kredit) {
            // Never more down than the street costs, and never a loan below nothing.
            const int64_t an = std::min(anzahlung(n * a.preis), kosten);
            const int64_t darlehen = std::max<int64_t>(0, kosten - an);
            rest.muenzen() -= static_cast<double>(an);
            if (darlehen > 0 && Stadt) Stadt->kredit_aufnehmen(darlehen);
            // The rate is read after the loan was taken, so the text shows it as it stands with
            // the new debt.
            _status(schluessel("M_STRASSE_GEKAUFT"), strasse_text(idx, darlehen, Stadt ? Stadt->kredit.rate : 0));
        } else {
            rest.muenzen() -= static_cast<double>(kosten);
            _status(schluessel("M_STRASSE_GEKAUFT"), strasse_text(idx, 0, 0));
        }
        // Needed for streets, where nothing above has saved yet; the branch for goods saves
        // through gib().
        if (idx >= 0 && Stadt) Stadt->speichere();
    } else if (restaurant::ware_nr(ware) >= 0) {
        const int64_t menge = std::max<int64_t>(0, lies_ganz(r.daten, "menge", n));
        // The coins go before gib() is called, because gib() saves and the file has to hold both
        // the goods and the payment.
        rest.muenzen() -= static_cast<double>(kosten);
        rest.gib(ware, menge);  // saves the restaurant, and with it the city
        _status(schluessel("M_GEKAUFT"), gekauft_text(menge, ware, kosten));
    } else {
        _status(schluessel("M_WEG"));
    }
    co_await _lade(true);
}

bool Markt::zurueck(const MarktAngebot& a) {
    if (!a.eigen || a.id <= 0 || laedt || code().empty()) return false;
    if (a.strasse() && !rest.strassen()) return false;
    laedt = true;
    aufgaben_.spawn(_zurueck(a));
    return true;
}

engine::Async<void> Markt::_zurueck(MarktAngebot a) {
    Json inhalt = Json::object();
    inhalt["code"] = code();
    inhalt["id"] = a.id;
    ServerAntwort r = co_await anfrage("POST", "/markt/zurueck", std::move(inhalt));
    laedt = false;
    // Without a usable answer nothing is handed out here; the reload below then shows what the
    // server still lists.
    if (ist_objekt(r)) {
        const std::string ware = lies_text(r.daten, "ware");
        if (ware == "strasse") {
            if (rest.strassen()) rest.strassen()->strasse_einfuegen(lies_objekt(r.daten, "daten"));
        } else {
            // Into the own store, not into the district store it was taken from.
            rest.gib(ware, std::max<int64_t>(0, lies_ganz(r.daten, "menge", 0)));
        }
    }
    co_await _lade(false);
}

// ---------------------------------------------------------------- proceeds

void Markt::hole_erloese() {
    aufgaben_.spawn(_hole_erloese());
}

engine::Async<void> Markt::_hole_erloese() {
    const std::string c = code();
    // holt keeps a second collection from starting while one is waiting. It is separate from
    // laedt, so collecting does not lock the trade buttons.
    if (c.empty() || holt || (Stadt && Stadt->fremd_offen)) co_return;
    holt = true;
    ServerAntwort r = co_await anfrage("GET", "/markt/erloes?code=" + url_kodiert(c), nullptr);
    // Cleared before any return below, so a failed request does not block the next attempt.
    holt = false;
    if (!ist_objekt(r)) co_return;
    int64_t summe = 0;
    // This local hides the member zeilen: it gathers the message text, one part per sale, not the
    // lines of the list.
    std::string zeilen;
    for (const Json& e : lies_liste(r.daten, "erloese")) {
        if (!e.is_object()) continue;
        const int64_t taler = std::max<int64_t>(0, lies_ganz(e, "taler", 0));
        summe += taler;
        if (!zeilen.empty()) zeilen += " · ";
        const int64_t menge = lies_ganz(e, "menge", 0);
        zeilen += trn("M_ERLOES_ZEILE", menge,
                      {klar(lies_text(e, "von")), menge, ware_name(lies_text(e, "ware"), menge), taler});
    }
    // Sales of 12 and 30 give 42 to book; with a sum of 0 there is nothing to save or announce.
    if (summe <= 0) co_return;
    rest.muenzen() += static_cast<double>(summe);
    if (!Stadt) co_return;
    // The coins are saved before the message reports them.
    Stadt->speichere();
    Stadt->nachricht_zeigen(trf("M_ERLOES", {summe}) + "  ·  " + zeilen);
}

// ---------------------------------------------------------------- name

bool Markt::namen_zeile_sichtbar() const {
    // Asked every frame by the window, so the row disappears once _sende_namen() has set
    // spielername.
    return Stadt && Stadt->spielername.empty() && !code().empty();
}

std::string Markt::namen_text() const {
    return mein_name.empty() ? tr("RL_NAME") : trf("M_DU_BIST", {klar(mein_name)});
}

// name_laeuft_ refuses a second name while the first is being sent. It is separate from laedt, so
// a name can be sent while the list loads.
bool Markt::setze_namen(std::string_view getippt) {
    std::string name = name_bereinigen(getippt);
    if (name.empty() || name_laeuft_ || !Stadt) return false;
    name_laeuft_ = true;
    aufgaben_.spawn(_sende_namen(std::move(name)));
    return true;
}

engine::Async<void> Markt::_sende_namen(std::string name) {
    Json inhalt = Json::object();
    inhalt["name"] = name;
    ServerAntwort r = co_await anfrage("POST", "/name", std::move(inhalt));
    name_laeuft_ = false;
    // Only an explicit "ok": false rejects the name; an answer without that field counts as
    // agreement.
    if (ist_objekt(r) && !lies_bool(r.daten, "ok", true)) {
        _status(schluessel("RL_NAME_VERBOTEN"));
        co_return;
    }
    // Taken, also when the server did not answer: the upload brings it there later.
    if (!Stadt) co_return;
    Stadt->spielername = name;
    Stadt->speichere();
    // The upload is awaited first, so that the list request goes out after it and can bring the
    // new name back as mein_name.
    if (Online* o = stadt_online()) co_await o->hochladen_abwarten();
    co_await _lade(false);
}

}  // namespace sulvan
