// The rules of walking, pushing, sliding and undo, run twice: on a recording picture
// of the board and on the real scene's board. Each case is one that a slip of a
// single line in the rules would turn into something the player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/motion.h"
#include "game/moves.h"
#include "game/navigation.h"
#include "game/undo.h"
#include "scene/board_scene.h"
#include "scene/game_scene.h"
#include "tests/unit/board_fixtures.h"
#include "tests/unit/recording_board_view.h"
#include "tests/support/recording_rules_host.h"

namespace qs {
namespace {

// The rules' window, at a clock of 5000 ms.
struct FakeHost : testing::RecordingRulesHost {
  FakeHost() : RecordingRulesHost(5000) {}
};

// The two pictures, and how a test reads a box's look and a tile's place mark in each.
struct RecordingPicture {
  testing::RecordingBoardView view;
  BoardView& View() { return view; }
  BoxLook LookOf(int slot) { return view.boxes.at(slot).look; }
  bool TileShowsPlace(int index) { return view.tiles.at(index).look == TileLook::Place; }
};

struct ScenePicture {
  scene::GameScene scene{"/data"};
  BoardView& View() { return scene.Board(); }
  BoxLook LookOf(int slot) {
    const std::string& name = scene.Board().BoxCube(slot)->Material.LibMaterialName;
    EXPECT_TRUE(name == "LibMaterial1" || name == "LibMaterial2") << name;
    return name == "LibMaterial2" ? BoxLook::OnPlace : BoxLook::Plain;
  }
  bool TileShowsPlace(int index) {
    return scene.Board().FloorTile(index)->Material.FrontProperties.Ambient == scene::kPlaceAmbient;
  }
};

template <class Picture>
class RulesTest : public ::testing::Test {
 protected:
  BoardView& view() { return picture.View(); }
  // A fresh board, as a level change brings it.
  void Load(const std::vector<std::string>& rows) {
    state.MoveCount = 0;
    state.UndoTop = 0;
    FreeMap(state, view());
    state.Matrix = testing::BoardFromRows(rows);
    ASSERT_TRUE(LoadIdentities(state, view()).ok());
  }
  // A key as the main window takes it, then frames until nothing moves.
  int PressAndSettle(int key) {
    if (state.Walking || state.BoxMoving) return -1;
    StepWorker(state, view(), host, key);
    int frames = 0;
    while ((state.Walking || state.BoxMoving) && frames < 100) {
      if (AdvanceMotion(state, view())) CheckForWin(state, view(), host);
      ++frames;
    }
    return frames;
  }
  static int TileIndex(int row, int col) { return (row - 1) * kBoardSize + col; }

