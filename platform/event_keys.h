// SDL key codes to the game's key presses: the virtual-key numbers of base/input.h
// and the keys the controls act on.
#pragma once

#include <SDL.h>

#include "base/input.h"

namespace qs::platform {


// 0 for keys the game has no number for. With NumLock off the numpad's keys are the
// arrows, Home, End, Page Up, Page Down, Insert and Delete, as on a PC keyboard; with
// it on they are the numpad's digits and decimal point.
int VirtualKeyFromSdl(SDL_Keycode key, bool num_lock = false);
// The key a control acts on, Other for the rest.
Key ControlKeyFromSdl(SDL_Keycode key);
// The press an SDL key event makes, modifiers and NumLock taken from `mod`.
KeyPress KeyPressFromSdl(SDL_Keycode key, uint16_t mod, const ShiftState& held);

}  // namespace qs::platform
