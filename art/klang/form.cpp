#include "form.hpp"

#include <cstdlib>

namespace klang {

namespace {

int klasse(int midi) {
    return ((midi % 12) + 12) % 12;
}

bool enthaelt(const std::vector<int>& klassen, int midi) {
    for (int k : klassen)
        if (k == klasse(midi)) return true;
    return false;
}

// The pitch of the allowed class nearest to `ziel`, from `von` on (ties go towards `ziel`).
int naechster(const std::vector<int>& klassen, int von, int ziel, int tief, int hoch) {
    int beste = von, abstand = 1000;
    for (int p = tief; p <= hoch; ++p) {
        if (!enthaelt(klassen, p)) continue;
        const int d = std::abs(p - ziel) * 2 + (std::abs(p - von) > 7 ? 6 : 0);
        if (d < abstand) {
            abstand = d;
            beste = p;
        }
    }
    return beste;
}

}  // namespace

std::vector<Note> mittel_melodie(const MittelTeil& m) {
    std::vector<Note> aus;
    Noise rng(m.seed);
    int tonhoehe = m.start;
    const int takte = static_cast<int>(m.akkorde.size());
    const int mitte = (m.tief + m.hoch) / 2;
    for (int b = 0; b < takte; ++b) {
        // The bar's rhythm from the tune's bar of the same place in its phrase.
        const int quelle = b % m.vorlage_takte;
        std::vector<Note> takt;
        for (size_t i = 0; i < m.vorlage_noten; ++i)
            if (m.vorlage[i].bar == quelle) takt.push_back(m.vorlage[i]);
        // Each four bars climb to a high point in their third bar and come back down.
        const int phrase = b % 4;
        const int bogen = phrase == 0 ? -2 : phrase == 1 ? 2 : phrase == 2 ? 5 : -1;
        const bool schluss = phrase == 3;
        for (size_t k = 0; k < takt.size(); ++k) {
            const Note& v = takt[k];
            const bool schwer = v.beat == 0.0 || (v.beat == 2.0 && v.len >= 1.0);
            const int ziel = mitte + bogen + static_cast<int>(rng.range(-3, 3));
            int p;
            if (schwer || (schluss && k + 1 == takt.size())) {
                p = naechster(m.akkorde[static_cast<size_t>(b)], tonhoehe, ziel, m.tief, m.hoch);
            } else {
                // A step or two of the scale towards the goal.
                const int richtung = ziel > tonhoehe ? 1 : ziel < tonhoehe ? -1 : (rng.uni() < 0.5 ? 1 : -1);
                p = tonhoehe + richtung;
                int schritte = rng.uni() < 0.25 ? 2 : 1;
                while (schritte > 0 && p > m.tief && p < m.hoch) {
                    if (enthaelt(m.tonleiter, p) && --schritte == 0) break;
                    p += richtung;
                }
                p = std::clamp(p, m.tief, m.hoch);
                if (!enthaelt(m.tonleiter, p)) p = naechster(m.tonleiter, tonhoehe, p, m.tief, m.hoch);
            }
            tonhoehe = p;
            aus.push_back({b, v.beat, p, v.len});
        }
        // The phrase ends on a held chord tone.
        if (schluss && !aus.empty()) aus.back().len = std::max(aus.back().len, 1.0);
    }
    return aus;
}

std::vector<Note> verschoben(const Note* noten, size_t n, int ab, int halbtoene) {
    std::vector<Note> aus;
    aus.reserve(n);
    for (size_t i = 0; i < n; ++i)
        aus.push_back({noten[i].bar + ab, noten[i].beat, noten[i].midi + halbtoene, noten[i].len});
    return aus;
}

}  // namespace klang
