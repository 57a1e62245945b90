#include "ui/layer.h"

#include <algorithm>

#include "ui/button.h"
#include "ui/finger_target.h"
#include "ui/text_measure.h"

namespace ui {

Layer::Layer() {
    set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
}

Layer::~Layer() {
    if (stack_) stack_->_forget(this);
}

void Layer::_focus_request(Widget* w) {
    if (stack_)
        stack_->set_focus(w);
    else
        Widget::_focus_request(w);
}

DimLayer::DimLayer(Color color, float opacity) : color_(color), dim_opacity_(opacity) {
    set_mouse_filter(MouseFilter::Stop);
}

void DimLayer::draw_self(Canvas& canvas) const {
    canvas.fill_rect(global_rect(), shade(color_.with_alpha(dim_opacity_)));
}

bool is_text_key(const Event& e) {
    if (e.type == EventType::TextInput) return true;
    if (e.type != EventType::KeyDown && e.type != EventType::KeyUp) return false;
    int k = static_cast<int>(e.key);
    return k >= 32 && k < 127;
}

LayerStack::LayerStack(engine::Canvas* measure, engine::Input* input) : input_(input), measure_(measure) {
    if (measure) set_text_canvas(measure);
}

LayerStack::~LayerStack() {
    for (auto& e : entries_) e.layer->stack_ = nullptr;
    auto owned = std::move(entries_);
    entries_.clear();
    if (text_input_on_ && input_) input_->stop_text_input();
    // The canvas usually goes with the stack; measuring must not reach it afterwards.
    if (measure_ && text_canvas() == measure_) set_text_canvas(nullptr);
}

Layer& LayerStack::add(std::unique_ptr<Layer> layer, int z) {
    Layer& ref = *layer;
    _insert(&ref, std::move(layer), z);
    return ref;
}

void LayerStack::attach(Layer& layer, int z) {
    _insert(&layer, nullptr, z);
}

void LayerStack::_insert(Layer* layer, std::unique_ptr<Layer> owned, int z) {
    if (layer->stack_) layer->stack_->_forget(layer);
    layer->stack_ = this;
    layer->z_ = z;
    layer->seq_ = next_seq_++;
    entries_.push_back({layer, std::move(owned)});
    _sort();
}

void LayerStack::_sort() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.layer->z_ != b.layer->z_ ? a.layer->z_ < b.layer->z_ : a.layer->seq_ < b.layer->seq_;
    });
}

void LayerStack::detach(Layer& layer) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.layer == &layer; });
    if (it == entries_.end()) return;
    std::unique_ptr<Layer> owned = std::move(it->owned);
    layer.stack_ = nullptr;
    entries_.erase(it);
    // owned (if any) is destroyed here, after the stack forgot it.
}

void LayerStack::_forget(Layer* layer) {
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.layer != layer) return false;
        e.layer->stack_ = nullptr;
        return true;
    });
}

void LayerStack::set_z(Layer& layer, int z) {
    if (layer.stack_ != this) return;
    layer.z_ = z;
    _sort();
}

std::vector<Layer*> LayerStack::layers() const {
    std::vector<Layer*> out;
    for (const auto& e : entries_) out.push_back(e.layer);
    return out;
}

bool LayerStack::_alive(const Widget* w) const {
    if (!w) return false;
    for (const auto& e : entries_) {
        // Walk the tree; the pointer itself may be stale, so it is only compared.
        std::vector<const Widget*> todo{e.layer};
        while (!todo.empty()) {
            const Widget* n = todo.back();
            todo.pop_back();
            if (n == w) return true;
            for (const auto& c : n->children()) todo.push_back(c.get());
        }
    }
    return false;
}

bool LayerStack::_usable(const Widget* w) const {
    return _alive(w) && w->visible_in_tree() && w->enabled_in_tree();
}

Widget* LayerStack::focused() const {
    return focus_ && _usable(focus_) && focus_->has_focus() ? focus_ : nullptr;
}

bool LayerStack::has_text_focus() const {
    Widget* f = focused();
    return f && f->takes_text();
}

void LayerStack::set_focus(Widget* w) {
    if (w && !_alive(w)) w = nullptr;
    Widget* old = focus_ && _alive(focus_) ? focus_ : nullptr;
    focus_ = w;
    if (old && old != w) old->_set_focused(false);
    if (w && _alive(w)) w->_set_focused(true);
    _sync_text_input();
}

void LayerStack::clear_focus() {
    set_focus(nullptr);
}

void LayerStack::_sync_text_input() {
    bool want = has_text_focus();
    if (want == text_input_on_) return;
    text_input_on_ = want;
    if (!input_) return;
    if (want)
        input_->start_text_input();
    else
        input_->stop_text_input();
}

void LayerStack::update(double dt) {
    // A field that was hidden or disabled loses the focus, so keys reach the game again.
    if (focus_ && !focused()) clear_focus();
    std::vector<Layer*> snapshot = layers();
    for (Layer* l : snapshot)
        if (_has_layer(l)) {
            l->laid_out_ = false;
            l->advance(dt);
        }
    for (Layer* l : snapshot)
        if (_has_layer(l) && l->visible()) {
            l->layout_tree();
            l->laid_out_ = true;
        }
    // Windows open and close and lists scroll under a pointer that stands still: hover marks
    // follow what is under it now, not what was there at its last move.
    if (pointer_known_ && !capture_) {
        bool taken = false;
        for (size_t i = snapshot.size(); i-- > 0;) {
            Layer* l = snapshot[i];
            if (!_has_layer(l)) continue;
            if (taken)
                l->_clear_hover();
            else
                taken = l->_hover_at(pointer_);
        }
    }
    _sync_text_input();
}

