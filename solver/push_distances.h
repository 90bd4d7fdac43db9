// Per-place push distances for a lone box, and the dead squares they imply: cells
// from which a box can never reach any place.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/puzzle.h"

namespace qs::solver {

constexpr uint8_t kUnreachable = 255;

class PushDistances {
 public:
  explicit PushDistances(const Puzzle& puzzle);

  // Fewest pushes that move a lone box from `cell` onto place number `place_index`
  // (places in increasing cell order), kUnreachable when it cannot get there.
  uint8_t Distance(int place_index, int cell) const { return table_[place_index][cell]; }
  int PlaceCount() const { return static_cast<int>(table_.size()); }
  int PlaceCell(int place_index) const { return place_cells_[place_index]; }
  // No place can be reached from this cell by a box.
  bool Dead(int cell) const { return dead_[cell]; }
  // Fewest pushes from this cell to the nearest place, kUnreachable if none.
  uint8_t Nearest(int cell) const { return nearest_[cell]; }
  // The open cells (not walls), and those of them that are not dead.
  const CellSet& OpenCells() const { return open_; }
  const CellSet& LiveCells() const { return live_; }

 private:
  std::vector<std::array<uint8_t, kCells>> table_;
  std::vector<int> place_cells_;
  std::array<bool, kCells> dead_{};
  std::array<uint8_t, kCells> nearest_{};
  CellSet open_, live_;
};

}  // namespace qs::solver
