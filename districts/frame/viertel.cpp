#include "districts/frame/viertel.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"

namespace sulvan {

namespace {

// A layer that draws through a function and takes no mouse events itself.
class ZeichenSchicht : public ui::Layer {
public:
    explicit ZeichenSchicht(std::function<void(engine::Canvas&)> zeichne) : zeichne_(std::move(zeichne)) {
        set_mouse_filter(ui::MouseFilter::Ignore);
    }

protected:
    void draw_self(engine::Canvas& c) const override { zeichne_(c); }

private:
    std::function<void(engine::Canvas&)> zeichne_;
};

void sprache_wechseln() {
    if (Stadt) Stadt->wechsle_sprache();
}

bool ist_escape(const engine::Event& e) {
    return e.type == engine::EventType::KeyDown && e.key == engine::Key::Escape;
}

std::string gross(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// What the frame lends its model: the task number, the clock and the balance it holds, its
// save, and its message line, which stays silent while the district catches up.
class Viertel::ModellRahmen final : public ViertelRahmen {
public:
    explicit ModellRahmen(Viertel& v) : v_(v) {}
    int auftrag() const override { return v_.auftrag; }
    double zeit() const override { return v_.zeit; }
    double jetzt() const override { return v_._jetzt(); }
    double& muenzen() override { return v_.muenzen(); }
    bool leise() const override { return v_.holt_auf_; }
    void melde(Meldung m) override {
        if (!v_.holt_auf_) v_._zeige_meldung(m);
    }
    void speichere() override {
        if (!v_.holt_auf_) v_._speichere();
    }
    // Self-checks run on scratch copies; the live model has nothing to print.
    void pruef_zeile(const std::string& /*zeile*/) override {}

private:
    Viertel& v_;
};

Viertel::Viertel(engine::Platform& platform, ViertelWerte werte, std::unique_ptr<ViertelModell> modell)
    : zufall(engine::Random::entropy_seed()),
      platform_(platform),
      werte_(std::move(werte)),
      modell_(std::move(modell)),
      rahmen_(std::make_unique<ModellRahmen>(*this)),
      stapel_(&platform.canvas, &platform.input) {
    modell_->verbinde(*rahmen_);
    if (Stadt) Stadt->lade_texte();
    ansicht_ = &stapel_.create<ZeichenSchicht>(Z_ANSICHT, [this](engine::Canvas& c) { _zeichne(c); });
    steuerung_ = &stapel_.create<ui::Layer>(Z_STEUERUNG);
    leiste_ = &stapel_.create<RahmenLeiste>(Z_LEISTE, werte_.titel.empty() ? std::string() : tr(werte_.titel),
                                            werte_.leiste_streifen);
    leiste_->set_leiste_sichtbar(werte_.leiste);
    leiste_->sprache().on_pressed = sprache_wechseln;
    leiste_->karte().on_pressed = [this] { zur_karte.ausloesen(); };
    hilfe_ = &stapel_.create<ZeichenSchicht>(Z_HILFE, [this](engine::Canvas& c) {
        _zeichne_hilfe(c);
        if (_schwebend_sichtbar()) _zeichne_schwebend(c);
    });
    fenster_ = &stapel_.create<InfoFenster>(
        Z_FENSTER, [this] { _schliesse_fenster(); }, sprache_wechseln);
    fenster_->hide();
    setze_aktiv(false);
}

Viertel::~Viertel() = default;

double& Viertel::muenzen() {
    static double ohne_stadt = 0;
    return Stadt ? Stadt->muenzen : ohne_stadt;
}

double Viertel::_jetzt() const {
    return platform_.clock.now();
}

// --- start, load and catch-up

void Viertel::starte() {
    if (gestartet_) return;
    gestartet_ = true;
    if (platform_.args.has("--neu") || !platform_.data.exists(werte_.datei)) {
        neu_gestartet_ = true;
        modell_->_neu();
        _nach_start();
        if (werte_.neu_intro) _zeige_fenster("intro");
        return;
    }
    _lade();
    _nach_start();
}

void Viertel::setze_nachbarn(Nachbarschaft n) {
    nachbarschaft_ = std::move(n);
    modell_->setze_nachbarn(nachbarschaft_);
}

void Viertel::_lade() {
    std::optional<std::string> text = platform_.data.read(werte_.datei);
    std::optional<Json> d = text ? lies_json_objekt(*text) : std::nullopt;
    if (!d) {
        // Unreadable: a starting state without the intro; the next save replaces the file.
        modell_->_neu();
        return;
    }
    if (werte_.auftraege > 0)
        auftrag = static_cast<int>(std::clamp<int64_t>(lies_ganz(*d, "auftrag", 0), 0, werte_.auftraege));
    modell_->aus_json(*d);
    if (werte_.aufhol_schwelle_min < 0) return;

    const double jetzt = _jetzt();
    // A file without "zeit" never told when it was saved: it catches up the longest time away.
    const double weg_h = weg_stunden(jetzt, lies_real(*d, "zeit", 0.0));
    if (!modell_->_aufholen_noetig(weg_h, werte_.aufhol_schwelle_min)) return;

    holt_auf_ = true;
    modell_->_vor_aufholen(weg_h);
    AufholSummen summen;
    double* sim_zeit = werte_.sim_zeit && Stadt ? &Stadt->sim_zeit : nullptr;
    aufhol_schleife(weg_h, jetzt, [&](int64_t, double moment) {
        if (sim_zeit) *sim_zeit = moment;
        modell_->_aufhol_schritt(AUFHOL_SCHRITT_H, summen);
        _bot_haken();
    });
    if (sim_zeit) *sim_zeit = 0;
    aufhol_schritte_ = aufhol_schritte(weg_h);

    std::vector<double> summen_liste = modell_->_aufhol_summen(summen);
    holt_auf_ = false;
    zurueck_werte.assign(1, weg_h);
    zurueck_werte.insert(zurueck_werte.end(), summen_liste.begin(), summen_liste.end());
    if (werte_.aufhol_fenster) _zeige_fenster("zurueck");
    // The time away is paid now: written at once, so a game ended while the welcome-back
    // window is open does not catch up the same hours again at the next start.
    if (aufhol_schritte_ > 0) _speichere();
}

// --- frame

void Viertel::_bot_haken() {
    if (werte_.bot && Stadt && Stadt->bot_aktiv()) modell_->_bot();
}

void Viertel::_schritt(double h) {
    modell_->_simuliere(h);
    _bot_haken();
}

void Viertel::_pruefe_auftrag() {
    if (werte_.auftraege > 0 && auftrag < werte_.auftraege && modell_->_auftrag_erfuellt(auftrag)) ++auftrag;
}

void Viertel::update(double dt) {
    zeit += dt;
    hinweis_rest -= dt;
    for (Schwebetext& s : schwebend) {
        s.rest -= dt;
        s.pos.y -= static_cast<float>(werte_.schwebe_steigen * dt);
    }
    std::erase_if(schwebend, [](const Schwebetext& s) { return s.rest <= 0; });
    modell_->_animiere(dt);

    // An open window freezes the district, shown or not.
    if (!fenster_offen) {
        _schritt(dt / 3600.0 * modell_->_zeitraffer());
        modell_->_live(dt);
        _pruefe_auftrag();
        if (werte_.speicher_takt) {
            // Runs down even while saving is held back, so the save follows at the first frame allowed.
            speicher_takt -= dt;
            if (speicher_takt <= 0 && modell_->_takt_erlaubt()) {
                speicher_takt = 5.0;
                _speichere();
            }
        }
    }
    _ansicht_update(dt);
    // Hidden districts only simulate; their widgets are laid out again once shown.
    if (aktiv_) {
        _beschrifte_rahmen();
        _beschrifte();
        stapel_.update(dt);
    }
}

void Viertel::_beschrifte_rahmen() {
    // Looked up every frame, so the title follows a language switch like every other caption.
    if (!werte_.titel.empty()) leiste_->setze_titel(tr(werte_.titel));
    leiste_->setze_texte(Stadt ? Stadt->muenzen_text() : std::string(), Stadt ? Stadt->uhr_text() : std::string(),
                         _aufgaben_text(), _hinweis_text());
    leiste_->beschrifte_knoepfe(tr("KNOPF_SPRACHE"), tr("KNOPF_KARTE"));
    if (fenster_offen) {
        FensterInhalt f = _fenster_inhalt(fenster_art);
        fenster_->setze(std::move(f.titel), std::move(f.text), std::move(f.knopf));
    }
}

void Viertel::draw(engine::Canvas& canvas) const {
    if (aktiv_) stapel_.draw(canvas);
}

bool Viertel::on_event(const engine::Event& e) {
    if (e.type == engine::EventType::CloseRequested || e.type == engine::EventType::FocusLost) {
        speichere_vor_ende();
        return false;  // the map and the city see it too
    }
    if (!aktiv_) return false;
    const bool maus = ui::is_mouse_event(e.type);
    if (fenster_offen) {
        if (stapel_.on_event(e)) return true;
        if (!maus && _tasten_bei_fenster() && _taste(e)) return true;
        // The dimmed screen takes every click, and Escape must not leave past the window.
        return maus || ist_escape(e);
    }
    if (stapel_.on_event(e)) return true;
    if (maus) {
        if (e.type == engine::EventType::MouseDown && e.button == engine::MouseButton::Left) return _klick(e.pos);
        return _maus(e);
    }
    if (stapel_.has_text_focus()) return false;
    if (_taste(e)) return true;
    if (e.type == engine::EventType::KeyDown && !e.repeat) {
        if (e.key == engine::key_of_char('l')) {
            sprache_wechseln();
            return true;
        }
        if (e.key == engine::Key::Escape) {
            // Taken also where it may not leave, so nothing under the district acts on it.
            if (_escape_erlaubt()) zur_karte.ausloesen();
            return true;
        }
    }
    return false;
}

void Viertel::setze_aktiv(bool an) {
    aktiv_ = an;
    for (ui::Layer* l : {ansicht_, steuerung_, static_cast<ui::Layer*>(leiste_), hilfe_}) l->set_visible(an);
    fenster_->set_visible(an && fenster_offen);
    if (!an) stapel_.clear_focus();
    _bei_aktiv(an);
    if (an) _beschrifte_rahmen();
}

// --- save

Json Viertel::spielstand() const {
    Json d = Json::object();
    d["version"] = werte_.version;
    if (werte_.schreibt_zeit) d["zeit"] = _jetzt();
    if (werte_.auftraege > 0) d["auftrag"] = auftrag;
    modell_->nach_json(d);
    return d;
}

void Viertel::_speichere() {
    if (Stadt && Stadt->sperre) return;
    // Texts that are not valid UTF-8 are replaced rather than ending the program.
    platform_.data.write(werte_.datei, spielstand().dump(-1, ' ', false, Json::error_handler_t::replace));
    if (Stadt) Stadt->speichere();
}

void Viertel::speichere_vor_ende() {
    if (gestartet_ && werte_.speichern_bei_ende && modell_->hat_daten()) _speichere();
}

// --- windows, hints, floating texts

void Viertel::_zeige_fenster(const std::string& art) {
    fenster_art = art;
    fenster_offen = true;
    fenster_->set_visible(aktiv_);
    FensterInhalt f = _fenster_inhalt(fenster_art);
    fenster_->setze(std::move(f.titel), std::move(f.text), std::move(f.knopf));
}

void Viertel::_schliesse_fenster() {
    fenster_offen = false;
    fenster_->hide();
    _speichere();
}

FensterInhalt Viertel::_fenster_inhalt(const std::string& art) const {
    const std::string& p = werte_.text_praefix;
    if (art == "zurueck") {
        std::vector<Arg> args;
        args.emplace_back(_dauer(zurueck_werte.empty() ? 0.0 : zurueck_werte[0]));
        for (size_t i = 1; i < zurueck_werte.size(); ++i) args.emplace_back(zurueck_werte[i]);
        return {tr(p + "ZURUECK_TITEL"), fuelle_text(tr(p + "ZURUECK_TEXT"), std::span<const Arg>(args)), tr(p + "OK")};
    }
    const std::string k = p + gross(art);
    return {tr(k + "_TITEL"), tr(k + "_TEXT"), tr(k + "_KNOPF")};
}

void Viertel::_zeige_meldung(const Meldung& m) {
    if (m.ansage)
        _ansage(m);
    else
        _schwebe(m.pos, m.text, m.farbe);
    for (const auto& [schluessel, effekt] : werte_.klaenge)
        if (Stadt && schluessel == m.schluessel) Stadt->effekt(effekt);
}

void Viertel::_ansage(const Meldung& m) {
    hinweis_extra = m.text;
    ansage_schluessel_ = m.schluessel;
    ansage_werte_ = m.werte;
    // One that is its key's text as it stands needs no values to be made anew.
    if (!ansage_werte_ && !m.schluessel.empty() && m.text == tr(m.schluessel)) ansage_werte_.emplace();
    hinweis_rest = werte_.ansage_s;
}

std::string Viertel::_ansage_text() const {
    if (!ansage_werte_) return hinweis_extra;
    return fuelle_text(tr(ansage_schluessel_), std::span<const Arg>(*ansage_werte_));
}

void Viertel::_schwebe(engine::Vec2 pos, const std::string& text, engine::Color farbe) {
    schwebend.push_back({pos, text, farbe, werte_.schwebe_leben_s});
}

std::string Viertel::_aufgaben_text() const {
    if (werte_.auftraege > 0 && auftrag < werte_.auftraege) return tr(werte_.auftrag_praefix + std::to_string(auftrag));
    return _status_zeile();
}

std::string Viertel::_hinweis_text() const {
    if (hinweis_rest > 0) return _ansage_text();
    return tr(werte_.text_praefix + "HINWEIS");
}

ui::Button& Viertel::_aktions_knopf(std::function<std::string()> beschriftung, std::function<void()> gedrueckt) {
    return leiste_->neuer_knopf(std::move(beschriftung), std::move(gedrueckt));
}

void Viertel::_zeichne_hilfe(engine::Canvas& c) const {
    if (werte_.auftraege <= 0 || auftrag >= werte_.auftraege) return;
    std::optional<engine::Vec2> ziel = _hilfe_ziel();
    if (!ziel) return;
    const engine::Vec2 spitze{ziel->x, ziel->y + 6.0f * static_cast<float>(std::sin(5.0 * zeit))};
    // A dark rim first, so the arrow reads on bright ground too.
    const engine::Color rand{20, 14, 40, 200};
    const engine::Vec2 schatten[3] = {
        {spitze.x - 15, spitze.y - 20}, {spitze.x + 15, spitze.y - 20}, {spitze.x, spitze.y + 3}};
    c.fill_polygon(schatten, rand);
    c.fill_rect({spitze.x - 6, spitze.y - 18 - 19, 12, 19}, rand, 2);
    const engine::Vec2 dreieck[3] = {{spitze.x - 12, spitze.y - 18}, {spitze.x + 12, spitze.y - 18}, spitze};
    c.fill_polygon(dreieck, GOLD);
    c.fill_rect({spitze.x - 4, spitze.y - 18 - 17, 8, 17}, GOLD);
}

float schwebe_deckung(double rest, double leben) {
    if (leben <= 0) leben = 1.0;
    // Full strength for most of its life, so it reads on the night sky; it fades at the end.
    return static_cast<float>(std::clamp(rest / (SCHWEBE_AUSBLENDEN * leben), 0.0, 1.0));
}

engine::Vec2 schwebe_ort(engine::Vec2 pos, engine::Vec2 groesse) {
    // Centred on its point, but whole on screen: a text near an edge slides inwards.
    const float rand = 6;
    const float halb_w = groesse.x / 2, halb_h = groesse.y / 2;
    return {std::clamp(pos.x, rand + halb_w, std::max(rand + halb_w, engine::CANVAS_W - rand - halb_w)),
            std::clamp(pos.y, rand + halb_h, std::max(rand + halb_h, engine::CANVAS_H - rand - halb_h))};
}

void Viertel::_zeichne_schwebend(engine::Canvas& c) const {
    for (const Schwebetext& s : schwebend) {
        const float deckung = schwebe_deckung(s.rest, werte_.schwebe_leben_s);
        engine::TextStyle st;
        st.size = 20;
        st.bold = true;
        st.align = engine::Align::Center;
        st.color = s.farbe.with_alpha(deckung * s.farbe.a / 255.0f);
        st.outline = 4;
        st.outline_color = engine::Color{10, 8, 28, 255}.with_alpha(deckung);
        const engine::Vec2 mitte = schwebe_ort(s.pos, c.measure_text(s.text, st));
        const engine::Vec2 oben{mitte.x, mitte.y - st.size * st.line_spacing / 2};
        // A soft shadow under the outline lifts it off bright and dark ground alike.
        engine::TextStyle schatten = st;
        schatten.color = engine::Color{0, 0, 0, 255}.with_alpha(0.55f * deckung);
        schatten.outline_color = schatten.color;
        c.text(s.text, {oben.x + 2, oben.y + 3}, schatten);
        c.text(s.text, oben, st);
    }
}

}  // namespace sulvan
