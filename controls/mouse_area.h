// A rectangle of a window that hands its presses, moves and releases to handlers in
// its own coordinates (the main window's 3D view). It keeps the mouse while a button
// pressed on it is held.
#pragma once

#include <functional>

#include "controls/control.h"

namespace qs::controls {

class TMouseArea : public TControl {
 public:
  std::function<void(MouseButton, const ShiftState&, int x, int y)> OnMouseDown;
  std::function<void(const ShiftState&, int x, int y)> OnMouseMove;
  std::function<void(MouseButton, const ShiftState&, int x, int y)> OnMouseUp;

  bool TakesMouse() const override { return true; }
  void HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override {
    if (OnMouseDown) OnMouseDown(button, shift, x - Left, y - Top);
  }
  void HostMouseMove(const ShiftState& shift, int x, int y) override {
    if (OnMouseMove) OnMouseMove(shift, x - Left, y - Top);
  }
  void HostMouseUp(MouseButton button, const ShiftState& shift, int x, int y, bool) override {
    if (OnMouseUp) OnMouseUp(button, shift, x - Left, y - Top);
  }
};

}  // namespace qs::controls
