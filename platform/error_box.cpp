// Message boxes through SDL, falling back to standard error.
#include "platform/error_box.h"

#include <cstdio>

#include "platform/application.h"

namespace qs::platform {

namespace {

void ShowBox(uint32_t flags, const std::string& title, const std::string& text, SDL_Window* parent) {
  // The message always goes to standard error first, so it is kept even when no box can be shown.
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  // A box needs SDL's video started and a display. Without them, the stderr line is the only
  // output.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !Application::HasDisplay()) return;
  SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), parent);
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text, SDL_Window* parent) {
  ShowBox(SDL_MESSAGEBOX_ERROR, title, text, parent);
}

void ShowInfoBox(const std::string& title, const std::string& text, SDL_Window* parent) {
  ShowBox(SDL_MESSAGEBOX_INFORMATION, title, text, parent);
}

}  // namespace qs::platform
