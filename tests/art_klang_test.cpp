// The sound files of the resource pack: every file the music and effect tables name is there, is
// a whole Ogg Vorbis stream (pages chained, checksums right, end marked) and has a sensible length.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Filled by read_ogg. While ok is false, fault holds the first problem met and the numbers may be
// only partly read, so check ok before using them.
struct OggInfo {
    bool ok = false;
    std::string fault;
    int channels = 0;
    uint32_t rate = 0;
    uint64_t samples = 0;  // granule position of the last page
    size_t bytes = 0;
};

// The Ogg page checksum: polynomial 0x04c11db7, highest bit first, starting at 0 and with no final
// inversion. The table holds the result of eight shift steps for each top byte. For i = 1, seven
// shifts give 0x80000000 and the eighth drops that bit and leaves 0x04c11db7.
uint32_t ogg_crc(const uint8_t* p, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xff];
    return crc;
}

// Reads a little-endian number by starting at the last byte: 0x44 0xac 0x00 0x00 gives 0xac44,
// which is 44100. With more than eight bytes the upper ones would be shifted out.
uint64_t le(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Walks the file page by page and moves on only after a page has passed its checks. The returns
// use the comma operator: the fault is set first, then info is returned.
OggInfo read_ogg(const std::filesystem::path& path) {
    OggInfo info;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        info.fault = "missing";
        return info;
    }
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    info.bytes = d.size();
    size_t pos = 0;
    uint32_t serial = 0, expected_seq = 0;
    bool ended = false;
    while (pos < d.size()) {
        if (ended) return info.fault = "data after the last page", info;
        // The length test comes first, because the capture pattern and h[26] may only be read when
        // the 27 fixed header bytes are there.
        if (d.size() - pos < 27 ||
            std::string(d.begin() + static_cast<long>(pos), d.begin() + static_cast<long>(pos) + 4) != "OggS")
            return info.fault = "no page at byte " + std::to_string(pos), info;
        const uint8_t* h = d.data() + pos;
        // Byte 26 counts the segment table entries, and their sum is the body length. Entries 255,
        // 255 and 10 give a body of 520 bytes and a page of 27 + 3 + 520 = 550.
        const size_t segs = h[26];
        if (d.size() - pos < 27 + segs) return info.fault = "cut in a page header", info;
        size_t body = 0;
        for (size_t s = 0; s < segs; ++s) body += h[27 + s];
        const size_t len = 27 + segs + body;
        if (d.size() - pos < len) return info.fault = "cut in a page", info;
        // The checksum is defined over the page with its own four bytes set to zero. Clearing them
        // in a copy leaves the data behind h as it was read.
        std::vector<uint8_t> page(h, h + len);
        const uint32_t stored = static_cast<uint32_t>(le(h + 22, 4));
        page[22] = page[23] = page[24] = page[25] = 0;
        if (ogg_crc(page.data(), page.size()) != stored) return info.fault = "checksum wrong", info;
        const uint8_t flags = h[5];
        const uint32_t seq = static_cast<uint32_t>(le(h + 18, 4));
        if (pos == 0) {
            serial = static_cast<uint32_t>(le(h + 14, 4));
            if (!(flags & 0x02)) return info.fault = "first page not marked as start", info;
            const uint8_t* id = h + 27 + segs;
            // An identification header has 30 bytes: type 1, "vorbis", a four-byte version, then
            // channels at 11 and rate at 12. The size test also covers these reads.
            if (body < 30 || id[0] != 1 || std::string(id + 1, id + 7) != "vorbis")
                return info.fault = "no Vorbis identification header", info;
            info.channels = id[11];
            info.rate = static_cast<uint32_t>(le(id + 12, 4));
        } else if (static_cast<uint32_t>(le(h + 14, 4)) != serial) {
            return info.fault = "second stream", info;
        }
        // Counting starts at 0 and rises with each page, so a lost, repeated or swapped page shows
        // up here even if its checksum is right.
        if (seq != expected_seq++) return info.fault = "page missing", info;
        info.samples = le(h + 6, 8);
        ended = (flags & 0x04) != 0;
        pos += len;
    }
    // An empty file ends here too, since the loop never runs, and so does a file cut exactly
    // between two pages.
    if (!ended) return info.fault = "last page not marked as end", info;
    info.ok = true;
    return info;
}

enum class Art { Schleife, Einmal, Effekt };

struct Klang {
    const char* file;
    Art art;
};

