// SDL key codes to virtual-key numbers.
#include "platform/event_keys.h"

namespace qs::platform {

namespace {

int NumpadKey(SDL_Keycode key, bool num_lock) {
  if (num_lock) {
    if (key == SDLK_KP_0) return vk::kNumpad0;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk::kNumpad0 + 1 + static_cast<int>(key - SDLK_KP_1);
    if (key == SDLK_KP_PERIOD) return vk::kDecimal;
    return 0;
  }
  switch (key) {
    case SDLK_KP_8: return vk::kUp;
    case SDLK_KP_2: return vk::kDown;
    case SDLK_KP_4: return vk::kLeft;
    case SDLK_KP_6: return vk::kRight;
    case SDLK_KP_7: return vk::kHome;
    case SDLK_KP_1: return vk::kEnd;
    case SDLK_KP_9: return vk::kPrior;
    case SDLK_KP_3: return vk::kNext;
    case SDLK_KP_0: return vk::kInsert;
    case SDLK_KP_PERIOD: return vk::kDelete;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key, bool num_lock) {
  if (const int numpad = NumpadKey(key, num_lock); numpad != 0) return numpad;
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::kF1 + static_cast<int>(key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE: return vk::kBack;
    case SDLK_TAB: return vk::kTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::kReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::kControl;
    case SDLK_LALT:
    case SDLK_RALT: return vk::kMenu;
    case SDLK_ESCAPE: return vk::kEscape;
    case SDLK_SPACE: return vk::kSpace;
    case SDLK_PAGEUP: return vk::kPrior;
    case SDLK_PAGEDOWN: return vk::kNext;
    case SDLK_END: return vk::kEnd;
    case SDLK_HOME: return vk::kHome;
    case SDLK_LEFT: return vk::kLeft;
    case SDLK_UP: return vk::kUp;
    case SDLK_RIGHT: return vk::kRight;
    case SDLK_DOWN: return vk::kDown;
    case SDLK_INSERT: return vk::kInsert;
    case SDLK_DELETE: return vk::kDelete;
    default: return 0;
  }
}

}  // namespace qs::platform
