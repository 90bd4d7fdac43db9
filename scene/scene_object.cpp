// Tree handling and transforms of scene objects.
#include "scene/scene_object.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace qs::scene {

void TGLBaseSceneObject::Adopt(std::unique_ptr<TGLBaseSceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void TGLBaseSceneObject::Free() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // Level objects are freed newest first as often as not; search from the back.
  for (auto it = siblings.end(); it != siblings.begin();) {
    --it;
    if (it->get() == this) {
      std::unique_ptr<TGLBaseSceneObject> doomed = std::move(*it);
      siblings.erase(it);
      return;  // `doomed` destroys this object here
    }
  }
}

bool TGLBaseSceneObject::EffectivelyVisible() const {
  for (const TGLBaseSceneObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->Visible) return false;
  }
  return true;
}

namespace {

glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
  float len = glm::length(v);
  return len > 1e-12f ? v / len : fallback;
}

}  // namespace

glm::mat4 TGLBaseSceneObject::LocalMatrix() const {
  glm::vec3 z = SafeNormalize(Direction, glm::vec3(0, 0, 1));
  glm::vec3 up = Up - z * glm::dot(Up, z);
  if (glm::length(up) < 1e-6f) {
    // Up along Direction: pick any perpendicular.
    glm::vec3 helper = std::fabs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1);
    up = helper - z * glm::dot(helper, z);
  }
  glm::vec3 y = glm::normalize(up);
  glm::vec3 x = glm::cross(y, z);
  if (RollAngle != 0.0f) {
    const float a = glm::radians(RollAngle);
    const float c = std::cos(a), s = std::sin(a);
    // Right-handed turn of the X and Y axes about Z.
    glm::vec3 rx = x * c + y * s;
    glm::vec3 ry = y * c - x * s;
    x = rx;
    y = ry;
  }
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(x * Scale.x, 0.0f);
  m[1] = glm::vec4(y * Scale.y, 0.0f);
  m[2] = glm::vec4(z * Scale.z, 0.0f);
  m[3] = glm::vec4(Position, 1.0f);
  return m;
}

glm::mat4 TGLBaseSceneObject::AbsoluteMatrix() const {
  glm::mat4 m = LocalMatrix();
  for (const TGLBaseSceneObject* o = parent_; o != nullptr; o = o->parent_) m = o->LocalMatrix() * m;
  return m;
}

glm::vec3 TGLBaseSceneObject::AbsolutePosition() const {
  return glm::vec3(AbsoluteMatrix()[3]);
}

void TGLBaseSceneObject::DoProgress(double, double) {}

void TGLBaseSceneObject::ProgressTree(double delta_time, double new_time) {
  DoProgress(delta_time, new_time);
  // Objects may be freed by handlers only between frames, so iterating by index is safe.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ProgressTree(delta_time, new_time);
}

}  // namespace qs::scene
