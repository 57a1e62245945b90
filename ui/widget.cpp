/*
 * Carries out the walks over the widget tree: geometry, tint, sizing, drawing, events, focus and
 * hover. Positions and colours are worked out by climbing parent_ at each request, so a moved or
 * faded ancestor counts at once. On a root, update() runs the on_update hooks before the layout,
 * so content changed in a hook is measured in the same frame. route() visits children in the
 * reverse of the drawing order and keeps hovered_ in step with mouse moves.
 */
#include "ui/widget.h"

#include <algorithm>

namespace ui {

bool is_mouse_event(EventType t) {
    return t == EventType::MouseDown || t == EventType::MouseUp || t == EventType::MouseMove || t == EventType::Wheel;
}

Widget::~Widget() = default;

// A parent's child_offset() shifts its children but not the parent itself: a child at 10 in a root
// at 100 with offset -30 stands at 80.
Vec2 Widget::global_position() const {
    if (!parent_) return rect_.pos();
    return parent_->global_position() + parent_->child_offset() + rect_.pos();
}

Rect Widget::global_rect() const {
    Vec2 p = global_position();
    return {p.x, p.y, rect_.w, rect_.h};
}

bool Widget::hit(Vec2 p) const {
    if (!global_rect().contains(p)) return false;
    // A part scrolled out of a clipping ancestor is not drawn, so it must not take the mouse
    // either.
    for (const Widget* a = parent_; a; a = a->parent_)
        if (a->clips_children() && !a->global_rect().contains(p)) return false;
    return true;
}

bool Widget::visible_in_tree() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->visible_) return false;
    return true;
}

bool Widget::enabled_in_tree() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->enabled_) return false;
    return true;
}

// Multiplies in floats up the tree and rounds once at the end: alpha 200 under two opacities of
// 0.5 becomes 50.
Color Widget::shade(Color c) const {
    float r = c.r, g = c.g, b = c.b, a = c.a;
    for (const Widget* w = this; w; w = w->parent_) {
        r *= w->modulate_.r / 255.f;
        g *= w->modulate_.g / 255.f;
        b *= w->modulate_.b / 255.f;
        a *= w->modulate_.a / 255.f * std::clamp(w->opacity_, 0.f, 1.f);
    }
    auto to8 = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f)); };
    return {to8(r), to8(g), to8(b), to8(a)};
}

namespace {
// The layout pass under way (0: none). Content does not change during a pass, so sizes
// computed in it can be kept until it ends; outside a pass nothing is kept.
unsigned g_pass = 0;
unsigned g_next_pass = 1;
}  // namespace

// The pass number stored with the value makes it stale when the next pass begins, so nothing has
// to clear the cache.
Vec2 Widget::min_size() const {
    if (g_pass != 0 && min_pass_ == g_pass) return min_cache_;
    Vec2 c = content_min_size();
    Vec2 m{std::max(min_size_.x, c.x), std::max(min_size_.y, c.y)};
    if (g_pass != 0) {
        min_pass_ = g_pass;
        min_cache_ = m;
    }
    return m;
}

float Widget::min_height_for(float width) const {
    // One width is remembered; asking for another in the same pass works the height out again and
    // replaces it.
    if (g_pass != 0 && height_pass_ == g_pass && height_width_ == width) return height_cache_;
    float h = std::max(min_size_.y, content_height_for(width));
    if (g_pass != 0) {
        height_pass_ = g_pass;
        height_width_ = width;
        height_cache_ = h;
    }
    return h;
}

// The width is settled first because the height depends on it: 100 wide with a minimum of 150 is
// measured at 150. The result is not below the current size, so a widget that has grown stays so
// until its size is set again.
Vec2 Widget::layout_size() const {
    float w = std::max(rect_.w, min_size().x);
    return {w, std::max(rect_.h, min_height_for(w))};
}

void Widget::layout_tree() {
    // A layout_tree() call made from within layout() joins the running pass; only the outermost
    // one opens and ends it.
    bool outermost = g_pass == 0;
    if (outermost) {
        g_pass = g_next_pass++;
        // 0 stands for no pass, so the counter skips it when it wraps around.
        if (g_next_pass == 0) g_next_pass = 1;
    }
    Vec2 s = layout_size();
    rect_.w = s.x;
    rect_.h = s.y;
    // Runs after the own size is final and before the children are laid out, since it may set
    // their rectangles.
    layout();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->layout_tree();
    if (outermost) g_pass = 0;
}

