// Thinning a held key's repeats.
#include "shell/key_repeat.h"

#include "shell/more_settings.h"

namespace qs::shell {

bool KeyRepeat::Accept(const KeyPress& press, uint32_t now_ms) {
  uint32_t gap_ms = 0;
  switch (choice_) {
    case krSlow: gap_ms = 250; break;
    case krMedium: gap_ms = 125; break;
    case krNone: if (press.repeat) return false; break;
    // Any other choice leaves the desktop's repeat alone, so every press passes.
    default: return true;
  }
  // On krSlow, a repeat of the same key 100 ms after the last accepted press is dropped. The
  // unsigned subtraction keeps the gap right across a tick wrap.
  if (press.repeat && press.virtual_key == last_key_ && static_cast<uint32_t>(now_ms - last_ms_) < gap_ms) {
    return false;
  }
  last_key_ = press.virtual_key;
  last_ms_ = now_ms;
  return true;
}

}  // namespace qs::shell
