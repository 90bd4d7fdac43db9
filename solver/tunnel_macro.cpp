// Why this keeps the fewest pushes: with walls on both sides of the box across the
// push, the box can only move along the tunnel, and the worker stands behind it. When
// the position has a PI-corral whose fence holds this box and whose only push now is
// pushing it on, some solution with the fewest pushes from here starts with that push
// (see pi_corral.cpp), so the position in between needs no node of its own. A fence
// with no push at all is a dead end.
#include "solver/tunnel_macro.h"

#include "solver/deadlocks.h"
#include "solver/pi_corral.h"

namespace qs::solver {
namespace {

bool BetweenWalls(const Puzzle& puzzle, int cell, int dir) {
  const int side = dir ^ 2;  // a direction across `dir`
  return !puzzle.Open(Step(cell, side)) && !puzzle.Open(Step(cell, Opposite(side)));
}

}  // namespace

bool PushOnThroughTunnel(const Puzzle& puzzle, const PushDistances& distances, const Prunings& prunings,
                         CellSet& boxes, int dir, int& cell, int& extra_pushes) {
  extra_pushes = 0;
  while (BetweenWalls(puzzle, cell, dir) && !boxes.Contains(puzzle.places)) {
    CellSet fence;
    int fence_pushes = 0;
    const int worker = Step(cell, Opposite(dir));
    if (!FindPiCorral(puzzle, distances, boxes, worker, fence, &fence_pushes)) return true;
    if (fence_pushes == 0) return false;
    // The box is in the fence, so the cell ahead of it is in the corral: when it is
    // not dead, pushing on is one of the fence's pushes, and the only one.
    const int next = Step(cell, dir);
    if (!fence.Has(cell) || fence_pushes != 1 || distances.Dead(next)) return true;
    boxes.Remove(cell);
    boxes.Add(next);
    ++extra_pushes;
    if (DeadPosition(puzzle, distances, boxes, cell, next, prunings)) return false;
    cell = next;
  }
  return true;
}

}  // namespace qs::solver
