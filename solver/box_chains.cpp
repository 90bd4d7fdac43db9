// Linear probing over chain heads; a slot is matched by the upper half of the box hash
// and then by its head node's boxes.
#include "solver/box_chains.h"

#include "solver/zobrist.h"

namespace qs::solver {

size_t BoxChains::Probe(const NodeStore& nodes, uint64_t box_hash, const CellSet& boxes) const {
  const size_t mask = slots_.size() - 1;
  const auto high = static_cast<uint32_t>(box_hash >> 32);
  // Stops at the slot whose head node has these boxes, or at the first empty one, which Add then
  // fills. The loop ends because Add keeps the table at most half full. The upper hash half spares
  // most node comparisons.
  for (size_t at = box_hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.head == kNone || (slot.hash_high == high && nodes[slot.head].boxes == boxes)) return at;
  }
}

uint32_t BoxChains::First(const NodeStore& nodes, uint64_t box_hash, const CellSet& boxes) const {
  return slots_[Probe(nodes, box_hash, boxes)].head;
}

void BoxChains::Add(const NodeStore& nodes, uint64_t box_hash, uint32_t node) {
  // Grows before probing, so the slot found below belongs to the table in use.
  if ((used_ + 1) * 2 > slots_.size()) Grow(nodes);
  if (next_.size() <= node) next_.resize(node + 1, kNone);
  Slot& slot = slots_[Probe(nodes, box_hash, nodes[node].boxes)];
  if (slot.head == kNone) {
    slot.hash_high = static_cast<uint32_t>(box_hash >> 32);
    ++used_;
  }
  next_[node] = slot.head;
  slot.head = node;
}

void BoxChains::Grow(const NodeStore& nodes) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.size() * 2, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.head == kNone) continue;
    // Only the upper hash half is stored, so the full hash is worked out again from the head
    // node's boxes; the next_ links stay as they are.
    size_t at = Zobrist::Keys().Boxes(nodes[slot.head].boxes) & mask;
    while (slots_[at].head != kNone) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace qs::solver
