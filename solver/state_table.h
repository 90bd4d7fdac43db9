// The transposition table: an open-addressing hash index over the search's node
// store, keyed by box set and worker cell, hashed with Zobrist keys. Each slot keeps
// the upper half of its node's hash, so most probes never touch the node store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/cell_set.h"
#include "solver/huge_page_allocator.h"
#include "solver/node_store.h"

namespace qs::solver {

class StateTable {
 public:
  static constexpr uint32_t kAbsent = UINT32_MAX;

  // Index of the stored node with these boxes and key worker, or kAbsent.
  uint32_t Find(const NodeStore& nodes, uint64_t hash, const CellSet& boxes,
                uint8_t key_worker) const;
  // Records nodes[index]; the caller has checked it is absent.
  void Insert(const NodeStore& nodes, uint32_t index);
  // Asks the processor to fetch the slot where a look-up of `hash` starts.
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[Home(High(hash))]); }
  // Asks the processor to fetch the stored node a look-up of `hash` would compare
  // first, if any: with the slots fetched, the look-ups then wait on memory together.
  void PrefetchNode(const NodeStore& nodes, uint64_t hash) const;
  size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot); }
  // Bytes a new index would take if `more` positions were recorded now, else 0.
  size_t GrowthBytes(size_t more) const {
    return (used_ + more) * 2 > slots_.size() ? slots_.size() * 2 * sizeof(Slot) : 0;
  }

 private:
  struct Slot {
    uint32_t index = kAbsent;
    uint32_t hash_high = 0;
  };
  static uint32_t High(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
  // A slot's home is the top bits of the upper half of its hash, which the slot keeps:
  // growing places every slot again without reading the node store.
  size_t Home(uint32_t high) const { return high >> (32 - shift_); }
  void Place(Slot slot);
  void Grow();
  using Slots = std::vector<Slot, HugePageAllocator<Slot>>;
  int shift_ = 12;  // the table holds 1 << shift_ slots
  Slots slots_ = Slots(size_t{1} << 12);
  size_t used_ = 0;
};

}  // namespace qs::solver
