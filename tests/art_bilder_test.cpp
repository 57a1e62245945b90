// The pictures of the map, its traffic and the overlays are loaded by fixed names and drawn
// at fixed sizes; a missing file, a wrong format behind the name, a changed size or a sprite
// without transparency would only show up as a broken screen. Read the file headers directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Format { Png, Jpeg, Webp };

struct PictureInfo {
    Format format;
    int width = 0;
    int height = 0;
    bool alpha = false;
};

std::vector<unsigned char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t be32(const std::vector<unsigned char>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}
uint32_t le24(const std::vector<unsigned char>& d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16;
}

std::optional<PictureInfo> read_png(const std::vector<unsigned char>& d) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (d.size() < 33 || !std::equal(sig, sig + 8, d.begin())) return std::nullopt;
    if (std::string(d.begin() + 12, d.begin() + 16) != "IHDR") return std::nullopt;
    PictureInfo info{Format::Png, int(be32(d, 16)), int(be32(d, 20)), false};
    const int colour_type = d[25];
    info.alpha = colour_type == 4 || colour_type == 6;
    // A palette picture carries its transparency in a tRNS chunk before the data.
    for (size_t at = 8; !info.alpha && at + 8 <= d.size();) {
        const uint32_t len = be32(d, at);
        const std::string type(d.begin() + at + 4, d.begin() + at + 8);
        if (type == "tRNS") info.alpha = true;
        if (type == "IDAT" || type == "IEND") break;
        at += 12 + size_t(len);
    }
    return info;
}

std::optional<PictureInfo> read_jpeg(const std::vector<unsigned char>& d) {
    if (d.size() < 4 || d[0] != 0xff || d[1] != 0xd8) return std::nullopt;
    for (size_t at = 2; at + 9 < d.size();) {
        if (d[at] != 0xff) return std::nullopt;
        const unsigned char marker = d[at + 1];
        const size_t len = size_t(d[at + 2]) << 8 | d[at + 3];
        // Start-of-frame markers hold the size; C4, C8 and CC are not frames.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            return PictureInfo{Format::Jpeg, int(d[at + 7]) << 8 | d[at + 8], int(d[at + 5]) << 8 | d[at + 6], false};
        }
        at += 2 + len;
    }
    return std::nullopt;
}

std::optional<PictureInfo> read_webp(const std::vector<unsigned char>& d) {
    if (d.size() < 30 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
        std::string(d.begin() + 8, d.begin() + 12) != "WEBP")
        return std::nullopt;
    const std::string chunk(d.begin() + 12, d.begin() + 16);
    if (chunk == "VP8 ") {
        if (d[23] != 0x9d || d[24] != 0x01 || d[25] != 0x2a) return std::nullopt;
        return PictureInfo{Format::Webp, (d[26] | d[27] << 8) & 0x3fff, (d[28] | d[29] << 8) & 0x3fff, false};
    }
    if (chunk == "VP8L") {
        if (d[20] != 0x2f) return std::nullopt;
        const uint32_t bits = uint32_t(d[21]) | uint32_t(d[22]) << 8 | uint32_t(d[23]) << 16 | uint32_t(d[24]) << 24;
        return PictureInfo{Format::Webp, int(bits & 0x3fff) + 1, int((bits >> 14) & 0x3fff) + 1,
                           ((bits >> 28) & 1) != 0};
    }
    if (chunk == "VP8X") {
        return PictureInfo{Format::Webp, int(le24(d, 24)) + 1, int(le24(d, 27)) + 1, (d[20] & 0x10) != 0};
    }
    return std::nullopt;
}

std::optional<PictureInfo> read_picture(const std::string& path) {
    const auto data = read_file(path);
    if (auto png = read_png(data)) return png;
    if (auto jpeg = read_jpeg(data)) return jpeg;
    return read_webp(data);
}

struct Expected {
    const char* path;  // inside the resource pack
    Format format;
    int width, height;  // 0: checked by a rule of its own below
    bool alpha;         // must show what lies beneath around the figure
};

