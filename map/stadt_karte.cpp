/*
 * Runs the city map: it builds the districts and windows, sends drawing and input to the map or to
 * the entered district, and passes saves and missed time on to the districts. The constructor
 * attaches the layers and spawns _starte, which waits for the sync before it builds districts and
 * the remaining windows; gestartet_ marks that this is done. im_viertel holds the mode, "" for the
 * map or the id of the district on screen. Each frame update refreshes the map's captions while it
 * shows and steps every district, entered or not. A foreign save replaces the whole map through
 * the owner.
 */
#include "map/stadt_karte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/format.h"
#include "core/texte.h"
#include "districts/frame/aufholen.h"
#include "map/karten_tabelle.h"
#include "online/online.h"
#include "overlays/bot.h"
#include "overlays/ente.h"
#include "overlays/gluecksrad.h"
#include "overlays/rangliste.h"
#include "overlays/zeitung.h"

namespace sulvan {

namespace {

// A layer that hands drawing and events to functions of its owner.
class Weiche : public ui::Layer {
public:
    // Each of the three may stay unset; the tests before the calls matter, since calling an empty
    // std::function throws.
    std::function<void(engine::Canvas&)> zeichnen;
    std::function<bool(const engine::Event&)> ereignis;
    std::function<bool()> text_fokus;

