// Partial presents through GLX_MESA_copy_sub_buffer.
#include "platform/copy_present.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <epoxy/gl.h>

#include <cstring>
#include <string_view>

namespace qs::platform {

namespace {

bool SoftwareRenderer() {
  // glGetString needs a current GL context, which is why the constructor must run with the
  // window's context current.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr) return false;
  const std::string_view name(renderer);
  // Only Mesa's software rasterisers are matched, by the prefix of the renderer's name. Any other
  // renderer leaves Copy disabled.
  return name.starts_with("llvmpipe") || name.starts_with("softpipe") || name.starts_with("swrast");
}

}  // namespace

CopyPresent::CopyPresent(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Every early return leaves copy_ null, so Available() is false and Copy does nothing.
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  if (!SoftwareRenderer()) return;
  using QueryExtensions = const char* (*)(Display*, int);
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (query == nullptr) return;
  const char* extensions = query(info.info.x11.display, DefaultScreen(info.info.x11.display));
  // A plain substring search of GLX's extension list.
  if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr) return;
  copy_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display_ = info.info.x11.display;
  drawable_ = info.info.x11.window;
}

void CopyPresent::Copy(int x, int bottom, int width, int height) const {
  if (copy_ == nullptr || width <= 0 || height <= 0) return;
  using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);
  // The stored generic pointer is cast back to glXCopySubBufferMESA's real signature. (x, bottom)
  // counts from the window's lower-left corner.
  reinterpret_cast<CopySubBuffer>(copy_)(static_cast<Display*>(display_), drawable_, x, bottom, width, height);
}

}  // namespace qs::platform
