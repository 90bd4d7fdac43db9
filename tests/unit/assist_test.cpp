// The play helpers over the solver: hints read from its answer, boxes marked as lost
// after a push and unmarked by an undo, and the editor's solvability line.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "assist/background_solve.h"
#include "assist/board_position.h"
#include "assist/dead_boxes.h"
#include "assist/hint_advisor.h"
#include "assist/hint_pushes.h"
#include "assist/solvability_line.h"
#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/level_file.h"
#include "game/motion.h"
#include "game/moves.h"
#include "game/undo.h"
#include "solver/level_set.h"
#include "solver/solver.h"
#include "tests/unit/board_fixtures.h"
#include "tests/unit/recording_board_view.h"
#include "tests/unit/quiet_rules_host.h"

namespace qs {
namespace {

using testing::BoardFromRows;

class RecordingAssistView : public AssistView {
 public:
  void ShowHint(const std::vector<HintPush>& pushes) override { hints.push_back(pushes); }
  void ClearHint() override { ++clears; }
  void SetDeadBoxes(const std::vector<int>& slots) override { dead.push_back(slots); }

  std::vector<std::vector<HintPush>> hints;  // every ShowHint, in order
  int clears = 0;
  std::vector<std::vector<int>> dead;        // every SetDeadBoxes, in order
};

using testing::QuietHost;

// A played board built by the real rules on a recording picture.
class AssistTest : public ::testing::Test {
 protected:
  void Load(const BoardMatrix& board) {
    FreeMap(state, board_view);
    state.GameMode = gmPlay;
    state.UndoTop = 0;
    state.Matrix = board;
    ASSERT_TRUE(LoadIdentities(state, board_view).ok());
  }
  void Load(const std::vector<std::string>& rows) { Load(BoardFromRows(rows)); }
  // An arrow key, then frames until nothing moves.
  void Press(int key) {
    StepWorker(state, board_view, host, key);
    for (int frame = 0; frame < 100 && (state.Walking || state.BoxMoving); ++frame) AdvanceMotion(state, board_view);
  }

  GameState state;
  testing::RecordingBoardView board_view;
  RecordingAssistView view;
  QuietHost host;
  std::vector<std::string> messages;
};

// The first push of a LURD string, read plainly: walk to the first capital letter; the
// box stands one step on from the worker, in that letter's direction.
HintPush FirstPushOf(const BoardMatrix& board, const std::string& lurd) {
  int row = 0, col = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      if (board(r, c) == ccWorker || board(r, c) == ccWorkerOnPlace) row = r, col = c;
    }
  }
  for (char letter : lurd) {
    const char lower = static_cast<char>(letter | 0x20);
    const int dr = lower == 'u' ? -1 : lower == 'd' ? 1 : 0;
    const int dc = lower == 'l' ? -1 : lower == 'r' ? 1 : 0;
    if (letter != lower) return {row + dr, col + dc, dr, dc};
    row += dr;
    col += dc;
  }
  return {};
}

