// Tunnel macro of the push search: a box pushed into a one-wide tunnel whose far side
// the worker can only reach by pushing it on is pushed on at once, as one step.
#pragma once

#include "solver/push_distances.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace qs::solver {

// The box just pushed onto `cell` in direction `dir`, the worker behind it. While the
// box stands between walls across `dir` and the only push of a PI-corral's fence is
// pushing it on, pushes it on: `boxes` and `cell` follow it and `extra_pushes` counts
// the pushes added. False when the run ends in a dead position (the box stays
// where the last good push left it, but the caller should drop the push).
bool PushOnThroughTunnel(const Puzzle& puzzle, const PushDistances& distances, const Prunings& prunings,
                         CellSet& boxes, int dir, int& cell, int& extra_pushes);

}  // namespace qs::solver
