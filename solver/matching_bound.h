// Lower bound on the pushes still needed: the cheapest assignment of distinct boxes
// to places under lone-box push distances (Hungarian method).
#pragma once

#include <array>

#include "solver/push_distances.h"

namespace qs::solver {

constexpr int kNoMatching = 1 << 20;

constexpr int kMaxMatchedBoxes = 64;

// What the matching leaves behind for bounds built on top of it: the boxes, the place
// each is paired with, and the dual prices (place_price[p] + box_price[k] never exceeds
// the distance of box k to place p, and equals it on the pairs chosen).
// Only the first `count` boxes and the places of the board are written.
struct MatchingDuals {
  int count = 0;
  std::array<int, kMaxMatchedBoxes> box_cells;
  std::array<int, kMaxMatchedBoxes> place_of_box;  // place index, -1 for a spare box
  std::array<int, kMaxMatchedBoxes> box_price;
  std::array<int, kMaxMatchedBoxes> place_price;
};

// The bound for a box set, or kNoMatching when some place can get no box. With `duals`
// the pairing and its prices are written there too.
int MatchingLowerBound(const PushDistances& distances, const CellSet& boxes, MatchingDuals* duals = nullptr);

// A cheaper bound, never above the matching: each place's nearest box and, when every
// box is needed, each box's nearest place, counted without making the pairs distinct.
// kNoMatching when some place (or needed box) has no partner at all.
int CheapLowerBound(const PushDistances& distances, const CellSet& boxes);

}  // namespace qs::solver
