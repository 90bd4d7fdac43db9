// What a window shows on the screen, read back from the X server, for checks of what
// the player really sees.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace qs::platform {

// RGBA bytes of the window's `width` × `height` pixels from its top left, rows from the
// top; empty when the window is not on an X11 display or cannot be read.
std::vector<uint8_t> CaptureWindow(SDL_Window* window, int width, int height);

}  // namespace qs::platform