  GameState state;
  FakeHost host;
  Picture picture;
};

using Pictures = ::testing::Types<RecordingPicture, ScenePicture>;
TYPED_TEST_SUITE(RulesTest, Pictures);

// An open room: walls round the edge, eight by eight cells of floor inside, and a
// place in the corner so that no push in these tests wins.
std::vector<std::string> Room(int worker_row, int worker_col, int box_row, int box_col, char box = '$') {
  std::vector<std::string> rows(kBoardSize, "#        #");
  rows.front() = rows.back() = "##########";
  rows[8][8] = '.';
  rows[worker_row - 1][worker_col - 1] = '@';
  rows[box_row - 1][box_col - 1] = box;
  return rows;
}

struct PushCase {
  const char* name;
  int key;
  int row_step, col_step;
};

const PushCase kPushes[] = {
    {"Right: toward -Z", vkRight, -1, 0},
    {"Left: toward +Z", vkLeft, +1, 0},
    {"Down: toward +X", vkDown, 0, +1},
    {"Up: toward -X", vkUp, 0, -1},
};

TYPED_TEST(RulesTest, TheSameBoxPushedTwiceAlongEachDirection) {
  for (const PushCase& c : kPushes) {
    SCOPED_TRACE(c.name);
    this->Load(Room(5, 5, 5 + c.row_step, 5 + c.col_step));
    for (int push = 1; push <= 2; ++push) {
      SCOPED_TRACE(push);
      this->PressAndSettle(c.key);
      const int box_row = 5 + (push + 1) * c.row_step, box_col = 5 + (push + 1) * c.col_step;
      const int worker_row = 5 + push * c.row_step, worker_col = 5 + push * c.col_step;
      EXPECT_EQ(this->state.MoveCount, push);
      EXPECT_EQ(this->state.Boxes[1].Row, box_row);
      EXPECT_EQ(this->state.Boxes[1].Col, box_col);
      EXPECT_EQ(this->state.Matrix(box_row, box_col), ccBox);
      EXPECT_EQ(this->state.Matrix(worker_row, worker_col), ccFloor);
      EXPECT_EQ(this->view().BoxPosition(1), CellPoint(box_row, box_col));
      EXPECT_EQ(this->state.WorkerRow, worker_row);
      EXPECT_EQ(this->state.WorkerCol, worker_col);
      EXPECT_EQ(this->view().WorkerPosition(), CellPoint(worker_row, worker_col));
    }
    EXPECT_EQ(this->state.UndoTop, 2);
  }
}

TYPED_TEST(RulesTest, ABoxSlidesOverSeveralFramesInEveryDirection) {
  for (const PushCase& c : kPushes) {
    SCOPED_TRACE(c.name);
    this->Load(Room(5, 5, 5 + c.row_step, 5 + c.col_step));
    const BoardPoint start = this->view().BoxPosition(1);
    const BoardPoint target = CellPoint(5 + 2 * c.row_step, 5 + 2 * c.col_step);
    StepWorker(this->state, this->view(), this->host, c.key);
    ASSERT_TRUE(this->state.BoxMoving);
    int frames = 0;
    while (this->state.BoxMoving && frames < 100) {
      AdvanceMotion(this->state, this->view());
      ++frames;
      const BoardPoint now = this->view().BoxPosition(1);
      if (this->state.BoxMoving) {
        // On the way: one WalkStep per frame along the axis, never past the target.
        EXPECT_NEAR(now.x, start.x + 0.1f * frames * c.col_step, 1e-4f) << frames;
        EXPECT_NEAR(now.z, start.z + 0.1f * frames * c.row_step, 1e-4f) << frames;
      }
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(this->view().BoxPosition(1), target);
  }
}

TYPED_TEST(RulesTest, ABoxPushedOffAPlaceLeavesThePlaceAndLooksPlain) {
  // The box stands on a place with the worker below it; pushed up (Right: toward -Z).
  this->Load(Room(6, 5, 5, 5, '*'));
  ASSERT_EQ(this->picture.LookOf(1), BoxLook::OnPlace);
  this->PressAndSettle(vkRight);
  EXPECT_EQ(this->state.Matrix(5, 5), ccPlace) << "the place stays where the box was";
  EXPECT_EQ(this->state.Matrix(4, 5), ccBox);
  EXPECT_EQ(this->picture.LookOf(1), BoxLook::Plain);
  EXPECT_TRUE(this->picture.TileShowsPlace(this->TileIndex(5, 5)));
  EXPECT_EQ(this->host.events.back(), PlayEvent{PlayEventKind::Push});

  // Undo puts it back onto the place, with the place's code and look.
  RestoreUndo(this->state, this->view());
  EXPECT_EQ(this->state.Matrix(5, 5), ccBoxOnPlace);
  EXPECT_EQ(this->state.Matrix(4, 5), ccFloor);
  EXPECT_EQ(this->picture.LookOf(1), BoxLook::OnPlace);
  EXPECT_EQ(this->view().BoxPosition(1), CellPoint(5, 5));
  EXPECT_EQ(this->view().WorkerPosition(), CellPoint(6, 5));
}

TYPED_TEST(RulesTest, ABoxPushedOntoAPlaceTakesThePlaceLookAndUndoTakesItOff) {
  std::vector<std::string> rows = Room(5, 3, 5, 4);
  rows[4][5 - 1] = '.';
  rows[7][7] = '.';  // a second place, so the push does not win (a win empties undo)
  this->Load(rows);
  this->PressAndSettle(vkDown);
  EXPECT_EQ(this->state.Matrix(5, 5), ccBoxOnPlace);
  EXPECT_EQ(this->state.Matrix(5, 4), ccFloor);
  EXPECT_EQ(this->picture.LookOf(1), BoxLook::OnPlace);
  EXPECT_EQ(this->host.events.back(), PlayEvent{PlayEventKind::BoxPlaced});
  RestoreUndo(this->state, this->view());
  EXPECT_EQ(this->state.Matrix(5, 5), ccPlace);
  EXPECT_EQ(this->state.Matrix(5, 4), ccBox);
  EXPECT_EQ(this->picture.LookOf(1), BoxLook::Plain);
}

TYPED_TEST(RulesTest, TheRulesReportEachStepPushPlacedBoxAndWin) {
  // The worker at (5, 2), the box at (5, 4), the only place at (5, 6): a walk, a push,
  // and the push onto the place that wins.
  std::vector<std::string> rows(kBoardSize, "#        #");
  rows.front() = rows.back() = "##########";
  rows[4] = "#@ $ .   #";
  this->Load(rows);
  this->PressAndSettle(vkDown);  // a step to (5, 3)
  EXPECT_EQ(this->host.events, (std::vector<PlayEvent>{{PlayEventKind::Step}}));
  this->PressAndSettle(vkDown);  // the box to (5, 5)
  this->PressAndSettle(vkUp);    // a step back: the box stays
  this->PressAndSettle(vkDown);
  this->PressAndSettle(vkDown);  // the box onto the place
  EXPECT_EQ(this->host.events,
            (std::vector<PlayEvent>{{PlayEventKind::Step},
                                    {PlayEventKind::Push},
                                    {PlayEventKind::Step},
                                    {PlayEventKind::Step},
                                    {PlayEventKind::BoxPlaced},
                                    {PlayEventKind::Win, 1}}));
}

TYPED_TEST(RulesTest, AWorkerThatStartsOnAPlaceLeavesARedPlaceBehind) {
  this->Load({"##########", "#   +    #", "#        #", "##########"});
  EXPECT_EQ(this->state.Matrix(2, 5), ccPlace) << "the worker is not kept in the board";
  this->PressAndSettle(vkDown);
  EXPECT_EQ(this->state.WorkerCol, 6);
  EXPECT_EQ(this->state.Matrix(2, 5), ccPlace);
  EXPECT_TRUE(this->picture.TileShowsPlace(this->TileIndex(2, 5)));
  EXPECT_FALSE(this->picture.TileShowsPlace(this->TileIndex(2, 6)));
}

TYPED_TEST(RulesTest, APushWhoseBoxIsNotFoundMovesNothingAndSaysNotFound) {
  this->Load(Room(5, 5, 8, 8));
  this->state.Matrix(5, 6) = ccBox;  // a box cell that no box slot names
  this->PressAndSettle(vkDown);
  EXPECT_EQ(this->host.caption, "Not Found!");
  EXPECT_EQ(this->state.WorkerCol, 5);
  EXPECT_EQ(this->state.MoveCount, 0);
  EXPECT_EQ(this->state.Boxes[1].Col, 8);
  EXPECT_EQ(this->view().BoxPosition(1), CellPoint(8, 8));
  EXPECT_EQ(this->state.UndoTop, 0);
}

TEST(FindCube, ScansAllTenSlotsAndKeepsPushedBoxWhenNothingMatches) {
  GameState state;
  FakeHost host;
  state.Boxes[10] = BoxRec{3, 4};  // past BoxCount: still scanned
  state.PushedBox = 2;
  EXPECT_TRUE(FindCube(state, host, 3, 4));
  EXPECT_EQ(state.PushedBox, 10);
  EXPECT_EQ(host.caption, "Quarrystep");
  EXPECT_FALSE(FindCube(state, host, 3, 5));
  EXPECT_EQ(state.PushedBox, 10);
  EXPECT_EQ(host.caption, "Not Found!");
}

}  // namespace
}  // namespace qs
