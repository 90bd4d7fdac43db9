// Linear probing; the table doubles when it is half full.
#include "solver/bound_cache.h"

namespace qs::solver {

int BoundCache::Find(uint64_t hash, const CellSet& boxes) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.bound == kUnknown) return kUnknown;
    if (slot.hash == hash && slot.boxes == boxes) return slot.bound;
  }
}

void BoundCache::Insert(uint64_t hash, const CellSet& boxes, int bound) {
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while (slots_[at].bound != kUnknown) at = (at + 1) & mask;
  slots_[at] = {boxes, hash, bound};
  ++used_;
}

void BoundCache::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.size() * 2, Slot{});
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.bound != kUnknown) Insert(slot.hash, slot.boxes, slot.bound);
  }
}

}  // namespace qs::solver
