// Playing through the main window's handlers: steps, pushes, undo, the frame loop's
// timing, winning, and the victory that leads on to the next level.
#include <gtest/gtest.h>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/undo.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using testing::MainFormTest;

// With rows and columns from 1, the worker starts at (3, 4), the box at (3, 5), and the places are
// at (3, 8) and (5, 2). In these tests Down moves one column on, Up one column back, Right one row
// up and Left one row down.
const std::vector<std::string> kStraightCorridor = {
    "##########",
    "#        #",
    "#  @$  . #",
    "#        #",
    "#.       #",
    "##########"};

class PlayTest : public MainFormTest {
 protected:
  // Two levels with the same board.
  void SetUp() override { StartWith({kStraightCorridor, kStraightCorridor}); }
  // The board has one box, which is kept in slot 1.
  BoxRec& box() { return state().Boxes[1]; }
};

TEST_F(PlayTest, UndoTakesBackThePushAndTheWalksAfterIt) {
  PressAndSettle(vkDown);  // push: box to (3, 6)
  EXPECT_EQ(box().Col, 6);
  PressAndSettle(vkRight);  // walk (2, 5)
  PressAndSettle(vkUp);     // walk (2, 4)
  PressAndSettle(vkLeft);   // walk (3, 4)
  EXPECT_EQ(state().MoveCount, 4);
  // Enter puts the worker back where it stood before the push, taking back the three walks as
  // well. The counter still drops only from 4 to 3.
  form->FormKeyDown(vkReturn);
  EXPECT_EQ(state().WorkerRow, 3);
  EXPECT_EQ(state().WorkerCol, 4);
  EXPECT_EQ(box().Col, 5);
  EXPECT_EQ(state().Matrix(3, 5), ccBox);
  EXPECT_EQ(state().Matrix(3, 6), ccFloor);
  // The cubes move too: the box cube at column 5 is at x = 0 and the worker at column 4 is at x =
  // -1, so one column is one unit of x.
  EXPECT_FLOAT_EQ(board().BoxCube(1)->Position.x, 0.0f);
  EXPECT_FLOAT_EQ(scene().Actor2->Position.x, -1.0f);
  EXPECT_EQ(state().MoveCount, 3);
}

TEST_F(PlayTest, BothUndoKeysWalkOneHistoryThatRedoRunsForward) {
  // Sends the key with Ctrl through the control host, then ticks, at most 200 frames, until no
  // walk or push is running.
  auto ctrl = [&](int key) {
    KeyPress press;
    press.virtual_key = key;
    press.shift.ctrl = true;
    form->Host.KeyDown(press);
    for (int i = 0; i < 200 && (state().Walking || state().BoxMoving); ++i) form->Tick();
  };
  PressAndSettle(vkDown);   // push: box to (3, 6)
  PressAndSettle(vkRight);  // walk (2, 5)
  // Push and walk make 2 moves, and Enter takes both back but leaves MoveCount at 1.
  form->FormKeyDown(vkReturn);
  ASSERT_EQ(box().Col, 5);
  ASSERT_EQ(state().WorkerCol, 4);
  ASSERT_EQ(state().MoveCount, 1);

  // The redone push restores the box, the worker and the undo entry, and it counts as a move and
  // as a push.
  ctrl('Y');  // the push Enter took back is made again
  EXPECT_EQ(box().Col, 6);
  EXPECT_EQ(state().WorkerCol, 5);
  EXPECT_EQ(state().WorkerRow, 3);
  EXPECT_EQ(state().UndoTop, 1);
  EXPECT_EQ(session->ExtrasPart().Extras().Pushes(), 1);
  ctrl('Y');  // and the walk after it
  EXPECT_EQ(state().WorkerRow, 2);
  // Each of the two redos counted as a move, which makes 1 + 2 = 3; the third Ctrl+Y found nothing
  // to redo and added no move.
  ctrl('Y');  // nothing more to redo
  EXPECT_EQ(state().WorkerRow, 2);
  EXPECT_EQ(state().MoveCount, 3);

  // Ctrl+Z and Enter go on along the same steps.
  ctrl('Z');  // the walk
  // After Ctrl+Z has taken back the walk, Enter takes back the push and empties the undo stack.
  form->FormKeyDown(vkReturn);  // the push
  EXPECT_EQ(box().Col, 5);
  EXPECT_EQ(state().WorkerCol, 4);
  EXPECT_EQ(state().UndoTop, 0);
  // The redo history outlives the undos that came in between.
  ctrl('Y');
  EXPECT_EQ(box().Col, 6);
  EXPECT_EQ(state().UndoTop, 1);
}

