// Home, the view from above, and the arrows that follow the view.
#include "shell/view_turn.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "game/view_arrows.h"

namespace qs::shell {

namespace {

// The camera's place about its target: distance, angle from the vertical, and turn
// about the vertical (0 on +Z, growing toward +X), in radians.
struct Around {
  double distance, polar, azimuth;
};

Around AroundOf(const glm::vec3& offset) {
  const double distance = glm::length(glm::dvec3(offset));
  if (distance < 1e-9) return {0, 0, 0};
  return {distance, std::acos(std::clamp(offset.y / distance, -1.0, 1.0)), std::atan2(offset.x, offset.z)};
}

glm::vec3 OffsetOf(const Around& a) {
  const double horizontal = a.distance * std::sin(a.polar);
  return glm::vec3(glm::dvec3(horizontal * std::sin(a.azimuth), a.distance * std::cos(a.polar),
                              horizontal * std::cos(a.azimuth)));
}

}  // namespace

ViewTurn::ViewTurn(scene::TGLCamera& camera) : camera_(camera), home_(camera.Position) {}

double ViewTurn::TurnDegrees() const {
  const glm::vec3 target = camera_.TargetPosition();
  const double now = AroundOf(camera_.Position - target).azimuth;
  const double start = AroundOf(home_ - target).azimuth;
  return glm::degrees(now - start);
}

PlayAction ViewTurn::Steer(PlayAction action) const {
  return follow_ ? ArrowForView(action, TurnDegrees()) : action;
}

bool ViewTurn::Act(PlayAction action) {
  switch (action) {
    case PlayAction::ViewHome:
      top_down_ = false;
      MoveTo(home_);
      return true;
    case PlayAction::TopView: {
      if (top_down_) {
        top_down_ = false;
        MoveTo(before_top_);
        return true;
      }
      // Where a move under way was going is where the camera stands.
      before_top_ = move_ ? move_->to : camera_.Position;
      const glm::vec3 target = camera_.TargetPosition();
      Around above = AroundOf(before_top_ - target);
      // Straight down, the board square on the screen: turned to the nearest side of it.
      above.polar = scene::TGLCamera::kMinPolarAngle;
      const double quarter = glm::half_pi<double>();
      above.azimuth = std::round(above.azimuth / quarter) * quarter;
      top_down_ = true;
      MoveTo(target + OffsetOf(above));
      return true;
    }
    default: return false;
  }
}

void ViewTurn::MoveTo(const glm::vec3& to) { move_ = Move{camera_.Position, to, std::nullopt}; }

void ViewTurn::AfterFrame(double new_time) {
  if (!move_) return;
  if (!move_->start) move_->start = new_time;
  const double t = std::clamp((new_time - *move_->start) / kTurnSeconds, 0.0, 1.0);
  const glm::vec3 target = camera_.TargetPosition();
  const Around from = AroundOf(move_->from - target), to = AroundOf(move_->to - target);
  const double turn = std::remainder(to.azimuth - from.azimuth, 2 * glm::pi<double>());  // the short way round
  const Around now{from.distance + (to.distance - from.distance) * t, from.polar + (to.polar - from.polar) * t,
                   from.azimuth + turn * t};
  camera_.Position = t >= 1.0 ? move_->to : target + OffsetOf(now);
  if (t >= 1.0) move_.reset();
}

}  // namespace qs::shell
