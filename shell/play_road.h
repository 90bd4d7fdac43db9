// The one road of the player's input: a key press becomes an action through the key
// binding table, and the action is offered to the play components in the order the
// session declared until one uses it. The components also run around every frame and
// see the 3D view's presses, in the same order.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/key_bindings.h"
#include "shell/play_component.h"

namespace qs::shell {

class PlayRoad {
 public:
  // The order in which the components are offered every action and frame.
  void Declare(std::vector<PlayComponent*> components) { components_ = std::move(components); }
  const std::vector<PlayComponent*>& Components() const { return components_; }
  void SetBindings(KeyBindings bindings) { bindings_ = std::move(bindings); }
  const KeyBindings& Bindings() const { return bindings_; }

  // Which key presses reach play at all (the held-key repeat); all when none is set.
  void SetKeyGate(std::function<bool(const KeyPress&)> gate) { gate_ = std::move(gate); }
  // What a step becomes before it is offered (the arrows that follow the view).
  void SetSteering(std::function<PlayAction(PlayAction)> steer) { steer_ = std::move(steer); }

  // A key press: its action from the table (None for a key without one).
  void KeyDown(const KeyPress& press) {
    if (!gate_ || gate_(press)) Offer(bindings_.ActionFor(press));
  }
  // An action from a key or the pad: every component hears the press, then the action
  // (steered) goes to the first that uses it.
  void Offer(PlayAction action);
  void ViewerMouseDown(MouseButton button, const ShiftState& shift, int x, int y);
  void BeforeFrame();
  void AfterFrame(double new_time);

 private:
  std::vector<PlayComponent*> components_;
  KeyBindings bindings_ = ReadKeyBindings([](const char*) { return std::nullopt; });
  std::function<bool(const KeyPress&)> gate_;
  std::function<PlayAction(PlayAction)> steer_;
};

}  // namespace qs::shell