// Every file of the music table (the loops play while the player is in a district, an hour of
// play must not repeat one short phrase) and every sound effect (short, and small to fetch).
const Klang KLAENGE[] = {
    {"laternen.ogg", Art::Schleife},     {"beach.ogg", Art::Schleife},       {"harbor.ogg", Art::Schleife},
    {"orange.ogg", Art::Schleife},       {"fitnes_run.ogg", Art::Schleife},  {"rakete_start.ogg", Art::Einmal},
    {"rakete_landung.ogg", Art::Einmal}, {"fx_klick.ogg", Art::Effekt},      {"fx_muenzen.ogg", Art::Effekt},
    {"fx_verlust.ogg", Art::Effekt},     {"fx_platsch.ogg", Art::Effekt},    {"fx_rolle.ogg", Art::Effekt},
    {"fx_biss.ogg", Art::Effekt},        {"fx_rad_tick.ogg", Art::Effekt},   {"fx_rad_preis.ogg", Art::Effekt},
    {"fx_quak.ogg", Art::Effekt},        {"fx_laterne_an.ogg", Art::Effekt},
};

// GoogleTest finds this through the namespace of Klang and prints the file name for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const Klang& k, std::ostream* os) {
    *os << k.file;
}

class ArtKlangFile : public ::testing::TestWithParam<Klang> {};

TEST_P(ArtKlangFile, IsWholeVorbisStreamOfSensibleLength) {
    const Klang k = GetParam();
    const OggInfo info = read_ogg(std::filesystem::path(SULVAN_ASSETS_DIR) / "klang" / k.file);
    // Must stop the test here: after a fault, rate may still be 0 and samples may belong to an
    // earlier page.
    ASSERT_TRUE(info.ok) << k.file << ": " << info.fault;
    EXPECT_EQ(info.rate, 44100u);
    EXPECT_TRUE(info.channels == 1 || info.channels == 2) << info.channels;
    // At 44100 Hz, 3969000 samples are exactly 90 seconds, which the lower bound for a loop still
    // accepts.
    const double seconds = static_cast<double>(info.samples) / info.rate;
    switch (k.art) {
        case Art::Schleife:
            EXPECT_GE(seconds, 90.0);
            EXPECT_LE(seconds, 180.0);
            EXPECT_LT(info.bytes, 1024u * 1024u) << "keep the download small";
            break;
        case Art::Einmal:
            EXPECT_GE(seconds, 2.0);
            EXPECT_LE(seconds, 15.0);
            EXPECT_LT(info.bytes, 600u * 1024u) << "keep the download small";
            break;
        case Art::Effekt:
            EXPECT_GE(seconds, 0.03);
            EXPECT_LE(seconds, 2.0);
            EXPECT_LT(info.bytes, 64u * 1024u) << "keep the download small";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(ArtKlang, ArtKlangFile, ::testing::ValuesIn(KLAENGE),
                         [](const ::testing::TestParamInfo<Klang>& p) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the extension goes: "fx_klick.ogg" becomes
                             // "fx_klick".
                             std::string n = p.param.file;
                             return n.substr(0, n.find('.'));
                         });

// The reader must not pass damaged files: a file cut short (an interrupted copy), a changed
// byte (a line-ending conversion), and a renamed WAV.
TEST(ArtKlangReader, RejectsDamagedFiles) {
    // mkdtemp writes the final name over the six X, so this has to be a writable array.
    char tmpl[] = "/tmp/art_klang_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    const auto good = std::filesystem::path(SULVAN_ASSETS_DIR) / "klang" / "rakete_landung.ogg";
    std::ifstream in(good, std::ios::binary);
    std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Also stops when the source file could not be read; flipping a byte of an empty vector would
    // be out of bounds.
    ASSERT_GT(d.size(), 5000u);

    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    std::vector<char> cut(d.begin(), d.begin() + static_cast<long>(d.size() / 2));
    std::vector<char> flipped = d;
    flipped[flipped.size() / 2] ^= 0x20;
    std::vector<char> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // Longer than a page header, so the missing "OggS" rejects it and not the length test.
    wav.resize(2000, 0);
    const Case cases[] = {{"cut", cut}, {"flipped", flipped}, {"wav", wav}, {"empty", {}}};
    for (const Case& c : cases) {
        const auto p = dir / (std::string(c.name) + ".ogg");
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before read_ogg opens the file.
        std::ofstream(p, std::ios::binary).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_FALSE(read_ogg(p).ok) << c.name;
    }
    EXPECT_FALSE(read_ogg(dir / "absent.ogg").ok);
    std::filesystem::remove_all(dir);
}

}  // namespace