TEST_F(PlayTest, TwoPushesTwoUndosThenUndoOnlyStands) {
  const BoardMatrix start = state().Matrix;
  PressAndSettle(vkDown);
  PressAndSettle(vkDown);
  // Each Enter takes back one push, so two of them restore the starting matrix, worker, undo stack
  // and counter exactly.
  form->FormKeyDown(vkReturn);
  form->FormKeyDown(vkReturn);
  EXPECT_EQ(state().Matrix, start);
  EXPECT_EQ(state().WorkerCol, 4);
  EXPECT_EQ(state().UndoTop, 0);
  EXPECT_EQ(state().MoveCount, 0);

  form->FormKeyDown(vkRight);  // a walk, then Enter in the middle of it
  Frames(3);
  // With no push left to take back, Enter only finishes the step under way. The walk stays counted
  // and the worker ends standing on row 2.
  form->FormKeyDown(vkReturn);
  EXPECT_FALSE(state().Walking);
  EXPECT_EQ(scene().Actor2->CurrentAnimation(), "stand");
  EXPECT_FLOAT_EQ(scene().Actor2->Position.z, -3.0f);  // the step was finished, not undone
  EXPECT_EQ(state().WorkerRow, 2);
  EXPECT_EQ(state().MoveCount, 1);
}

TEST_F(PlayTest, EnterDuringAPushLeavesNoMotionPending) {
  form->FormKeyDown(vkDown);
  Frames(4);
  // Enter four frames into a push finishes the motion and then takes the push back, leaving no
  // running flag behind.
  form->FormKeyDown(vkReturn);
  EXPECT_FALSE(state().Walking);
  EXPECT_FALSE(state().BoxMoving);
  EXPECT_EQ(box().Col, 5);
  EXPECT_FLOAT_EQ(board().BoxCube(1)->Position.x, 0.0f);
  // The next arrow is accepted: a Walking or BoxMoving flag left set would have blocked it.
  PressAndSettle(vkDown);  // the next arrow is taken
  EXPECT_EQ(box().Col, 6);
}

TEST_F(PlayTest, BoxOntoAndOffAPlace) {
  PressAndSettle(vkDown);
  PressAndSettle(vkDown);
  EXPECT_EQ(state().Matrix(3, 7), ccBox);
  // The box goes from column 5 to 6, 7 and then 8. On the place, the cell becomes box-on-place,
  // the cube's material changes and the place sound plays; the place at (5, 2) is still empty.
  PressAndSettle(vkDown);  // onto the place at (3, 8)
  EXPECT_EQ(state().Matrix(3, 8), ccBoxOnPlace);
  EXPECT_EQ(state().Matrix(3, 7), ccFloor);
  EXPECT_EQ(board().BoxCube(1)->Material.LibMaterialName, "LibMaterial2");
  EXPECT_EQ(services.effects.back(), audio::SoundEffect::PlaceSound);
  EXPECT_FALSE(state().VictoryPending) << "a second place is still empty";

  // Taking the push back restores the place cell, the box cell and the box's first material.
  form->FormKeyDown(vkReturn);  // undo it back off the place
  EXPECT_EQ(state().Matrix(3, 8), ccPlace);
  EXPECT_EQ(state().Matrix(3, 7), ccBox);
  EXPECT_EQ(board().BoxCube(1)->Material.LibMaterialName, "LibMaterial1");
}

