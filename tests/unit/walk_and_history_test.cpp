// Walking to a clicked cell, and taking back and redoing every step beside the push
// undo of Enter, played through the real step rules on a recording board picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/motion.h"
#include "game/move_history.h"
#include "game/moves.h"
#include "game/navigation.h"
#include "game/undo.h"
#include "game/walk_path.h"
#include "tests/unit/board_fixtures.h"
#include "tests/unit/recording_board_view.h"
#include "tests/unit/quiet_rules_host.h"

namespace qs {
namespace {

using testing::QuietHost;

// Keys as names, so that a walk reads as the player would press it.
std::string Names(const std::vector<int>& keys) {
  std::string s;
  for (int k : keys) s += k == vkRight ? 'R' : k == vkLeft ? 'L' : k == vkDown ? 'D' : k == vkUp ? 'U' : '?';
  return s;
}

// Row 1 is the top row; the worker's Right arrow goes up a row, Left down a row,
// Down one column right, Up one column left. The corner at the top right is shut off;
// the bottom rows are reached only round the right-hand side.
const std::vector<std::string> kRoom = {
    "##########",
    "#   # . ##",
    "# $ ######",
    "#  @    ##",
    "# .  $# ##",
    "##### # ##",
    "#     # ##",
    "#  .    ##",
    "##########",
};

class WalkAndHistoryTest : public ::testing::Test {
 protected:
  // A fresh board, as a level change brings it; the history starts again.
  void Load(const std::vector<std::string>& rows) {
    state.MoveCount = 0;
    state.UndoTop = 0;
    FreeMap(state, view);
    state.Matrix = testing::BoardFromRows(rows);
    ASSERT_TRUE(LoadIdentities(state, view).ok());
    history.Clear();
    history.CounterReset();
  }
  // One step as the main window plays it, recorded; then frames until it has ended.
  bool Step(int key) {
    const BoardPosition before = PositionOf(state);
    const int moves = state.MoveCount;
    StepWorker(state, view, host, key);
    const bool pushed = state.BoxMoving;
    while (state.Walking || state.BoxMoving) {
      if (AdvanceMotion(state, view)) CheckForWin(state, view, host);
    }
    if (state.MoveCount == moves) return false;
    history.Record(before, state, key, pushed);
    return true;
  }
  void Play(const std::vector<int>& keys) {
    for (int k : keys) ASSERT_TRUE(Step(k)) << "key " << k;
  }
  bool Redo() {
    const std::optional<HistoryStep> next = history.NextRedo(state);
    return next && Step(next->key);
  }
  std::string Cell(int row, int col) const { return std::to_string(state.Matrix(row, col)); }

