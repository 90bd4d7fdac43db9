// One stored position of the search: the boxes, the worker, how it was reached and
// its lower bound.
#pragma once

#include <cstdint>

#include "solver/cell_set.h"

namespace qs::solver {

struct SearchNode {
  CellSet boxes;
  uint64_t hash = 0;
  uint32_t parent = 0;     // index of the node before the last push (itself for the root)
  uint16_t pushes = 0;
  uint16_t moves = 0;
  uint8_t worker = 0;      // the worker's exact cell after the last push
  uint8_t key_worker = 0;  // the worker cell that identifies the position
  uint16_t bound = 0;      // lower bound on the pushes still needed
  bool closed = false;
  bool bound_exact = false;  // `bound` is the matching, not yet only the cheap bound
};

}  // namespace qs::solver
