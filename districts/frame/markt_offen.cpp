/*
 * Keeps the list of unsettled market offers from opening through saving and loading to the
 * market's answer. An entry in the list is itself the mark that its goods are still undecided, so
 * each way of settling ends in schliesse. After a load, klaere starts one task per offer, and each
 * task looks its offer up again once the answer is there. aus_json has to run before klaere, since
 * it replaces the list and allows a new round of questions.
 */
#include "districts/frame/markt_offen.h"

#include <cstdio>

namespace sulvan {

OffenesMarktAngebot OffeneMarktAngebote::eroeffne(std::string ware, int64_t menge, int64_t preis,
                                                  engine::Random& zufall, Json daten) {
    char ziffern[24];
    // Padded with zeros to a fixed 16 digits, so 255 becomes 00000000000000ff; with the closing
    // zero byte that takes 17 of the 24 bytes.
    std::snprintf(ziffern, sizeof ziffern, "%016llx", static_cast<unsigned long long>(zufall.next_u64()));
    OffenesMarktAngebot a{praefix_ + "-" + ziffern, std::move(ware), menge, preis, std::move(daten)};
    offen_.push_back(a);
    // The caller gets a copy, which stays valid across a co_await even if the list changes
    // meanwhile.
    return a;
}

void OffeneMarktAngebote::schliesse(std::string_view kennung) {
    std::erase_if(offen_, [&](const OffenesMarktAngebot& a) { return a.kennung == kennung; });
}

// The pointer leads into the vector, so it holds only until an offer is added or removed or the
// list is reloaded.
OffenesMarktAngebot* OffeneMarktAngebote::finde(std::string_view kennung) {
    for (OffenesMarktAngebot& a : offen_)
        if (a.kennung == kennung) return &a;
    return nullptr;
}

int64_t OffeneMarktAngebote::menge(std::string_view ware) const {
    int64_t n = 0;
    for (const OffenesMarktAngebot& a : offen_)
        if (a.ware == ware) n += a.menge;
    return n;
}

void OffeneMarktAngebote::nach_json(Json& d) const {
    Json liste = Json::array();
    for (const OffenesMarktAngebot& a : offen_) {
        Json o = {{"kennung", a.kennung}, {"ware", a.ware}, {"menge", a.menge}, {"preis", a.preis}};
        // A missing key loads as null again, so leaving it out loses nothing.
        if (!a.daten.is_null()) o["daten"] = a.daten;
        liste.push_back(std::move(o));
    }
    d["markt_offen"] = std::move(liste);
}

void OffeneMarktAngebote::aus_json(const Json& d, std::string_view ware_vorgabe,
                                   const std::function<bool(OffenesMarktAngebot&)>& pruefe) {
    offen_.clear();
    geklaert_ = false;
    for (const Json& o : lies_liste(d, "markt_offen")) {
        if (!o.is_object() || offen_.size() >= OFFENE_MARKT_ANGEBOTE_MAX) continue;
        OffenesMarktAngebot a{lies_text(o, "kennung"), lies_text(o, "ware", std::string(ware_vorgabe)),
                              lies_ganz(o, "menge", 0), lies_ganz(o, "preis", 0),
                              o.contains("daten") ? o["daten"] : Json()};
        if (pruefe && !pruefe(a)) continue;
        // Checked after pruefe, which may lower the amount: 5 pieces cut to 0 drop the record.
        if (a.kennung.empty() || a.menge <= 0) continue;
        offen_.push_back(std::move(a));
    }
}

void OffeneMarktAngebote::klaere(MarktFrage frage, engine::TaskGroup& aufgaben,
                                 std::function<void(const OffenesMarktAngebot&, bool)> geklaert) {
    if (geklaert_) return;
    // Set before any answer arrives, so it means asked, not settled, and a second call cannot ask
    // twice.
    geklaert_ = true;
    // Loops over a copy, so a task that closes its offer cannot disturb the iteration.
    for (const OffenesMarktAngebot& a : std::vector<OffenesMarktAngebot>(offen_))
        aufgaben.spawn(_klaere(a, frage, geklaert));
}

void OffeneMarktAngebote::klaere(MarktFrage frage, engine::TaskGroup& aufgaben, Lager& lager,
                                 std::function<void(const OffenesMarktAngebot&)> auf_dem_markt) {
    // The store is captured by reference and must outlive the tasks.
    klaere(std::move(frage), aufgaben,
           [&lager, auf_dem_markt = std::move(auf_dem_markt)](const OffenesMarktAngebot& a, bool da) {
               if (!da)
                   lager.lege_zurueck(a.ware, a.menge);
               else if (auf_dem_markt)
                   auf_dem_markt(a);
           });
}

// Parameters are taken by value, because the coroutine still needs them after the caller has
// returned.
engine::Async<void> OffeneMarktAngebote::_klaere(OffenesMarktAngebot a, MarktFrage frage,
                                                 std::function<void(const OffenesMarktAngebot&, bool)> geklaert) {
    std::optional<bool> bekannt;
    if (frage) bekannt = co_await frage(a.kennung);
    // No clear answer: it stays open and is asked about again at the next start.
    if (!bekannt) co_return;
    // Settled meanwhile by another way: nothing twice.
    if (!finde(a.kennung)) co_return;
    // Closed before the callback, so a save made there no longer lists the offer; otherwise
    // returned goods could come back a second time after loading.
    schliesse(a.kennung);
    if (geklaert) geklaert(a, *bekannt);
}

}  // namespace sulvan
