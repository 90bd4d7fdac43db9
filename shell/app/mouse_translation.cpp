// Mouse buttons, held keys and key presses for the game's controls and handlers.
#include "shell/app/mouse_translation.h"

#include "platform/event_keys.h"

namespace qs::shell::app {

// Right and middle keep their meaning. Every other button becomes Left.
controls::MouseButton ToFormButton(platform::MouseButton button) {
  switch (button) {
    case platform::MouseButton::Right: return controls::MouseButton::Right;
    case platform::MouseButton::Middle: return controls::MouseButton::Middle;
    default: return controls::MouseButton::Left;
  }
}

// Copies the held buttons, modifier keys and double-click flag one field at a time.
controls::ShiftState ToControlShift(const platform::ShiftState& shift) {
  controls::ShiftState s;
  s.left = shift.left;
  s.right = shift.right;
  s.middle = shift.middle;
  s.shift = shift.shift;
  s.ctrl = shift.ctrl;
  s.alt = shift.alt;
  s.double_click = shift.double_click;
  return s;
}

controls::KeyPress ToControlKey(const platform::KeyPress& key) {
  controls::KeyPress k;
  // The virtual key is always set, from the SDL key and num-lock state, whether or not a named key
  // is found below.
  k.virtual_key = platform::VirtualKeyFromSdl(key.key, key.num_lock);
  k.shift = ToControlShift(key.shift);
  // Only the listed keys get a named Key. Both Return and keypad Enter become Enter, and of the
  // letters only A is named. Any other key leaves k.key at its default.
  switch (key.key) {
    case SDLK_LEFT: k.key = controls::Key::Left; break;
    case SDLK_RIGHT: k.key = controls::Key::Right; break;
    case SDLK_UP: k.key = controls::Key::Up; break;
    case SDLK_DOWN: k.key = controls::Key::Down; break;
    case SDLK_HOME: k.key = controls::Key::Home; break;
    case SDLK_END: k.key = controls::Key::End; break;
    case SDLK_DELETE: k.key = controls::Key::Delete; break;
    case SDLK_BACKSPACE: k.key = controls::Key::Backspace; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: k.key = controls::Key::Enter; break;
    case SDLK_ESCAPE: k.key = controls::Key::Escape; break;
    case SDLK_TAB: k.key = controls::Key::Tab; break;
    case SDLK_SPACE: k.key = controls::Key::Space; break;
    case SDLK_a: k.key = controls::Key::A; break;
    default: break;
  }
  return k;
}

}  // namespace qs::shell::app
