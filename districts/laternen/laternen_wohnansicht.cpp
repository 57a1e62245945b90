// The apartments on the lantern street's screen: their signs above the houses, the window of
// the selected house with its one action, and the harbour's storm handed to them.
#include <algorithm>
#include <cmath>

#include "core/texte.h"

#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_fenster.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {

namespace {

// A panel 600 px wide in the middle of the dimmed screen; its two buttons at the bottom.
constexpr engine::Rect WOHN_PANEL{340, 190, 600, 290};
constexpr float DEFEKT_BILD_H = 56;

}  // namespace

void LaternenViertel::_baue_wohn_fenster() {
    // The dim takes every press that misses the panel's buttons; only "close" closes.
    ui::Panel& panel = laternen_fenster::neu(stapel(), wohn_ebene_, WOHN_PANEL);
    wohn_titel_ = &laternen_fenster::titel(panel);
    wohn_text_ = &panel.add<ui::Label>("", 16);
    wohn_text_->set_color(TEXT_HELL);
    wohn_text_->set_wrap_width(WOHN_PANEL.w - 40);
    wohn_text_->set_rect({20, 54, WOHN_PANEL.w - 40, 160});
    wohn_knopf_ = &laternen_fenster::knopf(panel, {20, WOHN_PANEL.h - 62, 300, 44}, 16);
    wohn_knopf_->on_pressed = [this] {
        wohnungen._aktion();
        _speichere();
        _fuelle_wohn_fenster();
    };
    wohn_zu_ = &laternen_fenster::knopf(panel, {WOHN_PANEL.w - 170, WOHN_PANEL.h - 62, 150, 44}, 16);
    wohn_zu_->on_pressed = [this] {
        wohnungen.schliesse();
        wohn_ebene_->hide();
    };
}

void LaternenViertel::_fuelle_wohn_fenster() {
    const bool zeigen = wohnungen.offen() && aktiv();
    wohn_ebene_->set_visible(zeigen);
    if (!zeigen) return;
    const WohnFenster f = wohnungen.fenster();
    wohn_titel_->set_text(f.titel);
    wohn_text_->set_text(f.text);
    wohn_knopf_->set_caption(f.knopf);
    wohn_knopf_->set_visible(f.knopf_sichtbar);
    wohn_knopf_->set_disabled(!f.knopf_aktiv);
    wohn_zu_->set_caption(tr("CODE_ZU"));
}

void LaternenViertel::_erneuere_wohnungen() {
    schilder_.clear();
    for (const WohnHaus& h : Wohnungen::haeuser(modell.s_idx)) schilder_.push_back({h, wohnungen.schild(h.haus)});
    _fuelle_wohn_fenster();
}

void LaternenViertel::_wohn_sturm() {
    const Wetter* wetter = nachbarschaft().wetter;
    wohnungen.sturm(wetter && wetter->_sturm());
}

bool LaternenViertel::_wohn_klick(engine::Vec2 pos) {
    if (!wohnungen.klick(pos)) return false;
    // Shown at once, so the next press already meets the window.
    _fuelle_wohn_fenster();
    return true;
}

void LaternenViertel::_zeichne_wohnungen(engine::Canvas& c) const {
    const float oben = static_cast<float>(wohnung::BODEN_Y - wohnung::SCHILD_OBEN);
    for (const auto& [haus, schild] : schilder_) {
        const engine::Rect r{static_cast<float>(haus.x - wohnung::SCHILD_B / 2), oben,
                             static_cast<float>(wohnung::SCHILD_B), static_cast<float>(wohnung::SCHILD_H)};
        engine::Color rand = GOLD;
        float deckung = 1;
        switch (schild.art) {
            case SchildArt::Gesperrt:
                rand = {150, 150, 170, 255};
                deckung = 0.55f;
                break;
            case SchildArt::Frei:
                rand = GOLD;
                break;
            case SchildArt::Kaputt:
                // Blinks: bright for 0.6 s of every second.
                rand = std::fmod(zeit, 1.0) < 0.6 ? engine::Color{255, 96, 96, 255} : engine::Color{120, 40, 40, 255};
                break;
            case SchildArt::Suche:
                rand = {140, 200, 255, 255};
                break;
            case SchildArt::Vermietet:
                rand = {120, 230, 140, 255};
                break;
        }
        // The board stands on a post down to the pavement.
        const float pfosten_x = r.x + r.w / 2;
        c.fill_rect({pfosten_x - 3, r.y + r.h, 6, static_cast<float>(wohnung::BODEN_Y) - r.y - r.h},
                    engine::Color{58, 46, 40, 255}.with_alpha(deckung), 2);
        c.fill_rect({pfosten_x - 9, static_cast<float>(wohnung::BODEN_Y) - 5, 18, 5},
                    engine::Color{40, 32, 30, 255}.with_alpha(deckung), 2);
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
            // The defect's picture bobs at the sign's upper right, inside its edge: beyond it
            // the picture would reach into the next lantern.
            const std::string bild(schild.bild);
            const engine::Vec2 g = c.image_size(bild);
            if (g.y > 0) {
                const float skala = DEFEKT_BILD_H / g.y;
                const float hub = 4.0f * static_cast<float>(std::sin(zeit * 3.0));
                c.image(bild, {.pos = {r.x + r.w - g.x * skala - 4, r.y - DEFEKT_BILD_H * 0.6f + hub},
                               .scale = {skala, skala}});
            }
        }
    }
}

}  // namespace sulvan