void Widget::_attach(std::unique_ptr<Widget> child) {
    if (!child) return;
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// The caller owns the result, which is now a root of its own; remove() lets it go, and that
// destroys the child.
std::unique_ptr<Widget> Widget::take(Widget* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Widget> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Widget::clear_children() {
    // Moved out first so that a child's destructor never sees a half-cleared list.
    auto old = std::move(children_);
    children_.clear();
}

Widget* Widget::root() {
    Widget* w = this;
    while (w->parent_) w = w->parent_;
    return w;
}

bool Widget::contains(const Widget* w) const {
    for (; w; w = w->parent_)
        if (w == this) return true;
    return false;
}

void Widget::update(double dt) {
    _update_tree(dt);
    if (!parent_) layout_tree();
}

void Widget::_update_tree(double dt) {
    on_update(dt);
    // By index: an update may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->_update_tree(dt);
}

void Widget::draw(Canvas& canvas) const {
    if (visible_) _draw_tree(canvas);
}

void Widget::_draw_tree(Canvas& canvas) const {
    draw_self(canvas);
    bool clip = clips_children();
    // The clip covers the children only: draw_self() has already run, and draw_over() comes after
    // the pop.
    if (clip) canvas.push_clip(global_rect());
    for (const auto& c : children_)
        if (c->visible_) c->_draw_tree(canvas);
    if (clip) canvas.pop_clip();
    draw_over(canvas);
}

// Keys go through the children from the topmost down and then to this widget, wherever the pointer
// is. Mouse events go to intercept(), then the children, then handle_event(), and last the filter
// decides.
Widget* Widget::route(const Event& e) {
    bool mouse = is_mouse_event(e.type);
    if (!visible_) {
        if (e.type == EventType::MouseMove) _clear_hover();
        return nullptr;
    }
    if (!mouse) {
        if (!enabled_) return nullptr;
        for (size_t i = children_.size(); i-- > 0;)
            if (Widget* t = children_[i]->route(e)) return t;
        return handle_event(e) ? this : nullptr;
    }

    bool inside = hit(e.pos);
    // Asked even with the pointer outside, so a drag that has left the widget can still be
    // followed.
    if (enabled_ && intercept(e)) {
        for (auto& c : children_) {
            // The children do not get this event, so each is told to give up a press it may have
            // begun.
            c->_cancel_press_tree();
            if (e.type == EventType::MouseMove) c->_clear_hover();
        }
        hovered_ = inside && mouse_filter_ != MouseFilter::Ignore;
        return this;
    }
    Widget* taker = nullptr;
    for (size_t i = children_.size(); i-- > 0;) {
        Widget& c = *children_[i];
        if (taker || !enabled_) {
            // Only a move may go on after a taker: callbacks run on presses, releases and
            // keys and may rebuild this very tree.
            if (e.type != EventType::MouseMove) break;
            c._clear_hover();
            continue;
        }
        taker = c.route(e);
        if (taker && e.type != EventType::MouseMove) return taker;
    }
    if (e.type == EventType::MouseMove) hovered_ = inside && mouse_filter_ != MouseFilter::Ignore;
    if (taker) return taker;
    if (mouse_filter_ == MouseFilter::Ignore) return nullptr;
    // Also asked with the pointer outside, so a widget can see a release beyond its edge. The Stop
    // filter below counts inside only, and holds for a disabled widget too.
    if (enabled_ && handle_event(e)) return this;
    if (mouse_filter_ == MouseFilter::Stop && inside) return this;
    return nullptr;
}

void Widget::grab_focus() {
    // Goes through the root because _focus_request() is virtual and a root may keep the focus in
    // its own way.
    root()->_focus_request(this);
}

void Widget::release_focus() {
    _set_focused(false);
}

void Widget::_set_focused(bool f) {
    if (focused_ == f) return;
    // Only gaining the focus can be declined; losing it goes through.
    if (f && hands_focus_over()) return;
    // Set before the callbacks, so has_focus() already gives the new state in them.
    focused_ = f;
    focus_changed(f);
    if (on_focus_changed) on_focus_changed(f);
}

void Widget::_focus_request(Widget* w) {
    // A tree outside a layer stack keeps its one focused widget itself.
    std::vector<Widget*> stack{this};
    while (!stack.empty()) {
        Widget* n = stack.back();
        stack.pop_back();
        // The old holder loses the focus before w gains it, so its callback runs first. With w
        // null, or outside this tree, the focus is just taken away.
        if (n != w && n->focused_) n->_set_focused(false);
        for (auto& c : n->children_) stack.push_back(c.get());
    }
    if (w && contains(w)) w->_set_focused(true);
}

// Follows the order of route() for a move but calls no event hooks, so only a Stop filter under
// the point can hold the pointer.
bool Widget::_hover_at(Vec2 p) {
    if (!visible_) {
        _clear_hover();
        return false;
    }
    bool taken = false;
    for (size_t i = children_.size(); i-- > 0;) {
        if (taken || !enabled_)
            children_[i]->_clear_hover();
        else
            taken = children_[i]->_hover_at(p);
    }
    bool inside = hit(p);
    hovered_ = inside && mouse_filter_ != MouseFilter::Ignore;
    return taken || (inside && mouse_filter_ == MouseFilter::Stop);
}

void Widget::_clear_hover() {
    hovered_ = false;
    for (auto& c : children_) c->_clear_hover();
}

void Widget::_cancel_press_tree() {
    on_press_cancelled();
    for (auto& c : children_) c->_cancel_press_tree();
}

}  // namespace ui
