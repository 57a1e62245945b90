// Renders one of the game's sounds to a 16-bit WAV file: synth NAME OUT.wav
// The level is set here for every piece alike: loudness to the target, peaks kept under the ceiling.
#include <cstdio>
#include <string>

#include "stuecke.hpp"

namespace klang {

namespace {

constexpr double TARGET_RMS_DB = -18.0;
constexpr double KNEE = 0.56;     // soft limiting starts here
constexpr double CEILING = 0.76;  // about -2.4 dBFS, room for the encoder's overshoot

double rms(const Track& t) {
    double s = 0;
    for (long i = 0; i < t.size(); ++i)
        s += t.l[static_cast<size_t>(i)] * t.l[static_cast<size_t>(i)] +
             t.r[static_cast<size_t>(i)] * t.r[static_cast<size_t>(i)];
    return std::sqrt(s / (2.0 * static_cast<double>(t.size())));
}

// Per-sample soft knee: keeps no state, so it cannot break a loop seam.
float limit(float x) {
    const double a = std::fabs(x);
    if (a <= KNEE) return x;
    const double y = KNEE + (CEILING - KNEE) * std::tanh((a - KNEE) / (CEILING - KNEE));
    return static_cast<float>(x < 0 ? -y : y);
}

void master(Track& t, double trim_db) {
    const double g = db(TARGET_RMS_DB + trim_db) / std::max(rms(t), 1e-9);
    for (long i = 0; i < t.size(); ++i) {
        t.l[static_cast<size_t>(i)] = limit(static_cast<float>(t.l[static_cast<size_t>(i)] * g));
        t.r[static_cast<size_t>(i)] = limit(static_cast<float>(t.r[static_cast<size_t>(i)] * g));
    }
    if (!t.loop) {  // a one-shot starts and ends in silence
        const long f = std::min<long>(sec(0.03), t.size());
        for (long i = 0; i < f; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(f);
            t.l[static_cast<size_t>(t.size() - 1 - i)] *= k;
            t.r[static_cast<size_t>(t.size() - 1 - i)] *= k;
        }
    }
}

void put_le(FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
}

bool write_wav(const Track& t, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t data = static_cast<uint32_t>(t.size()) * 4;
    std::fwrite("RIFF", 1, 4, f);
    put_le(f, 36 + data, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put_le(f, 16, 4);
    put_le(f, 1, 2);  // PCM
    put_le(f, 2, 2);  // stereo
    put_le(f, RATE, 4);
    put_le(f, RATE * 4, 4);
    put_le(f, 4, 2);
    put_le(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    put_le(f, data, 4);
    Noise dither(7);
    for (long i = 0; i < t.size(); ++i) {
        for (float v : {t.l[static_cast<size_t>(i)], t.r[static_cast<size_t>(i)]}) {
            const double d = (dither.uni() - dither.uni()) * 0.5;  // triangular, one step wide
            const long s = std::clamp(std::lround(v * 32767.0 + d), -32767L, 32767L);
            put_le(f, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))), 2);
        }
    }
    return std::fclose(f) == 0;
}

}  // namespace

// Effects sit well under the music: their loudness is set this far below the pieces', and a
// click's peak (loud for its tiny loudness) is held under a ceiling of its own.
constexpr double EFFEKT_TRIM_DB = -10.0;
constexpr double EFFEKT_SPITZE_DB = -14.0;

void halte_spitze(Track& t, double spitze_db) {
    float spitze = 0;
    for (long i = 0; i < t.size(); ++i)
        spitze = std::max({spitze, std::fabs(t.l[static_cast<size_t>(i)]), std::fabs(t.r[static_cast<size_t>(i)])});
    const double g = db(spitze_db) / std::max(1e-9, static_cast<double>(spitze));
    if (g >= 1) return;
    for (long i = 0; i < t.size(); ++i) {
        t.l[static_cast<size_t>(i)] *= static_cast<float>(g);
        t.r[static_cast<size_t>(i)] *= static_cast<float>(g);
    }
}

bool render_effekt(const std::string& name, Track& out, double& trim_db) {
    static const struct {
        const char* name;
        Track (*machen)();
    } EFFEKTE[] = {
        {"fx_klick", fx_klick},           {"fx_muenzen", fx_muenzen},     {"fx_verlust", fx_verlust},
        {"fx_platsch", fx_platsch},       {"fx_rolle", fx_rolle},         {"fx_biss", fx_biss},
        {"fx_rad_tick", fx_rad_tick},     {"fx_rad_preis", fx_rad_preis}, {"fx_quak", fx_quak},
        {"fx_laterne_an", fx_laterne_an},
    };
    for (const auto& e : EFFEKTE)
        if (name == e.name) {
            out = e.machen();
            trim_db = EFFEKT_TRIM_DB;
            return true;
        }
    return false;
}

bool render(const std::string& name, Track& out, double& trim_db) {
    // Bass-heavy pieces sound quieter than their RMS says; the trims even out what the ear hears.
    trim_db = 0.0;
    if (name == "laternen")
        out = laternen();
    else if (name == "beach")
        out = beach();
    else if (name == "harbor")
        out = harbor();
    else if (name == "orange")
        out = orange();
    else if (name == "fitnes_run")
        out = fitnes_run(), trim_db = 1.5;
    else if (name == "rakete_start")
        out = rakete_start(), trim_db = 2.0;
    else if (name == "rakete_landung")
        out = rakete_landung(), trim_db = 2.0;
    else
        return render_effekt(name, out, trim_db);
    return true;
}

}  // namespace klang

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NAME OUT.wav\n", argv[0]);
        return 2;
    }
    klang::Track t(1, true);
    double trim_db = 0.0;
    if (!klang::render(argv[1], t, trim_db)) {
        std::fprintf(stderr, "unknown sound: %s\n", argv[1]);
        return 2;
    }
    klang::master(t, trim_db);
    if (std::string(argv[1]).rfind("fx_", 0) == 0) klang::halte_spitze(t, klang::EFFEKT_SPITZE_DB);
    if (!klang::write_wav(t, argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
