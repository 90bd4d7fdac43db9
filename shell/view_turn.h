// The view's keys as a play component: Home turns the camera back to where it stood
// at the start, T looks straight down on the board (turned to the side of the board
// nearest to the camera, so it stands square on the screen) and back, each move animated over
// a quarter second of game time. With "arrows follow the view" on, it turns each arrow
// toward the side of the screen it points to as the camera now stands. Its state (the
// view from above, the move under way) is the view's own, apart from the game's.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "scene/camera.h"
#include "shell/play_component.h"

namespace qs::shell {

class ViewTurn : public PlayComponent {
 public:
  static constexpr double kTurnSeconds = 0.25;

  // `camera` stands at its start now: Home brings it back there.
  explicit ViewTurn(scene::TGLCamera& camera);

  void SetArrowsFollowView(bool on) { follow_ = on; }
  bool ArrowsFollowView() const { return follow_; }
  // The step an arrow asks for as the camera stands (itself when the setting is off).
  PlayAction Steer(PlayAction action) const;
  // The camera's turn about the vertical from its start, in degrees.
  double TurnDegrees() const;
  bool TopDown() const { return top_down_; }
  bool Moving() const { return move_.has_value(); }

  bool Act(PlayAction action) override;
  void AfterFrame(double new_time) override;

 private:
  struct Move {
    glm::vec3 from, to;
    std::optional<double> start;  // game time of the first frame of the move
  };
  void MoveTo(const glm::vec3& to);

  scene::TGLCamera& camera_;
  glm::vec3 home_;
  glm::vec3 before_top_{0.0f};  // where the camera stood before looking down
  bool top_down_ = false;
  bool follow_ = false;
  std::optional<Move> move_;
};

}  // namespace qs::shell
