// Turns an actor's animation clocks into the pose drawn this frame: the two frames of
// the playing animation around its clock, the two of the animation it is blending
// out of, and the vertices of the blended pose ready for drawing. Reads the actor only.
#pragma once

#include <vector>

#include "scene/actor.h"
#include "scene/gl/md2_corners.h"
#include "scene/gl/mesh.h"
#include "scene/md2_model.h"

namespace qs::scene::gl {

// A point between two frames: `t` 0 is frame `from`, 1 is frame `to`.
struct FrameBlend {
  int from = 0;
  int to = 0;
  float t = 0.0f;
};

// The frames of animation `name` at `clock` seconds, `interval_ms` per frame. Looping
// animations wrap to their first frame; play-once ones hold the last. An unknown
// name, or an actor that does not animate, shows frame 0.
FrameBlend AnimationFrames(const Md2Model& model, const std::string& name, double clock, int interval_ms,
                           TActorAnimationMode mode);

struct ActorPose {
  FrameBlend current;
  FrameBlend previous;
  float previous_weight = 0.0f;  // 0: only the current animation shows
};

ActorPose PoseOf(const Md2Model& model, const TActor& actor);

// One vertex per triangle corner with the pose's position and normal and the
// model's texture coordinates.
void BuildPoseVertices(const Md2Model& model, const ActorPose& pose, std::vector<Vertex>& out);
// One vertex per shared corner, for drawing with `corners.indices`.
void BuildPoseVertices(const Md2Model& model, const Md2SharedCorners& corners, const ActorPose& pose,
                       std::vector<Vertex>& out);

}  // namespace qs::scene::gl
