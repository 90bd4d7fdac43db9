// Dead positions and PI-corrals on hand-made positions: each test fires on its own
// switch, the always-on tests fire with every switch off, and live positions pass.
#include <gtest/gtest.h>

#include "solver/deadlocks.h"
#include "solver/pi_corral.h"
#include "solver/place_deadlocks.h"
#include "solver_test_support.h"

namespace qs {
namespace {

using testing::BoardFromXsb;

solver::Puzzle PuzzleFromXsb(const char* xsb) {
  solver::Puzzle puzzle;
  EXPECT_TRUE(solver::Puzzle::FromBoard(BoardFromXsb(xsb), puzzle, nullptr));
  return puzzle;
}

solver::Prunings Switches(bool on) {
  solver::Prunings prunings;
  prunings.closed_deadlocks = on;
  prunings.bipartite_deadlocks = on;
  return prunings;
}

struct DeadCase {
  const char* name;
  const char* xsb;
  int moved_row, moved_col;  // the box just pushed (board rows and columns from 1)
  bool dead_with_switches_off;
  bool dead_closed_only;     // closed_deadlocks on, bipartite off
  bool dead_bipartite_only;  // bipartite on, closed off
};

const DeadCase kDeadCases[] = {
    // Two boxes beside a corner cell that only they fence in: each could only be
    // pushed into the corner (dead) or from it (out of reach). Freezing misses it.
    {"closed corner", "#######\n# $ . #\n#$#   #\n#     #\n#.    #\n#   @ #\n#######\n", 2, 3, false, true, false},
    // The same pair with the corner open to the worker: both can move.
    {"open corner", "#######\n#@$ . #\n#$#   #\n#     #\n#.    #\n#     #\n#######\n", 2, 3, false, false, false},
    // Two boxes on the top row whose only place in reach is the one between them.
    {"two boxes, one place", "#######\n# $.$ #\n#     #\n#  .  #\n#  @  #\n#######\n", 2, 5, false, false, true},
    // Box on a dead square, and a pair frozen against the wall off their places.
    {"dead square", "######\n#$  .#\n#  @ #\n######\n", 2, 2, true, true, true},
    {"frozen pair", "#######\n# $$  #\n#  @  #\n#.  . #\n#######\n", 2, 4, true, true, true},
    // Boxes on places, frozen or not, and a lone box in the open.
    {"frozen on places", "#######\n# **  #\n#  @  #\n#######\n", 2, 4, false, false, false},
    {"open room", "#######\n#     #\n# $ @ #\n#   . #\n#######\n", 3, 3, false, false, false},
};

TEST(SolverDeadlocks, EachTestFiresOnItsOwnSwitch) {
  for (const DeadCase& test : kDeadCases) {
    SCOPED_TRACE(test.name);
    const solver::Puzzle puzzle = PuzzleFromXsb(test.xsb);
    const solver::PushDistances distances(puzzle);
    const int moved = solver::CellOf(test.moved_row, test.moved_col);
    ASSERT_TRUE(puzzle.boxes.Has(moved));
    solver::Prunings closed = Switches(false), bipartite = Switches(false);
    closed.closed_deadlocks = true;
    bipartite.bipartite_deadlocks = true;
    auto dead = [&](const solver::Prunings& prunings) {
      return solver::DeadPosition(puzzle, distances, puzzle.boxes, puzzle.worker, moved, prunings);
    };
    EXPECT_EQ(dead(Switches(false)), test.dead_with_switches_off);
    EXPECT_EQ(dead(closed), test.dead_closed_only);
    EXPECT_EQ(dead(bipartite), test.dead_bipartite_only);
    EXPECT_EQ(dead(Switches(true)), test.dead_closed_only || test.dead_bipartite_only);
  }
}

// A ten-box board whose bottom row and right-hand column are places, reached only
// from above, at its start and after places were filled in the wrong order.
TEST(SolverDeadlocks, PlacesWalledOffByBoxesOnPlaces) {
  struct Case {
    const char* name;
    const char* xsb;
    bool dead;
  };
  const Case cases[] = {
      {"start", "########\n#      #\n# $$ $ ##\n# #  #. #\n# $  $* #\n# # @ .##\n#$$ #$*#\n#......#\n########\n",
       false},
      // The places right of the middle are sealed: the boxes above them on places
      // cannot move, and the row's boxes can only slide into each other.
      {"sealed", "########\n#      #\n#   $ $##\n# #$ #+ #\n#$  $ . #\n# #   *##\n#   # *#\n#.**.*.#\n########\n",
       true},
      // Boxes on the row's middle places instead: the empty one under the gap can
      // still be filled from above.
      {"open", "########\n#      #\n#   $ $##\n# #$ #+ #\n#$  $ . #\n# #   *##\n#   # *#\n#.***.*#\n########\n",
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const solver::Puzzle puzzle = PuzzleFromXsb(test.xsb);
    EXPECT_EQ(solver::PlaceDeadlocks(puzzle).Dead(puzzle.boxes, puzzle.worker), test.dead);
  }
}

TEST(SolverDeadlocks, BoxesThatCanNeverMove) {
  // The closed corner: both boxes stay; the third can leave.
  const solver::Puzzle puzzle =
      PuzzleFromXsb("#######\n# $ . #\n#$#   #\n#  $  #\n#..   #\n#   @ #\n#######\n");
  const solver::PushDistances distances(puzzle);
  solver::CellSet stuck;
  stuck.Add(solver::CellOf(2, 3));
  stuck.Add(solver::CellOf(3, 2));
  EXPECT_EQ(solver::BoxesThatCanNeverMove(distances, puzzle.boxes, puzzle.worker), stuck);
  // Once the worker stands in the corner, nothing is stuck.
  EXPECT_TRUE(solver::BoxesThatCanNeverMove(distances, puzzle.boxes, solver::CellOf(2, 2)).Empty());
}

TEST(SolverDeadlocks, PlacesNeedABoxEachWithFixedBoxesKeptOnTheirCells) {
  const solver::Puzzle puzzle = PuzzleFromXsb("#######\n# $.$ #\n#     #\n#  .  #\n#  @  #\n#######\n");
  const solver::PushDistances distances(puzzle);
  EXPECT_FALSE(solver::EveryPlaceCanGetABox(distances, puzzle.boxes, {}));
  // Move one box off the wall: now it can take the lower place.
  solver::CellSet boxes = puzzle.boxes;
  boxes.Remove(solver::CellOf(2, 5));
  boxes.Add(solver::CellOf(3, 5));
  EXPECT_TRUE(solver::EveryPlaceCanGetABox(distances, boxes, {}));
  // A box that cannot move only fills its own cell, and that only if it is a place.
  solver::CellSet fixed;
  fixed.Add(solver::CellOf(3, 5));
  EXPECT_FALSE(solver::EveryPlaceCanGetABox(distances, boxes, fixed));
}

struct CorralCase {
  const char* name;
  const char* xsb;
  bool found;
  std::vector<std::pair<int, int>> fence;  // rows and columns from 1
};

TEST(SolverCorrals, FindsTheFenceOnlyWhereItsBoxesCanOnlyGoIn) {
  const CorralCase cases[] = {
      // The box at the door of the right-hand room can only be pushed into it.
      {"door box", "#########\n#.   #  #\n# $@ $ .#\n#    #  #\n#########\n", true, {{3, 6}}},
      // The room's boxes and places are all settled: nothing to do there.
      {"settled room", "#########\n#.   #  #\n# $@ *  #\n#    #  #\n#########\n", false, {}},
      // A corner cell fenced by two boxes: the lower one can also be pushed out sideways.
      {"fence box can leave", "##########\n#.    $ ##\n#.     $ #\n#   @    #\n##########\n", false, {}},
      // The same corner with walls on both sides of the lower box: a fence with no push
      // that is not into a dead corner, so a dead end.
      {"fence with no push", "##########\n#.    $ ##\n#.    #$##\n#   @    #\n##########\n", true, {{2, 7}, {3, 8}}},
      // No cell out of the worker's reach.
      {"open room", "#######\n#.  . #\n# $ $ #\n#  @  #\n#######\n", false, {}},
      // The fence can be pushed in, but only from a cell another box holds now.
      {"pusher blocked", "#########\n#.   #  #\n#.$$$  .#\n#  @ #  #\n#########\n", false, {}},
  };
  for (const CorralCase& test : cases) {
    SCOPED_TRACE(test.name);
    const solver::Puzzle puzzle = PuzzleFromXsb(test.xsb);
    const solver::PushDistances distances(puzzle);
    solver::CellSet fence = puzzle.boxes;
    const bool found = solver::FindPiCorral(puzzle, distances, puzzle.boxes, puzzle.worker, fence);
    EXPECT_EQ(found, test.found);
    if (!test.found) continue;
    solver::CellSet expected;
    for (const auto& [row, col] : test.fence) expected.Add(solver::CellOf(row, col));
    EXPECT_EQ(fence, expected);
  }
}

}  // namespace
}  // namespace qs