  GameState state;
  testing::RecordingBoardView view;
  QuietHost host{5000};
  MoveHistory history;
};

TEST_F(WalkAndHistoryTest, ClickPlansTheShortestWalkOrOnePushOrNothing) {
  Load(kRoom);  // worker at row 4, column 4
  struct Case {
    int row, col;
    const char* keys;
    const char* why;
  } cases[] = {
      {4, 2, "UU", "straight along the row"},
      {2, 2, "RRUU", "two rows up, two columns left"},
      {8, 2, "DDDDLLLLUUUUUU", "round the right-hand side: the only way down"},
      {8, 4, "DDDDLLLLUUUU", "a place counts as floor"},
      {4, 4, "", "the worker's own cell"},
      {3, 5, "", "a wall"},
      {2, 7, "", "a place shut off behind walls"},
      {3, 3, "", "a box not next to the worker"},
      {5, 6, "", "a box further off"},
      {0, 4, "", "off the board"},
      {4, 11, "", "off the board"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(KeysForClick(state, c.row, c.col)), c.keys) << c.why;
  }
  // A planned walk really is walkable: played out, the worker ends on the cell.
  Play(KeysForClick(state, 8, 2));
  EXPECT_EQ(state.WorkerRow, 8);
  EXPECT_EQ(state.WorkerCol, 2);
  EXPECT_EQ(state.MoveCount, 14);
}

TEST_F(WalkAndHistoryTest, ClickOnAdjacentBoxPushesOnlyWhenTheCellBehindIsFree) {
  Load({
      "######",
      "#    #",
      "# $@$#",
      "#  $ #",
      "#  . #",
      "######",
  });  // worker (3,4); boxes at (3,3) free behind, (3,5) against a wall, (4,4) free behind
  EXPECT_EQ(Names(KeysForClick(state, 3, 3)), "U");
  EXPECT_EQ(Names(KeysForClick(state, 3, 5)), "") << "the wall stops that box";
  EXPECT_EQ(Names(KeysForClick(state, 4, 4)), "L");
  ASSERT_TRUE(Step(vkLeft));
  EXPECT_EQ(Cell(5, 4), std::to_string(ccBoxOnPlace)) << "the clicked push moved the box one cell";
  // Boxes block a walk like walls: the cell behind two boxes is reached round them.
  Load({
      "#######",
      "#@$$  #",
      "# ### #",
      "#     #",
      "#######",
  });
  EXPECT_EQ(Names(KeysForClick(state, 2, 5)), "LLDDDDRRU");
  EXPECT_EQ(Names(KeysForClick(state, 2, 3)), "") << "two boxes in a row don't move";
}

TEST_F(WalkAndHistoryTest, UndoAndRedoRunThroughWalksAndPushes) {
  Load(kRoom);
  const BoardMatrix start = state.Matrix;
  const BoardPosition start_position = PositionOf(state);
  // A walk, the box at (3,3) pushed up to (2,3), two walks.
  Play({vkUp, vkRight, vkUp, vkLeft});
  ASSERT_EQ(state.MoveCount, 4);
  ASSERT_EQ(history.Pushes(), 1);
  ASSERT_EQ(state.UndoTop, 1);
  ASSERT_EQ(state.Boxes[1].Row, 2);
  const BoardMatrix after = state.Matrix;
  const BoardPosition after_position = PositionOf(state);

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(history.Undo(state, view)) << "undo " << i;
  EXPECT_FALSE(history.Undo(state, view)) << "nothing before the first step";
  EXPECT_EQ(state.Matrix, start);
  EXPECT_EQ(PositionOf(state), start_position);
  EXPECT_EQ(state.MoveCount, 0);
  EXPECT_EQ(history.Pushes(), 0);
  EXPECT_EQ(state.UndoTop, 0) << "the undone push left the push undo stack";
  EXPECT_EQ(view.boxes.at(1).position, CellPoint(3, 3)) << "the box is drawn back on its cell";
  EXPECT_EQ(view.worker, CellPoint(4, 4));
  EXPECT_EQ(view.roll_angle, DirectionForKey(vkUp)->roll_angle) << "facing the way of the undone step";

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Redo()) << "redo " << i;
  EXPECT_FALSE(Redo()) << "the tail is used up";
  EXPECT_EQ(state.Matrix, after);
  EXPECT_EQ(PositionOf(state), after_position);
  EXPECT_EQ(state.MoveCount, 4);
  EXPECT_EQ(history.Pushes(), 1);
  EXPECT_EQ(state.UndoTop, 1) << "the redone push is on the push undo stack again";
  // And Enter still takes that push back exactly as it always did.
  RestoreUndo(state, view);
  EXPECT_EQ(state.Boxes[1].Row, 3);
  EXPECT_EQ(state.WorkerCol, 3);
}

TEST_F(WalkAndHistoryTest, UndoOfAPushOntoAPlaceRestoresCodesAndLooks) {
  Load({
      "#####",
      "#@$.#",
      "#####",
  });
  Play({vkDown});  // the one box onto the one place: solved
  ASSERT_EQ(Cell(2, 4), std::to_string(ccBoxOnPlace));
  // A win empties the push undo stack; the history itself is kept by the caller's rules.
  ASSERT_TRUE(history.Undo(state, view));
  EXPECT_EQ(Cell(2, 3), std::to_string(ccBox));
  EXPECT_EQ(Cell(2, 4), std::to_string(ccPlace));
  EXPECT_EQ(view.boxes.at(1).look, BoxLook::Plain);
  EXPECT_EQ(state.UndoTop, 0) << "never below 0";
}

TEST_F(WalkAndHistoryTest, ANewStepAfterUndoDropsTheRedoTail) {
  Load(kRoom);
  Play({vkUp, vkUp, vkRight});
  ASSERT_TRUE(history.Undo(state, view));
  ASSERT_TRUE(history.Undo(state, view));
  EXPECT_EQ(history.RedoCount(), 2u);
  Play({vkLeft});
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_FALSE(history.NextRedo(state));
  // The same step as the next one of the tail is a redo, and keeps the rest.
  Play({vkRight, vkUp});
  ASSERT_TRUE(history.Undo(state, view));
  ASSERT_TRUE(history.Undo(state, view));
  Play({vkRight});
  EXPECT_EQ(history.RedoCount(), 1u);
}

TEST_F(WalkAndHistoryTest, EnterPushUndoMovesBackToBeforeThePush) {
  Load(kRoom);
  Play({vkUp, vkRight, vkUp, vkLeft});  // walk, push, walk, walk
  FinishStepNow(state, view);
  RestoreUndo(state, view);  // Enter, exactly as the key does
  history.PushUndone();
  EXPECT_EQ(state.MoveCount, 3) << "Enter takes one move off, as it always did";
  EXPECT_EQ(history.Pushes(), 0);
  EXPECT_EQ(history.UndoCount(), 1u) << "only the walk before the push is left";
  EXPECT_EQ(history.RedoCount(), 3u) << "the push and the walks after it can be made again";
  EXPECT_TRUE(history.Matches(state));
  ASSERT_TRUE(history.Undo(state, view));
  EXPECT_EQ(PositionOf(state).worker_col, 4);
  EXPECT_EQ(state.MoveCount, 2) << "the counter goes on from where Enter left it";
  ASSERT_TRUE(Redo());
  ASSERT_TRUE(Redo());
  EXPECT_EQ(state.UndoTop, 1) << "the redone push is on the push undo stack again";
  EXPECT_EQ(history.Pushes(), 1);
}

TEST_F(WalkAndHistoryTest, AChangedBoardMakesUndoAndRedoDoNothing) {
  Load(kRoom);
  Play({vkUp, vkUp, vkRight});
  ASSERT_TRUE(history.Undo(state, view));
  MoveHistory kept = history;  // a history that missed the change of board
  Load({
      "#####",
      "#@$.#",
      "#####",
  });
  const BoardMatrix board = state.Matrix;
  EXPECT_FALSE(kept.NextRedo(state));
  EXPECT_FALSE(kept.Undo(state, view));
  EXPECT_EQ(state.Matrix, board);
  EXPECT_EQ(PositionOf(state).worker_col, 2);
  EXPECT_EQ(kept.UndoCount() + kept.RedoCount(), 0u) << "the stale steps are forgotten";
}

}  // namespace
}  // namespace qs
