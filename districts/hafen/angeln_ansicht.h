#pragma once
// The fishing screen: a layer over the harbour's background with the rod, the line, the float,
// the tension bar, the top bar (title, market, can, back), the info block and the hint line.
// It reads the model and calls its operations; presses that no button took go to the rod.
//
// The harbour puts it into its layer stack above its view and, every frame the screen is open,
// calls update(dt) through the stack; the model's `fertig` tells it when to show its own
// controls again.
#include <string>

#include "districts/hafen/angeln_modell.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"

namespace sulvan {

class AngelnAnsicht : public ui::Layer {
public:
    explicit AngelnAnsicht(AngelnModell& modell);

    // Opens or closes the screen and the model with it.
    void setze_aktiv(bool an);

    ui::Button& markt_knopf() { return *markt_; }
    ui::Button& dose_knopf() { return *dose_; }
    ui::Button& zurueck_knopf() { return *zurueck_; }
    const ui::Label& titel_label() const { return *titel_; }
    const ui::Label& info_label() const { return *info_; }
    const ui::Label& fangbuch_label() const { return *fangbuch_; }
    const ui::Label& kiste_label() const { return *kiste_; }
    const ui::Label& hinweis_label() const { return *hinweis_; }

    // The texts of the info block, as the labels show them.
    std::string info_text() const;
    std::string fangbuch_text() const;
    std::string hinweis_text() const;

protected:
    void on_update(double dt) override;
    void draw_self(engine::Canvas& c) const override;
    bool handle_event(const engine::Event& e) override;

private:
    void _beschrifte();
    engine::Vec2 _pose_punkt() const;
    engine::Vec2 _spitze() const;  // the rod's tip, bent toward the water
    double _biegung() const;
    void _klang_beim_wechsel(const std::string& von, const std::string& nach) const;
    void _zeichne_rute(engine::Canvas& c) const;
    void _zeichne_rutenschatten(engine::Canvas& c, engine::Vec2 knick, engine::Vec2 spitze) const;
    void _zeichne_schnur(engine::Canvas& c, engine::Vec2 pose) const;
    void _zeichne_pose(engine::Canvas& c, engine::Vec2 pose) const;
    void _zeichne_zustand(engine::Canvas& c, engine::Vec2 pose) const;
    void _zeichne_balken(engine::Canvas& c) const;

    AngelnModell& m_;
    double zeit_ = 0;    // animation clock
    double kurbel_ = 0;  // reel handle angle
    std::string zustand_vorher_;
    double im_zustand_ = 0;  // seconds in the current rod state
    ui::Label* titel_ = nullptr;
    ui::Button* markt_ = nullptr;
    ui::Button* dose_ = nullptr;
    ui::Button* zurueck_ = nullptr;
    ui::Label* info_ = nullptr;
    ui::Label* fangbuch_ = nullptr;
    ui::Label* kiste_ = nullptr;
    ui::Label* hinweis_ = nullptr;
};

}  // namespace sulvan
