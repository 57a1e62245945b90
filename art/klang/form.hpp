// The form of a long loop: the piece's own tune, a middle part with a tune of its own over other
// chords, and the tune again, varied. A middle tune is written here from the piece's rhythm, so
// it sounds like the same piece: the same note lengths bar by bar, chord tones on the strong
// beats, steps of the scale between them, each four-bar phrase rising and falling back home.
#pragma once
#include <iterator>
#include <vector>

#include "stuecke.hpp"

namespace klang {

// Pitch classes (0 = C) of the notes a bar's chord holds, lowest first.
using Akkordtoene = std::vector<int>;

struct MittelTeil {
    const Note* vorlage;              // the piece's tune, for its rhythm
    size_t vorlage_noten;
    int vorlage_takte;
    std::vector<Akkordtoene> akkorde;  // one per bar of the middle part
    std::vector<int> tonleiter;        // pitch classes of the key
    int tief, hoch;                    // range of the tune (MIDI)
    int start;                         // the first note's pitch (MIDI)
    uint64_t seed;
};

// The middle part's tune; bars counted from 0.
std::vector<Note> mittel_melodie(const MittelTeil& m);

// The notes of a tune moved to start at bar `ab` (and `halbtoene` higher).
std::vector<Note> verschoben(const Note* noten, size_t n, int ab, int halbtoene = 0);

}  // namespace klang
