// Offering actions, presses and frames to the play components in order.
#include "shell/play_road.h"

namespace qs::shell {

void PlayRoad::Offer(PlayAction action) {
  // A copy: a component may declare a new order while it acts (a window closing).
  const std::vector<PlayComponent*> components = components_;
  for (PlayComponent* c : components) c->Pressed();
  if (action == PlayAction::None) return;
  if (steer_) action = steer_(action);
  for (PlayComponent* c : components) {
    if (c->Act(action)) return;
  }
}

void PlayRoad::ViewerMouseDown(MouseButton button, const ShiftState& shift, int x, int y) {
  const std::vector<PlayComponent*> components = components_;
  for (PlayComponent* c : components) c->ViewerMouseDown(button, shift, x, y);
}

void PlayRoad::BeforeFrame() {
  const std::vector<PlayComponent*> components = components_;
  for (PlayComponent* c : components) c->BeforeFrame();
}

void PlayRoad::AfterFrame(double new_time) {
  const std::vector<PlayComponent*> components = components_;
  for (PlayComponent* c : components) c->AfterFrame(new_time);
}

}  // namespace qs::shell