// Vehicles are as wide as their length on the map, so they draw at the map's scale.
const Expected PICTURES[] = {
    {"bilder/stadtkarte.webp", Format::Webp, 1528, 1024, false},
    {"bilder/stadtkarte_hg.jpg", Format::Jpeg, 0, 0, false},
    {"bilder/sprites/v_pickup.png", Format::Png, 39, 22, true},
    {"bilder/sprites/v_limo.png", Format::Png, 35, 18, true},
    {"bilder/sprites/v_suv.png", Format::Png, 35, 22, true},
    {"bilder/sprites/v_golf.png", Format::Png, 23, 18, true},
    {"bilder/sprites/v_motorboot.png", Format::Png, 38, 20, true},
    {"bilder/sprites/v_tretboot.png", Format::Png, 26, 20, true},
    {"bilder/sprites/bot.png", Format::Png, 250, 300, true},
    {"bilder/sprites/bot_schlaf.png", Format::Png, 250, 300, true},
    {"bilder/sprites/nw_quimbel.png", Format::Png, 120, 150, true},
    {"bilder/sprites/nw_ostrelind.png", Format::Png, 100, 116, true},
    {"bilder/sprites/nw_ente.png", Format::Png, 42, 42, true},
    // Lantern street walkers: twice their drawn height, plus the 6 px of ground shadow under the feet.
    {"bilder/sprites/opa.png", Format::Png, 120, 208, true},
    {"bilder/sprites/opa_lauf_1.png", Format::Png, 120, 208, true},
    {"bilder/sprites/opa_lauf_2.png", Format::Png, 120, 208, true},
    {"bilder/sprites/opa_lauf_3.png", Format::Png, 120, 208, true},
    {"bilder/sprites/opa_lauf_4.png", Format::Png, 120, 208, true},
    {"bilder/sprites/frau_einkauf.png", Format::Png, 120, 208, true},
    {"bilder/sprites/frau_lauf_1.png", Format::Png, 120, 208, true},
    {"bilder/sprites/frau_lauf_2.png", Format::Png, 120, 208, true},
    {"bilder/sprites/frau_lauf_3.png", Format::Png, 120, 208, true},
    {"bilder/sprites/frau_lauf_4.png", Format::Png, 120, 208, true},
    {"bilder/sprites/kind_ball.png", Format::Png, 110, 182, true},
    {"bilder/sprites/kind_lauf_1.png", Format::Png, 110, 182, true},
    {"bilder/sprites/kind_lauf_2.png", Format::Png, 110, 182, true},
    {"bilder/sprites/kind_lauf_3.png", Format::Png, 110, 182, true},
    {"bilder/sprites/kind_lauf_4.png", Format::Png, 110, 182, true},
    {"bilder/sprites/joggerin.png", Format::Png, 140, 216, true},
    {"bilder/sprites/joggerin_lauf_1.png", Format::Png, 140, 216, true},
    {"bilder/sprites/joggerin_lauf_2.png", Format::Png, 140, 216, true},
    {"bilder/sprites/joggerin_lauf_3.png", Format::Png, 140, 216, true},
    {"bilder/sprites/joggerin_lauf_4.png", Format::Png, 140, 216, true},
    {"bilder/sprites/mann_hund.png", Format::Png, 220, 214, true},
    {"bilder/sprites/mann_hund_lauf_1.png", Format::Png, 220, 214, true},
    {"bilder/sprites/mann_hund_lauf_2.png", Format::Png, 220, 214, true},
    {"bilder/sprites/mann_hund_lauf_3.png", Format::Png, 220, 214, true},
    {"bilder/sprites/mann_hund_lauf_4.png", Format::Png, 220, 214, true},
    // Lantern street: the three lantern layers share one outline (366 high, as the rules scale it).
    {"bilder/sprites/laterne_aus.png", Format::Png, 128, 366, true},
    {"bilder/sprites/laterne_an.png", Format::Png, 128, 366, true},
    {"bilder/sprites/laterne_an_led.png", Format::Png, 128, 366, true},
    {"bilder/sprites/laterne_schmutz.png", Format::Png, 128, 366, true},
    {"bilder/sprites/licht_schein.png", Format::Png, 128, 128, true},
    {"bilder/sprites/licht_kegel.png", Format::Png, 128, 128, true},
    {"bilder/sprites/katze.png", Format::Png, 112, 128, true},
    {"bilder/sprites/taube.png", Format::Png, 80, 64, true},
    {"bilder/sprites/motte_1.png", Format::Png, 40, 32, true},
    {"bilder/sprites/motte_2.png", Format::Png, 40, 32, true},
    {"bilder/sprites/ball.png", Format::Png, 44, 44, true},
    {"bilder/sprites/werkzeugkiste.png", Format::Png, 128, 96, true},
    // The lantern street: the wide street its streets show stretches of, and the apartment
    // defects, shipped at twice the 56 px they are drawn at.
    {"bilder/strasse_nacht.webp", Format::Webp, 1921, 740, false},
    {"bilder/sprites/r_klima.png", Format::Png, 112, 112, true},
    {"bilder/sprites/r_rohr.png", Format::Png, 112, 112, true},
    {"bilder/sprites/r_fenster.png", Format::Png, 112, 112, true},
    {"bilder/sprites/r_dach.png", Format::Png, 112, 112, true},
    // The rocket base: its night scene (written as RGBA like every picture of the pipeline) and
    // the sprites at the sizes the screen draws them.
    {"bilder/rakete_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/rakete.png", Format::Png, 110, 330, true},
    {"bilder/sprites/booster.png", Format::Png, 100, 190, true},
    {"bilder/sprites/landeschiff.png", Format::Png, 300, 60, true},
    {"bilder/sprites/flamme.png", Format::Png, 80, 170, true},
    {"bilder/sprites/rauch.png", Format::Png, 220, 130, true},
    // The control tower: the airfield seen from above, and the aircraft at twice the 70 px
    // (84 for the twin) they are drawn at; the warning is drawn at 12 %.
    {"bilder/tower_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/flug_propeller.png", Format::Png, 140, 140, true},
    {"bilder/sprites/flug_zweimot.png", Format::Png, 168, 168, true},
    {"bilder/sprites/flug_wasser.png", Format::Png, 140, 140, true},
    {"bilder/sprites/flug_heli.png", Format::Png, 140, 140, true},
    {"bilder/sprites/flug_warnung.png", Format::Png, 200, 200, true},
    // The restaurant: its terrace at night, the table, the four guests seated and the dishes.
    {"bilder/restaurant_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/tisch.png", Format::Png, 220, 150, true},
    {"bilder/sprites/gast_mann.png", Format::Png, 150, 200, true},
    {"bilder/sprites/gast_oma.png", Format::Png, 150, 200, true},
    {"bilder/sprites/gast_frau.png", Format::Png, 150, 200, true},
    {"bilder/sprites/gast_junge.png", Format::Png, 150, 200, true},
    {"bilder/sprites/g_krabbensalat.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_saft.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_obstsalat.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_suppe.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_burger.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_melone.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_platte.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_rinderburger.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_omelett.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_pfannkuchen.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_milchshake.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_sushi.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_seetangsalat.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_vanilleeis.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_schokoeis.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_erdbeereis.png", Format::Png, 120, 96, true},
    {"bilder/sprites/g_eisbecher.png", Format::Png, 120, 96, true},
    // The ranch: its yard at night, the gear at its place and the animals, drawn at the size shown
    // (the cattle are scaled down from theirs as they grow).
    {"bilder/ranch_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/huhn_nest.png", Format::Png, 120, 80, true},
    {"bilder/sprites/trog_voll.png", Format::Png, 170, 80, true},
    {"bilder/sprites/trog_leer.png", Format::Png, 170, 80, true},
    {"bilder/sprites/futterautomat.png", Format::Png, 90, 160, true},
    {"bilder/sprites/huhn.png", Format::Png, 56, 52, true},
    {"bilder/sprites/kuh.png", Format::Png, 200, 150, true},
    {"bilder/sprites/kalb.png", Format::Png, 130, 100, true},
    {"bilder/sprites/rind.png", Format::Png, 170, 130, true},
    // The beach: its night beach, litter, nests by stage, the hatchling's crawl, the crab, the
    // two lamp glasses and the light the game tints per lamp.
    {"bilder/strand_nacht.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/muell_flasche.png", Format::Png, 48, 48, true},
    {"bilder/sprites/muell_dose.png", Format::Png, 48, 48, true},
    {"bilder/sprites/muell_tuete.png", Format::Png, 48, 48, true},
    {"bilder/sprites/muell_flipflop.png", Format::Png, 48, 48, true},
    {"bilder/sprites/muell_netz.png", Format::Png, 48, 48, true},
    {"bilder/sprites/muell_becher.png", Format::Png, 48, 48, true},
    {"bilder/sprites/nest_zu.png", Format::Png, 96, 64, true},
    {"bilder/sprites/nest_riss.png", Format::Png, 96, 64, true},
    {"bilder/sprites/nest_offen.png", Format::Png, 96, 64, true},
    {"bilder/sprites/baby_lauf_1.png", Format::Png, 40, 40, true},
    {"bilder/sprites/baby_lauf_2.png", Format::Png, 40, 40, true},
    {"bilder/sprites/baby_lauf_3.png", Format::Png, 40, 40, true},
    {"bilder/sprites/baby_lauf_4.png", Format::Png, 40, 40, true},
    {"bilder/sprites/krabbe.png", Format::Png, 72, 56, true},
    {"bilder/sprites/strandlaterne_weiss.png", Format::Png, 64, 240, true},
    {"bilder/sprites/strandlaterne_amber.png", Format::Png, 64, 240, true},
    {"bilder/sprites/strand_lichtkegel.png", Format::Png, 256, 240, true},
    {"bilder/sprites/strand_lichtschein.png", Format::Png, 256, 64, true},
    // The orange grove: trees stand on their bottom edge and fill their height (a full tree is
    // 262 high, a young one 0.7 and a sapling 0.35 of it, as the screen scales them).
    {"bilder/hain_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/baum_setzling.png", Format::Png, 96, 92, true},
    {"bilder/sprites/baum_jung.png", Format::Png, 160, 184, true},
    {"bilder/sprites/baum_bluete.png", Format::Png, 230, 262, true},
    {"bilder/sprites/baum_reif.png", Format::Png, 230, 262, true},
    {"bilder/sprites/baum_blatt.png", Format::Png, 230, 262, true},
    {"bilder/sprites/baum_trocken.png", Format::Png, 230, 262, true},
    {"bilder/sprites/orange.png", Format::Png, 28, 28, true},
    {"bilder/sprites/kiste_voll.png", Format::Png, 118, 78, true},
    {"bilder/sprites/sprinkler.png", Format::Png, 52, 64, true},
    {"bilder/sprites/papagei.png", Format::Png, 92, 88, true},
    {"bilder/sprites/spritzer.png", Format::Png, 120, 76, true},  // the farm's splash too
    // The park run: its background two screens wide (drawn whole, so its alpha does not matter), the
    // runner's poses at the running frames' scale (the cheer 1.28 times as tall) and the things
    // on the track, shipped at twice the size they are drawn at.
    {"bilder/park_hintergrund.png", Format::Png, 2560, 720, true},
    {"bilder/sprites/j_sprung.png", Format::Png, 180, 216, true},
    {"bilder/sprites/j_stolpern.png", Format::Png, 200, 216, true},
    {"bilder/sprites/j_klimmzug.png", Format::Png, 180, 315, true},
    {"bilder/sprites/j_jubel.png", Format::Png, 200, 276, true},
    {"bilder/sprites/p_bank.png", Format::Png, 192, 132, true},
    {"bilder/sprites/p_stamm.png", Format::Png, 168, 96, true},
    {"bilder/sprites/p_pfuetze.png", Format::Png, 208, 56, true},
    {"bilder/sprites/p_gans.png", Format::Png, 144, 140, true},
    {"bilder/sprites/p_huetchen.png", Format::Png, 96, 96, true},
    {"bilder/sprites/p_muenze.png", Format::Png, 60, 60, true},
    {"bilder/sprites/p_reck.png", Format::Png, 264, 324, true},
    {"bilder/sprites/p_ziel.png", Format::Png, 368, 544, true},
    {"bilder/sprites/p_herz.png", Format::Png, 60, 56, true},
    {"bilder/sprites/p_flasche_klein.png", Format::Png, 48, 84, true},
    {"bilder/sprites/p_mond.png", Format::Png, 280, 280, true},
    // The hurricane drill's loose objects and the sandbag, at twice the size they are drawn at.
    {"bilder/sprites/h_stuhl.png", Format::Png, 216, 262, true},
    {"bilder/sprites/h_tonne.png", Format::Png, 188, 250, true},
    {"bilder/sprites/h_surfbrett.png", Format::Png, 136, 376, true},
    {"bilder/sprites/h_topf.png", Format::Png, 192, 200, true},
    {"bilder/sprites/h_schirm.png", Format::Png, 296, 376, true},
    {"bilder/sprites/h_flamingo.png", Format::Png, 248, 312, true},
    {"bilder/sprites/h_sandsack.png", Format::Png, 124, 156, true},
    // The harbour: the jetty from the water, the fishing game's view from the jetty's end, the
    // lighthouse's beam, and the storm's sprites that every screen showing its weather draws
    // (clouds, waves and rain repeat side by side, so their sizes are the tiles' sizes).
    {"bilder/hafen_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/angeln_hintergrund.png", Format::Png, 1280, 720, true},
    {"bilder/sprites/leuchtturm_strahl.png", Format::Png, 460, 120, true},
    {"bilder/sprites/sturm_wolken.png", Format::Png, 1280, 300, true},
    {"bilder/sprites/regen.png", Format::Png, 256, 256, true},
    {"bilder/sprites/regen_schauer.png", Format::Png, 420, 720, true},
    {"bilder/sprites/sturm_wellen.png", Format::Png, 512, 48, true},
    {"bilder/sprites/blitzstrahl.png", Format::Png, 140, 300, true},
};

