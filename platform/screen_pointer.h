// Where the pointer is on the screen now, asked of the X server itself. SDL's own
// answer can be stale while a button is held, and a motion's client coordinates are
// relative to where the window was when the motion happened.
#pragma once

#include <SDL.h>

namespace qs::platform {

// The pointer's screen position; `window` names the display to ask.
SDL_Point ScreenPointer(SDL_Window* window);

}  // namespace qs::platform