TEST_F(AssistTest, TheHintIsTheSolversFirstPushAndASecondAskShowsTheBoxsWholeRun) {
  std::vector<BoardMatrix> levels;
  ASSERT_TRUE(solver::ReadLevelSet(std::string(QS_DATA_DIR) + "/origin.dat", levels).ok());
  struct Case {
    const char* name;
    BoardMatrix board;
    int run_length;  // -1: not known by hand
  };
  const Case cases[] = {
      {"a box pushed three times along a corridor", BoardFromRows({"#######", "#@$  .#", "#######"}), 3},
      {"shipped level 1", levels.at(0), -1},
      {"shipped level 57", levels.at(56), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.board);
    view = {};
    assist::HintAdvisor advisor(view, [&](const std::string& text) { messages.push_back(text); });
    const BoardMatrix board = assist::BoardWithWorker(state);
    const GameState before = state;
    const solver::Solution solution = solver::Solve(board, assist::HintLimits());
    ASSERT_EQ(solution.outcome, solver::Outcome::kSolved);
    const HintPush first = FirstPushOf(board, solution.lurd);

    advisor.Ask(state);
    advisor.Settle(state);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0], std::vector<HintPush>{first});

    advisor.Ask(state);
    ASSERT_EQ(view.hints.size(), 2u);
    const std::vector<HintPush>& run = view.hints[1];
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.front(), first);
    if (c.run_length >= 0) {
      EXPECT_EQ(static_cast<int>(run.size()), c.run_length);
    }
    for (size_t i = 1; i < run.size(); ++i) {  // one box, each push from where the last left it
      EXPECT_EQ(run[i].row, run[i - 1].row + run[i - 1].d_row);
      EXPECT_EQ(run[i].col, run[i - 1].col + run[i - 1].d_col);
    }
    advisor.Ask(state);  // a third ask changes nothing
    EXPECT_EQ(view.hints.size(), 2u);
    EXPECT_TRUE(messages.empty());
    // The player's board is only read.
    EXPECT_EQ(state.Matrix, before.Matrix);
    EXPECT_EQ(state.WorkerRow, before.WorkerRow);
    EXPECT_EQ(state.WorkerCol, before.WorkerCol);
    EXPECT_EQ(state.MoveCount, before.MoveCount);
    EXPECT_EQ(state.UndoTop, before.UndoTop);
  }
}

TEST(HintPushes, TheRunEndsWhereTheSolutionTurnsToAnotherBox) {
  // Box A (row 2) goes right twice, then box B (row 4) is pushed, then A again.
  const BoardMatrix board = BoardFromRows({"########", "#@$  . #", "#      #", "#  $ . #", "########"});
  const std::vector<HintPush> run = assist::FirstBoxRun(board, "RRdldRuuR");
  EXPECT_EQ(run, (std::vector<HintPush>{{2, 3, 0, 1}, {2, 4, 0, 1}}));
  // A string that does not fit the board gives nothing rather than a wrong arrow.
  EXPECT_TRUE(assist::FirstBoxRun(board, "uR").empty());
  EXPECT_TRUE(assist::FirstBoxRun(board, "").empty());
}

TEST_F(AssistTest, ALostPositionSaysSoAndAPushTakesTheHintAway) {
  Load({"#######", "#$    #", "# @ . #", "#######"});  // the box is in a corner
  assist::HintAdvisor advisor(view, [&](const std::string& text) { messages.push_back(text); });
  advisor.Ask(state);
  advisor.Settle(state);
  EXPECT_TRUE(view.hints.empty());
  EXPECT_EQ(messages, std::vector<std::string>{"No solution from here: undo"});
  advisor.Ask(state);  // asked again, the answer is known
  EXPECT_EQ(messages.size(), 2u);

  Load({"#######", "#@$ . #", "#     #", "#######"});
  advisor.Ask(state);
  advisor.Settle(state);
  ASSERT_EQ(view.hints.size(), 1u);
  Press(vkLeft);  // the worker walks round below the box: the hint stays
  Press(vkDown);
  advisor.Update(state);
  EXPECT_EQ(view.clears, 0);
  EXPECT_EQ(advisor.Shown().size(), 1u);
  Press(vkUp);  // back, then the push itself
  Press(vkRight);
  Press(vkDown);
  ASSERT_EQ(state.Boxes[1].Col, 4);
  advisor.Update(state);
  EXPECT_EQ(view.clears, 1);
  EXPECT_TRUE(advisor.Shown().empty());

  // A push while the solver still thinks stops it; its answer is never shown.
  advisor.Ask(state);
  Press(vkDown);
  advisor.Update(state);
  EXPECT_FALSE(advisor.Thinking());
  advisor.Settle(state);
  EXPECT_EQ(view.hints.size(), 1u);
}

