// Where the worker can walk among walls and boxes: flood fill with step counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solver/puzzle.h"

namespace qs::solver {

struct WalkMap {
  std::array<int16_t, kCells> steps;  // -1 where the worker cannot go
  int smallest_cell = kNoCell;        // the region's first cell in reading order
  bool Reaches(int cell) const { return cell != kNoCell && steps[cell] >= 0; }
};

// The cells of a puzzle that are not walls, worked out once for the many walks of a
// search.
struct OpenCells {
  explicit OpenCells(const Puzzle& puzzle);
  CellSet cells;
};

// Breadth-first walk from `start` over open cells not holding a box.
WalkMap Walk(const Puzzle& puzzle, const CellSet& boxes, int start);
WalkMap Walk(const OpenCells& open, const CellSet& boxes, int start);

// The cells the worker can walk to from `start`.
CellSet Region(const OpenCells& open, const CellSet& boxes, int start);

// Only the region's first cell: the worker's position up to walking.
int NormalizedWorker(const Puzzle& puzzle, const CellSet& boxes, int start);
int NormalizedWorker(const OpenCells& open, const CellSet& boxes, int start);

// The walk from `start` to `target` as direction indices; empty if unreachable or equal.
bool WalkPath(const Puzzle& puzzle, const CellSet& boxes, int start, int target,
              std::string& letters);

}  // namespace qs::solver
