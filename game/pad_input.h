// A game pad as the player's hands: the d-pad or the left stick walks (held, it walks
// on, as a held arrow key does), A takes back the last push, B the last move, X asks
// for a hint. Buttons and the stick come in as plain values, time is passed in.
#pragma once

#include <cstdint>

#include "game/play_action.h"

namespace qs {

enum class PadButton { A, B, X, Y, DpadUp, DpadDown, DpadLeft, DpadRight, Other };
// The pad speaks the same actions as the keys.
using PadAction = PlayAction;

class PadInput {
 public:
  static constexpr int kPressAt = 16000;    // stick deflection that counts as a press
  static constexpr int kReleaseAt = 10000;  // and that ends it again
  static constexpr uint32_t kFirstRepeatMs = 300;
  static constexpr uint32_t kRepeatMs = 130;

  PadAction ButtonDown(PadButton button, uint32_t now);
  void ButtonUp(PadButton button);
  // The left stick's axes, -32768..32767 (x to the right, y down).
  PadAction StickMoved(int x, int y, uint32_t now);
  // The direction again when it has been held long enough; call every frame.
  PadAction Repeat(uint32_t now);
  // The pad went away: nothing is held any more.
  void Reset();

 private:
  PadAction Hold(PadAction direction, uint32_t now);
  PadAction dpad_ = PadAction::None;
  PadAction stick_ = PadAction::None;
  PadAction held_ = PadAction::None;
  uint32_t next_repeat_ = 0;
};

}  // namespace qs
