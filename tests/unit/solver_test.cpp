// The solver: known optima on small boards, proved dead ends, agreement with an
// unpruned reference search on random rooms, and box-line counting.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <tuple>

#include "solver/bound_cache.h"
#include "solver/matching_bound.h"
#include "solver/goal_perimeter.h"
#include "solver/pair_penalties.h"
#include "solver/place_groups.h"
#include "solver/solver.h"
#include "solver/zobrist.h"
#include "solver_test_support.h"

namespace qs {
namespace {

using solver::Outcome;
using testing::BoardFromXsb;
using testing::ReplayLurd;

struct KnownBoard {
  const char* name;
  const char* xsb;
  int pushes;
  int moves;
};

const KnownBoard kKnownBoards[] = {
    {"already solved", "#####\n#@* #\n#####\n", 0, 0},
    {"one push", "#####\n#@$.#\n#####\n", 1, 1},
    {"walk then push", "######\n#@ $.#\n######\n", 1, 2},
    {"turn the box", "#####\n#@  #\n# $ #\n#  .#\n#####\n", 2, 5},
    {"worker starts on the place", "#####\n#+$ #\n#   #\n#####\n", 1, 5},
    {"boxes may end frozen on places", "######\n#.. @#\n# $$ #\n#    #\n######\n", 4, -1},
    {"boxes block each other in a corridor", "#######\n#@*$ .#\n#######\n", -1, -1},
};

TEST(Solver, FindsFewestPushesThenFewestMovesAndTheSolutionReplays) {
  for (const KnownBoard& known : kKnownBoards) {
    SCOPED_TRACE(known.name);
    const BoardMatrix board = BoardFromXsb(known.xsb);
    const solver::Solution solution = solver::Solve(board);
    if (known.pushes < 0) {
      EXPECT_EQ(solution.outcome, Outcome::kNoSolution);
      continue;
    }
    ASSERT_EQ(solution.outcome, Outcome::kSolved);
    EXPECT_EQ(solution.pushes, known.pushes);
    if (known.moves >= 0) {
      EXPECT_EQ(solution.moves, known.moves) << solution.lurd;
    }
    const testing::Replay replay = ReplayLurd(board, solution.lurd);
    EXPECT_TRUE(replay.legal && replay.solved) << solution.lurd;
    EXPECT_EQ(replay.pushes, solution.pushes);
    EXPECT_EQ(replay.moves, solution.moves);
  }
}

TEST(Solver, ProvesBoardsWithoutSolution) {
  const char* dead_boards[] = {
      "#####\n#$  #\n#  @#\n#  .#\n#####\n",                     // box in a corner
      "######\n# $$ #\n#@   #\n#..  #\n######\n",                 // boxes against the top wall
      "######\n#@ $ #\n#    #\n#. . #\n######\n",                 // fewer boxes than places
      "#######\n#@    #\n# $$  #\n# $$  #\n#.... #\n#######\n",  // a square of boxes
  };
  for (const char* xsb : dead_boards) {
    SCOPED_TRACE(xsb);
    EXPECT_EQ(solver::Solve(BoardFromXsb(xsb)).outcome, Outcome::kNoSolution);
  }
}

const char* const kOpenRoom =
    "##########\n#@       #\n# $ $ $  #\n#  $ $ $ #\n#        #\n#......  #\n##########\n";

TEST(Solver, GivesUpWhenTheBudgetIsSpent) {
  // 696, level 180 (Dries de Clercq): about 30000 positions for the fewest pushes.
  const BoardMatrix board = BoardFromXsb(
      "########\n##@ ####\n##$*   #\n## $* .#\n#  .$  #\n#  *.$ #\n#### . #\n########\n");
  solver::SolveLimits nodes, memory, time, cancelled, tables;
  nodes.max_nodes = 50;
  memory.max_memory_bytes = 1 << 20;
  // The pair tables (21 pairs of places, 210 KB) would pass this budget: they count too.
  tables.max_memory_bytes = 300 << 10;
  tables.prunings.pair_penalties_after = 0;
  time.max_seconds = 1e-9;
  const std::atomic<bool> stop{true};
  cancelled.cancel = &stop;
  for (const solver::SolveLimits& limits : {nodes, memory, time, cancelled, tables}) {
    const solver::Solution solution = solver::Solve(board, limits);
    EXPECT_EQ(solution.outcome, Outcome::kGaveUp);
    EXPECT_LE(solution.peak_memory_bytes, limits.max_memory_bytes);
    EXPECT_GT(solution.nodes, 0u);
  }
}

TEST(Solver, KeepsTheFewestPushesAnswerWhenTheMovesSearchRunsOut) {
  const BoardMatrix board = BoardFromXsb(kOpenRoom);
  solver::SolveLimits push_only;
  push_only.fewest_moves = false;
  const solver::Solution quick = solver::Solve(board, push_only);
  const solver::Solution full = solver::Solve(board);
  ASSERT_EQ(full.outcome, Outcome::kSolved);
  EXPECT_TRUE(full.moves_optimal);
  // A node budget that the push search fits in but the moves search does not.
  solver::SolveLimits limits;
  limits.max_nodes = quick.nodes + 300;
  ASSERT_GT(full.nodes - quick.nodes, limits.max_nodes);
  const solver::Solution kept = solver::Solve(board, limits);
  ASSERT_EQ(kept.outcome, Outcome::kSolved);
  EXPECT_FALSE(kept.moves_optimal);
  EXPECT_EQ(kept.pushes, full.pushes);
  EXPECT_GE(kept.moves, full.moves);
  EXPECT_GT(kept.nodes, quick.nodes) << "both searches' effort is counted";
  const testing::Replay replay = ReplayLurd(board, kept.lurd);
  EXPECT_TRUE(replay.legal && replay.solved) << kept.lurd;
  EXPECT_EQ(replay.pushes, full.pushes);
}

TEST(Solver, RefusesABoardWithoutExactlyOneWorker) {
  const solver::Solution none = solver::Solve(BoardFromXsb("#####\n# $.#\n#####\n"));
  EXPECT_EQ(none.outcome, Outcome::kNoSolution);
  EXPECT_FALSE(none.reason.empty());
}

// Every switch of the searches, to turn them on or off one at a time.
constexpr bool solver::Prunings::*kSwitches[] = {
    &solver::Prunings::cheap_bound,
    &solver::Prunings::closed_deadlocks,
    &solver::Prunings::bipartite_deadlocks,
    &solver::Prunings::place_deadlocks,
    &solver::Prunings::pi_corrals,
    &solver::Prunings::tunnel_macros,
    &solver::Prunings::pair_penalties,
    &solver::Prunings::goal_perimeter,
    &solver::Prunings::place_groups,
};

// With the pair tables and the goal perimeter built from the start, so that small
// boards use them too; the perimeter cut short after a few layers, so that box sets
// beyond it meet its depth.
solver::SolveLimits AllSwitches(bool on) {
  solver::SolveLimits limits;
  for (bool solver::Prunings::*flag : kSwitches) limits.prunings.*flag = on;
  limits.prunings.pair_penalties_after = 0;
  limits.prunings.goal_perimeter_after = 0;
  limits.prunings.goal_perimeter_positions = 60;
  limits.prunings.place_groups_after = 0;
  return limits;
}

// Unpruned reference: Dijkstra over (boxes, exact worker cell) with cost
// (pushes, moves), one step at a time. Returns {-1, -1} when there is no solution.
// `any_worker`: the worker may start on any free cell (the fewest over all of them).
std::pair<int, int> ReferenceOptimum(const BoardMatrix& start, bool any_worker = false) {
  using State = std::pair<std::set<int>, int>;
  std::set<int> boxes, places, walls;
  int worker = 0;
  for (int k = 0; k < kCellCount; ++k) {
    const int32_t code = start.Cell(k + 1);
    if (code == ccWall) walls.insert(k);
    if (IsBoxCell(code)) boxes.insert(k);
    if (IsPlaceCode(code)) places.insert(k);
    if (code == ccWorker || code == ccWorkerOnPlace) worker = k;
  }
  using Entry = std::tuple<int, int, State>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::set<State> done;
  open.push({0, 0, {boxes, worker}});
  for (int k = 0; any_worker && k < kCellCount; ++k) {
    if (!walls.count(k) && !boxes.count(k)) open.push({0, 0, {boxes, k}});
  }
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  while (!open.empty()) {
    auto [pushes, moves, state] = open.top();
    open.pop();
    if (!done.insert(state).second) continue;
    if (std::includes(state.first.begin(), state.first.end(), places.begin(), places.end())) {
      return {pushes, moves};
    }
    const int row = state.second / 10, col = state.second % 10;
    for (const auto& step : steps) {
      const int r1 = row + step[0], c1 = col + step[1];
      if (r1 < 0 || r1 > 9 || c1 < 0 || c1 > 9 || walls.count(r1 * 10 + c1)) continue;
      const int next = r1 * 10 + c1;
      if (!state.first.count(next)) {
        open.push({pushes, moves + 1, {state.first, next}});
        continue;
      }
      const int r2 = r1 + step[0], c2 = c1 + step[1];
      if (r2 < 0 || r2 > 9 || c2 < 0 || c2 > 9) continue;
      const int beyond = r2 * 10 + c2;
      if (walls.count(beyond) || state.first.count(beyond)) continue;
      std::set<int> moved = state.first;
      moved.erase(next);
      moved.insert(beyond);
      open.push({pushes + 1, moves + 1, {moved, next}});
    }
  }
  return {-1, -1};
}

// A 7 x 7 room walled round with up to two random walls inside, and a way to pick a
// random free floor cell of it.
struct WalledRoom {
  BoardMatrix board;
  std::mt19937& random;
  explicit WalledRoom(std::mt19937& rng) : random(rng) {
    for (int r = 1; r <= 7; ++r) {
      for (int c = 1; c <= 7; ++c) board(r, c) = (r == 1 || r == 7 || c == 1 || c == 7) ? ccWall : ccFloor;
    }
    int r = 0, c = 0;
    for (int i = random() % 3; i > 0; --i) {
      FreeCell(r, c);
      board(r, c) = ccWall;
    }
  }
  void FreeCell(int& r, int& c) {
    do {
      r = 2 + static_cast<int>(random() % 5);
      c = 2 + static_cast<int>(random() % 5);
    } while (board(r, c) != ccFloor);
  }
};

// A 7 x 7 room with a few random walls, two or three boxes and places.
BoardMatrix RandomRoom(std::mt19937& random) {
  WalledRoom room(random);
  BoardMatrix& board = room.board;
  auto free_cell = [&room](int& r, int& c) { room.FreeCell(r, c); };
  int r = 0, c = 0;
  const int boxes = 2 + static_cast<int>(random() % 2);
  for (int i = 0; i < boxes; ++i) { free_cell(r, c); board(r, c) = ccPlace; }
  for (int i = 0; i < boxes; ++i) {
    free_cell(r, c);
    board(r, c) = ccBox;
  }
  free_cell(r, c);
  board(r, c) = ccWorker;
  return board;
}

TEST(Solver, AgreesWithAnUnprunedSearchOnRandomRooms) {
  std::mt19937 random(20240611);
  int solved = 0, unsolvable = 0;
  for (int round = 0; round < 80; ++round) {
    const BoardMatrix board = RandomRoom(random);
    SCOPED_TRACE(solver::FormatXsb(board));
    const auto [pushes, moves] = ReferenceOptimum(board);
    const solver::Solution exact = solver::Solve(board);
    // No pruning beyond dead squares and freezing; all of them; all of them with a goal
    // perimeter that holds every position that can be solved.
    const solver::SolveLimits plain = AllSwitches(false), every = AllSwitches(true);
    solver::SolveLimits whole = every;
    whole.prunings.goal_perimeter_positions = 1'000'000;
    for (const solver::SolveLimits& limits : {plain, every, whole}) {
      const solver::Solution other = solver::Solve(board, limits);
      EXPECT_EQ(other.outcome, exact.outcome);
      EXPECT_EQ(other.pushes, exact.pushes);
      EXPECT_EQ(other.moves, exact.moves);
    }
    solver::SolveLimits push_only = every, push_plain = plain;
    push_only.fewest_moves = push_plain.fewest_moves = false;
    const solver::Solution quick = solver::Solve(board, push_only);
    EXPECT_EQ(solver::Solve(board, push_plain).pushes, quick.pushes);
    if (pushes < 0) {
      ++unsolvable;
      EXPECT_EQ(exact.outcome, Outcome::kNoSolution);
      EXPECT_EQ(quick.outcome, Outcome::kNoSolution);
      continue;
    }
    ++solved;
    ASSERT_EQ(exact.outcome, Outcome::kSolved);
    EXPECT_EQ(exact.pushes, pushes);
    EXPECT_EQ(exact.moves, moves);
    ASSERT_EQ(quick.outcome, Outcome::kSolved);
    EXPECT_EQ(quick.pushes, pushes);
    EXPECT_TRUE(ReplayLurd(board, exact.lurd).solved);
    EXPECT_TRUE(ReplayLurd(board, quick.lurd).solved);
  }
  // The sample must exercise both answers to mean anything.
  EXPECT_GT(solved, 8);
  EXPECT_GT(unsolvable, 3);
}

// Every switch on and off: the same optimum as the reference.
TEST(Solver, EachPruningKeepsTheOptimum) {
  const char* boards[] = {
      // Two boxes the worker can reach from either side: the same boxes with the
      // worker in many places, and many orders of the same pushes.
      "#######\n#     #\n# $ $ #\n#  @  #\n# . . #\n#######\n",
      "########\n#.  $ .#\n#  $$  #\n#. @   #\n#      #\n########\n",
      // A wall between the boxes and their places: around it, one each way.
      "########\n#@     #\n# $ $  #\n#  ## .#\n# .    #\n########\n",
      // Spare box: bounds pair places with the nearest boxes, not every box.
      "#######\n#@    #\n# $ $ #\n#  $  #\n# . . #\n#######\n",
  };
  const solver::SolveLimits all_on = AllSwitches(true);
  std::vector<solver::SolveLimits> settings = {solver::SolveLimits{}, all_on, AllSwitches(false)};
  for (bool solver::Prunings::*flag : kSwitches) {
    settings.push_back(all_on);
    settings.back().prunings.*flag = false;
  }
  for (const char* xsb : boards) {
    SCOPED_TRACE(xsb);
    const BoardMatrix board = BoardFromXsb(xsb);
    const auto [pushes, moves] = ReferenceOptimum(board);
    ASSERT_GT(pushes, 0);
    for (const solver::SolveLimits& limits : settings) {
      const solver::Solution solution = solver::Solve(board, limits);
      ASSERT_EQ(solution.outcome, Outcome::kSolved);
      EXPECT_EQ(solution.pushes, pushes);
      EXPECT_EQ(solution.moves, moves);
      EXPECT_TRUE(ReplayLurd(board, solution.lurd).solved) << solution.lurd;
    }
  }
}

struct PruningBoard {
  const char* name;
  const char* xsb;
  bool solver::Prunings::*fires;  // the switch that must save positions here, if any
};

// Shapes that the prunings of the push search meet: each board solved with every
// switch on, off, and off one at a time, to the reference optimum; where a board is
// there for one switch, the fewest-push search must store fewer positions with it.
TEST(Solver, PruningsKeepTheOptimumOnBoardsMadeForThem) {
  const PruningBoard boards[] = {
      // The worker starts outside a room whose door box can only be pushed in.
      {"corral", "#########\n#.   #  #\n# $@ $ .#\n#    #  #\n#########\n", &solver::Prunings::pi_corrals},
      // Two boxes pushed beside the top-left corner close it off.
      {"diagonal deadlock", "#######\n#  .  #\n# $   #\n#.#$  #\n#   @ #\n#######\n",
       &solver::Prunings::closed_deadlocks},
      // Boxes pushed onto the top row can reach only the place on it. (The matching
      // bound refuses such box sets too, so this switch saves work, not positions.)
      {"bipartite deadlock", "########\n#   .  #\n#  $ $ #\n#   $  #\n# .  . #\n#   @  #\n########\n",
       nullptr},
      // A one-wide tunnel between two rooms, and one into a dead end holding a place.
      {"tunnel", "##########\n#  ##    #\n#@$   ## #\n# $##  ..#\n##########\n", nullptr},
      {"dead-end tunnel", "#########\n#.  #####\n#@$    .#\n# $ #####\n#   #\n#####\n",
       &solver::Prunings::tunnel_macros},
      // A pocket of two places under a one-wide gap, beside a third place.
      {"places walled off", "#######\n# #   #\n#@    #\n# $#  #\n# $   #\n## # .#\n# .* ##\n#######\n",
       &solver::Prunings::place_deadlocks},
      // A room of places behind one door.
      {"goal room", "#########\n#   #..##\n# $$  . #\n# $ #####\n#@  #\n#####\n", nullptr},
      // Three boxes in an open room, each with many pushes that keep the matching.
      {"open room", "#######\n#     #\n# $ $ #\n#  $@ #\n#. . .#\n#######\n", nullptr},
      // The box on the top row can only slide along it, and the box below must go up
      // beside it: the matching sends both to the place next door at once.
      {"boxes in each other's way", "#######\n#. .$.#\n# $#  #\n#  $  #\n#  @  #\n#######\n",
       &solver::Prunings::pair_penalties},
  };
  for (const PruningBoard& test : boards) {
    SCOPED_TRACE(test.name);
    const BoardMatrix board = BoardFromXsb(test.xsb);
    const auto [pushes, moves] = ReferenceOptimum(board);
    std::vector<solver::SolveLimits> settings = {AllSwitches(true), AllSwitches(false)};
    for (bool solver::Prunings::*flag : kSwitches) {
      settings.push_back(AllSwitches(true));
      settings.back().prunings.*flag = false;
    }
    for (solver::SolveLimits limits : settings) {
      for (bool fewest_moves : {true, false}) {
        limits.fewest_moves = fewest_moves;
        const solver::Solution solution = solver::Solve(board, limits);
        if (pushes < 0) {
          EXPECT_EQ(solution.outcome, Outcome::kNoSolution);
          continue;
        }
        ASSERT_EQ(solution.outcome, Outcome::kSolved);
        EXPECT_EQ(solution.pushes, pushes);
        if (fewest_moves) {
          EXPECT_EQ(solution.moves, moves);
        }
        EXPECT_TRUE(ReplayLurd(board, solution.lurd).solved) << solution.lurd;
      }
    }
    if (test.fires == nullptr) continue;
    solver::SolveLimits with = solver::SolveLimits{}, without = with;
    with.fewest_moves = without.fewest_moves = false;
    with.prunings.pair_penalties_after = without.prunings.pair_penalties_after = 0;
    with.prunings.*test.fires = true;
    without.prunings.*test.fires = false;
    EXPECT_LT(solver::Solve(board, with).nodes, solver::Solve(board, without).nodes);
  }
}

// The pair table against the reference search over two-box rooms (the worker starting
// anywhere), and the bound with pair penalties never above the optimum on boards of
// three boxes: random rooms, and four where the penalties reach the optimum (boxes in
// a row block each other's pushes, and a box must come up between them).
TEST(Solver, PairPenaltiesAreExactForTwoBoxesAndNeverOverestimate) {
  std::mt19937 random(97);
  std::vector<BoardMatrix> boards = {
      BoardFromXsb("#######\n#* * .#\n#  #$ #\n#     #\n#  @  #\n#######\n"),   // matching 2, optimum 4
      BoardFromXsb("#######\n#* .$.#\n#  #$ #\n#     #\n#  @  #\n#######\n"),   // matching 3, optimum 5
      // Two blocking pairs share the middle box: counting both would pass the optimum.
      BoardFromXsb("#########\n#@      #\n# # ## ##\n# $*$. .#\n# # ## ##\n#       #\n#########\n"),
      // A penalty of 1 over a matching of 3: the pushes needed are odd, so 5.
      BoardFromXsb("#######\n#. * .#\n# $# $#\n#     #\n#  @  #\n#######\n"),
  };
  for (int round = 0; round < 60; ++round) boards.push_back(RandomRoom(random));
  int pairs_checked = 0, raised = 0;
  for (const BoardMatrix& board : boards) {
    SCOPED_TRACE(solver::FormatXsb(board));
    solver::Puzzle puzzle;
    ASSERT_TRUE(solver::Puzzle::FromBoard(board, puzzle, nullptr));
    const solver::PushDistances distances(puzzle);
    if (puzzle.boxes.Count() == 2) {
      std::vector<int> boxes;
      puzzle.boxes.ForEach([&](int cell) { boxes.push_back(cell); });
      const int exact = ReferenceOptimum(board, true).first;
      const solver::PairPenalties pairs(puzzle, distances);
      EXPECT_EQ(pairs.Pair(boxes[0], boxes[1], 0, 1), exact < 0 ? solver::kUnreachable : exact);
      ++pairs_checked;
      continue;
    }
    const int optimum = ReferenceOptimum(board).first;
    const int matching = solver::MatchingLowerBound(distances, puzzle.boxes);
    if (optimum < 0 || matching >= solver::kNoMatching) continue;
    solver::BoundCache bounds;
    bounds.PlanPairPenalties(puzzle, 0);
    const int bound = bounds.Matching(distances, puzzle.boxes, solver::Zobrist::Keys().Boxes(puzzle.boxes));
    EXPECT_GE(bound, matching);
    EXPECT_LE(bound, optimum);
    if (bound > matching) ++raised;
    const bool made_for_it = &board - boards.data() < 4;
    if (made_for_it) {
      EXPECT_EQ(bound, optimum);
    }
  }
  EXPECT_GT(pairs_checked, 20);
  EXPECT_GE(raised, 4);
}

// The goal perimeter against the reference search with the worker starting anywhere:
// a box set within it has exactly the fewest pushes over all worker cells; one beyond
// it needs more than its depth. Budgets from a few layers to the whole space.
TEST(Solver, GoalPerimeterIsExactWithinItsDepthAndALowerBoundBeyond) {
  std::mt19937 random(4242);
  int within = 0, beyond = 0;
  for (int round = 0; round < 60; ++round) {
    const BoardMatrix board = RandomRoom(random);
    SCOPED_TRACE(solver::FormatXsb(board));
    solver::Puzzle puzzle;
    ASSERT_TRUE(solver::Puzzle::FromBoard(board, puzzle, nullptr));
    if (puzzle.boxes.Count() != puzzle.places.Count()) continue;
    const int optimum = ReferenceOptimum(board, true).first;
    const uint64_t hash = solver::Zobrist::Keys().Boxes(puzzle.boxes);
    // Each budget from the start, and one perimeter deepened through them in turn.
    solver::GoalPerimeter deepened(puzzle, 1);
    for (const size_t positions : {size_t{1}, size_t{40}, size_t{400}, size_t{1'000'000}}) {
      const solver::GoalPerimeter fresh(puzzle, positions);
      deepened.Deepen(positions);
      EXPECT_EQ(deepened.Depth(), fresh.Depth()) << positions;
      for (const solver::GoalPerimeter* perimeter : {&fresh, static_cast<const solver::GoalPerimeter*>(&deepened)}) {
        const int pushes = perimeter->Pushes(hash, puzzle.boxes);
        if (pushes != solver::GoalPerimeter::kOutside) {
          EXPECT_EQ(pushes, optimum);
          EXPECT_LE(pushes, perimeter->Depth());
          ++within;
        } else {
          EXPECT_TRUE(optimum < 0 || optimum > perimeter->Depth()) << positions;
          ++beyond;
        }
      }
    }
    // The solved box set itself, at 0 pushes, whatever the budget.
    const solver::GoalPerimeter smallest(puzzle, 1);
    EXPECT_EQ(smallest.Pushes(solver::Zobrist::Keys().Boxes(puzzle.places), puzzle.places), 0);
  }
  EXPECT_GT(within, 10);
  EXPECT_GT(beyond, 10);
  // The fewest-moves search stores fewer positions with it, for the same answer, where
  // two boxes get in each other's way (the pair penalties, off here, would see that too).
  const BoardMatrix room = BoardFromXsb("#######\n#. .$.#\n# $#  #\n#  $  #\n#  @  #\n#######\n");
  solver::SolveLimits with, without;
  with.prunings.goal_perimeter = true;
  with.prunings.goal_perimeter_after = 0;
  with.prunings.pair_penalties = without.prunings.pair_penalties = false;
  without.prunings.goal_perimeter = false;
  const solver::Solution fewer = solver::Solve(room, with), more = solver::Solve(room, without);
  ASSERT_EQ(fewer.outcome, Outcome::kSolved);
  EXPECT_EQ(fewer.pushes, more.pushes);
  EXPECT_EQ(fewer.moves, more.moves);
  EXPECT_LT(fewer.nodes, more.nodes);
}

// The bound with pair penalties and a goal perimeter, as the searches work it out,
// against the reference with the worker starting anywhere (the bound is one per box
// set, so it may not pass the fewest pushes from any worker cell): never above it, of
// its parity, exact when the perimeter holds the whole space. Perimeters of a few
// positions leave the start beyond them, where the bound is more than their depth
// and, in the matching's parity, may be one more again.
TEST(Solver, BoundWithGoalPerimeterNeverOverestimatesOnRandomRooms) {
  std::mt19937 random(777);
  std::vector<BoardMatrix> boards = {
      // Boxes in the way of each other: the matching is far below the optimum.
      BoardFromXsb("#######\n#* * .#\n#  #$ #\n#     #\n#  @  #\n#######\n"),
      BoardFromXsb("#######\n#* .$.#\n#  #$ #\n#     #\n#  @  #\n#######\n"),
      BoardFromXsb("#########\n#@      #\n# # ## ##\n# $*$. .#\n# # ## ##\n#       #\n#########\n"),
      BoardFromXsb("#######\n#. * .#\n# $# $#\n#     #\n#  @  #\n#######\n"),
  };
  for (int round = 0; round < 80; ++round) boards.push_back(RandomRoom(random));
  int checked = 0, exact_checked = 0, lifted_by_parity = 0;
  for (const BoardMatrix& board : boards) {
    SCOPED_TRACE(solver::FormatXsb(board));
    solver::Puzzle puzzle;
    ASSERT_TRUE(solver::Puzzle::FromBoard(board, puzzle, nullptr));
    if (puzzle.boxes.Count() != puzzle.places.Count()) continue;
    const solver::PushDistances distances(puzzle);
    const int matching = solver::MatchingLowerBound(distances, puzzle.boxes);
    if (matching >= solver::kNoMatching) continue;
    const int optimum = ReferenceOptimum(board, true).first;
    const uint64_t hash = solver::Zobrist::Keys().Boxes(puzzle.boxes);
    for (const size_t positions : {size_t{1}, size_t{5}, size_t{40}, size_t{400}, size_t{1000}}) {
      SCOPED_TRACE(positions);
      for (const bool pairs : {false, true}) {
        solver::BoundCache bounds;
        if (pairs) bounds.PlanPairPenalties(puzzle, 0);
        bounds.PlanGoalPerimeter(puzzle, 0, positions);
        const int bound = bounds.Matching(distances, puzzle.boxes, hash);
        // The same perimeter as the cache's first one, to tell where the start lies.
        const solver::GoalPerimeter perimeter(puzzle, positions);
        if (optimum < 0) {
          // No solution: the bound may be anything but must not claim one within reach.
          EXPECT_EQ(perimeter.Pushes(hash, puzzle.boxes), solver::GoalPerimeter::kOutside);
          continue;
        }
        ++checked;
        EXPECT_GE(bound, matching);
        EXPECT_LE(bound, optimum);
        EXPECT_EQ((bound - optimum) % 2, 0);
        if (perimeter.Pushes(hash, puzzle.boxes) != solver::GoalPerimeter::kOutside || perimeter.Whole()) {
          EXPECT_EQ(bound, optimum);
          ++exact_checked;
        } else {
          EXPECT_GT(bound, perimeter.Depth());
          if (bound == perimeter.Depth() + 2 && matching < bound) ++lifted_by_parity;
        }
      }
    }
  }
  EXPECT_GT(checked, 80);
  EXPECT_GT(exact_checked, 20);
  EXPECT_GT(lifted_by_parity, 0);
}

// A 7 x 7 room with a few random walls, three boxes and three places side by side,
// so that boxes crowd into the places.
BoardMatrix RoomWithPlacesTogether(std::mt19937& random) {
  WalledRoom room(random);
  BoardMatrix& board = room.board;
  auto free_cell = [&room](int& r, int& c) { room.FreeCell(r, c); };
  int r = 0, c = 0;
  free_cell(r, c);
  board(r, c) = ccPlace;
  for (int placed = 1; placed < 3;) {
    // Next to a place already laid.
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int pr = 0, pc = 0;
    do {
      pr = 2 + static_cast<int>(random() % 5);
      pc = 2 + static_cast<int>(random() % 5);
    } while (board(pr, pc) != ccPlace);
    const auto& step = steps[random() % 4];
    if (board(pr + step[0], pc + step[1]) != ccFloor) continue;
    board(pr + step[0], pc + step[1]) = ccPlace;
    ++placed;
  }
  // Boxes off the room's edge, where most would be stuck.
  for (int i = 0; i < 3; ++i) {
    do {
      r = 3 + static_cast<int>(random() % 3);
      c = 3 + static_cast<int>(random() % 3);
    } while (board(r, c) != ccFloor && board(r, c) != ccPlace);
    board(r, c) = board(r, c) == ccPlace ? ccBoxOnPlace : ccBox;
  }
  free_cell(r, c);
  board(r, c) = ccWorker;
  return board;
}

// The group tables against the unpruned reference on a board with only the group's
// places and as many boxes on random open cells, the worker starting wherever suits
// best; and the penalty against every choice of the room's boxes for the group.
TEST(Solver, PlaceGroupTablesCountTheFewestPushesOfTheirBoxesAlone) {
  std::mt19937 random(4242);
  int compared = 0, unreachable = 0, penalised = 0;
  for (int round = 0; round < 200; ++round) {
    const BoardMatrix board = RoomWithPlacesTogether(random);
    SCOPED_TRACE(solver::FormatXsb(board));
    solver::Puzzle puzzle;
    ASSERT_TRUE(solver::Puzzle::FromBoard(board, puzzle, nullptr));
    const solver::PushDistances distances(puzzle);
    std::vector<int> open_cells;
    for (int r = 2; r <= 6; ++r) {
      for (int c = 2; c <= 6; ++c) {
        if (puzzle.Open(solver::CellOf(r, c))) open_cells.push_back(solver::CellOf(r, c));
      }
    }
    // Groups of two (a place left out) or three, as the room's size allows.
    for (const size_t entries : {size_t{300}, size_t{100000}}) {
      const solver::PlaceGroups groups(puzzle, distances, entries);
      ASSERT_EQ(groups.GroupCount(), 1);
      const std::vector<int>& places = groups.GroupPlaces(0);
      ASSERT_GE(places.size(), 2u);
      // The reference is slow: on the first rooms only.
      for (int trial = 0; trial < (round < 15 ? 3 : 0); ++trial) {
        std::vector<int> cells = open_cells;
        std::shuffle(cells.begin(), cells.end(), random);
        cells.resize(places.size());
        BoardMatrix alone;
        for (int cell = 0; cell < kCellCount; ++cell) {
          alone.Cell(cell + 1) = puzzle.Open(cell) ? ccFloor : ccWall;
        }
        for (const int place : places) alone.Cell(distances.PlaceCell(place) + 1) = ccPlace;
        for (const int cell : cells) alone.Cell(cell + 1) = alone.Cell(cell + 1) == ccPlace ? ccBoxOnPlace : ccBox;
        // Any start will do: the reference tries every one.
        for (const int cell : open_cells) {
          if (alone.Cell(cell + 1) == ccFloor) {
            alone.Cell(cell + 1) = ccWorker;
            break;
          }
        }
        const int fewest = ReferenceOptimum(alone, true).first;
        const int fill = groups.Fill(0, cells);
        EXPECT_EQ(fill == solver::kUnreachable ? -1 : fill, fewest) << solver::FormatXsb(alone);
        ++compared;
        unreachable += fewest < 0 ? 1 : 0;
      }
      // The penalty is the least, over every choice of boxes, of what they need to
      // fill the group beyond their prices (rounded up to even).
      solver::MatchingDuals duals;
      if (solver::MatchingLowerBound(distances, puzzle.boxes, &duals) >= solver::kNoMatching) continue;
      int place_prices = 0;
      for (const int place : places) place_prices += duals.place_price[place];
      int least = solver::kNoMatching;
      for (int mask = 0; mask < (1 << duals.count); ++mask) {
        if (std::popcount(static_cast<unsigned>(mask)) != static_cast<int>(places.size())) continue;
        std::vector<int> chosen;
        int prices = place_prices;
        for (int k = 0; k < duals.count; ++k) {
          if ((mask >> k) & 1) {
            chosen.push_back(duals.box_cells[k]);
            prices += duals.box_price[k];
          }
        }
        const int fill = groups.Fill(0, chosen);
        if (fill != solver::kUnreachable) least = std::min(least, fill - prices);
      }
      const int expected = least >= solver::kNoMatching ? least : least + (least & 1);
      EXPECT_EQ(groups.Penalty(duals), expected);
      penalised += expected > 0 && expected < solver::kNoMatching ? 1 : 0;
    }
  }
  EXPECT_GT(penalised, 2);
  EXPECT_EQ(compared, 90);
  EXPECT_GT(unreachable, 5);
  EXPECT_LT(unreachable, 80);
}

TEST(Solver, BoundWithPlaceGroupsNeverOverestimatesOnRandomRooms) {
  std::mt19937 random(99);
  std::vector<BoardMatrix> boards = {
      // Places in a row at the end of a corridor: the far one must be filled first.
      BoardFromXsb("########\n#@     #\n# $$$  #\n#  #...#\n#  #####\n########\n"),
      BoardFromXsb("#######\n#@    #\n# $$  #\n# #..##\n# $ . #\n#######\n"),
  };
  for (int round = 0; round < 40; ++round) boards.push_back(RoomWithPlacesTogether(random));
  int checked = 0, lifted = 0;
  for (const BoardMatrix& board : boards) {
    SCOPED_TRACE(solver::FormatXsb(board));
    solver::Puzzle puzzle;
    ASSERT_TRUE(solver::Puzzle::FromBoard(board, puzzle, nullptr));
    const solver::PushDistances distances(puzzle);
    const int matching = solver::MatchingLowerBound(distances, puzzle.boxes);
    if (matching >= solver::kNoMatching) continue;
    // The fewest over every worker start: the bound does not depend on the worker.
    const int optimum = ReferenceOptimum(board, true).first;
    const uint64_t hash = solver::Zobrist::Keys().Boxes(puzzle.boxes);
    // Table sizes that give groups of two (whatever the room's live cells) as well as
    // of three: with two, the boxes the matching sends may not be the cheapest to fill.
    for (const size_t entries : {120, 240, 400, 600, 1000, 1600, 100000}) {
      for (const bool pairs : {false, true}) {
        solver::BoundCache bounds;
        if (pairs) bounds.PlanPairPenalties(puzzle, 0);
        bounds.PlanPlaceGroups(puzzle, 0, entries);
        const int bound = bounds.Matching(distances, puzzle.boxes, hash);
        if (optimum < 0) continue;  // the bound may be anything
        ++checked;
        EXPECT_GE(bound, matching);
        EXPECT_LE(bound, optimum);
        EXPECT_EQ((bound - optimum) % 2, 0);
        if (bound > matching && !pairs) ++lifted;
      }
    }
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(lifted, 5);
}

TEST(BoxLines, CountRunsOfOneBoxInOneDirection) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"rrr", 0},
      {"RRR", 1},
      {"RRdrU", 2},     // same box, new direction
      {"RlrR", 1},      // stepping back and returning behind the same box
      {"RRuuRR", 2},    // another box, same direction
      {"DDllUU", 2},
  };
  for (const auto& [lurd, lines] : cases) EXPECT_EQ(solver::CountBoxLines(lurd), lines) << lurd;
}

}  // namespace
}  // namespace qs
