// Remembered matching bounds by box set: the fewest-moves search meets one box set
// with many worker cells, and the bound depends on the boxes only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/cell_set.h"
#include "solver/goal_perimeter.h"
#include "solver/huge_page_allocator.h"
#include "solver/matching_repair.h"
#include "solver/pair_penalties.h"
#include "solver/place_groups.h"
#include "solver/push_distances.h"

namespace qs::solver {

class BoundCache {
 public:
  static constexpr int kUnknown = -1;

  // The stored bound for these boxes (hash: their Zobrist box hash), or kUnknown.
  int Find(uint64_t hash, const CellSet& boxes) const;
  void Insert(uint64_t hash, const CellSet& boxes, int bound);
  // The bound of these boxes, worked out on the first ask and remembered: the matching,
  // plus the pair penalties once their tables are built (unless their trial failed).
  int Matching(const PushDistances& distances, const CellSet& boxes, uint64_t hash);
  // Adds pair penalties (pair_penalties.h) to the bounds worked out after `after` box
  // sets, times the place pairs over 45 (ten places): the tables cost more than a small
  // search, and their cost grows with the pairs of places. Every box of `puzzle` must
  // be needed on a place; `puzzle` must outlive the cache's use.
  void PlanPairPenalties(const Puzzle& puzzle, size_t after) {
    const size_t places = static_cast<size_t>(puzzle.places.Count());
    pair_puzzle_ = &puzzle;
    pairs_after_ = after * std::max<size_t>(1, places * (places - 1) / 2 / 45);
  }
  // Adds place-group penalties (place_groups.h) to the bounds worked out after `after`
  // box sets, the larger of them and the pair penalties. The first tables hold at most
  // a quarter of `most_entries` sets of cells a group; once the box sets worked out
  // reach kLargerGroupsAfter (or twice `after`), and the penalties passed their trial,
  // they are built again with up to `most_entries` (larger groups). Every box of `puzzle`
  // must be needed on a place; `puzzle` must outlive the cache's use.
  void PlanPlaceGroups(const Puzzle& puzzle, size_t after, size_t most_entries) {
    groups_puzzle_ = &puzzle;
    groups_after_ = after;
    group_entries_ = std::max<size_t>(1, most_entries / 4);
    group_most_entries_ = most_entries;
  }
  static constexpr size_t kLargerGroupsAfter = 100'000;
  // Raises the bounds worked out after `after` box sets by a goal perimeter
  // (goal_perimeter.h): its exact pushes for the box sets within it, at least its depth
  // + 1 for the rest. It starts small and is deepened each time the box sets worked
  // out grow fourfold, to at most `most_positions` positions, so that its cost keeps in
  // step with the search's. Every box of `puzzle` must be needed on a place; `puzzle`
  // must outlive the cache's use.
  void PlanGoalPerimeter(const Puzzle& puzzle, size_t after, size_t most_positions) {
    perimeter_puzzle_ = &puzzle;
    perimeter_after_ = after;
    perimeter_most_ = most_positions;
    perimeter_positions_ = std::min(most_positions, std::max<size_t>(after * 5, 1000));
  }
  // Asks the processor to fetch the slot where a look-up of `hash` starts.
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
  size_t MemoryBytes() const {
    return slots_.capacity() * sizeof(Slot) + (pairs_ != nullptr ? pairs_->MemoryBytes() : 0) +
           (perimeter_ != nullptr ? perimeter_->MemoryBytes() : 0) +
           (groups_ != nullptr ? groups_->MemoryBytes() : 0);
  }
  size_t Used() const { return used_; }
  // Bytes a new table would take if `more` box sets were stored now, else 0.
  // The pair tables and the perimeter count once they are due.
  size_t GrowthBytes(size_t more) const {
    const size_t slots = (used_ + more) * 2 > slots_.size() ? slots_.size() * 2 * sizeof(Slot) : 0;
    const bool tables_due = pair_puzzle_ != nullptr && pairs_ == nullptr && used_ + more >= pairs_after_;
    const bool perimeter_due = PerimeterDue(more);
    const bool groups_due = groups_puzzle_ != nullptr && used_ + more >= groups_after_;
    return slots + (tables_due ? PairPenalties::BytesFor(pair_puzzle_->places.Count()) : 0) +
           (perimeter_due ? GoalPerimeter::BytesFor(perimeter_positions_) : 0) +
           (groups_due ? PlaceGroups::BytesFor(groups_puzzle_->places.Count(), group_entries_) : 0);
  }

 private:
  // 16 bytes: board cells stop at 99, so the top 16 bits of `hi` hold bound + 1
  // (0 marks an empty slot, kNoMatchingCode a box set no matching covers).
  struct Slot {
    uint64_t lo = 0;
    uint64_t hi_and_bound = 0;
  };
  static constexpr int kBoundShift = 48;
  static constexpr uint64_t kNoMatchingCode = 0xFFFF;
  static constexpr uint64_t kHiMask = (uint64_t{1} << kBoundShift) - 1;
  void Place(const Slot& slot, uint64_t hash);
  void Grow();
  bool PerimeterDue(size_t more) const { return perimeter_puzzle_ != nullptr && used_ + more >= perimeter_after_; }
  void BuildPerimeter();
  void BuildPlaceGroups(const PushDistances& distances);
  // The matching, with the pair penalties when their tables are up.
  int MatchingWithPairs(const PushDistances& distances, const CellSet& boxes);
  using Slots = std::vector<Slot, HugePageAllocator<Slot>>;
  Slots slots_ = Slots(1 << 10);
  size_t used_ = 0;
  const Puzzle* pair_puzzle_ = nullptr;
  size_t pairs_after_ = 0;
  std::shared_ptr<const PairPenalties> pairs_;
  // The first bounds with pair penalties are a trial: where few of them are raised,
  // the penalties cost more than the positions they save, and the tables are dropped.
  static constexpr size_t kPairTrial = 50'000;
  static constexpr size_t kPairsPayPercent = 10;
  size_t pair_bounds_ = 0;
  size_t pair_raised_ = 0;
  const Puzzle* perimeter_puzzle_ = nullptr;
  size_t perimeter_after_ = 0;
  size_t perimeter_positions_ = 0;  // in the next build or deepening
  size_t perimeter_most_ = 0;
  std::shared_ptr<GoalPerimeter> perimeter_;
  const Puzzle* groups_puzzle_ = nullptr;
  size_t groups_after_ = 0;
  size_t group_entries_ = 0;  // in the next build
  size_t group_most_entries_ = 0;
  std::shared_ptr<const PlaceGroups> groups_;
  // The same trial for the group penalties, counting the bounds they raise beyond
  // the pair penalties.
  static constexpr size_t kGroupTrial = 20'000;
  static constexpr size_t kGroupsPayPercent = 10;
  size_t group_bounds_ = 0;
  size_t group_raised_ = 0;
  // The last box set worked out: the next one is mostly a push or two away.
  RepairedMatching matching_;
};

}  // namespace qs::solver
