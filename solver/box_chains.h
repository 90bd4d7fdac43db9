// For the fewest-moves search: the stored positions of each box set, chained newest
// first, so that a new position can be compared with the others on the same boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/cell_set.h"
#include "solver/node_store.h"

namespace qs::solver {

class BoxChains {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The newest chained node with these boxes (box_hash: their Zobrist hash), or kNone.
  uint32_t First(const NodeStore& nodes, uint64_t box_hash, const CellSet& boxes) const;
  uint32_t Next(uint32_t node) const { return node < next_.size() ? next_[node] : kNone; }
  // Chains nodes[node] in front of the others with its boxes.
  void Add(const NodeStore& nodes, uint64_t box_hash, uint32_t node);

  size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot) + next_.capacity() * sizeof(uint32_t); }
  size_t GrowthBytes(size_t more) const {
    const size_t slots = (used_ + more) * 2 > slots_.size() ? slots_.size() * 2 * sizeof(Slot) : 0;
    const size_t next = next_.size() + more > next_.capacity() ? next_.capacity() * 2 * sizeof(uint32_t) : 0;
    return slots + next;
  }

 private:
  struct Slot {
    uint32_t head = kNone;
    uint32_t hash_high = 0;
  };
  size_t Probe(const NodeStore& nodes, uint64_t box_hash, const CellSet& boxes) const;
  void Grow(const NodeStore& nodes);
  std::vector<Slot> slots_ = std::vector<Slot>(1 << 10);
  std::vector<uint32_t> next_;
  size_t used_ = 0;
};

}  // namespace qs::solver
