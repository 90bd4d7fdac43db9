// The platform's error box: a plain message box with the error's text, or a line on
// standard error when no display can show one.
#pragma once

#include <SDL.h>

#include <string>

namespace qs::platform {

// Blocks until the player closes the box. `parent` may be null.
void ShowErrorBox(const std::string& title, const std::string& text, SDL_Window* parent = nullptr);

// A plain information box (the victory text until the game's own dialog exists).
void ShowInfoBox(const std::string& title, const std::string& text, SDL_Window* parent = nullptr);

}  // namespace qs::platform
