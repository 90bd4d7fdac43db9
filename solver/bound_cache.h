// Remembered matching bounds by box set: the fewest-moves search meets one box set
// with many worker cells, and the bound depends on the boxes only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/cell_set.h"

namespace qs::solver {

class BoundCache {
 public:
  static constexpr int kUnknown = -1;

  // The stored bound for these boxes (hash: their Zobrist box hash), or kUnknown.
  int Find(uint64_t hash, const CellSet& boxes) const;
  void Insert(uint64_t hash, const CellSet& boxes, int bound);
  size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot); }

 private:
  struct Slot {
    CellSet boxes;
    uint64_t hash = 0;
    int32_t bound = kUnknown;  // kUnknown: empty slot
  };
  void Grow();
  std::vector<Slot> slots_ = std::vector<Slot>(1 << 12);
  size_t used_ = 0;
};

}  // namespace qs::solver
