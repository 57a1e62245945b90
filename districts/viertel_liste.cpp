/*
 * Builds the fixed list of district descriptors and answers questions about any list of that type.
 * The search and the save-file listing take the list as a parameter, so both also work on a
 * shorter one. The lists hold plain pointers and own none of the descriptors.
 */
#include "districts/viertel_liste.h"

namespace sulvan {

// Each district's descriptor, defined in its folder.
const ViertelBeschreibung& laternen_beschreibung();
const ViertelBeschreibung& strand_beschreibung();
const ViertelBeschreibung& hain_beschreibung();
const ViertelBeschreibung& park_beschreibung();
const ViertelBeschreibung& hafen_beschreibung();
const ViertelBeschreibung& rakete_beschreibung();
const ViertelBeschreibung& tower_beschreibung();
const ViertelBeschreibung& farm_beschreibung();
const ViertelBeschreibung& ranch_beschreibung();
const ViertelBeschreibung& restaurant_beschreibung();
const ViertelBeschreibung& funk_beschreibung();
const ViertelBeschreibung& hurrikan_beschreibung();

// The static is filled on the first call, not at program start, and later calls return the same
// vector.
const ViertelListe& alle_viertel() {
    // Creation order: a district's neighbours that it needs before its start come earlier.
    static const ViertelListe liste{
        &laternen_beschreibung(), &strand_beschreibung(),     &hain_beschreibung(),  &park_beschreibung(),
        &hafen_beschreibung(),    &rakete_beschreibung(),     &tower_beschreibung(), &farm_beschreibung(),
        &ranch_beschreibung(),    &restaurant_beschreibung(), &funk_beschreibung(),  &hurrikan_beschreibung(),
    };
    return liste;
}

const ViertelBeschreibung* finde_viertel(const ViertelListe& liste, std::string_view id) {
    // The first match wins if an id occurs twice; an empty list falls through to nullptr.
    for (const ViertelBeschreibung* b : liste)
        if (b->werte.id == id) return b;
    return nullptr;
}

std::vector<ViertelDatei> speicher_dateien(const ViertelListe& liste) {
    std::vector<ViertelDatei> dateien;
    for (const ViertelBeschreibung* b : liste) dateien.push_back({b->werte.id, b->werte.datei});
    return dateien;
}

}  // namespace sulvan
