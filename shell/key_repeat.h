// The held-key repeat the player chose: the desktop's own, none (each press is one
// action), or at most 4 or 8 repeats a second; a first press always passes.
#pragma once

#include <cstdint>

#include "base/input.h"

namespace qs::shell {

class KeyRepeat {
 public:
  // A KeyRepeatChoice of the more options.
  void SetChoice(int choice) { choice_ = choice; }
  int Choice() const { return choice_; }
  // Whether the press counts, `now_ms` being the tick count.
  bool Accept(const KeyPress& press, uint32_t now_ms);

 private:
  int choice_ = 0;
  int last_key_ = 0;
  uint32_t last_ms_ = 0;
};

}  // namespace qs::shell
