// Dead positions: box sets from which no solution can follow, whatever is pushed next.
// The searches call DeadPosition on every position a push makes.
#pragma once

#include "solver/push_distances.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace qs::solver {

// True when the position (boxes, worker) that the push of a box onto `moved_to` made
// has no solution. Always tried: the box on a dead square, and boxes frozen off a
// place around it. With `prunings.closed_deadlocks`, boxes that can never move again
// whatever the others do (walls and boxes closing a cell the worker cannot reach, as
// on a diagonal of boxes) with one off a place. With `prunings.bipartite_deadlocks`,
// places that too few boxes can reach (no box for each), counting a box that can
// never move as able to reach only its own cell. Only used when every box is needed
// on a place (as many boxes as places); otherwise it is always false.
bool DeadPosition(const Puzzle& puzzle, const PushDistances& distances, const CellSet& boxes, int worker,
                  int moved_to, const Prunings& prunings);

// The boxes that can never be pushed again from this position, found by letting every
// box that has a push now (to a cell that is not dead) vanish, over and over, while
// the worker's region grows: what stays can never move. Exposed for the tests.
CellSet BoxesThatCanNeverMove(const PushDistances& distances, const CellSet& boxes, int worker);

// True when every place can get a box of its own, a box reaching a place by the lone
// box distances; `fixed` boxes stay where they are (on a place, or the answer is false).
bool EveryPlaceCanGetABox(const PushDistances& distances, const CellSet& boxes, const CellSet& fixed);

}  // namespace qs::solver
