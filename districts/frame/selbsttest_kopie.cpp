/*
 * Runs one part of a district's self-check and collects its failures and detail lines. A view
 * check runs directly on the live district; other checks get a new model filled with the live
 * clock, balance, save data and neighbours.
 */
#include "districts/frame/selbsttest_kopie.h"

#include "core/stadt_daten.h"
#include "districts/frame/viertel.h"

namespace sulvan {

PruefErgebnis pruefe_teil(const ViertelBeschreibung& b, const SelbsttestTeil& teil, Viertel& live) {
    if (teil.pruefe_ansicht) return {teil.pruefe_ansicht(live), {}};
    if (!b.modell) return {{"kein Modell zum Pruefen"}, {}};
    std::unique_ptr<ViertelModell> kopie = b.modell(live.platform(), live.zufall.next_u64());
    FreierRahmen& r = kopie->eigener_rahmen();
    r.auftrag_nr = live.auftrag;
    r.uhr = live.zeit;
    r.wand_uhr = live._jetzt();
    r.stadt_kasse = false;
    r.kasse = Stadt ? Stadt->muenzen : 0;
    kopie->aus_json(live.spielstand());
    kopie->setze_nachbarn(live.nachbarschaft());
    PruefErgebnis e;
    e.fehler = teil.pruefe ? teil.pruefe(*kopie) : kopie->selbsttest();
    // Moved out now, because the frame goes away with the copy on return.
    e.zeilen = std::move(r.pruef_zeilen);
    return e;
}

}  // namespace sulvan
