// Dead-position tests, cheapest first: dead square, local freeze, then the whole-board
// tests that the prunings switch on.
#include "solver/deadlocks.h"

#include <array>
#include <bit>

#include "solver/cell_bits.h"
#include "solver/freeze_deadlock.h"

namespace qs::solver {
namespace {

constexpr int kMostBoxes = 64;

// Kuhn's augmenting paths over bit masks: places on one side, boxes on the other.
class PlaceMatcher {
 public:
  PlaceMatcher(const std::array<uint64_t, kMostBoxes>& boxes_of_place, int places)
      : boxes_of_place_(boxes_of_place), places_(places) {
    owner_.fill(-1);
  }

  bool MatchAll() {
    for (int place = 0; place < places_; ++place) {
      uint64_t tried = 0;
      if (!Augment(place, tried)) return false;
    }
    return true;
  }

 private:
  bool Augment(int place, uint64_t& tried) {
    for (uint64_t options = boxes_of_place_[place] & ~tried; options; options &= options - 1) {
      const int box = std::countr_zero(options);
      tried |= uint64_t{1} << box;
      if (owner_[box] < 0 || Augment(owner_[box], tried)) {
        owner_[box] = place;
        return true;
      }
    }
    return false;
  }

  const std::array<uint64_t, kMostBoxes>& boxes_of_place_;
  const int places_;
  std::array<int, kMostBoxes> owner_;
};

// The boxes that can never move, as BoxesThatCanNeverMove, except that the sweeps stop
// once every box left lies in `enough`: what stays in the end is then in it too.
Bits NeverMovingWithin(const PushDistances& distances, const CellSet& boxes, int worker, Bits enough) {
  const Bits open = ToBits(distances.OpenCells());
  const Bits live = ToBits(distances.LiveCells());
  Bits left = ToBits(boxes);
  if ((left & ~enough) == 0) return left;
  Bits reach = Flood(Bits(1) << worker, open & ~left);
  for (;;) {
    const Bits landing = live & ~left;
    Bits movable = 0;
    // A box moves in `dir` when the worker reaches the cell behind it and the cell
    // ahead is free and not dead.
    for (int dir = 0; dir < kDirections; ++dir) {
      movable |= left & Shift(reach, dir) & Shift(landing, Opposite(dir));
    }
    if (movable == 0) return left;
    left &= ~movable;
    if ((left & ~enough) == 0) return left;
    reach = Flood(reach, open & ~left);
  }
}

}  // namespace

CellSet BoxesThatCanNeverMove(const PushDistances& distances, const CellSet& boxes, int worker) {
  return ToCellSet(NeverMovingWithin(distances, boxes, worker, 0));
}

bool EveryPlaceCanGetABox(const PushDistances& distances, const CellSet& boxes, const CellSet& fixed) {
  std::array<uint64_t, kMostBoxes> boxes_of_place{};
  std::array<int, kMostBoxes> box_cells{};
  int count = 0;
  boxes.ForEach([&](int cell) {
    if (count < kMostBoxes) box_cells[count++] = cell;
  });
  const int places = distances.PlaceCount();
  if (places > kMostBoxes) return true;  // beyond what the masks hold: no verdict
  for (int p = 0; p < places; ++p) {
    const int place_cell = distances.PlaceCell(p);
    for (int b = 0; b < count; ++b) {
      const int cell = box_cells[b];
      const bool reaches = fixed.Has(cell) ? cell == place_cell : distances.Distance(p, cell) != kUnreachable;
      if (reaches) boxes_of_place[p] |= uint64_t{1} << b;
    }
  }
  return PlaceMatcher(boxes_of_place, places).MatchAll();
}

bool DeadPosition(const Puzzle& puzzle, const PushDistances& distances, const CellSet& boxes, int worker,
                  int moved_to, const Prunings& prunings) {
  if (boxes.Count() != distances.PlaceCount()) return false;
  if (distances.Dead(moved_to)) return true;
  if (CausesFreezeDeadlock(puzzle, distances, boxes, moved_to)) return true;
  CellSet fixed;
  if (prunings.closed_deadlocks) {
    // Without the bipartite test only a box off a place that can never move matters,
    // so the sweeps may stop once all boxes left are on places.
    const Bits enough = prunings.bipartite_deadlocks ? 0 : ToBits(puzzle.places);
    fixed = ToCellSet(NeverMovingWithin(distances, boxes, worker, enough));
    if (!puzzle.places.Contains(fixed)) return true;
  }
  return prunings.bipartite_deadlocks && !EveryPlaceCanGetABox(distances, boxes, fixed);
}

}  // namespace qs::solver
