/*
 * Builds the city state, loads and saves it, and drives its timed work. The constructor sets up
 * texts, sound, input and the device id, then reads the city file unless the run is offline.
 * speichere writes that file and marks the state as changed; update, called once per frame, counts
 * down to the loan booking, the heartbeat and the upload of such changes. stadt_paket and
 * _lies_stadt are two ends of one format, so a key added to one belongs in the other.
 */
#include "core/stadt_daten.h"

#include <cinttypes>
#include <cstdio>

#include "core/ton_schicht.h"
#include "ui/button.h"

namespace sulvan {

namespace {

std::string getrimmt(std::string_view s) {
    const char* leer = " \t\r\n\v\f";
    size_t a = s.find_first_not_of(leer);
    // Text of nothing but whitespace counts as empty. Otherwise " ab\n" gives a = 1 and b = 2, so
    // two characters are kept.
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(leer);
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

Json enten_nach_json(const Enten& e) {
    return Json{{"tag", e.tag}, {"gefunden", e.gefunden}, {"gesamt", e.gesamt}};
}

StadtDaten::StadtDaten(engine::Platform& platform, uint64_t seed) : zufall(seed), platform_(platform) {
    lade_texte();
    musik_ = std::make_unique<Musik>(platform_.audio);
    effekte_ = std::make_unique<Effekte>(platform_.audio);
    // Every button of the game gives a soft click when pressed.
    ui::Button::press_feedback = [this] { effekt("klick"); };
    ton_schicht_ = std::make_unique<TonSchicht>(*this);
    eingabe_ = std::make_unique<MobileEingabe>(*this);
    _bestimme_geraet();
    // The lock screen belongs to the online part, which is installed right after the city.
    if (_offline()) return;
    _lade_lokal();
}

StadtDaten::~StadtDaten() {
    // The callback is shared by all buttons and captures this, so it must not outlive the city.
    ui::Button::press_feedback = nullptr;
}

// ---------------------------------------------------------------- switches

bool StadtDaten::browsertest() {
    // The answer is worked out on the first call and kept for the rest of the run.
    if (!browsertest_)
        browsertest_ = platform_.page.is_browser() && platform_.page.query().find("browsertest") != std::string::npos;
    return *browsertest_;
}

bool StadtDaten::_offline() {
    return platform_.args.has("--neu") || platform_.args.has("--selbsttest") || browsertest();
}

// ---------------------------------------------------------------- device id

std::string StadtDaten::_neue_geraete_id() {
    // Takes the upper 32 bits of two draws and pads each to 8 hex digits (0x1f becomes
    // "0000001f"), so the id always has 16 characters; the 17th byte holds the terminator.
    auto a = static_cast<uint32_t>(zufall.next_u64() >> 32);
    auto b = static_cast<uint32_t>(zufall.next_u64() >> 32);
    char puffer[17];
    std::snprintf(puffer, sizeof puffer, "%08" PRIx32 "%08" PRIx32, a, b);
    return puffer;
}

void StadtDaten::_bestimme_geraet() {
    // Drawn even when a stored id is found, so zufall advances by two draws either way and a fixed
    // seed gives the same later sequence.
    std::string kandidat = _neue_geraete_id();
    engine::Page& page = platform_.page;
    if (page.is_browser()) {
        std::optional<std::string> gemerkt = page.storage_get(std::string(SPEICHER_GERAET));
        // An empty stored id is treated like a missing one and replaced.
        if (gemerkt && !gemerkt->empty()) {
            sitzung = *gemerkt;
        } else {
            page.storage_set(std::string(SPEICHER_GERAET), kandidat);
            sitzung = kandidat;
        }
        return;
    }
    std::optional<std::string> inhalt = platform_.data.read(std::string(GERAET_DATEI));
    std::string id = inhalt ? getrimmt(*inhalt) : std::string();
    if (id.empty()) {
        id = kandidat;
        platform_.data.write(std::string(GERAET_DATEI), id);
    }
    sitzung = id;
}

// ---------------------------------------------------------------- save and load

Json StadtDaten::stadt_paket() const {
    // Holds only what is shared with the server; code, sound switch, version and time are added
    // for the local file in _schreibe_lokal.
    return Json{
        {"muenzen", muenzen},
        {"intro", intro_gesehen},
        {"rad", rad_tag},
        {"name", spielername},
        {"kredit", kredit_nach_json(kredit)},
        {"bot", bot_nach_json(bot)},
        {"enten", enten_nach_json(enten)},
        {"zeitung", zeitung_gelesen},
    };
}

void StadtDaten::speichere() {
    // Under the lock neither the file nor the changed mark is touched, so a save just taken over
    // is not overwritten by the old state in memory.
    if (sperre) return;
    _schreibe_lokal();
    _geaendert = true;
    if (online) online->_merke_fuer_abschied();
}

void StadtDaten::_schreibe_lokal() {
    engine::Page& page = platform_.page;
    if (page.is_browser() && !code.empty()) {
        // The copy in the page storage loses its apostrophes ("A'1" becomes "A1"), while the file
        // below keeps the code unaltered.
        std::string ohne_hochkomma;
        for (char c : code)
            if (c != '\'') ohne_hochkomma += c;
        page.storage_set(std::string(SPEICHER_CODE), ohne_hochkomma);
    }
    Json d = stadt_paket();
    d["code"] = code;
    d["ton"] = ton_an;
    d["version"] = version;
    d["zeit"] = jetzt();
    // A failed write keeps the old file; the state stays in memory for the next save.
    platform_.data.write(std::string(STADT_DATEI), d.dump());
}

void StadtDaten::_lade_lokal() {
    std::optional<std::string> inhalt = platform_.data.read(std::string(STADT_DATEI));
    // With no file or an unreadable one the fields keep their initial values and hatte_spielstand
    // stays false.
    if (!inhalt) return;
    std::optional<Json> d = lies_json_objekt(*inhalt);
    if (!d) return;
    _lies_stadt(*d, false);
    code = lies_text(*d, "code", "");
    ton_an = lies_bool(*d, "ton", true);
    version = lies_ganz(*d, "version", 0);
    hatte_spielstand = true;
}

void StadtDaten::_lies_stadt(const Json& d, bool fehlend_behalten) {
    // The fallback also applies to a value of the wrong type, not just to a missing key.
    muenzen = lies_real(d, "muenzen", fehlend_behalten ? muenzen : START_TALER);
    intro_gesehen = lies_bool(d, "intro", fehlend_behalten ? intro_gesehen : false);
    rad_tag = lies_text(d, "rad", fehlend_behalten ? rad_tag : std::string());
    spielername = lies_text(d, "name", fehlend_behalten ? spielername : std::string());
    // hat_objekt must come first: on a const Json, operator[] with a missing key is undefined.
    // Without an object the current loan stays in both modes; the same holds for the bot.
    if (hat_objekt(d, "kredit")) kredit = kredit_aus_json(d["kredit"], jetzt());
    if (hat_objekt(d, "bot")) bot = bot_aus_json(d["bot"], jetzt());
    _lies_extras(d);
}

void StadtDaten::_lies_extras(const Json& d) {
    if (hat_objekt(d, "enten")) {
        // A present record replaces all three fields, so a key missing inside it resets that field
        // instead of keeping it.
        const Json& e = d["enten"];
        enten.tag = lies_text(e, "tag", "");
        enten.gefunden = lies_text_liste(e, "gefunden");
        enten.gesamt = lies_ganz(e, "gesamt", 0);
    }
    // The default 0 makes a missing key harmless. With issue 12 already read, a loaded 9 changes
    // nothing.
    int64_t gelesen = lies_ganz(d, "zeitung", 0);
    if (gelesen > zeitung_gelesen) zeitung_gelesen = gelesen;
}

// ---------------------------------------------------------------- texts and language

void StadtDaten::lade_texte() {
    if (texte_geladen_) return;
    // Set before reading, so a missing table is not tried again on later calls.
    texte_geladen_ = true;
    if (std::optional<std::string> csv = platform_.resources.read(std::string(TEXT_TABELLE))) texte.lade(*csv);
    std::string sprache = "en";
    engine::Page& page = platform_.page;
    if (page.is_browser()) {
        std::optional<std::string> gemerkt = page.storage_get(std::string(SPEICHER_SPRACHE));
        if (gemerkt && (*gemerkt == "de" || *gemerkt == "en")) sprache = *gemerkt;
    }
    texte.setze_sprache(sprache);
}

void StadtDaten::wechsle_sprache() {
    const std::string& neu = texte.wechsle();
    if (platform_.page.is_browser()) platform_.page.storage_set(std::string(SPEICHER_SPRACHE), neu);
}

std::string StadtDaten::muenzen_text() const {
    // Coins are a real number; cutting the fraction shows 499.9 as 499, never more than the player
    // has.
    return texte.trf("MUENZEN", {ganz_teil(muenzen)});
}

std::string StadtDaten::uhr_text() const {
    engine::LocalTime t = platform_.clock.local_now();
    return texte.trf("UHR", {t.hour, t.minute});
}

std::string StadtDaten::kredit_text() const {
    return texte.trf("KR_ANZEIGE", {kredit.rest, kredit.rate});
}

// ---------------------------------------------------------------- music and notices

void StadtDaten::klang(const std::string& id, bool schleife) {
    musik_->klang(id, schleife, ton_an);
}

void StadtDaten::effekt(std::string_view id) {
    effekte_->spiele(id, ton_an);
}

void StadtDaten::schalte_ton() {
    ton_an = !ton_an;
    musik_->setze_ton(ton_an);
    if (!ton_an) effekte_->verstumme();
    _schreibe_lokal();  // stored locally only, and even while the save lock holds
}

void StadtDaten::nachricht_zeigen(const std::string& text) {
    ton_schicht_->zeige_nachricht(text);
}

void StadtDaten::_melde_reparaturen() {
    std::vector<engine::Repair> reparaturen = platform_.data.take_repairs();
    if (reparaturen.empty()) return;
    std::string geladen, ohne;
    for (const engine::Repair& r : reparaturen) {
        // Names are sorted into two comma-separated lists, which then share a single notice line.
        std::string& liste = r.from_backup ? geladen : ohne;
        liste += (liste.empty() ? "" : ", ") + r.name;
    }
    std::string zeile;
    if (!geladen.empty()) zeile = texte.trf("SICHERUNG_GELADEN", {geladen});
    if (!ohne.empty()) zeile += (zeile.empty() ? "" : "  ·  ") + texte.trf("SICHERUNG_FEHLT", {ohne});
    nachricht_zeigen(zeile);
}

// ---------------------------------------------------------------- online and ticks

void StadtDaten::hochladen() {
    // Skips the conditions that update checks before its own upload, so a direct call goes out
    // even with nothing changed.
    if (online) online->hochladen();
}

void StadtDaten::update(double dt) {
    texte.setze_finger(platform_.input.last_pointer_touch());
    musik_->update(dt);
    _melde_reparaturen();
    ton_schicht_->takt(dt);

    kredit_takt_ -= dt;
    // The first booking comes after KREDIT_ERSTER_S, later ones every KREDIT_ALLE. Resetting to
    // the full period means a frame of 200 s books once, not several times; nothing is lost, since
    // _kredit_abbuchen computes what is due from its own clocks.
    if (kredit_takt_ <= 0) {
        kredit_takt_ = KREDIT_ALLE;
        _kredit_abbuchen();
    }

    lebenszeichen_takt_ -= dt;
    if (lebenszeichen_takt_ <= 0) {
        // The countdown restarts even if no heartbeat may be sent, so the next attempt is a full
        // period away.
        lebenszeichen_takt_ = LEBENSZEICHEN_ALLE;
        if (online && !code.empty() && !fremd_offen && !_offline()) online->_lebenszeichen();
    }

    hochladen_takt_ -= dt;
    if (hochladen_takt_ <= 0) {
        hochladen_takt_ = HOCHLADEN_ALLE;
        // _geaendert is not cleared here but by the online part, so changes that were not uploaded
        // are tried again after the next period. _laedt_hoch keeps a second upload from starting
        // beside a running one.
        if (online && _geaendert && !code.empty() && !_laedt_hoch && !fremd_offen && !_offline()) online->hochladen();
    }
}

}  // namespace sulvan
