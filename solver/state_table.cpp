// Linear probing; the table doubles when it is half full.
#include "solver/state_table.h"

namespace qs::solver {

uint32_t StateTable::Find(const std::vector<SearchNode>& nodes, uint64_t hash,
                          const CellSet& boxes, uint8_t key_worker) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t index = slots_[slot];
    if (index == kAbsent) return kAbsent;
    const SearchNode& node = nodes[index];
    if (node.hash == hash && node.key_worker == key_worker && node.boxes == boxes) return index;
  }
}

void StateTable::Insert(const std::vector<SearchNode>& nodes, uint32_t index) {
  if ((used_ + 1) * 2 > slots_.size()) Grow(nodes);
  const size_t mask = slots_.size() - 1;
  size_t slot = nodes[index].hash & mask;
  while (slots_[slot] != kAbsent) slot = (slot + 1) & mask;
  slots_[slot] = index;
  ++used_;
}

void StateTable::Grow(const std::vector<SearchNode>& nodes) {
  std::vector<uint32_t> old = std::move(slots_);
  slots_.assign(old.size() * 2, kAbsent);
  const size_t mask = slots_.size() - 1;
  for (uint32_t index : old) {
    if (index == kAbsent) continue;
    size_t slot = nodes[index].hash & mask;
    while (slots_[slot] != kAbsent) slot = (slot + 1) & mask;
    slots_[slot] = index;
  }
}

}  // namespace qs::solver
