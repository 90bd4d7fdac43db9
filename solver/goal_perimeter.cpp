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
  // The positions and their index while searching, then the box-set table.
  return most_positions * sizeof(SearchNode) + SlotsFor(most_positions) * (8 + sizeof(Slot));
}

GoalPerimeter::GoalPerimeter(const Puzzle& puzzle, size_t most_positions) {
  const Zobrist& keys = Zobrist::Keys();
  const Bits open = OpenBits(puzzle);
  NodeStore nodes;
  StateTable seen;
  auto add = [&](const CellSet& boxes, uint64_t box_hash, int key_worker, int pulls) {
    SearchNode node;
    node.boxes = boxes;
    node.hash = box_hash ^ keys.Worker(key_worker);
    node.key_worker = static_cast<uint8_t>(key_worker);
    node.pushes = static_cast<uint16_t>(pulls);
    if (seen.Find(nodes, node.hash, boxes, node.key_worker) != StateTable::kAbsent) return;
    seen.Insert(nodes, nodes.Add(node));
  };
  // The solved position, the worker in each region the filled places leave.
  const CellSet solved = puzzle.places;
  const uint64_t solved_hash = keys.Boxes(solved);
  const Bits solved_free = open & ~ToBits(solved);
  for (Bits rest = solved_free; rest;) {
    const int cell = LowestCell(rest);
    rest &= ~Flood(Bits(1) << cell, solved_free);
    add(solved, solved_hash, cell, 0);
  }
  // Layer by layer; a layer cut short by the budget is left out, since box sets beyond
  // the last whole one may need more pushes than any position found for them.
  size_t layer_start = 0, layer_end = nodes.size();
  bool cut = false;
  for (int pulls = 1; layer_end > layer_start && !cut; ++pulls) {
    for (size_t i = layer_start; i < layer_end && !cut; ++i) {
      const SearchNode node = nodes[static_cast<uint32_t>(i)];
      const Bits boxes = ToBits(node.boxes);
      const Bits region = Flood(Bits(1) << node.key_worker, open & ~boxes);
      const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
      node.boxes.ForEach([&](int box) {
        // The worker on `stand`, beside the box, steps back to `back`, and the box follows.
        for (int dir = 0; dir < kDirections; ++dir) {
          const int stand = Step(box, dir), back = Step(stand, dir);
          if (stand == kNoCell || back == kNoCell || !((region >> stand) & 1) || !((region >> back) & 1)) continue;
          CellSet moved = node.boxes;
          moved.Remove(box);
          moved.Add(stand);
          const int key = LowestCell(Flood(Bits(1) << back, open & ~ToBits(moved)));
          add(moved, box_hash ^ keys.Box(box) ^ keys.Box(stand), key, pulls);
        }
      });
      cut = nodes.size() > most_positions;
    }
    if (cut) break;
    depth_ = pulls;
    layer_start = layer_end;
    layer_end = nodes.size();
  }
  slots_.assign(SlotsFor(layer_end), Slot{});
  for (size_t i = 0; i < layer_end; ++i) {
    const SearchNode& node = nodes[static_cast<uint32_t>(i)];
    const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
    if (Pushes(box_hash, node.boxes) == kOutside) Add(box_hash, node.boxes, node.pushes);
  }
}

int GoalPerimeter::Pushes(uint64_t hash, const CellSet& boxes) const {
  if (slots_.empty()) return kOutside;
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    const uint64_t stored = slot.hi_and_pushes >> kPushesShift;
    if (stored == 0) return kOutside;
    if (slot.lo == boxes.lo && (slot.hi_and_pushes & kHiMask) == boxes.hi) return static_cast<int>(stored) - 1;
  }
}

void GoalPerimeter::Add(uint64_t hash, const CellSet& boxes, int pushes) {
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while ((slots_[at].hi_and_pushes >> kPushesShift) != 0) at = (at + 1) & mask;
  slots_[at] = {boxes.lo, boxes.hi | (uint64_t(pushes + 1) << kPushesShift)};
  ++used_;
}

}  // namespace qs::solver