TEST_F(AssistTest, NoHintOutsidePlayOrOnASolvedBoard) {
  assist::HintAdvisor advisor(view, [&](const std::string& text) { messages.push_back(text); });
  Load({"#####", "#@*#", "#####"});
  advisor.Ask(state);
  EXPECT_FALSE(advisor.Thinking());
  Load({"######", "#@$.#", "######"});
  state.GameMode = gmEditor;
  advisor.Ask(state);
  EXPECT_FALSE(advisor.Thinking());
  EXPECT_TRUE(view.hints.empty());
  EXPECT_TRUE(messages.empty());
}

TEST(PositionKey, OnlyAPushOrAWalkIntoAnotherRegionChangesIt) {
  GameState state;
  state.Matrix = BoardFromRows({"#######", "#  #  #", "#  $  #", "#  #  #", "#######"});
  state.WorkerRow = 2, state.WorkerCol = 2;
  const assist::PositionKey start = assist::KeyOf(state);
  state.WorkerRow = 4, state.WorkerCol = 3;  // same side of the box
  EXPECT_EQ(assist::KeyOf(state), start);
  state.WorkerRow = 2, state.WorkerCol = 5;  // the other side
  EXPECT_NE(assist::KeyOf(state), start);
}

TEST(DeadBoxes, MarksBoxesOnDeadSquaresAndFrozenBoxesOffPlaces) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> dead;
  };
  const Case cases[] = {
      {"a box in a corner", {"#######", "#$  . #", "#  @  #", "#######"}, {{2, 2}}},
      {"a box on a wall that has a place", {"#######", "# $ . #", "#  @  #", "#######"}, {}},
      {"a free box", {"#######", "#   . #", "# $@  #", "#     #", "#######"}, {}},
      {"two boxes side by side on a wall with places",
       {"########", "#. $$ .#", "#  @   #", "#      #", "########"},
       {{2, 4}, {2, 5}}},
      {"the same pair on places", {"########", "#  **  #", "#  @   #", "#      #", "########"}, {}},
      {"one of the pair on a place", {"########", "#. $*  #", "#  @   #", "#      #", "########"}, {{2, 4}}},
      {"a box beside a box on a place, both free to move",
       {"########", "#   *  #", "#  .$  #", "#  @   #", "########"},
       {}},
      {"more boxes than places: one may stay in its corner", {"#######", "#$  . #", "# $@  #", "#######"}, {}},
  };
  assist::DeadBoxCheck check;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solver::CellSet expected;
    for (auto [row, col] : c.dead) expected.Add(solver::CellOf(row, col));
    EXPECT_EQ(check.DeadBoxCells(BoardFromRows(c.rows)), expected);
  }
}

TEST_F(AssistTest, APushIntoACornerTintsTheBoxAndUndoTakesTheTintAway) {
  // Box 1 can go down its wall to a place, or up into the corner where it is lost;
  // box 2 stays free all along.
  Load({"########", "#      #", "#$     #", "#@   $ #", "#.   . #", "########"});
  assist::DeadBoxWatch watch(view);
  watch.Update(state);
  EXPECT_TRUE(watch.Tinted().empty());
  EXPECT_TRUE(view.dead.empty());  // nothing to say yet: no call

  StepWorker(state, board_view, host, vkRight);  // pushes box 1 (row 3) up to row 2
  watch.Update(state);                           // still sliding: not judged yet
  EXPECT_TRUE(view.dead.empty());
  for (int frame = 0; frame < 100 && (state.Walking || state.BoxMoving); ++frame) AdvanceMotion(state, board_view);
  watch.Update(state);
  ASSERT_EQ(state.Boxes[1].Row, 2);
  EXPECT_EQ(watch.Tinted(), std::vector<int>{1});

  RestoreUndo(state, board_view);
  watch.Update(state);
  EXPECT_TRUE(watch.Tinted().empty());
  EXPECT_EQ(view.dead, (std::vector<std::vector<int>>{{1}, {}}));

  Press(vkRight);
  watch.Update(state);
  EXPECT_EQ(watch.Tinted(), std::vector<int>{1});
  state.GameMode = gmEditor;
  watch.Update(state);
  EXPECT_TRUE(watch.Tinted().empty());
}

