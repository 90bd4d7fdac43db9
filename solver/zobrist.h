// Zobrist keys: one fixed random 64-bit word per (box, cell) and (worker, cell),
// xor-ed together into a position's hash and updated by a push in O(1).
#pragma once

#include <array>
#include <cstdint>

#include "solver/cell_set.h"
#include "solver/puzzle.h"

namespace qs::solver {

class Zobrist {
 public:
  static const Zobrist& Keys();

  uint64_t Box(int cell) const { return box_[cell]; }
  uint64_t Worker(int cell) const { return worker_[cell]; }
  uint64_t Boxes(const CellSet& boxes) const {
    uint64_t hash = 0;
    boxes.ForEach([&](int cell) { hash ^= box_[cell]; });
    return hash;
  }

 private:
  Zobrist();
  std::array<uint64_t, kCells> box_{};
  std::array<uint64_t, kCells> worker_{};
};

}  // namespace qs::solver
