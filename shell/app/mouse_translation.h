// Turns the platform's mouse buttons, held keys and key presses into the terms the
// game's controls and handlers speak.
#pragma once

#include "controls/input.h"
#include "platform/window.h"

namespace qs::shell::app {

controls::MouseButton ToFormButton(platform::MouseButton button);
controls::ShiftState ToControlShift(const platform::ShiftState& shift);
controls::KeyPress ToControlKey(const platform::KeyPress& key);

}  // namespace qs::shell::app