std::string pack(const char* path) {
    return std::string(SULVAN_ASSETS_DIR) + "/" + path;
}

}  // namespace

TEST(ArtBilder, EveryPictureHasItsFormatSizeAndTransparency) {
    for (const auto& want : PICTURES) {
        SCOPED_TRACE(want.path);
        const auto got = read_picture(pack(want.path));
        ASSERT_TRUE(got.has_value()) << "missing or unreadable";
        EXPECT_EQ(int(got->format), int(want.format)) << "the file's content does not match its name";
        if (want.width > 0) {
            EXPECT_EQ(got->width, want.width);
            EXPECT_EQ(got->height, want.height);
        }
        EXPECT_EQ(got->alpha, want.alpha);
    }
}

TEST(ArtBilder, BackgroundFillsTheScreenAtTheMapsScale) {
    // Stretched over the 1280 x 720 screen; the map sits on it at 720 / 1024, so a background
    // of the map's height lines up with the map where they meet.
    const auto bg = read_picture(pack("bilder/stadtkarte_hg.jpg"));
    ASSERT_TRUE(bg.has_value());
    EXPECT_GE(bg->width, 1280);
    EXPECT_GE(bg->height, 720);
    EXPECT_NEAR(double(bg->width) / bg->height, 1280.0 / 720.0, 0.002);
    EXPECT_EQ(bg->height, 1024);
}
