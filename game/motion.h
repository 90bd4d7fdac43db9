// The step in progress, frame by frame: the worker and the pushed box move by a walk
// step toward their targets and are put exactly on them when they arrive.
#pragma once

#include "game/board_view.h"
#include "game/game_state.h"

namespace qs {

// A value cut to two decimals, for arrival tests that ignore accumulated error.
float TwoDecimals(double value);

// How far the worker goes in one frame at the Normal speed.
constexpr float kNormalWalkStep = 0.1f;

// One frame of motion while the worker walks: moves the worker (and the pushed box)
// by `walk_step`, snaps each onto its target when it arrives, ends the walk animation.
// Returns true when the pushed box arrived this frame (the caller then tests for a win).
bool AdvanceMotion(GameState& state, BoardView& view, float walk_step = kNormalWalkStep);

// Ends a step at once: worker and box put on their targets, flags cleared, worker
// standing. Used before an undo so that no motion is left pending.
void FinishStepNow(GameState& state, BoardView& view);

}  // namespace qs
