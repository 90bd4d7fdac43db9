// A small bone hierarchy for posing the worker: each bone turns about its pivot, given
// in rest-pose model coordinates, and carries its children with it.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace assetgen {

struct Bone {
  int parent;       // -1 for the root
  glm::vec3 pivot;  // rest-pose joint position
};

// Rotation of one bone, degrees. swing: about the side axis (+Y), positive moves a limb
// that hangs down forward (+X); spread: about the forward axis (+X), positive moves a
// limb that hangs down toward +Y; twist: about +Z.
struct BoneTurn {
  float swing = 0.0f, spread = 0.0f, twist = 0.0f;
};

struct Pose {
  std::vector<BoneTurn> turns;     // one per bone
  glm::vec3 root_offset{0.0f};     // moves the whole figure
};

// World matrix of every bone for the pose; bones must be listed after their parents.
std::vector<glm::mat4> PoseMatrices(const std::vector<Bone>& bones, const Pose& pose);

}  // namespace assetgen
