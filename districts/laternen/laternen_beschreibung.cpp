// The lantern street as the city knows it.
#include "districts/frame/beschreibung.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/strassenhandel.h"
#include "districts/laternen/wohnungen.h"

namespace sulvan {

namespace {

// The apartments and the street trade check themselves on parts of their own, built over the
// scratch street.
std::vector<std::string> pruefe_wohnungen(ViertelModell& m) {
    // The cast is unchecked; it holds because the modell entry below builds a LaternenModell. The
    // apartments made here last for this one run.
    Wohnungen w(static_cast<LaternenModell&>(m));
    return w.selbsttest();
}

std::vector<std::string> pruefe_handel(ViertelModell& m) {
    auto& l = static_cast<LaternenModell&>(m);
    // w is declared before h because h is given it: locals are destroyed in reverse order, so the
    // trade goes before the apartments it works on.
    Wohnungen w(l);
    Strassenhandel h(l, w);
    return h.selbsttest();
}

}  // namespace

// The description is built on the first call, and later calls return the same object. Being made
// on first use, it does not depend on the order in which globals of different files are
// initialised.
const ViertelBeschreibung& laternen_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "laternen",
                  .datei = "laternen.json",
                  .version = 2,
                  .sim_zeit = false,
                  .ansage_s = 12,
                  .dauer = DauerArt::Laternen,
                  .auftraege = 4,
                  .auftrag_praefix = "A",
                  .titel = "V_LATERNEN",
                  .leiste_streifen = false},
        .pin = KartenPin{.name = "V_LATERNEN",
                         .rechteck = {440, 240, 580, 380},
                         .farbe = engine::Color::hex("#ffd66b"),
                         .zeichen_rang = 0},
        .pflege_schluessel = "K_PFLEGE",
        .musik = "laternen",
        .enten_orte = {{1205, 470}, {590, 300}, {60, 470}},
        .selbsttest = {{.id = "laternen",
                        .rang = -1,
                        .pruefe_ansicht = [](Viertel& v) { return static_cast<LaternenViertel&>(v).selbsttest(); }},
                       {.id = "wohnungen", .rang = 0, .pruefe = pruefe_wohnungen},
                       {.id = "strassenhandel", .rang = 1, .pruefe = pruefe_handel, .im_browsertest = false}},
        .bietet = {Schnittstelle::Funk, Schnittstelle::StrassenZiel},
        .braucht = {{Schnittstelle::Wetter, false}},
        .modell =
            [](engine::Platform& p, uint64_t seed) {
                // Builds the street without a view, from the given seed. The wohnungen pointer and
                // the strasse_aufnehmen callback are set by the view's constructor, so this path
                // does not set them.
                return std::unique_ptr<ViertelModell>(std::make_unique<LaternenModell>(p.clock, p.data, seed));
            },
        .ansicht = [](engine::Platform& p) { return std::unique_ptr<Viertel>(std::make_unique<LaternenViertel>(p)); },
    };
    return b;
}

}  // namespace sulvan
