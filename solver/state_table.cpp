// Linear probing; the table doubles when it is half full.
#include "solver/state_table.h"

namespace qs::solver {

// Probes linearly from the home slot until an empty slot; the kept upper half rules out most slots
// before any node is read, then hash, key worker and boxes must all match. Insert keeps half the
// slots empty, so the loop ends.
uint32_t StateTable::Find(const NodeStore& nodes, uint64_t hash,
                          const CellSet& boxes, uint8_t key_worker) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t high = High(hash);
  for (size_t slot = Home(high);; slot = (slot + 1) & mask) {
    const Slot& entry = slots_[slot];
    if (entry.index == kAbsent) return kAbsent;
    if (entry.hash_high != high) continue;
    const SearchNode& node = nodes[entry.index];
    if (node.hash == hash && node.key_worker == key_worker && node.boxes == boxes) return entry.index;
  }
}

void StateTable::PrefetchNode(const NodeStore& nodes, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t high = High(hash);
  for (size_t slot = Home(high);; slot = (slot + 1) & mask) {
    const Slot& entry = slots_[slot];
    if (entry.index == kAbsent) return;
    if (entry.hash_high != high) continue;
    __builtin_prefetch(&nodes[entry.index]);
    return;
  }
}

void StateTable::Insert(const NodeStore& nodes, uint32_t index) {
  // Doubles before the table would pass half full: with 4096 slots and 2048 used, 2049 * 2 > 4096,
  // so it grows to 8192 first.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  Place({index, High(nodes[index].hash)});
  ++used_;
}

void StateTable::Place(Slot slot) {
  const size_t mask = slots_.size() - 1;
  size_t at = Home(slot.hash_high);
  while (slots_[at].index != kAbsent) at = (at + 1) & mask;
  slots_[at] = slot;
}

void StateTable::Grow() {
  Slots old = std::move(slots_);
  // One more shift bit lets Home read one more bit of each kept upper half, matching the doubled
  // size.
  ++shift_;
  slots_.assign(old.size() * 2, Slot{});
  for (const Slot& slot : old) {
    if (slot.index != kAbsent) Place(slot);
  }
}

}  // namespace qs::solver
