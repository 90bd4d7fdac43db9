// One part of play that takes the player's actions and runs with every frame: the
// rules, the move history, the solver's help. The session lists them in order.
#pragma once

#include "base/input.h"
#include "game/play_action.h"

namespace qs::shell {

class PlayComponent {
 public:
  virtual ~PlayComponent() = default;
  // Every key press and pad button, before its action is offered to anyone.
  virtual void Pressed() {}
  // Offered an action; true when this component used it, and no later one is offered it.
  virtual bool Act(PlayAction /*action*/) { return false; }
  // A press in the 3D view, after the window's own handling (camera, editor).
  virtual void ViewerMouseDown(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  // Around the window's own frame (motion, win test, victory message).
  virtual void BeforeFrame() {}
  virtual void AfterFrame(double /*new_time*/) {}
};

}  // namespace qs::shell
