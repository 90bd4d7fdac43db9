// The place-deadlock table, swept over every filled-place set until nothing new is won.
#include "solver/place_deadlocks.h"

namespace qs::solver {

PlaceDeadlocks::PlaceDeadlocks(const Puzzle& puzzle) {
  place_count_ = puzzle.places.Count();
  if (place_count_ == 0 || place_count_ > kMostPlaces) {
    place_count_ = 0;
    return;
  }
  place_index_.fill(-1);
  int i = 0;
  puzzle.places.ForEach([&](int cell) {
    place_index_[cell] = static_cast<int8_t>(i);
    place_cells_[i++] = cell;
  });
  open_ = OpenBits(puzzle);
  places_ = ToBits(puzzle.places);
  const uint32_t all = (1u << place_count_) - 1;
  good_.assign(size_t{all} + 1, 0);
  good_[all] = open_;
  // A set of filled places is won from a worker region when one push leads to a won
  // set and cell; a won region stays won, so sweeping until no region is newly won
  // ends with every winnable one.
  for (bool changed = true; changed;) {
    changed = false;
    for (uint32_t filled = all; filled-- > 0;) {
      Bits boxes = 0;
      for (int p = 0; p < place_count_; ++p) {
        if ((filled >> p) & 1) boxes |= Bits(1) << place_cells_[p];
      }
      const Bits free = open_ & ~boxes;
      for (Bits unknown = free & ~good_[filled]; unknown != 0;) {
        const Bits region = Flood(Bits(1) << LowestCell(unknown), free);
        unknown &= ~region;
        if (RegionReachesGood(filled, boxes, region)) {
          good_[filled] |= region;
          changed = true;
        }
      }
    }
  }
}

bool PlaceDeadlocks::RegionReachesGood(uint32_t filled, Bits boxes, Bits region) const {
  const auto has = [](Bits set, int cell) { return cell != kNoCell && ((set >> cell) & 1) != 0; };
  // A box on a place pushed on: onto another place, or off the places (then it is
  // taken away). The worker ends where the box stood.
  for (int p = 0; p < place_count_; ++p) {
    if (((filled >> p) & 1) == 0) continue;
    const int box = place_cells_[p];
    for (int dir = 0; dir < kDirections; ++dir) {
      const int to = Step(box, dir);
      if (!has(region, Step(box, Opposite(dir))) || !has(open_, to) || has(boxes, to)) continue;
      uint32_t next = filled & ~(1u << p);
      if (place_index_[to] >= 0) next |= 1u << place_index_[to];
      if (has(good_[next], box)) return true;
    }
  }
  // A box from off the places pushed onto an empty place.
  for (int p = 0; p < place_count_; ++p) {
    if ((filled >> p) & 1) continue;
    for (int dir = 0; dir < kDirections; ++dir) {
      const int from = Step(place_cells_[p], Opposite(dir));
      if (!has(open_, from) || has(places_, from)) continue;
      if (has(region, Step(from, Opposite(dir))) && has(good_[filled | 1u << p], from)) return true;
    }
  }
  return false;
}

}  // namespace qs::solver
