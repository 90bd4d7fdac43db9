// Bone matrices: parent * translate(pivot) * rotation * translate(-pivot).
#include "skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assetgen {

std::vector<glm::mat4> PoseMatrices(const std::vector<Bone>& bones, const Pose& pose) {
  std::vector<glm::mat4> out(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& b = bones[i];
    const BoneTurn t = i < pose.turns.size() ? pose.turns[i] : BoneTurn{};
    glm::mat4 local = glm::translate(glm::mat4(1.0f), b.pivot);
    local = glm::rotate(local, glm::radians(t.twist), glm::vec3(0, 0, 1));
    // Rotating about +Y by a negative angle moves a downward limb toward +X.
    local = glm::rotate(local, glm::radians(-t.swing), glm::vec3(0, 1, 0));
    local = glm::rotate(local, glm::radians(t.spread), glm::vec3(1, 0, 0));
    local = glm::translate(local, -b.pivot);
    glm::mat4 parent = b.parent < 0 ? glm::translate(glm::mat4(1.0f), pose.root_offset) : out[size_t(b.parent)];
    out[i] = parent * local;
  }
  return out;
}

}  // namespace assetgen
