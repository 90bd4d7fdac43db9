// A window with an OpenGL 3.3 core context (through libepoxy): double-buffered,
// 24-bit depth, 8-bit stencil, vsync when the driver offers it. The game's 3D view
// draws into it; derived classes supply the event handlers.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/window.h"

namespace qs::platform {

class GlWindow : public Window {
 public:
  // Throws std::runtime_error with SDL's reason when the window or context fails.
  // `flags` adds SDL window flags (SDL_WINDOW_HIDDEN, SDL_WINDOW_BORDERLESS, ...).
  GlWindow(const std::string& title, int width, int height, uint32_t flags = 0);
  ~GlWindow() override;

  uint32_t WindowId() const override { return id_; }
  SDL_Window* Handle() const { return window_; }

  // Makes this window's context current; SDL renderers of other windows use their own.
  void MakeCurrent();
  void SwapBuffers();
  bool VsyncOn() const { return vsync_; }
  void DrawableSize(int& width, int& height) const;
  void Show();
  void CentreOnScreen();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  uint32_t id_ = 0;
  bool vsync_ = false;
};

}  // namespace qs::platform
