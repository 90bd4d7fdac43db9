// A hidden window with the game's OpenGL 3.3 context, for display tests that draw
// without the game's windows. Throws std::runtime_error with SDL's reason on failure.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/gl_attributes.h"
#include "platform/gl_driver_pin.h"

namespace qs::testing {

class GlWindow {
 public:
  GlWindow(const std::string& title, int width, int height, uint32_t flags = 0) {
    platform::RequestGameGlAttributes();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | flags);
    if (window_ == nullptr) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
      std::string reason = SDL_GetError();
      SDL_DestroyWindow(window_);
      throw std::runtime_error("Cannot create an OpenGL 3.3 context: " + reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
    platform::KeepGlDriverLoaded();
  }
  ~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
  }
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  void MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace qs::testing
