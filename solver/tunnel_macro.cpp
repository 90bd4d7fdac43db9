// Why this keeps the fewest pushes: with walls on both sides of the box across the
// push, the box can only move along the tunnel. When the position's PI-corral fence is
// this box alone, with one push, some solution with the fewest pushes from here starts
// with that push (see pi_corral.cpp), and it can only be the push forward; so the
// position in between needs no node of its own. A fence with no push is a dead end.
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
    CellSet alone;
    alone.Add(cell);
    if (fence != alone) return true;
    if (fence_pushes == 0) return false;
    const int next = Step(cell, dir);
    boxes.Remove(cell);
    boxes.Add(next);
    ++extra_pushes;
    if (DeadPosition(puzzle, distances, boxes, cell, next, prunings)) return false;
    cell = next;
  }
  return true;
}

}  // namespace qs::solver
