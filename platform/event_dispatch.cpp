// Routing of SDL events to our windows.
#include "platform/event_dispatch.h"

#include <algorithm>

#include "platform/event_keys.h"

namespace qs::platform {

void WindowRegistry::Add(Window& window) {
  // Adding a window that is already present does nothing, so each window appears at most once.
  if (std::find(windows_.begin(), windows_.end(), &window) == windows_.end()) windows_.push_back(&window);
}

void WindowRegistry::Remove(const Window& window) {
  // Erase–remove drops the pointer. Removing a window that was never added does nothing.
  windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
}

Window* WindowRegistry::Find(uint32_t window_id) const {
  // Linear search by the id that each window reports. The first match wins.
  for (Window* w : windows_) {
    if (w->WindowId() == window_id) return w;
  }
  return nullptr;
}

ShiftState ShiftStateFrom(uint32_t button_mask, uint16_t key_modifiers) {
  ShiftState s;
  s.left = (button_mask & SDL_BUTTON_LMASK) != 0;
  s.right = (button_mask & SDL_BUTTON_RMASK) != 0;
  s.middle = (button_mask & SDL_BUTTON_MMASK) != 0;
  s.shift = (key_modifiers & KMOD_SHIFT) != 0;
  s.ctrl = (key_modifiers & KMOD_CTRL) != 0;
  s.alt = (key_modifiers & KMOD_ALT) != 0;
  return s;
}

namespace {

// Only left, right and middle are mapped. Other buttons return false, so their events are not
// delivered.
bool ButtonOf(uint8_t sdl_button, MouseButton& button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;
  }
}

// The state of buttons and keys as the event left them.
ShiftState CurrentShift() {
  return ShiftStateFrom(SDL_GetMouseState(nullptr, nullptr), static_cast<uint16_t>(SDL_GetModState()));
}

}  // namespace

bool DispatchEvent(const SDL_Event& event, const WindowRegistry& windows) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Window* w = windows.Find(event.key.windowID);
      if (w == nullptr) return false;
      const uint16_t mod = event.key.keysym.mod;
      // Modifier keys come from the event itself, but the button state is read live from the
      // mouse.
      KeyPress key = KeyPressFromSdl(event.key.keysym.sym, mod, ShiftStateFrom(SDL_GetMouseState(nullptr, nullptr), mod));
      key.repeat = event.key.repeat != 0;
      if (event.type == SDL_KEYDOWN) {
        w->OnKeyDown(key);
      } else {
        w->OnKeyUp(key);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Window* w = windows.Find(event.button.windowID);
      MouseButton button;
      if (w == nullptr || !ButtonOf(event.button.button, button)) return false;
      ShiftState shift = CurrentShift();
      // SDL's mask already holds the new state; make the event's own button agree.
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (button == MouseButton::Left) shift.left = down;
      if (button == MouseButton::Right) shift.right = down;
      if (button == MouseButton::Middle) shift.middle = down;
      // A second or later click of a quick series counts as a double click, on presses only.
      shift.double_click = down && event.button.clicks >= 2;
      // The window itself turns the event's coordinates into its client coordinates.
      const SDL_Point at = w->ClientPoint(event.button.x, event.button.y);
      if (down) {
        w->OnMouseDown(button, shift, at.x, at.y);
      } else {
        w->OnMouseUp(button, shift, at.x, at.y);
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      Window* w = windows.Find(event.motion.windowID);
      if (w == nullptr) return false;
      // Motion events carry their own button mask, so only the modifier keys are read live.
      ShiftState shift = ShiftStateFrom(event.motion.state, static_cast<uint16_t>(SDL_GetModState()));
      const SDL_Point at = w->ClientPoint(event.motion.x, event.motion.y);
      w->OnMouseMove(shift, at.x, at.y);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      Window* w = windows.Find(event.wheel.windowID);
      if (w == nullptr) return false;
      // A flipped wheel reports y reversed, so it is negated: y = 1 on a flipped wheel gives -1
      // step.
      const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      // A purely horizontal scroll has y = 0. It is not delivered, but it still counts as handled.
      if (steps != 0) w->OnMouseWheel(steps);
      return true;
    }
    case SDL_WINDOWEVENT: {
      Window* w = windows.Find(event.window.windowID);
      if (w == nullptr) return false;
      // Minimising and hiding both conceal the window. Other window events reach no handler yet
      // still return true.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: w->OnCloseRequested(); break;
        case SDL_WINDOWEVENT_EXPOSED: w->OnExposed(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: w->OnFocusGained(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: w->OnFocusLost(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: w->OnConcealed(); break;
        default: break;
      }
      return true;
    }
    default:
      // Any user event type goes to the window named in its windowID field.
      if (event.type >= SDL_USEREVENT && event.type < SDL_LASTEVENT) {
        Window* w = windows.Find(event.user.windowID);
        if (w == nullptr) return false;
        w->OnUserEvent(event.user);
        return true;
      }
      return false;
  }
}

}  // namespace qs::platform
