#pragma once
// The base of every control: a rectangle relative to its parent, owned children, and the
// shape all screens share (update, draw, on_event). Events go to the children topmost-first
// (the last child is drawn last, so it is the topmost) and stop at the first one that takes them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/screen.h"

namespace ui {

using engine::Canvas;
using engine::Color;
using engine::Event;
using engine::EventType;
using engine::Rect;
using engine::Vec2;

// How a widget treats the mouse: Stop takes every mouse event inside it (nothing below sees
// it), Pass lets what it does not use fall through, Ignore leaves it to its children only.
enum class MouseFilter { Stop, Pass, Ignore };

bool is_mouse_event(EventType t);

class Widget : public engine::Screen {
public:
    Widget() = default;
    ~Widget() override;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Geometry. The position is relative to the parent; global_* are canvas coordinates.
    Rect rect() const { return rect_; }
    Vec2 position() const { return rect_.pos(); }
    Vec2 size() const { return rect_.size(); }
    void set_rect(Rect r) { rect_ = r; }
    void set_position(Vec2 p) {
        rect_.x = p.x;
        rect_.y = p.y;
    }
    void set_size(Vec2 s) {
        rect_.w = s.x;
        rect_.h = s.y;
    }
    Vec2 global_position() const;
    Rect global_rect() const;
    // Inside the widget and inside every clipping ancestor.
    bool hit(Vec2 canvas_pos) const;

    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool visible_in_tree() const;
    // A disabled widget takes no input, nor do its children; it still blocks the mouse
    // according to its filter, so a click on a disabled button does not reach the map below.
    bool enabled() const { return enabled_; }
    void set_enabled(bool e) { enabled_ = e; }
    bool enabled_in_tree() const;
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    bool hovered() const { return hovered_; }

    // Opacity and tint, inherited by the children (multiplied down the tree).
    void set_opacity(float o) { opacity_ = o; }
    float opacity() const { return opacity_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color modulate() const { return modulate_; }
    // A colour as this widget must draw it: tinted and faded by itself and its ancestors.
    Color shade(Color c) const;

    // Layout. Containers size their children from min_size(): the larger of the size set
    // with set_min_size and what the content needs.
    void set_min_size(Vec2 s) { min_size_ = s; }
    // Sets both the minimum and the current size: a fixed-size control.
    void set_fixed_size(Vec2 s) {
        min_size_ = s;
        set_size(s);
    }
    Vec2 min_size() const;
    // The height needed at a given width (text that wraps needs more lines when narrower).
    float min_height_for(float width) const;
    // In a box, an expanding child shares the space left over on the box's main axis.
    void set_expand(bool e) { expand_ = e; }
    bool expand() const { return expand_; }
    // Grows to the minimum size, positions the children, then lays out each child.
    void layout_tree();

    // Children.
    template <class T, class... A>
    T& add(A&&... args) {
        return adopt(std::make_unique<T>(std::forward<A>(args)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& ref = *child;
        _attach(std::move(child));
        return ref;
    }
    std::unique_ptr<Widget> take(Widget* child);  // removes and returns it (null if not a child)
    void remove(Widget* child) { take(child); }
    void clear_children();
    const std::vector<std::unique_ptr<Widget>>& children() const { return children_; }
    Widget* parent() const { return parent_; }
    Widget* root();
    bool contains(const Widget* w) const;  // w is this widget or one of its descendants

    // Frame. update() runs this widget and then its children; called on a root it also lays
    // out the whole tree afterwards. draw() draws nothing while hidden. These three are final:
    // widgets of their own override the hooks below (on_update, draw_self, handle_event).
    void update(double dt) final;
    // update() without the layout, for owners that lay out themselves (the layer stack).
    void advance(double dt) { _update_tree(dt); }
    void draw(Canvas& canvas) const final;
    bool on_event(const Event& e) final { return route(e) != nullptr; }
    // Like on_event, answering which widget took the event (null: not taken).
    Widget* route(const Event& e);

    // Keyboard focus: one focused widget per layer stack (or per tree outside a stack).
    bool has_focus() const { return focused_; }
    void grab_focus();
    void release_focus();
    // True for widgets that take typed text while focused: printable keys never leave them.
    virtual bool takes_text() const { return false; }
    std::function<void(bool)> on_focus_changed;

    // Internal hooks for the layer stack.
    void _set_focused(bool f);
    void _clear_hover();
    // Sets the hover marks for a pointer standing at p, as a move there would; true when
    // something in this tree holds the pointer (nothing below gets hovered).
    bool _hover_at(Vec2 p);
    void _cancel_press_tree();
    bool _handle(const Event& e) { return handle_event(e); }
    bool _intercept(const Event& e) { return intercept(e); }
    virtual void _focus_request(Widget* w);  // on a root: makes w the one focused widget

protected:
    virtual void on_update(double /*dt*/) {}
    virtual void draw_self(Canvas& /*canvas*/) const {}
    virtual void draw_over(Canvas& /*canvas*/) const {}  // after the children
    // The widget's own handling, after its children had their turn. True: taken.
    virtual bool handle_event(const Event& /*e*/) { return false; }
    // Seen before the children: a scrolling parent takes a drag away from the button under it.
    virtual bool intercept(const Event& /*e*/) { return false; }
    virtual void on_press_cancelled() {}
    virtual void layout() {}
    virtual Vec2 content_min_size() const { return {0, 0}; }
    virtual float content_height_for(float /*width*/) const { return content_min_size().y; }
    virtual Vec2 child_offset() const { return {0, 0}; }
    virtual bool clips_children() const { return false; }
    virtual void focus_changed(bool /*focused*/) {}
    // A widget whose typing goes another way (a page's own prompt) declines the focus here.
    virtual bool hands_focus_over() { return false; }
    // Size for laying this widget out: its current size, grown to its minimum.
    Vec2 layout_size() const;

private:
    void _attach(std::unique_ptr<Widget> child);
    void _draw_tree(Canvas& canvas) const;
    void _update_tree(double dt);

    Rect rect_{};
    Vec2 min_size_{};
    // Sizes asked for many times within one layout pass are worked out once per pass.
    mutable unsigned min_pass_ = 0, height_pass_ = 0;
    mutable Vec2 min_cache_{};
    mutable float height_width_ = 0, height_cache_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool expand_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    float opacity_ = 1;
    Color modulate_{255, 255, 255, 255};
    MouseFilter mouse_filter_ = MouseFilter::Pass;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
};

}  // namespace ui
