// A label's presses and clicks.
#include "controls/control.h"

namespace qs::controls {

void TLabel::HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) {
  // Any press resets the flag, so only a left press followed by a left release over the label
  // makes a click.
  left_pressed_ = button == MouseButton::Left;
  if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TLabel::HostMouseUp(MouseButton button, const ShiftState&, int, int, bool over) {
  const bool was_pressed = left_pressed_;
  left_pressed_ = false;
  if (was_pressed && over && button == MouseButton::Left && OnClick) OnClick();
}

}  // namespace qs::controls