TEST_F(PlayTest, RefusedStepsOnlyTurnTheWorker) {
  PressAndSettle(vkLeft);
  PressAndSettle(vkUp);
  // Left moves to (4, 4) and each Up one column back, so the worker ends at (4, 2) with the wall
  // at (4, 1) ahead.
  PressAndSettle(vkUp);  // at (4, 2); the wall is ahead
  const int moves = state().MoveCount;
  form->FormKeyDown(vkUp);
  EXPECT_FALSE(state().Walking);
  // A refused Up turns the worker to the facing the test expects, without walking or counting a
  // move.
  EXPECT_FLOAT_EQ(scene().Actor2->RollAngle, 180.0f);
  EXPECT_EQ(state().MoveCount, moves);
}

TEST_F(PlayTest, ArrowRepeatsDuringAStepAreDropped) {
  form->FormKeyDown(vkRight);
  // Each tick during the step is followed by another Right; all of these repeats are dropped, so
  // only the first step counts.
  for (int i = 0; i < 5; ++i) {
    form->Tick();
    form->FormKeyDown(vkRight);
  }
  while (state().Walking) form->Tick();
  EXPECT_EQ(state().WorkerRow, 2);
  EXPECT_EQ(state().MoveCount, 1);
}

TEST_F(PlayTest, AWalkTakesTheSameNumberOfFramesAtEverySpeed) {
  // Speed index and the frames PressAndSettle is expected to report for one step at that speed;
  // FormActivate makes the window take up the new option.
  const struct { int speed; int frames; } cases[] = {{0, 21}, {1, 11}, {2, 6}, {3, 4}};
  int key = vkRight;
  for (const auto& c : cases) {
    form->FormOpt->cbSpeed.SetItemIndex(c.speed);
    form->FormActivate();
    EXPECT_EQ(PressAndSettle(key), c.frames) << "speed " << c.speed;
    // Right and Left take turns, so the worker goes between (3, 4) and (2, 4) and never walks into
    // a wall.
    key = key == vkRight ? vkLeft : vkRight;
  }
}

TEST_F(PlayTest, TheMoveCounterTextFollowsEveryFrame) {
  PressAndSettle(vkRight);
  // The HUD text is updated during a frame, so one more tick after the step is needed.
  form->Tick();
  EXPECT_EQ(scene().HUDText->Text, "MOVES: 1");
  EXPECT_TRUE(scene().HUDText->Visible);
}

TEST_F(PlayTest, PushesTowardTheBoardsEdgeReadNothingOutside) {
  // An open editor board: worker and box in the top row.
  state().Matrix = testing::BoardFromRows({" $@"});
  qs::FreeMap(state(), board());
  ASSERT_TRUE(qs::LoadIdentities(state(), board()).ok());
  // Right would go to row 0; outside the board counts as wall, so the worker stays and no move is
  // counted.
  PressAndSettle(vkRight);  // toward row 0: off the board, counts as a wall
  EXPECT_EQ(state().WorkerRow, 1);
  EXPECT_EQ(state().MoveCount, 0);
  PressAndSettle(vkUp);  // push the box to column 1
  // Up moved the box from column 2 to 1; a second Up would push it to column 0, off the board, so
  // it is refused.
  PressAndSettle(vkUp);  // the box would leave the board: refused
  EXPECT_EQ(state().Boxes[1].Col, 1);
  EXPECT_EQ(state().MoveCount, 1);
}

TEST_F(PlayTest, ABoxCellWithNoBoxPutsNotFoundInTheWindowsCaption) {
  std::string title;
  form->OnCaption = [&](const std::string& caption) { title = caption; };
  EXPECT_EQ(form->Caption, "Quarrystep");
  // Left would step the worker onto (4, 4). That cell reads as a box, but no box slot lists it, so
  // the step is refused and the caption reports it.
  state().Matrix(4, 4) = ccBox;  // below the worker, listed in no box slot
  PressAndSettle(vkLeft);
  EXPECT_EQ(form->Caption, "Not Found!");
  EXPECT_EQ(title, "Not Found!");
  EXPECT_EQ(state().WorkerRow, 3);
  EXPECT_EQ(state().MoveCount, 0);
}

