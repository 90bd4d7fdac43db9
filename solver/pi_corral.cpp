// Why pushing a fence box first loses nothing: let C be a corral (free cells the worker
// cannot reach, all of them one component or all of them together) and B the boxes next
// to it. Until a box of B moves, the worker cannot enter C and no other box can enter C
// or B's cells. If C still needs a change, every solution pushes a box of B at some
// point; take the first such push. Before it only other boxes moved, which touched
// neither C nor B. When no box of B could ever be pushed out of C's way before that
// (ahead a wall, a box of B, a dead cell; or behind a wall, a box of B, a cell of C),
// that push goes into C, from a cell that no box of B fills: if that cell is reachable
// now, the push can be made first and the other pushes after it, unchanged, reach the
// same position with the same number of pushes.
#include "solver/pi_corral.h"

#include "solver/cell_bits.h"

namespace qs::solver {
namespace {

bool In(Bits set, int cell) { return cell != kNoCell && ((set >> cell) & 1) != 0; }

// The pushes of the fence that can be made now, or -1 when `corral` is not a PI-corral.
int FencePushes(const PushDistances& distances, Bits reach, Bits corral, Bits fence) {
  const Bits open = ToBits(distances.OpenCells());
  const Bits live = ToBits(distances.LiveCells());
  int pushes = 0;
  for (Bits rest = fence; rest; rest &= rest - 1) {
    const int box = LowestCell(rest);
    for (int dir = 0; dir < kDirections; ++dir) {
      const int ahead = Step(box, dir), behind = Step(box, Opposite(dir));
      if (!In(open, ahead) || !In(open, behind) || !In(live, ahead) || In(fence, ahead)) continue;
      if (In(corral, behind) || In(fence, behind)) continue;
      if (!In(corral, ahead)) return -1;  // a push out of the corral's way, now or later
      if (!In(reach, behind)) return -1;  // into it, but not open to the worker now
      ++pushes;
    }
  }
  return pushes;
}

}  // namespace

bool FindPiCorral(const Puzzle& puzzle, const PushDistances& distances, const CellSet& boxes, int worker,
                  CellSet& fence) {
  if (boxes.Count() != distances.PlaceCount()) return false;
  const Bits open = ToBits(distances.OpenCells());
  const Bits box_bits = ToBits(boxes);
  const Bits places = ToBits(puzzle.places);
  const Bits free = open & ~box_bits;
  const Bits reach = Flood(Bits(1) << worker, free);
  const Bits unreached = free & ~reach;
  if (unreached == 0) return false;
  int best_pushes = -1;
  Bits best_fence = 0;
  auto consider = [&](Bits corral) {
    const Bits fence = Neighbours(corral) & box_bits;
    // A corral whose fence boxes are all on places and whose places are all filled may
    // never need to change.
    if ((fence & ~places) == 0 && (corral & places) == 0) return;
    const int pushes = FencePushes(distances, reach, corral, fence);
    if (pushes < 0 || (best_pushes >= 0 && pushes >= best_pushes)) return;
    best_pushes = pushes;
    best_fence = fence;
  };
  int components = 0;
  for (Bits rest = unreached; rest;) {
    const Bits corral = Flood(Bits(1) << LowestCell(rest), unreached);
    rest &= ~corral;
    ++components;
    consider(corral);
  }
  if (components > 1) consider(unreached);
  if (best_pushes < 0) return false;
  fence = ToCellSet(best_fence);
  return true;
}

}  // namespace qs::solver
