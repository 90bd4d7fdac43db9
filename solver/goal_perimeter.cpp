// Breadth first over pulls from the solved position, with the worker normalised to its
// region as in the searches. A pull undoes a push: a position k pulls from the end is
// one that k pushes finish, and the first layer that meets a box set gives its fewest
// pushes over all worker regions, which is at most the pushes from any one of them.
#include "solver/goal_perimeter.h"

#include <algorithm>
#include <bit>

#include "solver/cell_bits.h"
#include "solver/node_store.h"
#include "solver/state_table.h"
#include "solver/zobrist.h"

namespace qs::solver {
namespace {

// A table twice the box sets at least, in a power of two.
size_t SlotsFor(size_t box_sets) { return std::bit_ceil(std::max<size_t>(16, box_sets * 2)); }

}  // namespace

size_t GoalPerimeter::BytesFor(size_t most_positions) {
  // The positions and their index, and the box-set table.
  return most_positions * sizeof(SearchNode) + SlotsFor(most_positions) * (8 + sizeof(Slot));
}

GoalPerimeter::GoalPerimeter(const Puzzle& puzzle, size_t most_positions) : puzzle_(puzzle) {
  const Zobrist& keys = Zobrist::Keys();
  // The solved position, the worker in each region the filled places leave.
  const CellSet solved = puzzle.places;
  const Bits solved_free = OpenBits(puzzle) & ~ToBits(solved);
  for (Bits rest = solved_free; rest;) {
    const int cell = LowestCell(rest);
    rest &= ~Flood(Bits(1) << cell, solved_free);
    SearchNode node;
    node.boxes = solved;
    node.key_worker = static_cast<uint8_t>(cell);
    node.hash = keys.Boxes(solved) ^ keys.Worker(cell);
    seen_.Insert(nodes_, nodes_.Add(node));
  }
  layer_end_ = nodes_.size();
  AddBoxSets(0, layer_end_);
  Deepen(most_positions);
}

void GoalPerimeter::Deepen(size_t most_positions) {
  const Zobrist& keys = Zobrist::Keys();
  const Bits open = OpenBits(puzzle_);
  // Layer by layer; a layer cut short by the budget is not in the table yet, since box
  // sets beyond the last whole one may need more pushes than any position found for them.
  while (!Whole() && nodes_.size() <= most_positions) {
    const int pulls = depth_ + 1;
    for (; next_ < layer_end_ && nodes_.size() <= most_positions; ++next_) {
      const SearchNode node = nodes_[static_cast<uint32_t>(next_)];
      const Bits region = Flood(Bits(1) << node.key_worker, open & ~ToBits(node.boxes));
      const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
      node.boxes.ForEach([&](int box) {
        // The worker on `stand`, beside the box, steps back to `back`, and the box follows.
        for (int dir = 0; dir < kDirections; ++dir) {
          const int stand = Step(box, dir), back = Step(stand, dir);
          if (stand == kNoCell || back == kNoCell || !((region >> stand) & 1) || !((region >> back) & 1)) continue;
          SearchNode pulled;
          pulled.boxes = node.boxes;
          pulled.boxes.Remove(box);
          pulled.boxes.Add(stand);
          // The region after the pull: all of the old one but `stand` when the cells
          // around `stand` stay joined without it, so the fill starts from all of that.
          const Bits free = open & ~ToBits(pulled.boxes);
          const Bits seeds = JoinedAround(free, stand) ? region & ~(Bits(1) << stand) : Bits(1) << back;
          pulled.key_worker = static_cast<uint8_t>(LowestCell(Flood(seeds, free)));
          pulled.hash = box_hash ^ keys.Box(box) ^ keys.Box(stand) ^ keys.Worker(pulled.key_worker);
          pulled.pushes = static_cast<uint16_t>(pulls);
          if (seen_.Find(nodes_, pulled.hash, pulled.boxes, pulled.key_worker) != StateTable::kAbsent) continue;
          seen_.Insert(nodes_, nodes_.Add(pulled));
        }
      });
    }
    if (next_ < layer_end_) break;
    depth_ = pulls;
    layer_start_ = layer_end_;
    layer_end_ = nodes_.size();
    AddBoxSets(layer_start_, layer_end_);
  }
}

void GoalPerimeter::AddBoxSets(size_t from, size_t to) {
  const Zobrist& keys = Zobrist::Keys();
  for (size_t i = from; i < to; ++i) {
    const SearchNode& node = nodes_[static_cast<uint32_t>(i)];
    const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
    if (Pushes(box_hash, node.boxes) == kOutside) Add(box_hash, node.boxes, node.pushes);
  }
}

int GoalPerimeter::Pushes(uint64_t hash, const CellSet& boxes) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    const uint64_t stored = slot.hi_and_pushes >> kPushesShift;
    if (stored == 0) return kOutside;
    if (slot.lo == boxes.lo && (slot.hi_and_pushes & kHiMask) == boxes.hi) return static_cast<int>(stored) - 1;
  }
}

void GoalPerimeter::Add(uint64_t hash, const CellSet& boxes, int pushes) {
  if ((used_ + 1) * 2 > slots_.size()) {
    // Twice the size, each box set placed again by its hash.
    Slots old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot& slot : old) {
      if ((slot.hi_and_pushes >> kPushesShift) == 0) continue;
      const CellSet set{slot.lo, slot.hi_and_pushes & kHiMask};
      Add(Zobrist::Keys().Boxes(set), set, static_cast<int>(slot.hi_and_pushes >> kPushesShift) - 1);
    }
  }
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while ((slots_[at].hi_and_pushes >> kPushesShift) != 0) at = (at + 1) & mask;
  slots_[at] = {boxes.lo, boxes.hi | (uint64_t(pushes + 1) << kPushesShift)};
  ++used_;
}

}  // namespace qs::solver
