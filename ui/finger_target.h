#pragma once
// A finger is broader than the point the screen reports for it, and on a phone the scaled canvas
// makes small buttons smaller still. A press of a finger is aimed at the button it most likely
// means: every shown, enabled button counts as at least `size` wide and tall (centred on itself),
// and among those whose grown box holds the point the nearest one wins, so neighbours split the
// room between them. A text field under the finger keeps the press as it is.
#include <optional>

#include "ui/widget.h"

namespace ui {

// The point of w nearest to p when p lies in w's box grown to `size` and w is not clipped away
// there; nullopt otherwise.
std::optional<Vec2> finger_on(const Widget& w, Vec2 p, float size);
// The point inside the button a finger at p means, in the tree of root; nullopt when no button
// is in reach or p lies on a text field.
std::optional<Vec2> finger_target(const Widget& root, Vec2 p, float size);
// Whether a shown widget of the tree takes presses at p for itself (a Stop filter), so that no
// layer below sees them.
bool blocks_at(const Widget& root, Vec2 p);

}  // namespace ui
