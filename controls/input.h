// The input types of the controls: the game's own, from base/input.h.
#pragma once

#include "base/input.h"

namespace qs::controls {

using qs::Key;
using qs::KeyPress;
using qs::MouseButton;
using qs::ShiftState;

}  // namespace qs::controls
