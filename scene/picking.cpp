// Ray casting on the scene graph.
#include "scene/picking.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/actor.h"

namespace qs::scene {

namespace {

// Ray against an axis-aligned box in the object's own space; returns the entry t.
float HitLocalBox(glm::vec3 origin, glm::vec3 dir, glm::vec3 half) {
  // Slab test: t_min and t_max narrow down to the span of t that lies inside all three slabs.
  float t_min = -std::numeric_limits<float>::infinity();
  float t_max = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this axis hits only if its origin already lies between the two faces.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return -1.0f;
      continue;
    }
    float t1 = (-half[axis] - origin[axis]) / dir[axis];
    float t2 = (half[axis] - origin[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    t_min = std::max(t_min, t1);
    t_max = std::min(t_max, t2);
    if (t_min > t_max) return -1.0f;
  }
  if (t_max < 0.0f) return -1.0f;
  // Example: origin (0,0,-5), direction (0,0,1), half size 1 gives the span 4..6, so the result is
  // 4. From inside the box, t_min is negative and the exit t_max is returned.
  return t_min >= 0.0f ? t_min : t_max;
}

}  // namespace

float RayHitDistance(const TGLBaseSceneObject& object, const Ray& ray) {
  // The ray is moved into the object's space so that each shape can be tested axis-aligned around
  // its own origin.
  const glm::mat4 to_local = glm::inverse(object.AbsoluteMatrix());
  const glm::vec3 origin = glm::vec3(to_local * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 dir = glm::vec3(to_local * glm::vec4(ray.direction, 0.0f));
  // t is the same along the local ray because the local direction is not normalised.
  if (object.Kind() == ObjectKind::Plane) {
    const auto& plane = static_cast<const TPlane&>(object);
    if (std::fabs(dir.z) < 1e-12f) return -1.0f;
    // The plane lies at local z = 0, centred, spanning Width by Height on x and y.
    const float t = -origin.z / dir.z;
    if (t < 0.0f) return -1.0f;
    const glm::vec3 hit = origin + dir * t;
    if (std::fabs(hit.x) > plane.Width * 0.5f || std::fabs(hit.y) > plane.Height * 0.5f) return -1.0f;
    return t;
  }
  if (object.Kind() == ObjectKind::Cube) {
    const auto& cube = static_cast<const TCube&>(object);
    return HitLocalBox(origin, dir, glm::vec3(cube.CubeWidth, cube.CubeHeight, cube.CubeDepth) * 0.5f);
  }
  if (object.Kind() == ObjectKind::Actor) {
    const TActor::Bounds& bounds = static_cast<const TActor&>(object).ModelBounds();
    if (!bounds.valid) return -1.0f;
    const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
    // The model's box need not be centred at the origin, so the ray is shifted by the box centre.
    return HitLocalBox(origin - centre, dir, (bounds.max - bounds.min) * 0.5f);
  }
  // Any other kind of object cannot be picked.
  return -1.0f;
}

namespace {

void PickIn(TGLBaseSceneObject& node, const Ray& ray, TGLBaseSceneObject*& best, float& best_t) {
  // A hidden or unpickable node also hides its whole subtree from picking.
  if (!node.Visible || !node.Pickable) return;
  const ObjectKind kind = node.Kind();
  if (kind == ObjectKind::Plane || kind == ObjectKind::Cube || kind == ObjectKind::Actor) {
    const float t = RayHitDistance(node, ray);
    // Strict less-than keeps the first object found in depth-first order when two hits have the
    // same distance.
    if (t >= 0.0f && t < best_t) {
      best_t = t;
      best = &node;
    }
  }
  for (const auto& child : node.Children()) PickIn(*child, ray, best, best_t);
}

}  // namespace

TGLBaseSceneObject* GetPickedObject(TGLBaseSceneObject& root, const TGLCamera& camera,
                                    int viewport_width, int viewport_height, int x, int y) {
  // Pixels outside 0..width-1 and 0..height-1 return nullptr without casting a ray.
  if (x < 0 || y < 0 || x >= viewport_width || y >= viewport_height) return nullptr;
  const Ray ray = camera.PixelRay(viewport_width, viewport_height, x, y);
  TGLBaseSceneObject* best = nullptr;
  float best_t = std::numeric_limits<float>::infinity();
  PickIn(root, ray, best, best_t);
  return best;
}

}  // namespace qs::scene