TEST(SolvabilityLine, SaysWhatTheEditedBoardIs) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int worker_row, worker_col;
    std::string line;
  };
  const Case cases[] = {
      {"solvable", {"#######", "# $ . #", "#     #", "#######"}, 3, 2, "Solvable: 2 pushes"},
      {"one push", {"#######", "# $.  #", "#     #", "#######"}, 2, 2, "Solvable: 1 push"},
      {"no solution", {"#######", "#$  . #", "#     #", "#######"}, 3, 2, "No solution"},
      {"more places than boxes", {"#######", "# $ ..#", "#     #", "#######"}, 3, 2, "1 box, 2 places"},
      {"more boxes than places", {"#######", "#$$ . #", "# $   #", "#######"}, 3, 5, "3 boxes, 1 place"},
      {"no boxes", {"#######", "#     #", "#######"}, 2, 2, "No boxes and no places"},
      {"no worker", {"#######", "# $ . #", "#######"}, 0, 0, "No worker"},
      {"worker on a box", {"#######", "# $ . #", "#######"}, 2, 3, "The worker stands on a box"},
  };
  assist::SolvabilityLine line;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state;
    state.GameMode = gmEditor;
    state.BoardBuilt = true;
    state.Matrix = BoardFromRows(c.rows);
    state.WorkerRow = c.worker_row;
    state.WorkerCol = c.worker_col;
    line.Settle(state);
    EXPECT_EQ(line.Line(), c.line);
  }
}

TEST(SolvabilityLine, ChecksAgainAfterEachEditAndStopsOutsideTheEditor) {
  GameState state;
  state.GameMode = gmEditor;
  state.BoardBuilt = true;
  state.Matrix = BoardFromRows({"#######", "# $ . #", "#     #", "#######"});
  state.WorkerRow = 3, state.WorkerCol = 2;
  assist::SolvabilityLine line;
  line.Update(state);
  EXPECT_EQ(line.Line(), "Checking…");
  state.Matrix(2, 5) = ccFloor;  // an edit while checking: the place moves on
  state.Matrix(2, 6) = ccPlace;
  line.Update(state);
  EXPECT_EQ(line.Line(), "Checking…");
  line.Settle(state);
  EXPECT_EQ(line.Line(), "Solvable: 3 pushes");
  state.WorkerRow = 3, state.WorkerCol = 6;  // moving the worker is an edit too
  line.Settle(state);
  EXPECT_EQ(line.Line(), "Solvable: 3 pushes");
  state.GameMode = gmPlay;
  line.Update(state);
  EXPECT_EQ(line.Line(), "");

  solver::SolveLimits tiny = assist::CheckLimits();
  tiny.max_nodes = 2;
  assist::SolvabilityLine hard(tiny);
  state.GameMode = gmEditor;
  hard.Settle(state);
  EXPECT_EQ(hard.Line(), "Too hard to check");
}

TEST(BackgroundSolve, OnlyTheLatestStartAnswersAndCancelledSolvesAnswerNothing) {
  const BoardMatrix two = BoardFromRows({"#######", "#@$ . #", "#######"});
  const BoardMatrix one = BoardFromRows({"#######", "#@ $. #", "#######"});
  assist::BackgroundSolve solve(assist::HintLimits());
  EXPECT_FALSE(solve.TakeResult());
  solve.Start(two);
  solve.Start(one);
  std::optional<solver::Solution> answer = solve.WaitResult();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->pushes, 1);
  EXPECT_FALSE(solve.Busy());
  EXPECT_FALSE(solve.TakeResult());  // taken once

  solve.Start(two);
  solve.Cancel();
  EXPECT_FALSE(solve.Busy());
  EXPECT_FALSE(solve.WaitResult());
  solve.Start(two);  // destroyed while running: cancelled and joined
}

}  // namespace
}  // namespace qs
