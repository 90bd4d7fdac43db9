// A control's colour as the canvas takes it.
#pragma once

#include "controls/control.h"
#include "platform/canvas.h"

namespace qs::painters {

inline platform::Rgb ToRgb(controls::TColor c) { return platform::Rgb{c.r, c.g, c.b}; }

}  // namespace qs::painters