    bool holds_text_focus() const override { return text_fokus && text_fokus(); }

protected:
    void draw_self(engine::Canvas& c) const override {
        if (zeichnen) zeichnen(c);
    }
    bool handle_event(const engine::Event& e) override { return ereignis && ereignis(e); }
};

}  // namespace

// Builds whatever needs no district. The traffic takes its seed from the city's random source, so
// moving this draw changes the numbers that later draws get from the same city seed.
StadtKarte::StadtKarte(engine::Platform& platform, StadtDaten& stadt, ui::LayerStack& stapel, ViertelListe liste,
                       Rueckrufe rueckrufe)
    : platform_(platform),
      stadt_(stadt),
      stapel_(stapel),
      liste_(std::move(liste)),
      rueckrufe_(std::move(rueckrufe)),
      verkehr_(stadt.zufall.next_u64()) {
    stadt_.lade_texte();

    auto karte = std::make_unique<Weiche>();
    karte->set_mouse_filter(ui::MouseFilter::Pass);
    karte->zeichnen = [this](engine::Canvas& c) { zeichne(c); };
    karte->ereignis = [this](const engine::Event& e) { return eingabe(e); };
    karte_schicht_ = std::move(karte);

    auto gezeigt = std::make_unique<Weiche>();
    gezeigt->set_mouse_filter(ui::MouseFilter::Pass);
    // The district is looked up by im_viertel on each call instead of being captured, so entering
    // or leaving one needs no change to this layer, and on the map it draws nothing.
    gezeigt->zeichnen = [this](engine::Canvas& c) {
        if (Viertel* v = viertel(im_viertel)) v->draw(c);
    };
    gezeigt->ereignis = [this](const engine::Event& e) {
        Viertel* v = viertel(im_viertel);
        return v && v->on_event(e);
    };
    // The outer stack does not see the text fields in the district's own stack, so the layer
    // reports their focus on its behalf.
    gezeigt->text_fokus = [this] {
        Viertel* v = viertel(im_viertel);
        return v && v->stapel().has_text_focus();
    };
    viertel_schicht_ = std::move(gezeigt);

    leisten_ = std::make_unique<KartenLeisten>();
    leisten_->sprache_knopf().on_pressed = [this] { stadt_.wechsle_sprache(); };
    // The dialog stays shut until the start-up sync is over: a code switch in the middle of
    // it would race the sync for the same save files.
    leisten_->code_knopf().on_pressed = [this] {
        if (gestartet_) _zeige_code();
    };
    // Until the map has started the windows do not exist and the buttons do nothing.
    leisten_->schnell(Schnell::Rad).on_pressed = [this] {
        if (rad_) rad_->zeige();  // also when today's spin is gone: the wheel says so itself
    };
    leisten_->schnell(Schnell::Rangliste).on_pressed = [this] {
        if (rangliste_) rangliste_->zeige();
    };
    leisten_->schnell(Schnell::Markt).on_pressed = [this] { _hinbringen("markt"); };
    leisten_->schnell(Schnell::Bot).on_pressed = [this] {
        if (bot_) bot_->zeige();
    };
    leisten_->schnell(Schnell::Zeitung).on_pressed = [this] {
        if (zeitung_) zeitung_->zeige();
    };
    leisten_->schnell(Schnell::Hurrikan).on_pressed = [this] {
        if (gestartet_) _betrete("hurrikan");
    };

    intro_ = std::make_unique<IntroFenster>();
    intro_->on_schliessen = [this] { _schliesse_intro(); };
    intro_->on_sprache = [this] { stadt_.wechsle_sprache(); };

    code_ = std::make_unique<CodeDialog>(
        [this](std::string code) -> engine::Async<std::string> {
            // The online part is optional and is looked up at each request; without it the request
            // is answered with an error key.
            if (Online* o = Online::von(stadt_)) return o->code_eingeben(std::move(code));
            // This coroutine captures nothing on purpose: the temporary lambda is gone after the
            // statement, while a parameter lives on in the coroutine's frame.
            return [](std::string) -> engine::Async<std::string> {
                co_return std::string(schluessel("CODE_OFFLINE"));
            }(std::move(code));
        },
        [this] { _fremder_stand(); },
        [this] {
            // Tested again at the press, because the button's enabled state is only as fresh as
            // the last captioning.
            if (!_ohne_verlauf().empty()) return;
            // The history takes the dialog's place and gives it back when it closes.
            code_->hide();
            verlauf_->zeige();
        });
    stadt_.mobile_eingabe(code_->feld(), "EINGABE_CODE");

    verlauf_ = std::make_unique<VerlaufFenster>(
        platform_.clock,
        [this]() -> engine::Async<std::optional<std::vector<VerlaufEintrag>>> {
            if (Online* o = Online::von(stadt_)) return o->verlauf();
            // No value stands for a list that could not be fetched, as distinct from an empty one.
            return []() -> engine::Async<std::optional<std::vector<VerlaufEintrag>>> { co_return std::nullopt; }();
        },
        [this](int64_t version) -> engine::Async<std::string> {
            if (Online* o = Online::von(stadt_)) return o->zurueckholen(version);
            return []() -> engine::Async<std::string> { co_return std::string(schluessel("RL_OFFLINE")); }();
        },
        [this] { _fremder_stand("VL_ZURUECKGEHOLT"); });
    // Uses show and not zeige, so the typed code and the error line are still there when the
    // dialog comes back.
    verlauf_->on_zu = [this] { code_->show(); };

    stapel_.attach(*karte_schicht_, KZ_KARTE);
    stapel_.attach(*viertel_schicht_, KZ_VIERTEL);
    stapel_.attach(*leisten_, KZ_LEISTEN);
    stapel_.attach(*intro_, KZ_INTRO);
    stapel_.attach(*code_, KZ_CODE);
    stapel_.attach(*verlauf_, KZ_VERLAUF);
    leisten_->leeren();

    // This message stands until the sync is over, when _starte ends it. The start is spawned last
    // because without an online part it has nothing to wait for, and it needs the intro, the bars
    // and the stack.
    _zeige_meldung(std::string(schluessel("CODE_LADE")), LADE_S);
    aufgaben_.spawn(_starte());
}

StadtKarte::~StadtKarte() {
    // The city outlives a rebuilt map, so a listener left behind would call into a destroyed one.
    // It is connected only after the sync, hence the test.
    if (fremder_stand_hoerer_) stadt_.fremder_stand.trenne(fremder_stand_hoerer_);
}

// ---------------------------------------------------------------- start-up

engine::Async<void> StadtKarte::_starte() {
    // Districts are built only after this wait, so they start from the save files as the sync
    // leaves them.
    if (Online* o = Online::von(stadt_)) co_await o->abgleichen();

    meldung_rest = 0;
    // A message the previous map left in the city before its rebuild. It is cleared once taken, so
    // it shows a single time.
    if (!stadt_.nachricht.empty()) {
        _zeige_meldung(stadt_.nachricht, NACHRICHT_KARTE_S);
        stadt_.nachricht.clear();
    }
    // Connected after the sync: until here no district is built, so whatever the sync brought
    // needs no rebuild.
    fremder_stand_hoerer_ = stadt_.fremder_stand.verbinde([this] { _fremder_stand(); });
    // The districts come first, because _baue_fenster asks them for the windows they own.
    _baue_viertel();
    _baue_fenster();
    // Set once everything exists: the input test reads rad_ and rangliste_ without a null check as
    // soon as this is true.
    gestartet_ = true;

    const bool browser = stadt_.browsertest();
    const bool pruefung = platform_.args.has("--selbsttest");
    if (browser) aufgaben_.spawn(_browsertest());
    if (pruefung) {
        std::vector<std::string> zeilen = selbsttest();
        bool alle_ok = true;
        // A line passes if it ends in " ok", as "SELBSTTEST ente ok" does. The length is tested
        // first, since size() - 3 would wrap around on a shorter line and compare would throw.
        for (const std::string& z : zeilen)
            if (z.size() < 3 || z.compare(z.size() - 3, 3, " ok") != 0) alle_ok = false;
        if (rueckrufe_.ende) rueckrufe_.ende(alle_ok ? 0 : 1);
    }
    // The staged event view is for pictures of the lantern street: open it straight away.
    const bool ereignisbild = platform_.args.has("--ereignisbild") && !pruefung && !browser;
    // At most one of these opens: the staged district, else the intro, else an unread newspaper.
    // Both test runs start with none of them.
    if (ereignisbild) {
        _betrete("laternen");
    } else if (!stadt_.intro_gesehen && !pruefung && !browser) {
        intro_->show();
    } else if (zeitung_->ungelesen() && !browser && !pruefung && !platform_.args.has("--neu")) {
        zeitung_->zeige();
    }
}

void StadtKarte::_baue_fenster() {
    // The wheel draws its seed before the duck does; swapping the two changes both for a given
    // city seed.
    rad_ = std::make_unique<Gluecksrad>(stadt_, stadt_.zufall.next_u64());
    rangliste_ = std::make_unique<RanglisteFenster>(stadt_);
    bot_ = std::make_unique<BotFenster>(stadt_);
    zeitung_ = std::make_unique<Zeitung>(stadt_);
    zeitung_->hinbringen = [this](const std::string& ziel) { _hinbringen(ziel); };
    ente_ = std::make_unique<Ente>(stadt_, stadt_.zufall.next_u64());
    for (ui::Layer* f : std::initializer_list<ui::Layer*>{rad_.get(), rangliste_.get(), bot_.get(), zeitung_.get()})
        stapel_.attach(*f, KZ_FENSTER);
    // The districts' own windows over the map (the market), which leave with their districts.
    for (const std::string& id : reihenfolge_) {
        // The district stays the owner. The map attaches the window and remembers the pointer only
        // to ask whether it is visible.
        if (ui::Layer* f = viertel(id)->uebernimm_stadt_fenster()) {
            stapel_.attach(*f, KZ_FENSTER);
            stadt_fenster_.push_back(f);
        }
    }
    // The duck was left out of the loop above because its stack changes with the place. gestartet_
    // is still false here, so its place stays "" until the next call.
    _setze_ente();
}

// Creates one district and returns it, or null if its descriptor yields no view. Ownership goes to
// viertel_, while reihenfolge_ keeps the order of creation; both must be filled together, since
// other methods use each id in reihenfolge_ without a null check.
Viertel* StadtKarte::_fuege_ein(const ViertelBeschreibung& b) {
    if (!b.ansicht) return nullptr;  // a district not built yet
    std::unique_ptr<Viertel> v = b.ansicht(platform_);
    if (!v) return nullptr;
    // Comes before starte, whose catch-up already works with these neighbours.
    v->setze_nachbarn(_nachbarn(b, true));
    v->starte();
    v->zur_karte.verbinde([this] { _zur_karte(); });
    v->setze_aktiv(false);
    Viertel* roh = v.get();
    viertel_.emplace(b.werte.id, std::move(v));
    reihenfolge_.push_back(b.werte.id);
    return roh;
}

// Collects the neighbours a district asks for in one of two phases: those needed before its start
// or those handed over after it. Only districts already built are found, so the result depends on
// the order of the list and on when this is called.
Nachbarschaft StadtKarte::_nachbarn(const ViertelBeschreibung& b, bool vor_start) const {
    Nachbarschaft n;
    for (const Bedarf& bedarf : b.braucht) {
        if (bedarf.vor_start != vor_start) continue;
        // Every district built so far that offers it, in creation order.
        for (const std::string& id : reihenfolge_) {
            if (id == b.werte.id) continue;
            const ViertelBeschreibung* anbieter = finde_viertel(liste_, id);
            if (!anbieter ||
                std::find(anbieter->bietet.begin(), anbieter->bietet.end(), bedarf.art) == anbieter->bietet.end())
                continue;
            ViertelModell& m = viertel(id)->modell();
            switch (bedarf.art) {
                case Schnittstelle::Wetter:
                    // For weather and street target the first provider in creation order wins;
                    // stores and radio partners are all collected, each with its district's id.
                    if (!n.wetter) n.wetter = m.als_wetter();
                    break;
                case Schnittstelle::Lager:
                    if (Lager* l = m.als_lager()) n.lager.emplace_back(id, l);
                    break;
                case Schnittstelle::Funk:
                    n.funk.emplace_back(id, &m);
                    break;
                case Schnittstelle::StrassenZiel:
                    if (!n.strassen) n.strassen = m.als_strassen_ziel();
                    break;
            }
        }
    }
    return n;
}

void StadtKarte::_baue_viertel() {
    for (const ViertelBeschreibung* b : liste_) {
        _fuege_ein(*b);
        // Districts whose catch-up must run without a neighbour get it right after their start,
        // once it exists; the harbour reaches the beach and the lantern street this way.
        for (const ViertelBeschreibung* frueher : liste_) {
            // Stops at the district just added, so the ones ahead of it are served. With A, B, C
            // in the list and A waiting for C, A is served after B, still without C, and again
            // after C, now with it.
            if (frueher == b) break;
            Viertel* v = viertel(frueher->werte.id);
            if (!v) continue;
            const bool wartet = std::any_of(frueher->braucht.begin(), frueher->braucht.end(),
                                            [](const Bedarf& x) { return !x.vor_start; });
            if (wartet) v->setze_nachbarn(_nachbarn(*frueher, false));
        }
    }
}

Viertel* StadtKarte::viertel(std::string_view id) const {
    // "" is the map's own state, so callers can pass im_viertel as it is and get null while no
    // district is entered.
    if (id.empty()) return nullptr;
    auto it = viertel_.find(id);
    return it == viertel_.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- entering and leaving

void StadtKarte::_betrete(const std::string& id) {
    Viertel* v = viertel(id);
    if (!v) return;
    // Set before _setze_ente, which reads it to pick the duck's stack. An unknown id has returned
    // above and leaves the map as it was.
    im_viertel = id;
    // update stops computing the hover inside a district, so an old index would otherwise linger.
    hover = -1;
    leisten_->hide();
    v->setze_aktiv(true);
    _setze_ente();
    const ViertelBeschreibung* b = finde_viertel(liste_, id);
    // A district without music of its own in the descriptor is played under its id.
    stadt_.klang(b && !b->musik.empty() ? b->musik : id);
}

// Runs from a signal of the district being left, so districts are only made inactive here and
// never destroyed. im_viertel is cleared before _setze_ente, which then brings the duck back to
// the map's stack.
void StadtKarte::_zur_karte() {
    for (const auto& [id, v] : viertel_) v->setze_aktiv(false);
    stadt_.klang("");
    im_viertel.clear();
    _setze_ente();
    leisten_->show();
    stadt_.speichere();
}

void StadtKarte::_fremder_stand(std::string_view meldung) {
    stadt_._lade_lokal();
    // Stored in the city because this map is about to be replaced; the next map shows it in
    // _starte.
    stadt_.nachricht = std::string(meldung);
    // The owner rebuilds after this frame: this map may be deep inside its own call stack.
    if (rueckrufe_.neu_laden) rueckrufe_.neu_laden();
}

// Goes to a target by name: first the map's own windows, then a district's id, then a window some
// district opens under that name. A name nobody knows does nothing.
void StadtKarte::_hinbringen(const std::string& ziel) {
    if (ziel == "bot") {
        if (bot_) bot_->zeige();
    } else if (ziel == "rangliste") {
        if (rangliste_) rangliste_->zeige();
    } else if (viertel(ziel)) {
        _betrete(ziel);
    } else {
        // A window a district owns ("markt": the restaurant's market).
        for (const std::string& id : reihenfolge_)
            if (viertel(id)->oeffne(ziel)) return;
    }
}

void StadtKarte::_schliesse_intro() {
    intro_->hide();
    stadt_.intro_gesehen = true;
    // The current issue counts as read, so it does not open by itself at the next start.
    stadt_.zeitung_gelesen = std::max<int64_t>(stadt_.zeitung_gelesen, Zeitung::neueste());
    stadt_.speichere();
}

void StadtKarte::_zeige_code() {
    code_->zeige();
}

// Returns "" when the earlier saves can be reached, otherwise the text key of the reason. The
// button's state and its press both rely on it, so they follow the same rule.
std::string StadtKarte::_ohne_verlauf() const {
    const Online* o = Online::von(stadt_);
    if (!o || stadt_._offline() || stadt_.code.empty()) return std::string(schluessel("VL_NUR_ONLINE"));
    if (!o->server_erreicht()) return std::string(schluessel("RL_OFFLINE"));
    return {};
}

void StadtKarte::_zeige_meldung(const std::string& text, double sekunden) {
    meldung = text;
    // Drops the prefix of the message before. A caller that wants one sets meldung_vor after this
    // call, as eingabe does.
    meldung_vor.clear();
    meldung_rest = sekunden;
}

// Covers the districts in the background too, since they keep running while the map or another
// district is on screen.
void StadtKarte::speichere_vor_ende() {
    for (const auto& [id, v] : viertel_) v->speichere_vor_ende();
}

void StadtKarte::hole_zeit_nach(double sekunden) {
    const double schritt_s = AUFHOL_SCHRITT_H * 3600.0;
    while (sekunden > 0) {
        // The last step takes the remainder: with steps of 60 s, 150 s become 60, 60 and 30. All
        // districts take a step before the next begins, so neighbours stay at the same point in
        // time.
        const double s = std::min(sekunden, schritt_s);
        for (const std::string& id : reihenfolge_) {
            Viertel* v = viertel(id);
            // A negative threshold marks a district that does not catch up time away; it is
            // skipped.
            if (v && v->werte().aufhol_schwelle_min >= 0) v->update(s);
        }
        sekunden -= s;
    }
}

// ---------------------------------------------------------------- frame

void StadtKarte::_setze_ente() {
    // The duck is made in _baue_fenster, but update calls this from the first frame on.
    if (!ente_) return;
    ente_->ort = !im_viertel.empty() ? im_viertel : gestartet_ ? "karte" : "";
    // In a district the duck sits in the district's own stack, under every window it opens
    // (intro, welcome back, apartments, trade), so no window shows it and no click passes one.
    Viertel* v = viertel(im_viertel);
    ui::LayerStack& ziel = v ? v->stapel() : stapel_;
    // Attached only when the stack really changes, as this runs every frame.
    if (ente_->stack() != &ziel) ziel.attach(*ente_, v ? Z_ENTE : KZ_ENTE);
}

void StadtKarte::update(double dt) {
    zeit += dt;
    _setze_ente();
    // Counts down inside a district as well, where the line is hidden, so a message can run out
    // unseen.
    meldung_rest -= dt;
    ui::Label& zeile = leisten_->meldung();
    zeile.set_visible(meldung_rest > 0 && im_viertel.empty());
    // Message and prefix are kept as keys and translated each frame, so a language switch reaches
    // a line already showing.
    if (meldung_rest > 0) zeile.set_text(meldung_vor.empty() ? tr(meldung) : tr(meldung_vor) + ": " + tr(meldung));

    if (gestartet_ && im_viertel.empty()) {
        bool fenster = intro_->visible() || code_->visible() || verlauf_->visible() || _stadt_fenster_offen();
        hover = fenster ? -1 : treffer(platform_.input.mouse_pos());
        _beschrifte();
        verkehr_.weiter(dt);
    }
    // Every district moves on, also those not on screen. Before the start the list is empty and
    // this does nothing.
    for (const std::string& id : reihenfolge_) viertel_.at(id)->update(dt);
}

// Refreshes the bars and the open windows from the city's state. Running each frame, it needs no
// notice of a new balance, code or language.
void StadtKarte::_beschrifte() {
    KartenLeisten& l = *leisten_;
    l.muenzen().set_text(stadt_.muenzen_text());
    l.uhr().set_text(stadt_.uhr_text());
    l.kredit().set_visible(stadt_.kredit.rest > 0);
    l.kredit().set_text(stadt_.kredit_text());
    l.titel().set_text(tr("CITY_TITEL"));
    l.code_knopf().set_caption(stadt_.code.empty() ? tr("SPIELCODE_LEER") : trf("SPIELCODE", {stadt_.code}));
    l.sprache_knopf().set_caption(tr("KNOPF_SPRACHE"));

    bool rad_frei = rad_ ? rad_->frei() : stadt_.rad_tag != platform_.clock.today();
    ui::Button& rad = l.schnell(Schnell::Rad);
    rad.set_caption(rad_frei ? tr("RAD_KNOPF") : tr("RAD_KNOPF_MORGEN"));
    // Dims the button to 191 / 255, about three quarters, without disabling it.
    rad.set_modulate(rad_frei ? engine::Color{255, 255, 255, 255} : engine::Color{191, 191, 191, 255});
    l.schnell(Schnell::Hurrikan).set_caption(tr("HU_KNOPF"));
    l.schnell(Schnell::Rangliste).set_caption(tr("RL_KNOPF"));
    l.schnell(Schnell::Markt).set_caption(tr("M_KNOPF"));
    l.schnell(Schnell::Bot)
        .set_caption(stadt_.bot_aktiv() ? trf("BOT_KNOPF_AKTIV", {bot_bis_text(stadt_)}) : tr("BOT_KNOPF"));
    l.schnell(Schnell::Zeitung).set_caption(zeitung_ && zeitung_->ungelesen() ? tr("ZT_KNOPF_NEU") : tr("ZT_KNOPF"));
    // Must follow the captions above, because it sizes and places the buttons and the title by
    // their texts.
    l.anordnen();

    if (intro_->visible()) intro_->beschrifte();
    if (code_->visible()) code_->beschrifte(stadt_.code, _ohne_verlauf());
    if (verlauf_->visible()) verlauf_->beschrifte();
}

// ---------------------------------------------------------------- drawing

void StadtKarte::zeichne(engine::Canvas& c) const {
    if (!im_viertel.empty()) return;  // the district covers the whole screen
    engine::Vec2 hg = c.image_size(KARTEN_HG);
    // A picture without a size would mean a division by zero in the scale, so the background is
    // then left out.
    if (hg.x > 0 && hg.y > 0) {
        engine::ImageDraw d;
        // Each axis is stretched on its own to fill the canvas, including the strips left and
        // right that the map picture does not reach.
        d.scale = {engine::CANVAS_W / hg.x, engine::CANVAS_H / hg.y};
        c.image(KARTEN_HG, d);
    }
    engine::ImageDraw bild;
    bild.pos = KARTEN_VERSATZ;
    bild.scale = {KARTEN_SKALA, KARTEN_SKALA};
    c.image(KARTEN_BILD, bild);
    // Until the start is done there are no districts to ask for a status, so only the pictures are
    // drawn.
    if (!gestartet_) return;
    verkehr_.zeichne(c, KARTEN_VERSATZ, KARTEN_SKALA);
    _zeichne_pins(c);
}

void StadtKarte::_zeichne_pins(engine::Canvas& c) const {
    const engine::Color grau{153, 153, 153, 255};
    for (size_t i = 0; i < karten_viertel().size(); ++i) {
        const KartenViertel& kv = karten_viertel()[i];
        // Stays at its defaults for a pin whose district was not built; the pin itself is still
        // drawn.
        KartenStatus st;
        if (Viertel* v = viertel(kv.id)) st = v->karten_status();
        engine::Rect r = bild_auf_schirm(kv.rechteck);
        engine::Vec2 pin = r.center() - engine::Vec2{0, 12};
        bool ueber = hover == static_cast<int>(i);
        if (ueber) {
            c.fill_rect(r, kv.farbe.with_alpha(0.1f));
            // The border's opacity swings between 0.2 and 1.0 and takes 2 * pi / 5, about 1.26 s,
            // for one round.
            c.stroke_rect(r, kv.farbe.with_alpha(0.6f + 0.4f * static_cast<float>(std::sin(5 * zeit))), 3);
        }
        // The dark disc reaches 3 pixels beyond the coloured one and sets it off from the picture.
        c.fill_circle(pin, 11, engine::Color{0, 0, 0, 255}.with_alpha(0.55f));
        c.fill_circle(pin, 8, kv.offen ? kv.farbe : grau);

        engine::TextStyle name;
        name.size = 17;
        name.outline = 2;
        name.align = engine::Align::Center;
        name.bold = true;
        StatusZeile z = status_zeile(kv, st.pflege, st.ereignis, ueber);
        engine::TextStyle s;
        s.size = 14;
        s.color = z.farbe;
        s.outline = 2;
        s.align = engine::Align::Center;
        // Measured with the same styles as drawn below, otherwise the collision test with the
        // quick-button bar would judge other sizes than those on screen.
        const PinZeilen y = pin_zeilen(pin, c.measure_text(tr(kv.name), name), c.measure_text(z.text, s),
                                       leisten_->unten().global_rect());
        // pin_zeilen gives the middle of a line, so half its height comes off: with a line spacing
        // of 1.2 that is 17 * 1.2 / 2 = 10.2 pixels.
        c.text(tr(kv.name), {pin.x, y.name - name.size * name.line_spacing / 2}, name);
        if (!z.text.empty()) c.text(z.text, {pin.x, y.status - s.size * s.line_spacing / 2}, s);
        if (z.abzeichen && abzeichen_an(zeit)) {
            // Up and to the right of the pin; with radius 9 the badge ends 14 + 9 = 23 pixels
            // above the pin's centre.
            engine::Vec2 b = pin + engine::Vec2{14, -14};
            c.fill_circle(b, 9, engine::Color::hex("#ff6b3a"));
            engine::TextStyle s;
            s.size = 14;
            s.bold = true;
            s.align = engine::Align::Center;
            c.text("!", {b.x, b.y - s.size * s.line_spacing / 2}, s);
        }
    }
}

// ---------------------------------------------------------------- input

bool StadtKarte::_stadt_fenster_offen() const {
    return std::any_of(stadt_fenster_.begin(), stadt_fenster_.end(), [](const ui::Layer* f) { return f->visible(); });
}

bool StadtKarte::_eingabe_gesperrt() const {
    // The order counts: rad_ and rangliste_ are null until the start is done, and the test of
    // gestartet_ before them ends the expression in time.
    return !im_viertel.empty() || !gestartet_ || intro_->visible() || code_->visible() || verlauf_->visible() ||
           rad_->visible() || rangliste_->visible() || _stadt_fenster_offen();
}

bool StadtKarte::eingabe(const engine::Event& e) {
    if (_eingabe_gesperrt()) return false;
    if (e.type == engine::EventType::MouseDown && e.button == engine::MouseButton::Left) {
        int i = treffer(e.pos);
        // A click beside every district is not consumed and stays free for others.
        if (i < 0) return false;
        const KartenViertel& kv = karten_viertel()[static_cast<size_t>(i)];
        if (kv.offen) {
            _betrete(std::string(kv.id));
        } else {
            _zeige_meldung(std::string(schluessel("K_BALD")), BALD_S);
            // Set after _zeige_meldung, which clears it. The line then reads as the district's
            // name, a colon and the message.
            meldung_vor = std::string(kv.name);
        }
        return true;
    }
    // Auto-repeat counts as further presses.
    if (e.type == engine::EventType::KeyDown && e.key == engine::key_of_char('l')) {
        stadt_.wechsle_sprache();
        return true;
    }
    return false;
}

}  // namespace sulvan
