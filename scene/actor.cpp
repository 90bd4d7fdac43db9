// Animation switching of actors.
#include "scene/actor.h"

#include <algorithm>

namespace qs::scene {

void TActor::SwitchToAnimation(const std::string& name, bool smooth) {
  if (name == current_) return;
  previous_ = current_;
  previous_clock_ = clock_;
  current_ = name;
  clock_ = 0.0;
  blend_elapsed_ = (smooth && !previous_.empty()) ? 0.0 : kBlendSeconds;
}

double TActor::BlendWeight() const {
  return std::clamp(blend_elapsed_ / kBlendSeconds, 0.0, 1.0);
}

void TActor::DoProgress(double delta_time, double) {
  clock_ += delta_time;
  previous_clock_ += delta_time;
  blend_elapsed_ = std::min(blend_elapsed_ + delta_time, kBlendSeconds);
}

}  // namespace qs::scene
