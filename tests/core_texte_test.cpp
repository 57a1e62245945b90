// The text table against the code: every key the sources name exists in German and English
// with the same placeholders, and the table itself is well formed. Keys are found as the
// calls tr("KEY"), trf("KEY", ...), trn("KEY", ...) and schluessel("KEY") (see core/texte.h).
#include "core/texte.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/csv.h"

namespace {

namespace fs = std::filesystem;

const fs::path QUELLEN = fs::path(SULVAN_ASSETS_DIR).parent_path();
const fs::path TABELLE = fs::path(SULVAN_ASSETS_DIR) / "i18n" / "texte.csv";

std::string lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool wortzeichen(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The keys of tr("KEY"), trf("KEY" and schluessel("KEY") calls in one line of code.
std::vector<std::string> schluessel_in(const std::string& zeile) {
    std::vector<std::string> out;
    for (std::string_view name : {"tr(", "trf(", "trn(", "schluessel("}) {
        for (size_t pos = zeile.find(name); pos != std::string::npos; pos = zeile.find(name, pos + 1)) {
            if (pos > 0 && wortzeichen(zeile[pos - 1])) continue;
            size_t i = pos + name.size();
            while (i < zeile.size() && zeile[i] == ' ') ++i;
            if (i >= zeile.size() || zeile[i] != '"') continue;
            size_t ende = ++i;
            while (ende < zeile.size() && (std::isupper(static_cast<unsigned char>(zeile[ende])) ||
                                           std::isdigit(static_cast<unsigned char>(zeile[ende])) || zeile[ende] == '_'))
                ++ende;
            if (ende < zeile.size() && zeile[ende] == '"' && ende > i &&
                std::isupper(static_cast<unsigned char>(zeile[i])))
                out.push_back(zeile.substr(i, ende - i));
        }
    }
    return out;
}

TEST(CoreTexteTabelle, FindetDieAufrufe) {
    EXPECT_EQ(schluessel_in(R"(a = tr("TON_AN") + trf("MUENZEN", {1}); texte.tr("UHR");)"),
              (std::vector<std::string>{"TON_AN", "UHR", "MUENZEN"}));
    EXPECT_EQ(schluessel_in(R"(t.trn("RL_SPIELER", n, {n}))"), (std::vector<std::string>{"RL_SPIELER"}));
    EXPECT_EQ(schluessel_in(R"(auto k = schluessel( "KR_FERTIG");)"), (std::vector<std::string>{"KR_FERTIG"}));
    EXPECT_TRUE(schluessel_in(R"(str("X"); tr(key); tr("klein"); attr("A"); tr(""))").empty());
}

// Key -> "file:line" of its first use in the sources.
std::map<std::string, std::string> schluessel_im_code() {
    std::map<std::string, std::string> gefunden;
    for (const char* ordner : {"core", "online", "map", "overlays", "districts", "ui"}) {
        fs::path wurzel = QUELLEN / ordner;
        if (!fs::is_directory(wurzel)) continue;
        for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
            std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::string zeile;
            for (int nr = 1; std::getline(in, zeile); ++nr) {
                for (const std::string& key : schluessel_in(zeile))
                    gefunden.emplace(key, fs::relative(e.path(), QUELLEN).string() + ":" + std::to_string(nr));
            }
        }
    }
    return gefunden;
}

TEST(CoreTexteTabelle, JederSchluesselImCodeHatBeideSprachen) {
    sulvan::Texte t;
    t.lade(lies(TABELLE));
    auto keys = schluessel_im_code();
    ASSERT_FALSE(keys.empty()) << "no keys found under " << QUELLEN;
    for (const auto& [key, wo] : keys) {
        EXPECT_TRUE(t.hat("de", key)) << key << " (" << wo << ") has no German text";
        EXPECT_TRUE(t.hat("en", key)) << key << " (" << wo << ") has no English text";
        if (t.hat("de", key) && t.hat("en", key)) {
            EXPECT_FALSE(t.tabelle("en").at(key).empty()) << key << " (" << wo << ") is empty in English";
        }
    }
}

// The form for one ("X_EINZAHL") and the form for touch ("X_FINGER") stand in for their key
// "X" with the same values.
TEST(CoreTexteTabelle, NebenformenGehoerenZuIhremSchluessel) {
    sulvan::Texte t;
    t.lade(lies(TABELLE));
    for (std::string_view endung : {"_EINZAHL", "_FINGER"}) {
        for (const char* sprache : {"de", "en"}) {
            for (const auto& [key, text] : t.tabelle(sprache)) {
                if (key.size() <= endung.size() || !key.ends_with(endung)) continue;
                const std::string haupt = key.substr(0, key.size() - endung.size());
                ASSERT_TRUE(t.hat(sprache, haupt)) << key << " has no key " << haupt;
                EXPECT_EQ(sulvan::platzhalter(text), sulvan::platzhalter(t.tabelle(sprache).at(haupt))) << key;
            }
        }
    }
}

// A text that asks for a click leaves a phone player stuck unless it has a form for touch, and
// that form asks for a tap.
TEST(CoreTexteTabelle, WasEinenKlickVerlangtHatEineFormFuerDenFinger) {
    sulvan::Texte t;
    t.lade(lies(TABELLE));
    const std::regex maus("klick|click|maus|mouse", std::regex::icase);
    for (const char* sprache : {"de", "en"}) {
        for (const auto& [key, text] : t.tabelle(sprache)) {
            if (!std::regex_search(text, maus)) continue;
            if (key.ends_with("_FINGER"))
                ADD_FAILURE() << key << " (" << sprache << ") still asks for the mouse: " << text;
            else
                EXPECT_TRUE(t.hat(sprache, key + "_FINGER")) << key << " (" << sprache << ") has no form for touch";
        }
    }
}

TEST(CoreTexteTabelle, ZeilenSindVollstaendigUndPassen) {
    std::vector<sulvan::CsvZeile> zeilen = sulvan::lies_csv(lies(TABELLE));
    ASSERT_FALSE(zeilen.empty());
    const sulvan::CsvZeile& kopf = zeilen.front();
    auto spalte = [&](const char* code) {
        for (size_t i = 1; i < kopf.size(); ++i)
            if (kopf[i] == code) return i;
        return size_t{0};
    };
    size_t de = spalte("de"), en = spalte("en");
    ASSERT_NE(de, 0u) << "the table needs a \"de\" column";
    ASSERT_NE(en, 0u) << "the table needs an \"en\" column";

    std::set<std::string> gesehen;
    for (size_t z = 1; z < zeilen.size(); ++z) {
        const sulvan::CsvZeile& zeile = zeilen[z];
        if (zeile.size() == 1 && zeile[0].empty()) continue;  // blank line
        SCOPED_TRACE("record " + std::to_string(z + 1) + ": " + zeile[0]);
        // A short record would be skipped silently by the game: its key would show as itself.
        ASSERT_EQ(zeile.size(), kopf.size()) << "wrong number of fields";
        EXPECT_FALSE(zeile[0].empty()) << "empty key";
        // A merge that keeps two texts for one key shows only the last: keep one row per key.
        EXPECT_TRUE(gesehen.insert(zeile[0]).second) << "key appears twice";
        EXPECT_FALSE(zeile[de].empty() && zeile[en].empty()) << "no text at all";
        EXPECT_EQ(sulvan::platzhalter(zeile[de]), sulvan::platzhalter(zeile[en])) << "placeholders differ";
    }
}

}  // namespace
