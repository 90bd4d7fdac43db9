// Worker flood fills used by the search and by solution reconstruction: bit-set
// breadth-first layers over the 100 cells.
#include "solver/reachability.h"

#include <algorithm>
#include <bit>
#include <string>

namespace qs::solver {

namespace {

using Bits = unsigned __int128;

Bits ToBits(const CellSet& set) { return (Bits(set.hi) << 64) | set.lo; }

// Cells a board row wide (kBoardSize columns), with the first or last column masked,
// so that a sideways shift never wraps onto the next row.
struct ColumnMasks {
  Bits not_first = 0, not_last = 0, board = 0;
  ColumnMasks() {
    for (int cell = 0; cell < kCells; ++cell) {
      board |= Bits(1) << cell;
      if (cell % kBoardSize != 0) not_first |= Bits(1) << cell;
      if (cell % kBoardSize != kBoardSize - 1) not_last |= Bits(1) << cell;
    }
  }
};
const ColumnMasks kMasks;

// The cells one step from any cell of `cells`.
Bits Neighbours(Bits cells) {
  return ((cells << kBoardSize) | (cells >> kBoardSize) | ((cells & kMasks.not_last) << 1) |
          ((cells & kMasks.not_first) >> 1)) &
         kMasks.board;
}

Bits FreeCells(const OpenCells& open, const CellSet& boxes) { return ToBits(open.cells) & ~ToBits(boxes); }

int LowestCell(Bits cells) {
  const auto lo = static_cast<uint64_t>(cells);
  return lo ? std::countr_zero(lo) : 64 + std::countr_zero(static_cast<uint64_t>(cells >> 64));
}

}  // namespace

OpenCells::OpenCells(const Puzzle& puzzle) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (!puzzle.wall[cell]) cells.Add(cell);
  }
}

WalkMap Walk(const Puzzle& puzzle, const CellSet& boxes, int start) { return Walk(OpenCells(puzzle), boxes, start); }

int NormalizedWorker(const Puzzle& puzzle, const CellSet& boxes, int start) {
  return NormalizedWorker(OpenCells(puzzle), boxes, start);
}

WalkMap Walk(const OpenCells& open, const CellSet& boxes, int start) {
  // Breadth first, one whole distance layer per step as a bit set.
  WalkMap map;
  map.steps.fill(-1);
  const Bits free = FreeCells(open, boxes);
  Bits seen = Bits(1) << start, layer = seen;
  map.steps[start] = 0;
  for (int16_t distance = 1; layer; ++distance) {
    layer = Neighbours(layer) & free & ~seen;
    seen |= layer;
    for (Bits bits = layer; bits; bits &= bits - 1) map.steps[LowestCell(bits)] = distance;
  }
  map.smallest_cell = LowestCell(seen);
  return map;
}

CellSet Region(const OpenCells& open, const CellSet& boxes, int start) {
  const Bits free = FreeCells(open, boxes);
  Bits seen = Bits(1) << start, layer = seen;
  while (layer) {
    layer = Neighbours(layer) & free & ~seen;
    seen |= layer;
  }
  return {static_cast<uint64_t>(seen), static_cast<uint64_t>(seen >> 64)};
}

int NormalizedWorker(const OpenCells& open, const CellSet& boxes, int start) {
  return LowestCell(ToBits(Region(open, boxes, start)));
}

bool WalkPath(const Puzzle& puzzle, const CellSet& boxes, int start, int target,
              std::string& letters) {
  const WalkMap map = Walk(puzzle, boxes, start);
  if (!map.Reaches(target)) return false;
  std::string reversed;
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
  letters.append(reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace qs::solver
