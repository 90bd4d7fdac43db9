// Dead positions told by the boxes on places alone, from a table made once per board.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/cell_bits.h"
#include "solver/puzzle.h"

namespace qs::solver {

// Take every box off the places away, and let a box appear on any open cell off the
// places whenever the worker can push it from there onto a place. If the places can
// no longer all be filled from the boxes left on them, with the worker where it
// stands, the position is dead: every real solution is also a solution of that easier
// game, since the boxes taken away only ever stand in the way of the worker and of
// the boxes on places. This catches places that boxes already on places have walled
// off for good, as in a row of places filled in the wrong order.
class PlaceDeadlocks {
 public:
  // Boards with more places than this are not tabled, and nothing is dead.
  static constexpr int kMostPlaces = 12;

  PlaceDeadlocks() = default;
  explicit PlaceDeadlocks(const Puzzle& puzzle);

  // True when the places cannot all be filled from `boxes` with the worker on `worker`.
  bool Dead(const CellSet& boxes, int worker) const {
    if (good_.empty()) return false;
    uint32_t filled = 0;
    for (int i = 0; i < place_count_; ++i) filled |= boxes.Has(place_cells_[i]) ? 1u << i : 0u;
    return ((good_[filled] >> worker) & 1) == 0;
  }

 private:
  bool RegionReachesGood(uint32_t filled, Bits boxes, Bits region) const;

  int place_count_ = 0;
  std::array<int, kMostPlaces> place_cells_{};
  std::array<int8_t, kCells> place_index_{};  // -1 off the places
  Bits open_ = 0;
  Bits places_ = 0;
  // By the set of filled places (bit i: place i): the worker cells from which every
  // place can still be filled.
  std::vector<Bits> good_;
};

}  // namespace qs::solver
