// Remembered matching bounds by box set: the fewest-moves search meets one box set
// with many worker cells, and the bound depends on the boxes only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/cell_set.h"
#include "solver/huge_page_allocator.h"
#include "solver/push_distances.h"

namespace qs::solver {

class BoundCache {
 public:
  static constexpr int kUnknown = -1;

  // The stored bound for these boxes (hash: their Zobrist box hash), or kUnknown.
  int Find(uint64_t hash, const CellSet& boxes) const;
  void Insert(uint64_t hash, const CellSet& boxes, int bound);
  // The matching bound of these boxes, worked out on the first ask and remembered.
  int Matching(const PushDistances& distances, const CellSet& boxes, uint64_t hash);
  // Asks the processor to fetch the slot where a look-up of `hash` starts.
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
  size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot); }
  size_t Used() const { return used_; }
  // Bytes a new table would take if `more` box sets were stored now, else 0.
  size_t GrowthBytes(size_t more) const {
    return (used_ + more) * 2 > slots_.size() ? slots_.size() * 2 * sizeof(Slot) : 0;
  }

 private:
  // 16 bytes: board cells stop at 99, so the top 16 bits of `hi` hold bound + 1
  // (0 marks an empty slot, kNoMatchingCode a box set no matching covers).
  struct Slot {
    uint64_t lo = 0;
    uint64_t hi_and_bound = 0;
  };
  static constexpr int kBoundShift = 48;
  static constexpr uint64_t kNoMatchingCode = 0xFFFF;
  static constexpr uint64_t kHiMask = (uint64_t{1} << kBoundShift) - 1;
  void Place(const Slot& slot, uint64_t hash);
  void Grow();
  using Slots = std::vector<Slot, HugePageAllocator<Slot>>;
  Slots slots_ = Slots(1 << 10);
  size_t used_ = 0;
};

}  // namespace qs::solver
