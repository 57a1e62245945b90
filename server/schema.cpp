#include "server/schema.h"

#include "server/kontext.h"
#include "server/wertungen.h"

#include <string>

namespace sulvan::server {

bool lege_wertungs_indizes_an(Zugang& z) {
    for (const auto& w : WERTUNGEN) {
        const std::string spalte(w.spalte);
        if (!Anweisung(z,
                       "CREATE INDEX IF NOT EXISTS spiele_" + spalte + " ON spiele(" + spalte + ") WHERE " + RANGIERT)
                 .ausfuehren())
            return false;
    }
    return true;
}

}  // namespace sulvan::server
