// Turning the arrows with the view.
#include "game/view_arrows.h"

#include <cmath>

namespace qs {

namespace {

// The arrows in the order of the world directions they step toward as the camera turns
// them: +Z, +X, -Z, -X.
constexpr PlayAction kAround[] = {PlayAction::Left, PlayAction::Down, PlayAction::Right, PlayAction::Up};

}  // namespace

int QuarterTurns(double turn_degrees) {
  if (!std::isfinite(turn_degrees)) return 0;
  const long quarters = std::lround(std::remainder(turn_degrees, 360.0) / 90.0);
  return static_cast<int>(((quarters % 4) + 4) % 4);
}

PlayAction ArrowForView(PlayAction action, double turn_degrees) {
  for (int i = 0; i < 4; ++i) {
    if (kAround[i] == action) return kAround[(i + QuarterTurns(turn_degrees)) % 4];
  }
  return action;
}

}  // namespace qs
