// Frame choice and pose interpolation of MD2 actors.
#include "scene/gl/md2_pose.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace qs::scene::gl {

FrameBlend AnimationFrames(const Md2Model& model, const std::string& name, double clock, int interval_ms,
                           TActorAnimationMode mode) {
  FrameBlend blend;
  // Any early return leaves the default blend {0, 0, 0}, which is the model's frame 0.
  const Md2Animation* animation = name.empty() ? nullptr : model.FindAnimation(name);
  if (animation == nullptr || mode == TActorAnimationMode::aamNone || animation->frame_count <= 0 ||
      interval_ms <= 0) {
    return blend;
  }
  // Converts the clock into frames. For example, 0.125 s at 50 ms per frame is 2.5, giving whole 2
  // and t 0.5. A negative clock counts as 0.
  const double position = std::max(0.0, clock) / (interval_ms / 1000.0);
  const double whole = std::floor(position);
  const int count = animation->frame_count;
  int from, to;
  float t = static_cast<float>(position - whole);
  if (mode == TActorAnimationMode::aamLoop) {
    // Looping wraps: with 4 frames, whole 5 gives from 1 and to 2, and whole 3 gives from 3 and to
    // 0.
    from = static_cast<int>(std::fmod(whole, static_cast<double>(count)));
    to = (from + 1) % count;
  } else {
    // Play-once holds the last frame: with 4 frames, position 7.3 gives from 3, to 3 and t 0.
    from = static_cast<int>(std::min(whole, static_cast<double>(count - 1)));
    to = std::min(from + 1, count - 1);
    if (from == count - 1) t = 0.0f;
  }
  // The frame numbers are relative to the animation and are offset here into the model's frame
  // list.
  blend.from = animation->first_frame + from;
  blend.to = animation->first_frame + to;
  blend.t = t;
  return blend;
}

ActorPose PoseOf(const Md2Model& model, const TActor& actor) {
  ActorPose pose;
  pose.current =
      AnimationFrames(model, actor.CurrentAnimation(), actor.AnimationClock(), actor.Interval, actor.AnimationMode);
  const double weight = actor.BlendWeight();
  // The previous animation is mixed in only while the blend weight is below 1, at weight 1 −
  // weight; otherwise previous_weight stays 0.
  if (!actor.PreviousAnimation().empty() && weight < 1.0) {
    pose.previous = AnimationFrames(model, actor.PreviousAnimation(), actor.PreviousClock(), actor.Interval,
                                    actor.AnimationMode);
    pose.previous_weight = static_cast<float>(1.0 - weight);
  }
  return pose;
}

namespace {

// Blends the pose's frames at each position the caller asks for.
class PoseBlender {
 public:
  PoseBlender(const Md2Model& model, const ActorPose& pose) : model_(model), pose_(pose) {
    const int frame_count = static_cast<int>(model.frames.size());
    // Indices are clamped into the model's frames, which requires at least one frame; both
    // BuildPoseVertices overloads return on an empty model before constructing this.
    auto frame = [&](int i) -> const Md2Frame& { return model.frames[std::clamp(i, 0, frame_count - 1)]; };
    a_ = &frame(pose.current.from);
    b_ = &frame(pose.current.to);
    pa_ = &frame(pose.previous.from);
    pb_ = &frame(pose.previous.to);
  }

  Vertex At(size_t v, size_t tc) const {
    Vertex vertex;
    // A vertex index beyond the frame's positions keeps the Vertex defaults for position and
    // normal.
    if (v < a_->positions.size()) {
      glm::vec3 p = glm::mix(a_->positions[v], b_->positions[v], pose_.current.t);
      glm::vec3 n = glm::mix(a_->normals[v], b_->normals[v], pose_.current.t);
      const float w = pose_.previous_weight;
      if (w > 0.0f) {
        p = glm::mix(p, glm::mix(pa_->positions[v], pb_->positions[v], pose_.previous.t), w);
        n = glm::mix(n, glm::mix(pa_->normals[v], pb_->normals[v], pose_.previous.t), w);
      }
      vertex.position = p;
      const float len = glm::length(n);
      // A linear mix of unit normals comes out shorter, so the normal is renormalised; a near-zero
      // result falls back to +Z, the Vertex default.
      vertex.normal = len > 1e-6f ? n / len : glm::vec3(0, 0, 1);
    }
    if (tc < model_.texcoords.size()) vertex.uv = model_.texcoords[tc];
    return vertex;
  }

 private:
  const Md2Model& model_;
  const ActorPose& pose_;
  const Md2Frame *a_, *b_, *pa_, *pb_;
};

}  // namespace

// Gives one vertex per triangle corner (triangles × 3), for drawing without indices.
void BuildPoseVertices(const Md2Model& model, const ActorPose& pose, std::vector<Vertex>& out) {
  out.clear();
  if (model.frames.empty()) return;
  const PoseBlender blender(model, pose);
  out.reserve(model.triangles.size() * 3);
  for (const Md2Triangle& tri : model.triangles) {
    for (int corner = 0; corner < 3; ++corner) out.push_back(blender.At(tri.vertex[corner], tri.texcoord[corner]));
  }
}

void BuildPoseVertices(const Md2Model& model, const Md2SharedCorners& corners, const ActorPose& pose,
                       std::vector<Vertex>& out) {
  out.clear();
  if (model.frames.empty()) return;
  const PoseBlender blender(model, pose);
  out.reserve(corners.vertex.size());
  for (size_t i = 0; i < corners.vertex.size(); ++i) out.push_back(blender.At(corners.vertex[i], corners.texcoord[i]));
}

}  // namespace qs::scene::gl
