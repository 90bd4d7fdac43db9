// The pointer's screen position from the X server.
#include "platform/screen_pointer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace qs::platform {

SDL_Point ScreenPointer(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // The X server is asked only when SDL can name the window's X11 display; in every other case, or
  // when XQueryPointer fails, SDL's global mouse state gives the answer.
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    Window root = 0, child = 0;
    int root_x = 0, root_y = 0, win_x = 0, win_y = 0;
    unsigned int mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &win_x, &win_y, &mask)) {
      // root_x and root_y are relative to the default root window, so they are screen coordinates.
      return SDL_Point{root_x, root_y};
    }
  }
  SDL_Point p{0, 0};
  SDL_GetGlobalMouseState(&p.x, &p.y);
  return p;
}

}  // namespace qs::platform
