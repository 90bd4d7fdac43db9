// The transposition table: an open-addressing hash index over the search's node
// store, keyed by box set and worker cell, hashed with Zobrist keys. Each slot keeps
// the upper half of its node's hash, so most probes never touch the node store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/cell_set.h"

namespace qs::solver {

struct SearchNode {
  CellSet boxes;
  uint64_t hash = 0;
  uint32_t parent = 0;     // index of the node before the last push (itself for the root)
  uint16_t pushes = 0;
  uint16_t moves = 0;
  uint8_t worker = 0;      // the worker's exact cell after the last push
  uint8_t key_worker = 0;  // the worker cell that identifies the position
  uint16_t bound = 0;      // lower bound on the pushes still needed
  bool closed = false;
};

class StateTable {
 public:
  static constexpr uint32_t kAbsent = UINT32_MAX;

  // Index of the stored node with these boxes and key worker, or kAbsent.
  uint32_t Find(const std::vector<SearchNode>& nodes, uint64_t hash, const CellSet& boxes,
                uint8_t key_worker) const;
  // Records nodes[index]; the caller has checked it is absent.
  void Insert(const std::vector<SearchNode>& nodes, uint32_t index);
  size_t MemoryBytes() const { return slots_.capacity() * sizeof(Slot); }

 private:
  struct Slot {
    uint32_t index = kAbsent;
    uint32_t hash_high = 0;
  };
  static uint32_t High(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
  void Place(Slot slot, uint64_t hash);
  void Grow(const std::vector<SearchNode>& nodes);
  std::vector<Slot> slots_ = std::vector<Slot>(1 << 16);
  size_t used_ = 0;
};

}  // namespace qs::solver
