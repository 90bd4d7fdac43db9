// Turns the platform's mouse buttons and held keys into the terms the game's
// handlers speak.
#pragma once

#include "platform/window.h"
#include "scene/viewer_input.h"
#include "shell/main_form.h"

namespace qs::shell::app {

MouseButton ToFormButton(platform::MouseButton button);
scene::ShiftState ToSceneShift(const platform::ShiftState& shift);

}  // namespace qs::shell::app
