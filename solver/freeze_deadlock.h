// Freeze deadlocks: a box that can be pushed along neither axis (held by walls,
// dead squares or other frozen boxes) while it, or a box freezing it, is off a place.
#pragma once

#include "solver/push_distances.h"
#include "solver/puzzle.h"

namespace qs::solver {

// True when the box just pushed to `cell` leaves the position unsolvable by freezing.
// Only meaningful when every box is needed on a place (as many boxes as places).
bool CausesFreezeDeadlock(const Puzzle& puzzle, const PushDistances& distances,
                          const CellSet& boxes, int cell);

}  // namespace qs::solver
