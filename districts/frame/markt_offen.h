#pragma once
// Goods on their way to the player market. A district that sells takes the goods out of its
// store when it sends the offer and keeps the offer here, under an id of its own making, until
// the market answers; open offers travel in its save file under "markt_offen", never as goods
// still in store. A game closed while an offer waited settles it at its next start: the server
// holds an offer under that id (it stands on the market, its money comes through the market) or
// it does not (the goods come back). One book per district that sells.
//
//   const OffenesMarktAngebot a = offen.eroeffne("krabbe", lager, preis, zufall);  // goods left the store
//   speichere();
//   bool ok = co_await markt(a.ware, a.menge, a.preis, a.kennung);
//   offen.schliesse(a.kennung);
//   ...
//   offen.klaere(markt_frage, aufgaben, [&](const OffenesMarktAngebot& a, bool auf_dem_markt) { ... });
//   offen.klaere(markt_frage, aufgaben, lager, [&](const OffenesMarktAngebot& a) { verkauft += a.menge; ... });
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_lesen.h"
#include "districts/frame/nachbarn.h"
#include "engine/random.h"
#include "engine/task.h"
#include "online/markt_haken.h"

namespace sulvan {

struct OffenesMarktAngebot {
    std::string kennung;  // the client's id of the offer
    std::string ware;     // ware name as the market uses it ("krabbe", "strasse" ...)
    int64_t menge = 0;
    int64_t preis = 0;  // per piece
    Json daten;         // what travels with it (a street's record), null for goods
};

inline constexpr size_t OFFENE_MARKT_ANGEBOTE_MAX = 32;  // more are never kept (a damaged file)

class OffeneMarktAngebote {
public:
    // Ids are the prefix (the district's id), a hyphen and 16 hex digits.
    explicit OffeneMarktAngebote(std::string praefix) : praefix_(std::move(praefix)) {}

    // A new open offer under a fresh id; the caller has taken its goods out of the store.
    OffenesMarktAngebot eroeffne(std::string ware, int64_t menge, int64_t preis, engine::Random& zufall,
                                 Json daten = nullptr);
    // The market answered (or the offer was settled): it is no longer open.
    void schliesse(std::string_view kennung);
    const std::vector<OffenesMarktAngebot>& liste() const { return offen_; }
    OffenesMarktAngebot* finde(std::string_view kennung);
    bool leer() const { return offen_.empty(); }
    void leere() { offen_.clear(); }
    // Pieces of a ware on open offers.
    int64_t menge(std::string_view ware) const;

    // The list under "markt_offen". On load every record goes through `pruefe`, which may hold
    // its numbers within the district's bounds and refuses what it cannot take back (false);
    // records without an id or goods are never kept. An entry without "ware" gets `ware_vorgabe`.
    void nach_json(Json& d) const;
    void aus_json(const Json& d, std::string_view ware_vorgabe,
                  const std::function<bool(OffenesMarktAngebot&)>& pruefe);

    // Asks the market about every offer open now, once per run (the offers an earlier run left
    // open). Each clear answer closes the offer and calls `geklaert` with whether the server
    // holds it; without an answer the offer stays open and is asked about at the next start.
    void klaere(MarktFrage frage, engine::TaskGroup& aufgaben,
                std::function<void(const OffenesMarktAngebot&, bool auf_dem_markt)> geklaert);
    // The same for a district's own goods: what the server holds stands on the market and goes
    // to `auf_dem_markt` (which counts it as sold, tells the player and saves); what it never
    // got goes back into `lager`, which saves. `lager` is the district that owns this book.
    void klaere(MarktFrage frage, engine::TaskGroup& aufgaben, Lager& lager,
                std::function<void(const OffenesMarktAngebot&)> auf_dem_markt);
    bool geklaert() const { return geklaert_; }

private:
    engine::Async<void> _klaere(OffenesMarktAngebot a, MarktFrage frage,
                                std::function<void(const OffenesMarktAngebot&, bool)> geklaert);

    std::string praefix_;
    std::vector<OffenesMarktAngebot> offen_;
    bool geklaert_ = false;
};

}  // namespace sulvan
