// Animation switching of actors.
#include "scene/actor.h"

#include <glm/common.hpp>

#include <algorithm>

#include "scene/md2_model.h"

namespace qs::scene {

void TActor::SwitchToAnimation(const std::string& name, bool smooth) {
  // Switching to the name already playing keeps both clocks and the blend as they are.
  if (name == current_) return;
  previous_ = current_;
  previous_clock_ = clock_;
  current_ = name;
  clock_ = 0.0;
  // A smooth switch starts the blend at 0 only when an earlier animation exists. In every other
  // case the weight is 1 at once.
  blend_elapsed_ = (smooth && !previous_.empty()) ? 0.0 : kBlendSeconds;
}

double TActor::BlendWeight() const {
  // For example, 0.06 s after a smooth switch the weight is 0.06 / 0.15 = 0.4.
  return std::clamp(blend_elapsed_ / kBlendSeconds, 0.0, 1.0);
}

void TActor::DoProgress(double delta_time, double) {
  clock_ += delta_time;
  // The old clock keeps running, so the pose being faded out keeps moving during the blend.
  previous_clock_ += delta_time;
  blend_elapsed_ = std::min(blend_elapsed_ + delta_time, kBlendSeconds);
}

const TActor::Bounds& TActor::ModelBounds() const {
  // The box is cached per ModelPath, and changing the path makes the next call read the file
  // again. An empty path, an unreadable file or a model without vertices is also cached, as an
  // invalid box, so the file is not retried until the path changes.
  if (bounds_read_ && bounds_path_ == ModelPath) return bounds_;
  bounds_read_ = true;
  bounds_path_ = ModelPath;
  bounds_ = Bounds{};
  if (ModelPath.empty()) return bounds_;
  const Md2ReadResult read = ReadMd2File(ModelPath);
  if (!read.model || read.model->frames.empty() || read.model->frames[0].positions.empty()) return bounds_;
  const std::vector<glm::vec3>& positions = read.model->frames[0].positions;
  bounds_.min = bounds_.max = positions[0];
  for (const glm::vec3& p : positions) {
    bounds_.min = glm::min(bounds_.min, p);
    bounds_.max = glm::max(bounds_.max, p);
  }
  bounds_.valid = true;
  return bounds_;
}

}  // namespace qs::scene
