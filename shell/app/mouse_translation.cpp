// Mouse buttons and held keys for the game's handlers.
#include "shell/app/mouse_translation.h"

namespace qs::shell::app {

MouseButton ToFormButton(platform::MouseButton button) {
  switch (button) {
    case platform::MouseButton::Right: return MouseButton::Right;
    case platform::MouseButton::Middle: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

scene::ShiftState ToSceneShift(const platform::ShiftState& shift) {
  scene::ShiftState s = 0;
  if (shift.shift) s |= scene::ssShift;
  if (shift.alt) s |= scene::ssAlt;
  if (shift.ctrl) s |= scene::ssCtrl;
  if (shift.left) s |= scene::ssLeft;
  if (shift.right) s |= scene::ssRight;
  if (shift.middle) s |= scene::ssMiddle;
  return s;
}

}  // namespace qs::shell::app
