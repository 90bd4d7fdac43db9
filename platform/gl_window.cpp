// Creating and driving an OpenGL window.
#include "platform/gl_window.h"

#include "platform/gl_attributes.h"
#include "platform/gl_driver_pin.h"

#include <stdexcept>

namespace qs::platform {

GlWindow::GlWindow(const std::string& title, int width, int height, uint32_t flags) {
  // The attributes must be set before the window is created, because SDL reads them at that point.
  RequestGameGlAttributes();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | flags);
  if (window_ == nullptr) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    // The reason is copied before SDL_DestroyWindow can replace SDL's error text. The window is
    // destroyed here because the destructor never runs when a constructor throws.
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("Cannot create an OpenGL 3.3 context: " + reason);
  }
  id_ = SDL_GetWindowID(window_);
  // The context is made current before the swap interval is set, because the interval applies to
  // the current context.
  SDL_GL_MakeCurrent(window_, context_);
  KeepGlDriverLoaded();
  // SDL returns 0 when the swap interval is accepted. Otherwise vsync_ stays false.
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
}

GlWindow::~GlWindow() {
  // The context is deleted before the window it was made for.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void GlWindow::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::Show() { SDL_ShowWindow(window_); }

void GlWindow::CentreOnScreen() {
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace qs::platform
