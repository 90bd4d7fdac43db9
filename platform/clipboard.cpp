// SDL's clipboard calls, with SDL's string freed.
#include "platform/clipboard.h"

#include <SDL.h>

namespace qs::platform {

std::optional<std::string> ClipboardText() {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  SDL_free(text);
  return copy;
}

bool SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace qs::platform
