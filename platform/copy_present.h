// Showing part of a GL window's back buffer by copying it to the window, where the
// driver draws in software and a swap is a copy anyway.
#pragma once

#include <SDL.h>

namespace qs::platform {

class CopyPresent {
 public:
  // Looks for the driver's copy of a back buffer's rectangle; call with the window's
  // context current. Only a software renderer on X11 is presented this way: there a
  // whole swap copies every pixel of the window, and the copy keeps the back buffer as
  // it is, so the next frame can draw only what changed.
  explicit CopyPresent(SDL_Window* window);

  bool Available() const { return copy_ != nullptr; }
  // Shows the back buffer's rectangle from (x, bottom), lower left origin as in GL.
  void Copy(int x, int bottom, int width, int height) const;

 private:
  void (*copy_)() = nullptr;  // glXCopySubBufferMESA
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace qs::platform
