// The window interface of our SDL layer: every window of the program (the game's
// main window, later the dialogs and shaped windows) derives from Window and gets its
// keys, mouse presses, moves and releases and its user events through these handlers.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace qs::platform {

enum class MouseButton { Left, Right, Middle };

// Held mouse buttons and modifier keys at the time of an event.
struct ShiftState {
  bool left = false;
  bool right = false;
  bool middle = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool double_click = false;  // a press that is the second of a double click

  // Exactly the right button: no other button and no modifier key.
  bool OnlyRightButton() const { return right && !left && !middle && !shift && !ctrl && !alt; }
  bool operator==(const ShiftState&) const = default;
};

struct KeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;
  ShiftState shift;
  bool repeat = false;  // produced by holding the key down
  bool num_lock = false;  // NumLock on: the numpad types digits instead of moving
};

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
  // Pixel coordinates are the window's client coordinates.
  virtual void OnMouseDown(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  virtual void OnMouseMove(const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  virtual void OnMouseUp(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  // Wheel steps away from the player (positive) or toward the player (negative).
  virtual void OnMouseWheel(int /*steps*/) {}
  virtual void OnUserEvent(const SDL_UserEvent& /*event*/) {}
  virtual void OnCloseRequested() {}
  virtual void OnExposed() {}
  virtual void OnFocusGained() {}
};

}  // namespace qs::platform
