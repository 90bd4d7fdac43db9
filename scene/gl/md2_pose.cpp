// Frame choice and pose interpolation of MD2 actors.
#include "scene/gl/md2_pose.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace qs::scene::gl {

FrameBlend AnimationFrames(const Md2Model& model, const std::string& name, double clock, int interval_ms,
                           TActorAnimationMode mode) {
  FrameBlend blend;
  const Md2Animation* animation = name.empty() ? nullptr : model.FindAnimation(name);
  if (animation == nullptr || mode == TActorAnimationMode::aamNone || animation->frame_count <= 0 ||
      interval_ms <= 0) {
    return blend;
  }
  const double position = std::max(0.0, clock) / (interval_ms / 1000.0);
  const double whole = std::floor(position);
  const int count = animation->frame_count;
  int from, to;
  float t = static_cast<float>(position - whole);
  if (mode == TActorAnimationMode::aamLoop) {
    from = static_cast<int>(std::fmod(whole, static_cast<double>(count)));
    to = (from + 1) % count;
  } else {
    from = static_cast<int>(std::min(whole, static_cast<double>(count - 1)));
    to = std::min(from + 1, count - 1);
    if (from == count - 1) t = 0.0f;
  }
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
  if (!actor.PreviousAnimation().empty() && weight < 1.0) {
    pose.previous = AnimationFrames(model, actor.PreviousAnimation(), actor.PreviousClock(), actor.Interval,
                                    actor.AnimationMode);
    pose.previous_weight = static_cast<float>(1.0 - weight);
  }
  return pose;
}

void BuildPoseVertices(const Md2Model& model, const ActorPose& pose, std::vector<Vertex>& out) {
  out.clear();
  const int frame_count = static_cast<int>(model.frames.size());
  if (frame_count == 0) return;
  auto frame = [&](int i) -> const Md2Frame& { return model.frames[std::clamp(i, 0, frame_count - 1)]; };
  const Md2Frame& a = frame(pose.current.from);
  const Md2Frame& b = frame(pose.current.to);
  const Md2Frame& pa = frame(pose.previous.from);
  const Md2Frame& pb = frame(pose.previous.to);
  const float w = pose.previous_weight;
  const size_t vertex_count = a.positions.size();
  out.reserve(model.triangles.size() * 3);
  for (const Md2Triangle& tri : model.triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      const size_t v = tri.vertex[corner];
      Vertex vertex;
      if (v < vertex_count) {
        glm::vec3 p = glm::mix(a.positions[v], b.positions[v], pose.current.t);
        glm::vec3 n = glm::mix(a.normals[v], b.normals[v], pose.current.t);
        if (w > 0.0f) {
          p = glm::mix(p, glm::mix(pa.positions[v], pb.positions[v], pose.previous.t), w);
          n = glm::mix(n, glm::mix(pa.normals[v], pb.normals[v], pose.previous.t), w);
        }
        vertex.position = p;
        const float len = glm::length(n);
        vertex.normal = len > 1e-6f ? n / len : glm::vec3(0, 0, 1);
      }
      const size_t tc = tri.texcoord[corner];
      if (tc < model.texcoords.size()) vertex.uv = model.texcoords[tc];
      out.push_back(vertex);
    }
  }
}

}  // namespace qs::scene::gl
