#pragma once
// A panel with every control of the toolkit, for the demo screen: to look at after changes.
#include <memory>

#include "ui/widget.h"

namespace ui {

std::unique_ptr<Widget> make_demo_panel();

}  // namespace ui
