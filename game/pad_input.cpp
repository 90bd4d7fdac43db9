// Turning pad buttons and the stick into the game's actions.
#include "game/pad_input.h"

#include <algorithm>
#include <cstdlib>

namespace qs {

namespace {

// Turns pad buttons and left-stick positions into play actions, and repeats a held direction on a
// timer. The d-pad and the stick each keep their own direction in dpad_ and stick_, while held_ is
// the one that repeats. Hold sets held_ and schedules the first repeat 300 ms ahead; Repeat,
// called every frame, then returns it every 130 ms. Releasing one source hands held_ back to the
// other, so the walk goes on the other's way. Here, the four d-pad buttons map to steps and every
// other button maps to None.
PadAction DirectionOf(PadButton button) {
  switch (button) {
    case PadButton::DpadUp: return PadAction::Up;
    case PadButton::DpadDown: return PadAction::Down;
    case PadButton::DpadLeft: return PadAction::Left;
    case PadButton::DpadRight: return PadAction::Right;
    default: return PadAction::None;
  }
}

}  // namespace

PadAction PadInput::Hold(PadAction direction, uint32_t now) {
  held_ = direction;
  next_repeat_ = now + kFirstRepeatMs;
  return direction;
}

PadAction PadInput::ButtonDown(PadButton button, uint32_t now) {
  switch (button) {
    case PadButton::A: return PadAction::UndoPush;
    case PadButton::B: return PadAction::UndoMove;
    case PadButton::X: return PadAction::Hint;
    default: break;
  }
  const PadAction direction = DirectionOf(button);
  if (direction == PadAction::None) return PadAction::None;
  dpad_ = direction;
  return Hold(direction, now);
}

void PadInput::ButtonUp(PadButton button) {
  const PadAction direction = DirectionOf(button);
  // Releasing a direction other than the last one pressed changes nothing; lifting Up after
  // pressing Right keeps Right walking.
  if (direction == PadAction::None || direction != dpad_) return;
  dpad_ = PadAction::None;
  held_ = stick_;
}

PadAction PadInput::StickMoved(int x, int y, uint32_t now) {
  const int ax = std::abs(x), ay = std::abs(y);
  PadAction direction = PadAction::None;
  // Once pressed, the stick keeps its direction down to 10000, so wobbling between 10000 and 16000
  // neither releases nor re-presses it.
  if (stick_ != PadAction::None && std::max(ax, ay) >= kReleaseAt) {
    // Held: stays until the stick comes back, or clearly points another way.
    direction = stick_;
    if (std::max(ax, ay) >= kPressAt) direction = ax > ay ? (x > 0 ? PadAction::Right : PadAction::Left)
                                                           : (y > 0 ? PadAction::Down : PadAction::Up);
  } else if (std::max(ax, ay) >= kPressAt) {
    direction = ax > ay ? (x > 0 ? PadAction::Right : PadAction::Left) : (y > 0 ? PadAction::Down : PadAction::Up);
  }
  if (direction == stick_) return PadAction::None;
  stick_ = direction;
  if (direction == PadAction::None) {
    held_ = dpad_;
    return PadAction::None;
  }
  return Hold(direction, now);
}

PadAction PadInput::Repeat(uint32_t now) {
  // The signed difference keeps the comparison right when the millisecond tick wraps past 2^32.
  if (held_ == PadAction::None || static_cast<int32_t>(now - next_repeat_) < 0) return PadAction::None;
  next_repeat_ = now + kRepeatMs;
  return held_;
}

void PadInput::Reset() {
  dpad_ = stick_ = held_ = PadAction::None;
}

}  // namespace qs
