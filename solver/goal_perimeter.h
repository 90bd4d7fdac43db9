// The box sets a few pushes from the solved position, each with the fewest pushes that
// finish it: a bound that is exact near the end and at least the perimeter's depth + 1
// beyond it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/cell_set.h"
#include "solver/huge_page_allocator.h"
#include "solver/node_store.h"
#include "solver/puzzle.h"
#include "solver/state_table.h"

namespace qs::solver {

class GoalPerimeter {
 public:
  static constexpr int kOutside = -1;

  // Searches backwards from the boxes on the places (the worker in any region), one
  // pull at a time, layer by layer, while the positions found stay within
  // `most_positions`; the last whole layer is the perimeter's depth. Every box must be
  // needed on a place (as many boxes as places).
  GoalPerimeter(const Puzzle& puzzle, size_t most_positions);
  // Goes on with the search where it stopped, up to `most_positions` positions in all.
  void Deepen(size_t most_positions);
  // Frees what the search needs to go on; the box sets found stay. No deepening after.
  void StopDeepening() {
    nodes_ = NodeStore();
    seen_ = StateTable();
    layer_start_ = layer_end_ = next_ = 0;
  }
  // Every position that can be solved is within, or the search was stopped: nothing is
  // left to deepen.
  bool Whole() const { return layer_start_ == layer_end_; }

  // The fewest pushes that finish a position with these boxes, from the worker's best
  // region, when they lie within the perimeter; kOutside when they need more than
  // Depth(). `hash`: the boxes' Zobrist hash.
  int Pushes(uint64_t hash, const CellSet& boxes) const;
  int Depth() const { return depth_; }
  size_t BoxSets() const { return used_; }
  size_t MemoryBytes() const {
    return slots_.capacity() * sizeof(Slot) + nodes_.MemoryBytes() + seen_.MemoryBytes();
  }
  // The most a perimeter of this many positions holds.
  static size_t BytesFor(size_t most_positions);

 private:
  // As the bound cache's: the top 16 bits of `hi` hold pushes + 1 (0: an empty slot).
  struct Slot {
    uint64_t lo = 0;
    uint64_t hi_and_pushes = 0;
  };
  static constexpr int kPushesShift = 48;
  static constexpr uint64_t kHiMask = (uint64_t{1} << kPushesShift) - 1;
  void Add(uint64_t hash, const CellSet& boxes, int pushes);
  // Adds the box sets of the positions [from, to) to the table.
  void AddBoxSets(size_t from, size_t to);

  const Puzzle& puzzle_;
  // The backward search, kept to go on with: its positions in the order found, layer
  // after layer, and their index; the layer being expanded, and the next of it.
  NodeStore nodes_;
  StateTable seen_;
  size_t layer_start_ = 0, layer_end_ = 0, next_ = 0;
  using Slots = std::vector<Slot, HugePageAllocator<Slot>>;
  Slots slots_ = Slots(16);
  size_t used_ = 0;
  int depth_ = 0;
};

}  // namespace qs::solver
