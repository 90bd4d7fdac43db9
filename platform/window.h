// The window interface of our SDL layer: every window of the program (the game's
// main window, later the dialogs and shaped windows) derives from Window and gets its
// keys, mouse presses, moves and releases and its user events through these handlers.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "base/input.h"

namespace qs::platform {

using qs::MouseButton;
using qs::ShiftState;
using qs::KeyPress;

class Window {
 public:
  Window() = default;
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The SDL id of the window; events carry it.
  virtual uint32_t WindowId() const = 0;

  virtual void OnKeyDown(const KeyPress& /*key*/) {}
  virtual void OnKeyUp(const KeyPress& /*key*/) {}
  // The window's client coordinates of a point the screen gives in the window.
  virtual SDL_Point ClientPoint(int x, int y) const { return SDL_Point{x, y}; }
  // Pixel coordinates are the window's client coordinates (ClientPoint's).
  virtual void OnMouseDown(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  virtual void OnMouseMove(const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  virtual void OnMouseUp(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  // Wheel steps away from the player (positive) or toward the player (negative).
  virtual void OnMouseWheel(int /*steps*/) {}
  virtual void OnUserEvent(const SDL_UserEvent& /*event*/) {}
  virtual void OnCloseRequested() {}
  virtual void OnExposed() {}
  virtual void OnFocusGained() {}
  virtual void OnFocusLost() {}
  // The window was minimised or hidden.
  virtual void OnConcealed() {}
};

}  // namespace qs::platform
