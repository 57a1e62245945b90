// The street trade on the lantern street's screen: the offer button of a smart street and its
// window with the price field. The offer itself runs in the street trade model.
#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "districts/laternen/laternen_fenster.h"
#include "engine/task.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/spin_box.h"

namespace sulvan {

namespace {
constexpr engine::Rect HANDEL_FENSTER{400, 170, 480, 270};
}  // namespace

void LaternenViertel::_baue_handel() {
    handel_knopf_ = &_aktions_knopf([] { return tr("SH_KNOPF"); }, [this] { handel.oeffne(); });
    handel_knopf_->set_visible(false);
    // Like the apartment window: the dim swallows every press that misses the panel.
    handel_panel_ = &laternen_fenster::neu(stapel(), handel_ebene_, HANDEL_FENSTER);
    handel_titel_ = &laternen_fenster::titel(*handel_panel_);
    handel_text_ = &handel_panel_->add<ui::Label>("", 16);
    handel_text_->set_wrap_width(HANDEL_FENSTER.w - 40);
    handel_text_->set_rect({20, 52, HANDEL_FENSTER.w - 40, 90});
    handel_preis_ = &handel_panel_->add<ui::SpinBox>(handel::PREIS_MIN, handel::PREIS_MAX, handel::PREIS_SCHRITT, 18);
    handel_preis_->set_suffix(" Taler");
    handel_preis_->set_rect({20, 150, 240, 44});
    handel_preis_->on_value_changed = [this](int64_t p) { handel.setze_preis(p); };
    handel_anbieten_ = &laternen_fenster::knopf(*handel_panel_, {20, 210, 200, 44}, 17);
    handel_anbieten_->on_pressed = [this] { engine::spawn(handel._anbieten()); };
    if (Stadt) Stadt->mobile_eingabe(*handel_preis_, schluessel("EINGABE_PREIS"));
    handel_zu_ = &laternen_fenster::knopf(*handel_panel_, {HANDEL_FENSTER.w - 170, 210, 150, 44}, 17);
    handel_zu_->on_pressed = [this] { handel.schliesse(); };
}

void LaternenViertel::_beschrifte_handel() {
    handel_knopf_->set_visible(handel.knopf_sichtbar(aktiv(), fenster_offen));
    handel_ebene_->set_visible(handel.offen && aktiv() && !fenster_offen);
    if (!handel.offen) return;
    handel_titel_->set_text(handel.titel);
    handel_text_->set_text(handel.text);
    if (!handel_preis_->field().has_focus() && handel_preis_->value() != handel.preis)
        handel_preis_->set_value(handel.preis);
    handel_anbieten_->set_caption(tr("SH_ANBIETEN"));
    handel_zu_->set_caption(tr("CODE_ZU"));
    handel_anbieten_->set_disabled(!handel.anbieten_aktiv());
}

}  // namespace sulvan
