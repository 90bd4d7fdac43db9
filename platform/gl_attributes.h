// The OpenGL context every game window asks for: 3.3 core, double-buffered, with a
// 24-bit depth and an 8-bit stencil buffer (the mirror needs it).
#pragma once

namespace qs::platform {

// Call before creating a window with SDL_WINDOW_OPENGL.
void RequestGameGlAttributes();

}  // namespace qs::platform
