/*
 * Builds the upload packet by re-reading the district files and passing each through a cache of
 * last good contents that the caller keeps between calls.
 */
#include "online/paket.h"

#include "core/json_lesen.h"
#include "core/stadt_daten.h"

namespace sulvan {

nlohmann::json baue_paket(const nlohmann::json& stadt_teil, std::span<const ViertelDatei> viertel,
                          const engine::DataFolder& daten, LetzteGute& letzter_guter) {
    Json paket = Json::object();
    paket["stadt"] = stadt_teil.is_object() ? stadt_teil : Json::object();
    for (const ViertelDatei& v : viertel) {
        std::optional<std::string> inhalt = daten.read(v.datei);
        if (!inhalt) continue;
        if (std::optional<Json> obj = lies_json_objekt(*inhalt)) letzter_guter.insert_or_assign(v.id, std::move(*obj));
        // Finds nothing when the file has not parsed once in this run; the district is then left
        // out.
        auto gut = letzter_guter.find(v.id);
        if (gut != letzter_guter.end()) paket[v.id] = gut->second;
    }
    return paket;
}

}  // namespace sulvan
