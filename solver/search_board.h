// What both searches work out about a board once, before either of them starts.
#pragma once

#include <algorithm>
#include <cstddef>

#include "solver/bound_cache.h"
#include "solver/place_deadlocks.h"
#include "solver/push_distances.h"
#include "solver/puzzle.h"
#include "solver/reachability.h"
#include "solver/solver.h"

namespace qs::solver {

struct SearchBoard {
  SearchBoard(const Puzzle& puzzle, const Prunings& prunings)
      : puzzle(puzzle), open_cells(puzzle), distances(puzzle),
        needs_every_box(puzzle.boxes.Count() == puzzle.places.Count()),
        place_deadlocks(prunings.place_deadlocks ? PlaceDeadlocks(puzzle) : PlaceDeadlocks()) {}

  // Lets `bounds` add the pair penalties and the goal perimeter, those asked for, when
  // every box is needed on a place.
  void PlanBounds(const Prunings& prunings, BoundCache& bounds) const {
    if (!needs_every_box) return;
    if (prunings.pair_penalties) {
      bounds.PlanPairPenalties(puzzle, static_cast<size_t>(std::max(0, prunings.pair_penalties_after)));
    }
    if (prunings.place_groups) {
      bounds.PlanPlaceGroups(puzzle, static_cast<size_t>(std::max(0, prunings.place_groups_after)),
                             static_cast<size_t>(std::max(0, prunings.place_group_entries)));
    }
    if (prunings.goal_perimeter) {
      bounds.PlanGoalPerimeter(puzzle, static_cast<size_t>(std::max(0, prunings.goal_perimeter_after)),
                               static_cast<size_t>(std::max(0, prunings.goal_perimeter_positions)));
    }
  }

  const Puzzle& puzzle;
  const OpenCells open_cells;
  const PushDistances distances;
  const bool needs_every_box;  // as many boxes as places
  const PlaceDeadlocks place_deadlocks;
};

}  // namespace qs::solver
