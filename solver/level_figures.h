// What a solved level asks of the player, read off its solution: boxes, pushes, moves,
// slack (pushes beyond each box's own shortest route to a distinct place), how often
// the solution turns to another box, floor it never touches, boxes it never moves, and
// the search's effort.
#pragma once

#include <cstdint>
#include <string>

#include "game/cell_codes.h"
#include "solver/solver.h"

namespace qs::solver {

struct LevelFigures {
  bool solved = false;
  int boxes = 0;
  int pushes = 0;
  int moves = 0;
  bool moves_optimal = true;
  // The optimal pushes minus the cheapest pairing of boxes with distinct places under
  // each box's own push distance (as if it were alone): 0 is a transport job.
  int slack = 0;
  int box_changes = 0;      // pushes of a box other than the one pushed before
  int untouched_floor = 0;  // cells of the room neither the worker nor a box ever stands on
  int idle_boxes = 0;       // boxes the solution never pushes
  uint64_t positions = 0;   // positions the search stored
  std::string canonical;    // the same for two boards that differ by a turn, a mirror or a shift
};

// The figures of `board` under `solution` (a solution of that board; an unsolved one
// gives the counts of the board alone, `solved` false).
LevelFigures MeasureSolution(const BoardMatrix& board, const Solution& solution);

// Solves `board` within `limits` and measures the solution.
LevelFigures MeasureLevel(const BoardMatrix& board, const SolveLimits& limits);

}  // namespace qs::solver
