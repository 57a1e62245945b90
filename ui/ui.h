#pragma once
// Every control of the toolkit in one include.
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/line_edit.h"
#include "ui/panel.h"
#include "ui/rich_text.h"
#include "ui/scroll_list.h"
#include "ui/spin_box.h"
#include "ui/text_measure.h"
#include "ui/tween.h"
#include "ui/widget.h"
