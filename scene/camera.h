// The camera: aims at its target object, orbits around it, and gives the view and
// projection used both for drawing and for picking.
#pragma once

#include <glm/mat4x4.hpp>

#include "scene/scene_object.h"

namespace qs::scene {

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;  // unit length
};

class TGLCamera : public TGLBaseSceneObject {
 public:
  TGLCamera() : TGLBaseSceneObject(ObjectKind::Camera) {}

  // Limits of the angle between +Y and the line from the target to the camera.
  static constexpr double kMinPolarAngle = 0.025;
  // Focal length 50 at scene scale 1 spans this many pixels per unit of tangent.
  static constexpr float kPixelsPerFocalUnit = 5.5f;
  static constexpr float kNearPlane = 0.1f;

  const TGLBaseSceneObject* TargetObject = nullptr;
  float FocalLength = 50.0f;
  float DepthOfView = 100.0f;
  float SceneScale = 1.0f;

  // Keeps the distance to the target: first the angle from the vertical grows by
  // pitch_delta degrees (held within kMinPolarAngle and pi - kMinPolarAngle), then
  // the camera turns about the vertical through the target by turn_delta degrees,
  // in the sense that carries +Z toward +X.
  void MoveAroundTarget(double pitch_delta, double turn_delta);

  glm::vec3 TargetPosition() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(int viewport_width, int viewport_height) const;
  // The ray through the centre of viewer pixel (x, y), y counted down from the top.
  Ray PixelRay(int viewport_width, int viewport_height, int x, int y) const;
};

}  // namespace qs::scene
