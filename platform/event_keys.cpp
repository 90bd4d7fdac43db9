// SDL key codes to virtual-key numbers.
#include "platform/event_keys.h"

namespace qs::platform {

namespace {

// Returns 0 for any key this mode does not map, so VirtualKeyFromSdl goes on to its other tables.
int NumpadKey(SDL_Keycode key, bool num_lock) {
  if (num_lock) {
    if (key == SDLK_KP_0) return vkNumpad0;
    // KP_0 is checked on its own. KP_1 to KP_9 are taken as a consecutive run, so KP_4 gives
    // vkNumpad0 + 4.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vkNumpad0 + 1 + static_cast<int>(key - SDLK_KP_1);
    if (key == SDLK_KP_PERIOD) return vkDecimal;
    return 0;
  }
  switch (key) {
    case SDLK_KP_8: return vkUp;
    case SDLK_KP_2: return vkDown;
    case SDLK_KP_4: return vkLeft;
    case SDLK_KP_6: return vkRight;
    case SDLK_KP_7: return vkHome;
    case SDLK_KP_1: return vkEnd;
    case SDLK_KP_9: return vkPrior;
    case SDLK_KP_3: return vkNext;
    case SDLK_KP_0: return vkInsert;
    case SDLK_KP_PERIOD: return vkDelete;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key, bool num_lock) {
  // Numpad keys are settled first, by the NumLock state, before any other table.
  if (const int numpad = NumpadKey(key, num_lock); numpad != 0) return numpad;
  // Letter keys give uppercase ASCII codes, so SDLK_c becomes 'C'. Digit keys give '0' to '9'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
  // F1 to F12 form a consecutive run, so F5 gives vkF1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return vkF1 + static_cast<int>(key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE: return vkBack;
    case SDLK_TAB: return vkTab;
    case SDLK_RETURN:
    // Both Enter keys give vkReturn. The left and right Shift, Ctrl and Alt keys each share one
    // number.
    case SDLK_KP_ENTER: return vkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vkControl;
    case SDLK_LALT:
    case SDLK_RALT: return vkMenu;
    case SDLK_ESCAPE: return vkEscape;
    case SDLK_SPACE: return vkSpace;
    case SDLK_PAGEUP: return vkPrior;
    case SDLK_PAGEDOWN: return vkNext;
    case SDLK_END: return vkEnd;
    case SDLK_HOME: return vkHome;
    case SDLK_LEFT: return vkLeft;
    case SDLK_UP: return vkUp;
    case SDLK_RIGHT: return vkRight;
    case SDLK_DOWN: return vkDown;
    case SDLK_INSERT: return vkInsert;
    case SDLK_DELETE: return vkDelete;
    default: return 0;
  }
}

Key ControlKeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    // A is the only letter a control acts on. Every other letter is Other.
    case SDLK_a: return Key::A;
    default: return Key::Other;
  }
}

KeyPress KeyPressFromSdl(SDL_Keycode key, uint16_t mod, const ShiftState& held) {
  KeyPress press;
  press.key = ControlKeyFromSdl(key);
  // The NumLock bit in the modifiers decides what the numpad keys mean.
  press.virtual_key = VirtualKeyFromSdl(key, (mod & KMOD_NUM) != 0);
  press.shift = held;
  return press;
}

}  // namespace qs::platform
