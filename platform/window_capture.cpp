// Window pixels through XGetImage.
#include "platform/window_capture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qs::platform {

std::vector<uint8_t> CaptureWindow(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // The result is empty for a null window, when the window manager info cannot be read, or on any
  // subsystem other than X11.
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  // XSync makes the server finish pending drawing before the pixels are read back.
  XSync(display, False);
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      // Each channel is masked and shifted down by the position of the mask's lowest set bit. For
      // example, with red_mask 0xFF0000 the shift is 16, so a pixel 0x336699 gives red 0x33.
      out[0] = static_cast<uint8_t>((p & image->red_mask) >> __builtin_ctzl(image->red_mask));
      out[1] = static_cast<uint8_t>((p & image->green_mask) >> __builtin_ctzl(image->green_mask));
      out[2] = static_cast<uint8_t>((p & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
      out[3] = 255;
    }
  }
  XDestroyImage(image);
  return rgba;
}

}  // namespace qs::platform