void LayerStack::draw(Canvas& canvas) const {
    if (!text_canvas()) {
        set_text_canvas(&canvas);
        measure_ = &canvas;
    }
    for (const auto& e : entries_) {
        if (!e.layer->visible()) continue;
        if (!e.layer->laid_out_) {
            e.layer->layout_tree();
            e.layer->laid_out_ = true;
        }
        e.layer->draw(canvas);
    }
}

bool LayerStack::_has_layer(const Layer* l) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.layer == l; });
}

bool LayerStack::on_event(const Event& e) {
    if (e.type == EventType::FocusLost) {
        // The release may never come: nothing stays pressed.
        if (capture_ && _alive(capture_)) capture_->_cancel_press_tree();
        capture_ = nullptr;
    }
    bool taken = is_mouse_event(e.type) ? _route_mouse(e) : _route_keys(e);
    _sync_text_input();
    return taken;
}

bool LayerStack::_route_keys(const Event& e) {
    if (Widget* f = focused()) {
        if (f->_handle(e)) return true;
        if (f->takes_text() && is_text_key(e)) return true;
    } else if (focus_) {
        clear_focus();
    }
    std::vector<Layer*> snapshot = layers();
    if (is_text_key(e)) {
        // A field focused inside a layer's own stack types its letters like one of ours.
        for (size_t i = snapshot.size(); i-- > 0;) {
            Layer* l = snapshot[i];
            if (_has_layer(l) && l->visible() && l->holds_text_focus()) {
                l->route(e);
                return true;
            }
        }
    }
    for (size_t i = snapshot.size(); i-- > 0;) {
        Layer* l = snapshot[i];
        if (!_has_layer(l) || !l->visible()) continue;
        if (l->route(e)) return true;
    }
    return false;
}

Event LayerStack::_aim_finger(const Event& raw, bool follows_press, const std::vector<Layer*>& snapshot) {
    if (raw.finger <= 0) return raw;
    Event e = raw;
    if (capture_ && follows_press) {
        // The moves and the release of a press on a button count inside it while the finger
        // stays within the button's grown box; elsewhere the press keeps its aim.
        if (dynamic_cast<const Button*>(capture_))
            if (std::optional<Vec2> on = finger_on(*capture_, raw.pos, raw.finger)) {
                e.pos = *on;
                return e;
            }
    } else {
        finger_shift_ = {0, 0};
        for (size_t i = snapshot.size(); i-- > 0;) {
            const Layer* l = snapshot[i];
            if (!_has_layer(l) || !l->visible()) continue;
            if (std::optional<Vec2> aim = finger_target(*l, raw.pos, raw.finger)) {
                finger_shift_ = *aim - raw.pos;
                break;
            }
            if (blocks_at(*l, raw.pos)) break;
        }
    }
    e.pos = raw.pos + finger_shift_;
    return e;
}

bool LayerStack::_route_mouse(const Event& raw) {
    bool follows_press = raw.type == EventType::MouseUp || (raw.type == EventType::MouseMove && raw.held != 0);
    std::vector<Layer*> snapshot = layers();
    for (Layer* l : snapshot)
        if (l->visible() && !l->laid_out_) {
            // Shown since the last update: hits need its layout now.
            l->layout_tree();
            l->laid_out_ = true;
        }
    const Event e = _aim_finger(raw, follows_press, snapshot);
    pointer_known_ = true;
    pointer_ = e.pos;
    if (capture_ && follows_press && _usable(capture_)) {
        // A scrolling ancestor may take a drag away from the widget that took the press.
        std::vector<Widget*> chain;
        for (Widget* a = capture_->parent(); a; a = a->parent()) chain.push_back(a);
        for (size_t i = chain.size(); i-- > 0;) {
            if (chain[i]->_intercept(e)) {
                capture_->_cancel_press_tree();
                capture_ = e.type == EventType::MouseUp ? nullptr : chain[i];
                return true;
            }
        }
        Widget* c = capture_;
        if (e.type == EventType::MouseUp) capture_ = nullptr;
        c->_handle(e);
        return true;
    }
    if (capture_ && _alive(capture_) && e.type == EventType::MouseUp) {
        // Its layer was hidden or it was disabled while held: it must not stay pressed.
        capture_->_cancel_press_tree();
    }
    if (!follows_press || e.type == EventType::MouseUp) capture_ = nullptr;

    Widget* taker = nullptr;
    for (size_t i = snapshot.size(); i-- > 0;) {
        Layer* l = snapshot[i];
        if (!_has_layer(l)) continue;
        if (taker) {
            if (e.type != EventType::MouseMove) break;
            l->_clear_hover();
            continue;
        }
        if (!l->visible()) continue;
        taker = l->route(e);
        if (taker && e.type != EventType::MouseMove) break;
    }
    if (e.type == EventType::MouseDown) {
        capture_ = taker;
        // A press anywhere else takes the focus from the field that had it.
        if (focus_ && taker != focus_ && !(taker && _alive(focus_) && focus_->contains(taker))) clear_focus();
    }
    return taker != nullptr;
}

}  // namespace ui
