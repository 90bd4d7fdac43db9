// The matching bound repaired from the last box set against a fresh solve, over long
// random walks of box sets: the same bound, and for both a pairing with prices that
// prove it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver/matching_bound.h"
#include "solver/matching_repair.h"
#include "solver/push_distances.h"

namespace qs {
namespace {

// A walled 10 x 10 room with random inner walls and `places` random places.
solver::Puzzle RepairRoom(std::mt19937& random, int places) {
  solver::Puzzle puzzle;
  for (int cell = 0; cell < solver::kCells; ++cell) {
    const int row = solver::RowOf(cell), col = solver::ColOf(cell);
    puzzle.wall[cell] = row == 1 || row == kBoardSize || col == 1 || col == kBoardSize || random() % 6 == 0;
  }
  while (puzzle.places.Count() < places) {
    const int cell = static_cast<int>(random() % solver::kCells);
    if (!puzzle.wall[cell]) puzzle.places.Add(cell);
  }
  puzzle.boxes = puzzle.places;
  return puzzle;
}

// Checks that `duals` prove `bound` for `boxes`: every box paired with a distinct place,
// the pairs' distances summing to the bound, every price pair within its distance and
// equal to it on the pairs chosen.
void ExpectDualsProve(const solver::PushDistances& distances, const solver::CellSet& boxes,
                      const solver::MatchingDuals& duals, int bound) {
  const int places = distances.PlaceCount();
  ASSERT_EQ(duals.count, places);
  solver::CellSet listed;
  std::vector<bool> taken(static_cast<size_t>(places), false);
  int total = 0;
  for (int k = 0; k < duals.count; ++k) {
    listed.Add(duals.box_cells[k]);
    const int place = duals.place_of_box[k];
    ASSERT_TRUE(place >= 0 && place < places);
    EXPECT_FALSE(taken[static_cast<size_t>(place)]);
    taken[static_cast<size_t>(place)] = true;
    total += distances.Distance(place, duals.box_cells[k]);
    for (int p = 0; p < places; ++p) {
      const int d = distances.Distance(p, duals.box_cells[k]);
      if (d == solver::kUnreachable) continue;
      const int prices = duals.place_price[p] + duals.box_price[k];
      if (p == place) {
        EXPECT_EQ(prices, d);
      } else {
        EXPECT_LE(prices, d);
      }
    }
  }
  EXPECT_EQ(listed, boxes);
  EXPECT_EQ(total, bound);
}

TEST(SolverMatching, RepairedBoundEqualsAFreshSolveAlongRandomPushes) {
  std::mt19937 random(31);
  int repaired_steps = 0, unmatched = 0, with_prices = 0;
  for (int room = 0; room < 40; ++room) {
    const int places = 2 + room % 9;
    const solver::Puzzle puzzle = RepairRoom(random, places);
    const solver::PushDistances distances(puzzle);
    std::vector<int> open;
    for (int cell = 0; cell < solver::kCells; ++cell) {
      if (puzzle.Open(cell)) open.push_back(cell);
    }
    auto random_open = [&] { return open[random() % open.size()]; };
    solver::RepairedMatching repaired;
    solver::CellSet boxes = puzzle.boxes;
    for (int step = 0; step < 400; ++step) {
      const int kind = static_cast<int>(random() % 20);
      if (kind == 0) {
        // Anywhere: most boxes move, and the repair starts afresh.
        boxes = {};
        while (boxes.Count() < places) boxes.Add(random_open());
      } else {
        // One push most often, now and then a few boxes at once or none.
        const int moves = kind < 15 ? 1 : kind < 19 ? 2 + static_cast<int>(random() % 3) : 0;
        for (int m = 0; m < moves; ++m) {
          std::vector<int> cells;
          boxes.ForEach([&](int cell) { cells.push_back(cell); });
          const int box = cells[random() % cells.size()];
          const int to = kind < 15 ? solver::Step(box, static_cast<int>(random() % solver::kDirections))
                                   : random_open();
          if (!puzzle.Open(to) || boxes.Has(to)) continue;
          boxes.Remove(box);
          boxes.Add(to);
        }
      }
      SCOPED_TRACE(::testing::Message() << "room " << room << ", step " << step);
      solver::MatchingDuals fresh_duals;
      const int fresh = solver::MatchingLowerBound(distances, boxes, &fresh_duals);
      const bool ask_prices = random() % 2 == 0;
      solver::MatchingDuals duals;
      const int bound = repaired.Bound(distances, boxes, ask_prices ? &duals : nullptr);
      ASSERT_EQ(bound, fresh);
      if (fresh >= solver::kNoMatching) {
        ++unmatched;
      } else {
        ExpectDualsProve(distances, boxes, fresh_duals, fresh);
        if (ask_prices) {
          ExpectDualsProve(distances, boxes, duals, bound);
          ++with_prices;
        }
      }
      ++repaired_steps;
    }
  }
  // Both kinds of box set were met, with and without the prices asked for.
  EXPECT_GT(unmatched, 100);
  EXPECT_GT(with_prices, 500);
  EXPECT_EQ(repaired_steps, 40 * 400);
}

// With spare boxes the bound is still the fresh one; the same object then takes a
// square box set again.
TEST(SolverMatching, RepairedBoundWithSpareBoxesAndTooFewBoxes) {
  std::mt19937 random(7);
  const solver::Puzzle puzzle = RepairRoom(random, 4);
  const solver::PushDistances distances(puzzle);
  solver::RepairedMatching repaired;
  solver::CellSet boxes = puzzle.places;
  EXPECT_EQ(repaired.Bound(distances, boxes), 0);
  solver::CellSet spare = boxes;
  for (int cell = 0; cell < solver::kCells && spare.Count() < 6; ++cell) {
    if (puzzle.Open(cell)) spare.Add(cell);
  }
  EXPECT_EQ(repaired.Bound(distances, spare), solver::MatchingLowerBound(distances, spare));
  solver::CellSet fewer = boxes;
  boxes.ForEach([&](int cell) { if (fewer.Count() == 4) fewer.Remove(cell); });
  EXPECT_EQ(repaired.Bound(distances, fewer), solver::kNoMatching);
  EXPECT_EQ(repaired.Bound(distances, boxes), 0);
}

}  // namespace
}  // namespace qs
