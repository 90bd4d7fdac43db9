// Worker flood fills used by the search and by solution reconstruction: bit-set
// breadth-first layers over the 100 cells.
#include "solver/reachability.h"

#include <algorithm>
#include <bit>
#include <string>

#include "solver/cell_bits.h"

namespace qs::solver {

namespace {

// Cells the worker may stand on: open cells with every box cell removed.
Bits FreeCells(const OpenCells& open, const CellSet& boxes) { return ToBits(open.cells) & ~ToBits(boxes); }

}  // namespace

OpenCells::OpenCells(const Puzzle& puzzle) : cells(ToCellSet(OpenBits(puzzle))) {}

WalkMap Walk(const Puzzle& puzzle, const CellSet& boxes, int start) { return Walk(OpenCells(puzzle), boxes, start); }

int NormalizedWorker(const Puzzle& puzzle, const CellSet& boxes, int start) {
  return NormalizedWorker(OpenCells(puzzle), boxes, start);
}

// `start` is marked 0 and counted as reached even when it is not free, so a start on a box still
// spreads to its free neighbours.
WalkMap Walk(const OpenCells& open, const CellSet& boxes, int start) {
  // Breadth first, one whole distance layer per step as a bit set.
  WalkMap map;
  map.steps.fill(-1);
  const Bits free = FreeCells(open, boxes);
  Bits seen = Bits(1) << start, layer = seen;
  map.steps[start] = 0;
  // Each pass adds the unseen free neighbours of the last layer, all at one distance. The loop
  // ends when a layer comes out empty.
  for (int16_t distance = 1; layer; ++distance) {
    layer = Neighbours(layer) & free & ~seen;
    seen |= layer;
    for (Bits bits = layer; bits; bits &= bits - 1) map.steps[LowestCell(bits)] = distance;
  }
  // The lowest reached cell, the same cell NormalizedWorker gives, so two positions whose workers
  // share a region get the same worker key.
  map.smallest_cell = LowestCell(seen);
  return map;
}

CellSet Region(const OpenCells& open, const CellSet& boxes, int start) {
  return ToCellSet(Flood(Bits(1) << start, FreeCells(open, boxes)));
}

int NormalizedWorker(const OpenCells& open, const CellSet& boxes, int start) {
  return LowestCell(Flood(Bits(1) << start, FreeCells(open, boxes)));
}

bool WalkPath(const Puzzle& puzzle, const CellSet& boxes, int start, int target,
              std::string& letters) {
  const WalkMap map = Walk(puzzle, boxes, start);
  if (!map.Reaches(target)) return false;
  std::string reversed;
  // Walks back from `target`, each time to a neighbour whose step count is one less. That
  // neighbour was reached, so it is free, and moving `dir` from it lands on `cell`. The counts
  // fall to 0 only at `start`, so the loop ends there.
  for (int cell = target; cell != start;) {
    for (int dir = 0; dir < kDirections; ++dir) {
      const int prev = Step(cell, Opposite(dir));
      if (prev != kNoCell && map.steps[prev] == map.steps[cell] - 1) {
        reversed.push_back(kWalkLetters[dir]);
        cell = prev;
        break;
      }
    }
  }
  // Appends and does not clear `letters`. When start equals target nothing is added and the result
  // is still true.
  letters.append(reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace qs::solver
