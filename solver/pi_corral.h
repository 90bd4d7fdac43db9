// PI-corrals: an area the worker cannot reach, fenced by boxes that can only be pushed
// into it, each such push open to the worker now. Some solution with the fewest pushes
// from here starts by pushing one of those boxes, so the push search may try only them.
#pragma once

#include "solver/push_distances.h"
#include "solver/puzzle.h"

namespace qs::solver {

// When the position (boxes, worker) has a PI-corral that still needs a change (a
// fence box off a place, or a place inside it without a box), true with `fence` set to
// the boxes of the one whose pushes are fewest (a fence with no push now means the
// position has no solution). Only used when every box is needed on a place.
bool FindPiCorral(const Puzzle& puzzle, const PushDistances& distances, const CellSet& boxes, int worker,
                  CellSet& fence);

}  // namespace qs::solver
