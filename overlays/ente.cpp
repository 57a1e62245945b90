/*
 * Hides one duck per screen and day, pays for the first click on it and keeps it away until the
 * date changes. Each frame on_update() renews the day's list, asks sichtbar() whether the duck may
 * show and moves the button to the place from platz(), plus a small bob. A press ends in
 * _gefunden(), which books the find and the coins in the shared city data and saves. These steps
 * work on the screen named in ort, so it must be up to date before they run.
 */
#include "overlays/ente.h"

#include "districts/viertel_liste.h"

#include <algorithm>
#include <cmath>

namespace sulvan {

// Built on the first call and unchanged afterwards, so the pointers plaetze_von() hands out stay
// valid. A district whose descriptor does not list exactly three places is left out and has no
// duck.
const std::vector<EntenPlaetze>& enten_plaetze() {
    static const std::vector<EntenPlaetze> plaetze = [] {
        std::vector<EntenPlaetze> v{{"karte", KARTEN_ENTENORTE}};
        for (const ViertelBeschreibung* b : alle_viertel())
            if (b->enten_orte.size() == 3)
                v.push_back({b->werte.id, {b->enten_orte[0], b->enten_orte[1], b->enten_orte[2]}});
        return v;
    }();
    return plaetze;
}

namespace {

[[maybe_unused]] constexpr std::array SPRUCH_SCHLUESSEL{
    schluessel("ENTE_SPRUCH_1"), schluessel("ENTE_SPRUCH_2"), schluessel("ENTE_SPRUCH_3"), schluessel("ENTE_SPRUCH_4"),
    schluessel("ENTE_SPRUCH_5"), schluessel("ENTE_SPRUCH_6"), schluessel("ENTE_SPRUCH_7"), schluessel("ENTE_SPRUCH_8"),
};
// Ties the key list to SPRUECHE, from which _gefunden() draws its number: raising the count
// without adding the key stops the build.
static_assert(SPRUCH_SCHLUESSEL.size() == SPRUECHE);

const EntenPlaetze* plaetze_von(std::string_view id) {
    for (const EntenPlaetze& p : enten_plaetze())
        if (p.id == id) return &p;
    return nullptr;
}

// The duck picture, turned about its centre by the bobbing.
class EntenKnopf : public ui::Button {
public:
    float neigung = 0;

protected:
    void draw_face(ui::Canvas& c, engine::Rect r, ui::ButtonState s) const override {
        const std::string bild = "bilder/sprites/nw_ente.png";
        engine::Vec2 g = c.image_size(bild);
        engine::Rect f = ui::PictureButton::fitted(r, g);
        if (f.w <= 0) return;
        engine::ImageDraw wie;
        wie.pos = f.center();
        wie.origin = g * 0.5f;
        wie.scale = {f.w / g.x, f.h / g.y};
        wie.rotation = neigung;
        // Hover is the full brightness; at rest the picture is slightly dimmed to 238, so there is
        // room to light up.
        const uint8_t hell = s == ui::ButtonState::Pressed ? 200 : s == ui::ButtonState::Hover ? 255 : 238;
        ui::Color t = shade({hell, hell, hell, 255});
        // The alpha goes into the opacity alone and the tint stays opaque, so a fade is not
        // applied twice.
        wie.tint = {t.r, t.g, t.b, 255};
        wie.opacity = t.a / 255.f;
        c.image(bild, wie);
    }
    engine::Vec2 face_size() const override { return {0, 0}; }
};

}  // namespace

uint32_t enten_hash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        // Without the cast a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

Ente::Ente(StadtDaten& stadt, uint64_t seed) : stadt_(stadt), zufall_(seed) {
    set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
    set_mouse_filter(ui::MouseFilter::Ignore);
    auto& k = add<EntenKnopf>();
    k.set_fixed_size({ENTE_GROESSE, ENTE_GROESSE});
    k.on_pressed = [this] {
        stadt_.effekt("quak");
        _gefunden();
    };
    k.hide();
    knopf_ = &k;
}

// Hashes the date followed by the id, so screens get their places independently of each other on
// the same day. A hash of 10, for example, gives 10 % 3 = 1, the second place.
std::optional<engine::Vec2> Ente::platz(std::string_view id) const {
    const EntenPlaetze* p = plaetze_von(id);
    if (!p) return std::nullopt;
    std::string text = stadt_.platform().clock.today();
    text += id;
    return p->orte[enten_hash(text) % p->orte.size()];
}

std::vector<std::string>& Ente::_heute_gefunden() {
    Enten& e = stadt_.enten;
    std::string heute = stadt_.platform().clock.today();
    // Only the day's list is dropped; gesamt keeps counting across days.
    if (e.tag != heute) {
        e.tag = heute;
        e.gefunden.clear();
    }
    return e.gefunden;
}

// Being const, it cannot clear an outdated list as _heute_gefunden() does, so it treats an old tag
// as if nothing had been found.
bool Ente::sichtbar() const {
    // The staged street view is for pictures of the street: the duck would sit in them.
    if (!plaetze_von(ort) || stadt_.browsertest() || stadt_.platform().args.has("--ereignisbild")) return false;
    const Enten& e = stadt_.enten;
    if (e.tag != stadt_.platform().clock.today()) return true;  // a new day: nothing found yet
    return std::find(e.gefunden.begin(), e.gefunden.end(), ort) == e.gefunden.end();
}

void Ente::on_update(double dt) {
    uhr_ += dt;
    _heute_gefunden();
    const bool zeigen = sichtbar();
    knopf_->set_visible(zeigen);
    if (!zeigen) return;
    // platz() has a value here, because sichtbar() is false for a screen without places.
    engine::Vec2 p = *platz(ort);
    // Up and down by 2 pixels about every 2.9 s, while the tilt below swings by 0.08 rad (about
    // 4.6 degrees) every 4.8 s; the unequal periods keep the motion from looking mechanical.
    p.y += static_cast<float>(std::sin(2.2 * uhr_) * 2);
    knopf_->set_position({p.x - ENTE_GROESSE / 2, p.y - ENTE_GROESSE / 2});
    // The cast holds because the constructor creates knopf_ as an EntenKnopf.
    static_cast<EntenKnopf*>(knopf_)->neigung = static_cast<float>(std::sin(1.3 * uhr_) * 0.08);
}

void Ente::_gefunden() {
    if (!plaetze_von(ort)) return;
    std::vector<std::string>& liste = _heute_gefunden();
    // A second call for the same screen and day ends here, before any count or coin is added.
    if (std::find(liste.begin(), liste.end(), ort) != liste.end()) return;
    liste.push_back(ort);
    stadt_.enten.gesamt += 1;
    stadt_.muenzen += LOHN;
    stadt_.speichere();
    const int nr = zufall_.range(1, SPRUECHE + 1);
    const std::string spruch = stadt_.texte.tr(SPRUCH_SCHLUESSEL[static_cast<size_t>(nr - 1)]);
    stadt_.nachricht_zeigen(stadt_.texte.trf("ENTE_GEFUNDEN", {spruch, LOHN, liste.size(), enten_plaetze().size()}));
}

// Starts from 3 ducks and an empty list: the first call makes it 4 and adds LOHN, the second must
// change nothing. It needs "hafen" to be a screen with three places; otherwise both checks report
// a failure.
std::vector<std::string> Ente::selbsttest() {
    const Enten enten_vorher = stadt_.enten;
    const double taler_vorher = stadt_.muenzen;
    const std::string ort_vorher = ort;
    const bool sperre_vorher = stadt_.sperre;
    // The check's presses must not reach the save file: the player's ducks and coins would be
    // overwritten by the test's.
    stadt_.sperre = true;

    stadt_.enten = Enten{stadt_.platform().clock.today(), {}, 3};
    ort = "hafen";
    const double start = stadt_.muenzen;
    _gefunden();
    _gefunden();
    const int64_t gesamt = stadt_.enten.gesamt;
    const double gewinn = stadt_.muenzen - start;
    const std::optional<engine::Vec2> erster = platz("hafen");
    const std::optional<engine::Vec2> zweiter = platz("hafen");

    stadt_.enten = enten_vorher;
    stadt_.muenzen = taler_vorher;
    ort = ort_vorher;
    stadt_.sperre = sperre_vorher;

    std::vector<std::string> fehler;
    if (gesamt != 4 || gewinn != LOHN) fehler.push_back(fmt("Ente: gesamt %d, Taler +%d", {gesamt, gewinn}));
    if (!erster || erster != zweiter) fehler.push_back("Ente wechselt den Platz innerhalb eines Tages");
    return fehler;
}

}  // namespace sulvan
