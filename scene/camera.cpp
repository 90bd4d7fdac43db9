// Camera orbit, view and projection.
#include "scene/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace qs::scene {

glm::vec3 TGLCamera::TargetPosition() const {
  return TargetObject ? TargetObject->AbsolutePosition() : glm::vec3(0.0f);
}

void TGLCamera::MoveAroundTarget(double pitch_delta, double turn_delta) {
  const glm::dvec3 target(TargetPosition());
  glm::dvec3 offset = glm::dvec3(Position) - target;
  const double distance = glm::length(offset);
  // With the camera on its target the angles are undefined, so nothing moves.
  if (distance < 1e-9) return;
  double polar = std::acos(std::clamp(offset.y / distance, -1.0, 1.0));
  // Offset (0, 0, 10) has polar pi/2 and azimuth 0; a turn_delta of 90 gives azimuth pi/2 and
  // moves it to (10, 0, 0).
  double azimuth = std::atan2(offset.x, offset.z);  // 0 on +Z, pi/2 on +X
  // Clamping short of 0 and pi keeps the camera off the vertical, where the fixed +Y up vector of
  // ViewMatrix would be parallel to the view.
  polar = std::clamp(polar + glm::radians(pitch_delta), kMinPolarAngle, glm::pi<double>() - kMinPolarAngle);
  azimuth += glm::radians(turn_delta);
  const double horizontal = distance * std::sin(polar);
  offset = glm::dvec3(horizontal * std::sin(azimuth), distance * std::cos(polar), horizontal * std::cos(azimuth));
  Position = glm::vec3(target + offset);
}

glm::mat4 TGLCamera::ViewMatrix() const {
  return glm::lookAt(AbsolutePosition(), TargetPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::mat4 TGLCamera::ProjectionMatrix(int viewport_width, int viewport_height) const {
  const float w = static_cast<float>(std::max(viewport_width, 1));
  const float h = static_cast<float>(std::max(viewport_height, 1));
  // Half the view height over the focal length in pixels is the tangent of half the field of view:
  // focal 50 at scale 1 gives 275 pixels, so a 550-pixel-high view gets 2*atan(1), 90 degrees.
  const float focal_pixels = FocalLength * SceneScale * kPixelsPerFocalUnit;
  const float fovy = 2.0f * std::atan((h * 0.5f) / focal_pixels);
  return glm::perspective(fovy, w / h, kNearPlane, DepthOfView);
}

Ray TGLCamera::PixelRay(int viewport_width, int viewport_height, int x, int y) const {
  const float w = static_cast<float>(std::max(viewport_width, 1));
  const float h = static_cast<float>(std::max(viewport_height, 1));
  // Half a pixel is added to aim at the pixel's centre, and y is flipped because pixels count down
  // while NDC y counts up.
  const float ndc_x = (2.0f * (static_cast<float>(x) + 0.5f) / w) - 1.0f;
  const float ndc_y = 1.0f - (2.0f * (static_cast<float>(y) + 0.5f) / h);
  const glm::mat4 inverse = glm::inverse(ProjectionMatrix(viewport_width, viewport_height) * ViewMatrix());
  // Unprojecting NDC depth -1 and 1 gives points on the near and far planes; dividing by w undoes
  // the perspective.
  glm::vec4 near_point = inverse * glm::vec4(ndc_x, ndc_y, -1.0f, 1.0f);
  glm::vec4 far_point = inverse * glm::vec4(ndc_x, ndc_y, 1.0f, 1.0f);
  near_point /= near_point.w;
  far_point /= far_point.w;
  Ray ray;
  ray.origin = glm::vec3(near_point);
  ray.direction = glm::normalize(glm::vec3(far_point - near_point));
  return ray;
}

}  // namespace qs::scene