TEST_F(PlayTest, UndoStackDropsTheOldestSnapshotWhenFull) {
  // Saves kUndoCapacity + 5 snapshots, with i as the first value. The top stays at capacity and
  // the five oldest (i = 0 to 4) are dropped, so slot 1 holds 5 and the top slot holds capacity +
  // 4.
  for (int i = 0; i < kUndoCapacity + 5; ++i) qs::SaveUndo(state(), i, 3);
  EXPECT_EQ(state().UndoTop, kUndoCapacity);
  EXPECT_EQ(state().UndoStack[1].Pairs[0].first, 5);
  EXPECT_EQ(state().UndoStack[kUndoCapacity].Pairs[0].first, kUndoCapacity + 4);
}

struct WinCase {
  const char* name;
  std::vector<std::string> rows;
  bool solved_by_one_push;
};

TEST(WinDetection, SolvedWhenNoEmptyPlaceIsLeft) {
  const WinCase cases[] = {
      {"no place at all", {"######", "#@$  #", "######"}, true},
      {"more boxes than places", {"#######", "#@$.$ #", "#######"}, true},
      {"fewer boxes than places", {"#######", "#@$. .#", "#######"}, false},
      {"a box already on every place is not a win until a push", {"#######", "#@$ * #", "#######"}, true},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A local fixture class with an empty body lets the loop build a fresh window for each case.
    struct Test : MainFormTest { void TestBody() override {} } t;
    t.StartWith({c.rows});
    EXPECT_FALSE(t.form->State().VictoryPending);
    t.PressAndSettle(vkDown);
    EXPECT_EQ(t.form->State().VictoryPending, c.solved_by_one_push);
    if (c.solved_by_one_push) {
      // A winning push leaves nothing on the undo stack, and the worker jumps.
      EXPECT_EQ(t.form->State().UndoTop, 0);
      EXPECT_EQ(t.form->Scene().Actor2->CurrentAnimation(), "jump");
    }
  }
}

class VictoryTest : public MainFormTest {
 protected:
  void SetUp() override {
    // Level 2 starts with the worker at column 3, which is how the test sees that it was loaded.
    StartWith({{"######", "#@$. #", "######"}, {"######", "# @$.#", "######"}});
  }
};

TEST_F(VictoryTest, MessageAfterOneSecondThenTheNextLevel) {
  PressAndSettle(vkDown);
  ASSERT_TRUE(state().VictoryPending);
  // The clock moves only when the test sets it, not when frames run. A gap of exactly 1000 ms is
  // not yet more than 1000, so no message.
  services.now_ms += 1000;
  Frames(3);
  EXPECT_TRUE(services.messages.empty()) << "exactly one second is not yet more than one second";
  services.now_ms += 1;
  form->Tick();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Victory! Moves: 1");
  EXPECT_FALSE(state().VictoryPending);
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_EQ(form->labLevel.Caption, "2");
  EXPECT_EQ(state().WorkerCol, 3);
  EXPECT_EQ(state().MoveCount, 0);
}

TEST_F(VictoryTest, TheDelayIsMeasuredAcrossTheWrapOfTheTickCount) {
  // 512 ms before the 32-bit count wraps; adding 1000 wraps round to 488. The unsigned difference
  // is still 1000, so the message waits for one more millisecond.
  services.now_ms = 0xFFFFFE00u;
  PressAndSettle(vkDown);
  services.now_ms = 0xFFFFFE00u + 1000u;  // wrapped past zero
  form->Tick();
  EXPECT_TRUE(services.messages.empty());
  services.now_ms += 1;
  form->Tick();
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(VictoryTest, ATestBoardOfTheEditorGoesBackToTheEditor) {
  // The map file is the board being played: a solved test board comes back from it.
  form->Editor.MapFileName = (data_dir / "origin.dat").string();
  state().PlaySource = psEditor;
  PressAndSettle(vkDown);
  // Past the one-second delay. An editor test board returns to the editor with the level unchanged
  // and no error shown.
  services.now_ms += 1001;
  form->Tick();
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_TRUE(services.errors.empty());
}

}  // namespace
}  // namespace qs
