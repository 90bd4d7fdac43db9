// Arrows that follow the view: which step an arrow asks for once the camera has been
// turned about the board, so that each arrow moves the worker toward that side of the
// screen. At the camera's default place every arrow keeps its own step.
#pragma once

#include "game/play_action.h"

namespace qs {

// The step `action` (Up, Down, Left, Right) asks for with the camera turned by
// `turn_degrees` about the vertical from its default place, counted in the sense that
// carries +Z toward +X. The turn counts to the nearest quarter turn (a half way turns
// on). Any other action is itself.
PlayAction ArrowForView(PlayAction action, double turn_degrees);

// The quarter turns (0..3) nearest to `turn_degrees`.
int QuarterTurns(double turn_degrees);

}  // namespace qs
