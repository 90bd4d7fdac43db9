// Plays the shipped level 1 through the main window's key handler and frames, as a
// player would: every box gets home, the victory names the moves, level 2 follows.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "solver/solver.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

// The arrow key for a solution letter: u/d/l/r move row-1/row+1/col-1/col+1.
int KeyFor(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'u': return vkRight;
    case 'd': return vkLeft;
    case 'l': return vkUp;
    default: return vkDown;
  }
}

TEST(ShippedLevelOne, PlaysThroughToTheVictoryAndLevelTwo) {
  const std::filesystem::path level_set = std::filesystem::path(QS_DATA_DIR) / "origin.dat";
  if (!std::filesystem::exists(level_set)) GTEST_SKIP() << "no level set yet";
  struct Test : testing::MainFormTest { void TestBody() override {} } t;
  t.StartWithLevelFile(level_set);
  ASSERT_TRUE(t.services.errors.empty());
  GameState& state = t.form->State();

  BoardMatrix codes = WithWorkerMarked(state.Matrix, state.WorkerRow, state.WorkerCol);
  const solver::Solution solution = solver::Solve(codes);
  ASSERT_EQ(solution.outcome, solver::Outcome::kSolved);

  for (char letter : solution.lurd) t.PressAndSettle(KeyFor(letter));
  for (int k = 1; k <= kCellCount; ++k) EXPECT_NE(state.Matrix.Cell(k), ccPlace) << "cell " << k;
  ASSERT_TRUE(state.VictoryPending);
  EXPECT_EQ(state.MoveCount, static_cast<int>(solution.lurd.size()));

  t.services.now_ms += 1001;
  t.form->Tick();
  ASSERT_EQ(t.services.messages.size(), 1u);
  EXPECT_EQ(t.services.messages[0], "Victory! Moves: " + std::to_string(solution.lurd.size()));
  EXPECT_EQ(state.CurrentLevel, 2);
  EXPECT_EQ(t.form->labLevel.Caption, "2");
  EXPECT_TRUE(state.BoardBuilt);
}

}  // namespace
}  // namespace qs
