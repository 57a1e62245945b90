#pragma once
// The narrow interfaces through which districts read each other. A district never includes
// another district: its descriptor says which of these it offers and which it needs, and the map
// hands each district a Nachbarschaft built from the models that offer them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json_lesen.h"

namespace sulvan {

// The harbour's weather, read every frame by the beach, the apartments, the radio tower, the
// rocket base and the fishing game.
class Wetter {
public:
    virtual bool _sturm() const = 0;    // a storm rages now
    virtual bool _warnung() const = 0;  // a storm is coming soon

protected:
    ~Wetter() = default;
};

// A district's store of goods (ware names as the market uses them: "tomate", "krabbe" ...),
// which the restaurant cooks from.
class Lager {
public:
    virtual std::vector<std::string> waren() const = 0;      // wares this store holds
    virtual int64_t menge(std::string_view ware) const = 0;  // 0 for a ware it does not hold
    // Takes up to n pieces out and returns how many it took; the store's district saves.
    virtual int64_t nimm(std::string_view ware, int64_t n) = 0;
    // Puts pieces taken out earlier back (a market offer that was not accepted) and returns how
    // many it took; the store's district saves. A store that cannot take them back takes none,
    // and the caller keeps them.
    virtual int64_t lege_zurueck(std::string_view /*ware*/, int64_t /*n*/) { return 0; }

protected:
    ~Lager() = default;
};

// Radio devices installed in a district; the radio tower bills a fee per device and hour.
class FunkQuelle {
public:
    virtual int funk_geraete() const = 0;

protected:
    ~FunkQuelle() = default;
};

// Where a street bought on the market goes (the lantern street).
class StrassenZiel {
public:
    // Adds a street from its traded record and returns the index it got; -1 when it cannot be
    // taken (nothing changed).
    virtual int strasse_einfuegen(const Json& daten) = 0;

protected:
    ~StrassenZiel() = default;
};

enum class Schnittstelle { Wetter, Lager, Funk, StrassenZiel };

// The neighbours one district reads, by the id of the district that offers each.
struct Nachbarschaft {
    const Wetter* wetter = nullptr;
    std::vector<std::pair<std::string, Lager*>> lager;
    std::vector<std::pair<std::string, const FunkQuelle*>> funk;
    StrassenZiel* strassen = nullptr;
};

}  // namespace sulvan
