// The apartments on the lantern street's screen: their signs above the houses, the window of
// the selected house with its one action, and the harbour's storm handed to them.
#include <algorithm>
#include <cmath>

#include "core/texte.h"

#include "districts/frame/rahmen_leiste.h"
#include "districts/hafen/hafen_ansicht.h"
#include "districts/laternen/laternen_ansicht.h"

namespace sulvan {

namespace {

constexpr engine::Rect WOHN_FENSTER{340, 190, 600, 230};
constexpr engine::Rect WOHN_KNOPF{WOHN_FENSTER.x + 150, WOHN_FENSTER.y + WOHN_FENSTER.h - 58, 200, 42};
// Any press outside the action button closes the window; this one says so.
constexpr engine::Rect WOHN_ZU{WOHN_FENSTER.x + WOHN_FENSTER.w - 170, WOHN_KNOPF.y, 150, 42};
constexpr float DEFEKT_BILD_H = 56;

bool in(engine::Rect r, engine::Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

}  // namespace

void LaternenViertel::_erneuere_wohnungen() {
    schilder_.clear();
    for (const WohnHaus& h : Wohnungen::haeuser(modell.s_idx)) schilder_.push_back({h, wohnungen.schild(h.haus)});
    wohn_fenster_ = wohnungen.offen() ? wohnungen.fenster() : WohnFenster{};
}

void LaternenViertel::_wohn_sturm() {
    auto it = viertel.find("hafen");
    const auto* hafen = it == viertel.end() ? nullptr : dynamic_cast<const HafenAnsicht*>(it->second);
    wohnungen.sturm(hafen && hafen->_sturm());
}

bool LaternenViertel::_wohn_klick(engine::Vec2 pos) {
    if (wohnungen.offen()) {
        // The window takes every click: its button acts, anything else closes it.
        if (in(WOHN_KNOPF, pos)) {
            const WohnFenster f = wohnungen.fenster();
            if (f.knopf_sichtbar && f.knopf_aktiv) {
                wohnungen._aktion();
                _speichere();
            }
        } else {
            wohnungen.schliesse();
        }
        return true;
    }
    return wohnungen.klick(pos);
}

void LaternenViertel::_zeichne_wohnungen(engine::Canvas& c) const {
    const float oben = static_cast<float>(wohnung::BODEN_Y - wohnung::SCHILD_OBEN);
    for (const auto& [haus, schild] : schilder_) {
        const engine::Rect r{static_cast<float>(haus.x - wohnung::SCHILD_B / 2), oben,
                             static_cast<float>(wohnung::SCHILD_B), static_cast<float>(wohnung::SCHILD_H)};
        engine::Color rand = GOLD;
        float deckung = 1;
        switch (schild.art) {
            case SchildArt::Gesperrt: rand = {150, 150, 170, 255}; deckung = 0.55f; break;
            case SchildArt::Frei: rand = GOLD; break;
            case SchildArt::Kaputt:
                // Blinks: bright for 0.6 s of every second.
                rand = std::fmod(zeit, 1.0) < 0.6 ? engine::Color{255, 96, 96, 255} : engine::Color{120, 40, 40, 255};
                break;
            case SchildArt::Suche: rand = {140, 200, 255, 255}; break;
            case SchildArt::Vermietet: rand = {120, 230, 140, 255}; break;
        }
        c.fill_rect(r, engine::Color{16, 18, 52, 220}.with_alpha(0.86f * deckung), 8);
        c.stroke_rect(r, rand.with_alpha(deckung), 2, 8);
        engine::TextStyle s;
        s.size = 14;
        s.bold = true;
        s.align = engine::Align::Center;
        s.color = engine::Color{240, 240, 255, 255}.with_alpha(deckung);
        c.text(schild.zeile1, {r.x + r.w / 2, r.y + 6}, s);
        s.bold = false;
        s.size = 13;
        c.text(schild.zeile2, {r.x + r.w / 2, r.y + 26}, s);
        if (!schild.bild.empty()) {
            // The defect's picture bobs at the sign's upper right.
            const std::string bild(schild.bild);
            const engine::Vec2 g = c.image_size(bild);
            if (g.y > 0) {
                const float skala = DEFEKT_BILD_H / g.y;
                const float hub = 4.0f * static_cast<float>(std::sin(zeit * 3.0));
                c.image(bild, {.pos = {r.x + r.w - g.x * skala * 0.5f, r.y - DEFEKT_BILD_H * 0.6f + hub},
                               .scale = {skala, skala}});
            }
        }
    }
}

void LaternenViertel::_zeichne_wohn_fenster(engine::Canvas& c) const {
    if (!wohnungen.offen()) return;
    const WohnFenster& f = wohn_fenster_;
    c.fill_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H}, engine::Color{0, 0, 10, 90});
    c.fill_rect(WOHN_FENSTER, engine::Color{20, 22, 60, 240}, 12);
    c.stroke_rect(WOHN_FENSTER, GOLD, 2, 12);
    engine::TextStyle t;
    t.size = 22;
    t.bold = true;
    t.font = engine::Font::Title;
    t.color = GOLD;
    t.align = engine::Align::Center;
    c.text(f.titel, {WOHN_FENSTER.x + WOHN_FENSTER.w / 2, WOHN_FENSTER.y + 14}, t);
    engine::TextStyle s;
    s.size = 16;
    s.color = {235, 235, 255, 255};
    s.wrap_width = WOHN_FENSTER.w - 40;
    c.text(f.text, {WOHN_FENSTER.x + 20, WOHN_FENSTER.y + 52}, s);
    if (f.knopf_sichtbar) {
        c.fill_rect(WOHN_KNOPF, f.knopf_aktiv ? GOLD : engine::Color{120, 110, 90, 255}, 8);
        engine::TextStyle k;
        k.size = 16;
        k.bold = true;
        k.align = engine::Align::Center;
        k.color = GOLD_TEXT;
        c.text(f.knopf, {WOHN_KNOPF.x + WOHN_KNOPF.w / 2, WOHN_KNOPF.y + 11}, k);
    }
    c.fill_rect(WOHN_ZU, GOLD, 8);
    engine::TextStyle z;
    z.size = 16;
    z.bold = true;
    z.align = engine::Align::Center;
    z.color = GOLD_TEXT;
    c.text(tr("CODE_ZU"), {WOHN_ZU.x + WOHN_ZU.w / 2, WOHN_ZU.y + 11}, z);
}

}  // namespace sulvan
