#pragma once
// Layers: explicit z-ordered roots over the whole canvas, held by a LayerStack that draws
// them bottom to top and hands events to them top to bottom. The stack also owns keyboard
// focus (one focused widget) and the mouse capture (the widget that took a press gets the
// moves and the release that follow it).
#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/screen.h"
#include "ui/widget.h"

namespace ui {

class LayerStack;

class Layer : public Widget {
public:
    Layer();
    ~Layer() override;
    int z() const { return z_; }
    LayerStack* stack() const { return stack_; }
    void _focus_request(Widget* w) override;
    // A layer that hands events on to a stack of its own (a shown district) says here whether a
    // text field in there has the focus: the letter keys then go to it before any layer above
    // acts on them (the mute layer's M).
    virtual bool holds_text_focus() const { return false; }

private:
    friend class LayerStack;
    LayerStack* stack_ = nullptr;
    bool laid_out_ = false;  // since the last update
    int z_ = 0;
    unsigned seq_ = 0;
};

// A full-canvas backdrop in a colour and opacity that takes every mouse event (hover
// included) meant for what lies below it. Windows put their panel on it.
class DimLayer : public Layer {
public:
    explicit DimLayer(Color color = {0, 0, 0, 255}, float opacity = 0.55f);
    void set_dim(Color color, float opacity) {
        color_ = color;
        dim_opacity_ = opacity;
    }
    Color dim_color() const { return color_; }
    float dim_opacity() const { return dim_opacity_; }

protected:
    void draw_self(Canvas& canvas) const override;

private:
    Color color_;
    float dim_opacity_;
};

class LayerStack : public engine::Screen {
public:
    // The canvas (when given) measures text for layout; the input (when given) is asked for
    // text events while a text field has the focus.
    explicit LayerStack(engine::Canvas* measure = nullptr, engine::Input* input = nullptr);
    ~LayerStack() override;
    LayerStack(const LayerStack&) = delete;
    LayerStack& operator=(const LayerStack&) = delete;

    // A layer owned by the stack. Equal z values keep the order in which they were added.
    template <class T = Layer, class... A>
    T& create(int z, A&&... args) {
        auto layer = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *layer;
        add(std::move(layer), z);
        return ref;
    }
    Layer& add(std::unique_ptr<Layer> layer, int z);
    // A layer owned elsewhere; it leaves the stack by itself when it is destroyed.
    void attach(Layer& layer, int z);
    // Takes the layer out (an owned layer is destroyed).
    void detach(Layer& layer);
    void set_z(Layer& layer, int z);
    std::vector<Layer*> layers() const;  // bottom to top

    // Every layer, shown or not, then the layout of the shown ones (a layer shown later in the
    // frame is laid out when it is drawn).
    void update(double dt) override;
    void draw(Canvas& canvas) const override;
    bool on_event(const Event& e) override;

    // The focused widget, if it is still in a shown layer, shown and enabled.
    Widget* focused() const;
    bool has_text_focus() const;
    void set_focus(Widget* w);
    void clear_focus();

    void _forget(Layer* layer);

private:
    struct Entry {
        Layer* layer;
        std::unique_ptr<Layer> owned;
    };
    void _insert(Layer* layer, std::unique_ptr<Layer> owned, int z);
    void _sort();
    bool _alive(const Widget* w) const;
    bool _has_layer(const Layer* l) const;
    bool _usable(const Widget* w) const;
    bool _route_mouse(const Event& raw);
    // A finger's event aimed at the button it most likely means (see finger_target.h).
    Event _aim_finger(const Event& raw, bool follows_press, const std::vector<Layer*>& snapshot);
    bool _route_keys(const Event& e);
    void _sync_text_input();

    std::vector<Entry> entries_;
    unsigned next_seq_ = 0;
    Widget* focus_ = nullptr;
    Widget* capture_ = nullptr;
    engine::Input* input_ = nullptr;
    mutable engine::Canvas* measure_ = nullptr;
    bool pointer_known_ = false;  // the pointer's last position, for hover after changes
    Vec2 pointer_{};              // the canvas this stack made the text measurer
    bool text_input_on_ = false;
    Vec2 finger_shift_{};  // from the finger's point to where its press was aimed
};

// A key that types a character: such keys stay with a focused text field.
bool is_text_key(const Event& e);

}  // namespace ui
