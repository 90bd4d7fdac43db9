// Version of the SDL layer the game was built with, for the error log.
#include <SDL.h>

#include <string>

namespace qs::platform {

std::string SdlVersionText() {
  SDL_version v;
  SDL_GetVersion(&v);
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace qs::platform
