// Linear probing; the table doubles when it is half full, placing each box set again
// by its Zobrist hash.
#include "solver/bound_cache.h"

#include <algorithm>

#include "solver/matching_bound.h"
#include "solver/zobrist.h"

namespace qs::solver {

int BoundCache::Find(uint64_t hash, const CellSet& boxes) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    const uint64_t stored = slot.hi_and_bound >> kBoundShift;
    if (stored == 0) return kUnknown;
    if (slot.lo == boxes.lo && (slot.hi_and_bound & kHiMask) == boxes.hi) {
      return stored == kNoMatchingCode ? kNoMatching : static_cast<int>(stored) - 1;
    }
  }
}

int BoundCache::Matching(const PushDistances& distances, const CellSet& boxes, uint64_t hash) {
  int bound = Find(hash, boxes);
  if (bound != kUnknown) return bound;
  if (PerimeterDue(0)) BuildPerimeter();
  bound = MatchingWithPairs(distances, boxes);
  if (perimeter_ != nullptr && bound < kNoMatching) {
    // A box set within the perimeter needs at most its depth, and never less than the
    // matching: only a bound within the depth can be raised by a look-up.
    const int depth = perimeter_->Depth();
    const int exact = bound <= depth ? perimeter_->Pushes(hash, boxes) : GoalPerimeter::kOutside;
    if (exact != GoalPerimeter::kOutside) {
      bound = exact;
    } else {
      // Beyond it: more than its depth, in the parity of the matching (every box is
      // needed on a place, so all solutions' pushes share the matching's parity; see
      // pair_penalties.cpp).
      const int beyond = depth + 1;
      bound = std::max(bound, beyond + ((beyond ^ bound) & 1));
    }
  }
  Insert(hash, boxes, bound);
  return bound;
}

void BoundCache::BuildPerimeter() {
  if (perimeter_ == nullptr) {
    perimeter_ = std::make_shared<GoalPerimeter>(*perimeter_puzzle_, perimeter_positions_);
  } else {
    perimeter_->Deepen(perimeter_positions_);
  }
  if (perimeter_->Whole() || perimeter_positions_ >= perimeter_most_) {
    perimeter_->StopDeepening();
    perimeter_puzzle_ = nullptr;  // as deep as it goes
    return;
  }
  perimeter_after_ = std::max<size_t>(perimeter_after_ * 4, 1);
  perimeter_positions_ = std::min(perimeter_most_, perimeter_positions_ * 4);
}

int BoundCache::MatchingWithPairs(const PushDistances& distances, const CellSet& boxes) {
  if (pair_puzzle_ != nullptr && pairs_ == nullptr && used_ >= pairs_after_) {
    pairs_ = std::make_shared<const PairPenalties>(*pair_puzzle_, distances);
  }
  if (groups_puzzle_ != nullptr && used_ >= groups_after_) BuildPlaceGroups(distances);
  if (pairs_ == nullptr && groups_ == nullptr) return matching_.Bound(distances, boxes);
  MatchingDuals duals;
  // The penalties depend on which of the optimal prices they get: a fresh solve's,
  // on the hardest boards tried, the repaired ones left more positions to search.
  int bound = pairs_ != nullptr ? MatchingLowerBound(distances, boxes, &duals) : matching_.Bound(distances, boxes, &duals);
  if (bound >= kNoMatching) return bound;
  int penalty = 0;
  if (pairs_ != nullptr) {
    penalty = pairs_->Penalty(duals);
    pair_raised_ += penalty > 0 ? 1 : 0;
    if (++pair_bounds_ == kPairTrial && pair_raised_ * 100 < kPairTrial * kPairsPayPercent) {
      pairs_.reset();
      pair_puzzle_ = nullptr;
    }
  }
  // Both are sound on the same prices; the larger is kept (they may count one box twice).
  if (groups_ != nullptr) {
    const int group_penalty = groups_->Penalty(duals);
    group_raised_ += group_penalty > penalty ? 1 : 0;
    penalty = std::max(penalty, group_penalty);
    if (++group_bounds_ == kGroupTrial && group_raised_ * 100 < kGroupTrial * kGroupsPayPercent) {
      groups_.reset();
      groups_puzzle_ = nullptr;
    }
  }
  return penalty >= kNoMatching ? kNoMatching : bound + penalty;
}

void BoundCache::BuildPlaceGroups(const PushDistances& distances) {
  groups_ = std::make_shared<const PlaceGroups>(*groups_puzzle_, distances, group_entries_);
  if (group_entries_ >= group_most_entries_) {
    groups_puzzle_ = nullptr;
    return;
  }
  group_entries_ = group_most_entries_;
  groups_after_ = std::max(groups_after_ * 2, kLargerGroupsAfter);
}

void BoundCache::Insert(uint64_t hash, const CellSet& boxes, int bound) {
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const uint64_t code = uint64_t(bound) >= kNoMatchingCode - 1 ? kNoMatchingCode : uint64_t(bound + 1);
  Place({boxes.lo, boxes.hi | (code << kBoundShift)}, hash);
  ++used_;
}

void BoundCache::Place(const Slot& slot, uint64_t hash) {
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while ((slots_[at].hi_and_bound >> kBoundShift) != 0) at = (at + 1) & mask;
  slots_[at] = slot;
}

void BoundCache::Grow() {
  Slots old = std::move(slots_);
  slots_.assign(old.size() * 2, Slot{});
  for (const Slot& slot : old) {
    if ((slot.hi_and_bound >> kBoundShift) == 0) continue;
    const CellSet boxes{slot.lo, slot.hi_and_bound & kHiMask};
    Place(slot, Zobrist::Keys().Boxes(boxes));
  }
}

}  // namespace qs::solver
