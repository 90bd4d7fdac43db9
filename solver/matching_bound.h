// Lower bound on the pushes still needed: the cheapest assignment of distinct boxes
// to places under lone-box push distances (Hungarian method).
#pragma once

#include "solver/push_distances.h"

namespace qs::solver {

constexpr int kNoMatching = 1 << 20;

// The bound for a box set, or kNoMatching when some place can get no box.
int MatchingLowerBound(const PushDistances& distances, const CellSet& boxes);

// A cheaper bound, never above the matching: each place's nearest box and, when every
// box is needed, each box's nearest place, counted without making the pairs distinct.
// kNoMatching when some place (or needed box) has no partner at all.
int CheapLowerBound(const PushDistances& distances, const CellSet& boxes);

}  // namespace qs::solver
