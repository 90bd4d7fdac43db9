// The board editor driven through the main window's real handlers: the Editor
// button, the tool buttons and left clicks at the view pixels where the cells are.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "editor/board_editor.h"
#include "scene/board_scene.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using editor::EditorTool;
using shell::MouseButton;
using testing::BoardFromRows;
using testing::MainFormTest;

// The shipped base board: a walled room with the worker at row 5, column 5.
const std::vector<std::string> kBaseBoard = {
    "##########", "#        #", "#        #", "#        #", "#   @    #",
    "#        #", "#        #", "#        #", "#        #", "##########"};

// The fixture plays one small level and writes the base board with CR LF line ends as editor.dat,
// the file the Editor button reads.
class EditorTest : public MainFormTest {
 protected:
  void SetUp() override {
    StartWith({{"##########", "#@ $ .   #", "##########"}});
    WriteFile("editor.dat", EncodeLevelLine(BoardFromRows(kBaseBoard), LineEnd::CrLf));
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(data_dir / name, std::ios::binary) << bytes;
  }
  // glm::project counts y up from the bottom of the viewport, while the window counts down from
  // the top, so y is flipped as h - 1 - y.
  glm::ivec2 PixelOf(glm::vec3 world) {
    const auto& cam = *scene().GLCamera1;
    const int w = shell::TForm1::kViewerWidth, h = shell::TForm1::kViewerHeight;
    glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(w, h), glm::vec4(0, 0, w, h));
    return {static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)};
  }
  // A click at the pixel showing the top of what stands on a cell: a tile (0.1), a
  // wall (1.0) or a box (1.1).
  void Click(int row, int col, float height = scene::kTileY, MouseButton button = MouseButton::Left) {
    const glm::ivec2 px = PixelOf({scene::CellX(col), height, scene::CellZ(row)});
    // The shift state passed always matches the button, left with ssLeft and right with ssRight.
    form->GLSceneViewer1MouseDown(button, button == MouseButton::Left ? scene::ssLeft : scene::ssRight, px.x, px.y);
  }
  void ClickWall(int row, int col) { Click(row, col, 1.0f); }
  void ClickBox(int row, int col) { Click(row, col, 1.1f); }
  // The pools are numbered from 1, row by row over ten columns: row 2, column 4 is index 14.
  scene::TPlane& Tile(int row, int col) { return *form->Board().FloorTile((row - 1) * 10 + col); }
  scene::TCube& WallCube(int row, int col) { return *form->Board().WallCube((row - 1) * 10 + col); }
  int ShownWalls() {
    int n = 0;
    for (int i = 1; i <= state().WallCount; ++i) n += form->Board().WallCube(i)->Visible ? 1 : 0;
    return n;
  }
  int BoxesInUse() {
    int n = 0;
    for (int i = 1; i <= state().BoxCount; ++i) n += form->Board().BoxCube(i)->Visible ? 1 : 0;
    return n;
  }
  // The pool box standing on a cell, or null.
  scene::TCube* BoxAt(int row, int col) {
    for (int i = 1; i <= state().BoxCount; ++i) {
      const BoxRec& b = state().Boxes[i];
      scene::TCube* cube = form->Board().BoxCube(i);
      if (cube->Visible && b.Row == row && b.Col == col) return cube;
    }
    return nullptr;
  }
  // Opens the editor on a board of our own through the open dialog.
  void EditBoard(const std::vector<std::string>& rows) {
    // The Editor button is pressed only when not already editing, because pressing it again
    // reloads the base board. The file is written without a line end and then chosen through the
    // open dialog.
    if (state().GameMode != gmEditor) form->fbEditMapClick();
    WriteFile("board.qst", EncodeLevelLine(BoardFromRows(rows), LineEnd::None));
    services.chooser_answers = {(data_dir / "board.qst").string()};
    form->fbLoadClick();
    ASSERT_TRUE(services.errors.empty()) << services.errors.front();
  }
};

// The pools hold 100 wall cubes, 10 boxes and 100 tiles. The base board shows its 36 border walls
// (10 × 4 − 4), with Tag 2 on shown cubes and 3 on hidden ones. Each cube stands at (col − 5, 0.5,
// row − 5).
TEST_F(EditorTest, TheEditorButtonBuildsTheBaseBoardFromThePool) {
  EXPECT_FALSE(form->sbWall.Visible);
  form->fbEditMap.OnClick();
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_EQ(state().PlaySource, psEditor);
  EXPECT_FALSE(state().IntroShown);
  for (auto* c : std::initializer_list<controls::TControl*>{&form->sbWall, &form->sbBox, &form->sbWorker,
                                                             &form->sbPlace, &form->labWall, &form->labPlace}) {
    EXPECT_TRUE(c->Visible) << c->Name;
  }
  EXPECT_EQ(state().WallCount, 100);
  EXPECT_EQ(state().BoxCount, 10);
  EXPECT_EQ(state().TileCount, 100);
  EXPECT_EQ(ShownWalls(), 36);
  EXPECT_EQ(BoxesInUse(), 0);
  for (int i = 1; i <= 100; ++i) {
    const WallRec& w = state().Walls[i];
    const scene::TCube* cube = form->Board().WallCube(i);
    EXPECT_EQ(cube->Name, "Box" + std::to_string(i));
    EXPECT_EQ(cube->Tag, cube->Visible ? 2 : 3);
    EXPECT_EQ(cube->Position, glm::vec3(w.Col - 5, 0.5f, w.Row - 5));
  }
  EXPECT_EQ(state().WorkerRow, 5);
  EXPECT_EQ(state().WorkerCol, 5);
  EXPECT_EQ(state().Matrix(5, 5), ccFloor);
  EXPECT_EQ(Tile(1, 10).Name, "k10");
  // Buttons of the user maps.
  EXPECT_TRUE(form->fbSaveMap.Enabled);
  EXPECT_TRUE(form->fbPlayEdit.Enabled);
  EXPECT_FALSE(form->fbContinue.Enabled);
  EXPECT_TRUE(form->fbLoad.Enabled);
  EXPECT_EQ(form->fbSaveMap.Font(), &form->EnabledButtonFont);
  EXPECT_EQ(form->fbContinue.Font(), &form->DisabledButtonFont);
}

// A click on a tile with the wall tool places a wall. A click on the wall's top removes it
// whatever tool is down, and the loop checks this for each other tool.
TEST_F(EditorTest, WallsArePlacedOnTilesAndRemovedByClickingThemWithAnyTool) {
  form->fbEditMapClick();
  Click(3, 3);
  EXPECT_EQ(state().Matrix(3, 3), ccWall);
  EXPECT_TRUE(WallCube(3, 3).Visible);
  EXPECT_EQ(WallCube(3, 3).Tag, 2);
  for (auto select : {&shell::TForm1::sbBoxClick, &shell::TForm1::sbPlaceClick, &shell::TForm1::sbWorkerClick}) {
    (form->*select)();
    ClickWall(3, 3);
    EXPECT_EQ(state().Matrix(3, 3), ccFloor);
    EXPECT_FALSE(WallCube(3, 3).Visible);
    EXPECT_EQ(WallCube(3, 3).Tag, 3);
    form->sbWallClick();
    Click(3, 3);
    ASSERT_EQ(state().Matrix(3, 3), ccWall);
  }
  // (1, 1) is a border wall read from editor.dat, not one placed by a click.
  ClickWall(1, 1);  // a wall of the file read goes the same way
  EXPECT_EQ(state().Matrix(1, 1), ccFloor);
}

// The wall tool leaves places and the worker's cell alone; a click on either adds no wall.
TEST_F(EditorTest, TheWallToolLeavesPlacesAndTheWorkersCellAlone) {
  form->fbEditMapClick();
  form->sbPlaceClick();
  Click(3, 4);
  form->sbWallClick();
  Click(3, 4);
  Click(5, 5);
  EXPECT_EQ(state().Matrix(3, 4), ccPlace);
  EXPECT_EQ(state().Matrix(5, 5), ccFloor);
  EXPECT_FALSE(WallCube(3, 4).Visible);
  EXPECT_FALSE(WallCube(5, 5).Visible);
}

// Eight boxes in row 2 and two in row 3 use the whole pool of ten, so the eleventh is refused and
// AvaliableBox reports 0.
TEST_F(EditorTest, TheTenBoxesOfThePoolAndNoEleventh) {
  form->fbEditMapClick();
  form->sbBoxClick();
  Click(5, 5);  // never on the worker, though the pool has boxes to give
  EXPECT_EQ(state().Matrix(5, 5), ccFloor);
  EXPECT_EQ(BoxesInUse(), 0);
  for (int c = 2; c <= 9; ++c) Click(2, c);
  Click(3, 2);
  Click(3, 3);
  EXPECT_EQ(BoxesInUse(), 10);
  Click(3, 4);  // the eleventh
  EXPECT_EQ(state().Matrix(3, 4), ccFloor);
  EXPECT_EQ(BoxAt(3, 4), nullptr);
  EXPECT_EQ(form->AvaliableBox(), 0);
  Click(5, 5);  // nor with the pool used up
  EXPECT_EQ(state().Matrix(5, 5), ccFloor);

  form->sbWallClick();
  // Removing a box hands its pool box back, so the next box can be placed.
  ClickBox(2, 5);  // removing any box frees its pool box, whatever tool is down
  EXPECT_EQ(state().Matrix(2, 5), ccFloor);
  EXPECT_EQ(BoxesInUse(), 9);
  form->sbBoxClick();
  Click(3, 4);
  ASSERT_NE(BoxAt(3, 4), nullptr);
  EXPECT_EQ(state().Matrix(3, 4), ccBox);
  EXPECT_EQ(BoxAt(3, 4)->Tag, 4);
  EXPECT_EQ(BoxAt(3, 4)->TagFloat, 1.0);
  // Row 3, column 4 maps to (4 − 5, 0.6, 3 − 5) = (-1, 0.6, -2).
  EXPECT_EQ(BoxAt(3, 4)->Position, glm::vec3(-1, 0.6f, -2));
}

// A box on a place uses LibMaterial2 and one on plain floor LibMaterial1. When the box is removed,
// the place returns with Tag 3 and a red emission.
TEST_F(EditorTest, ABoxOnAPlaceLooksSoAndLeavesThePlaceWhenRemoved) {
  form->fbEditMapClick();
  form->sbPlaceClick();
  Click(4, 4);
  form->sbBoxClick();
  Click(4, 4);
  Click(4, 6);
  ASSERT_NE(BoxAt(4, 4), nullptr);
  EXPECT_EQ(state().Matrix(4, 4), ccBoxOnPlace);
  EXPECT_EQ(BoxAt(4, 4)->Material.LibMaterialName, "LibMaterial2");
  EXPECT_EQ(BoxAt(4, 6)->Material.LibMaterialName, "LibMaterial1");

  ClickBox(4, 4);
  ClickBox(4, 6);
  EXPECT_EQ(state().Matrix(4, 4), ccPlace);
  EXPECT_EQ(Tile(4, 4).Tag, 3);
  EXPECT_EQ(Tile(4, 4).Material.FrontProperties.Emission, scene::Color(1, 0, 0, 1));
  EXPECT_EQ(state().Matrix(4, 6), ccFloor);
  EXPECT_EQ(BoxesInUse(), 0);
}

// Places toggle, and only ten may be added per opening. Removing one makes room again, and the
// count resets to 0 when the editor is reopened.
TEST_F(EditorTest, PlacesToggleUpToTenCountedFromTheOpening) {
  form->fbEditMapClick();
  form->sbPlaceClick();
  for (int c = 2; c <= 9; ++c) Click(2, c);
  Click(3, 2);
  Click(3, 3);
  EXPECT_EQ(form->Editor.PlaceCount, 10);
  Click(3, 4);  // an eleventh place is refused
  EXPECT_EQ(state().Matrix(3, 4), ccFloor);
  EXPECT_EQ(Tile(3, 4).Tag, 0);
  Click(2, 2);  // removing one lets another in
  EXPECT_EQ(state().Matrix(2, 2), ccFloor);
  // A tile that is no longer a place goes back to a black emission.
  EXPECT_EQ(Tile(2, 2).Material.FrontProperties.Emission, scene::Color(0, 0, 0, 1));
  Click(3, 4);
  EXPECT_EQ(state().Matrix(3, 4), ccPlace);
  EXPECT_EQ(Tile(3, 4).Material.FrontProperties.Emission, scene::Color(1, 0, 0, 1));
  EXPECT_EQ(form->Editor.PlaceCount, 10);
  form->fbEditMapClick();  // opened again: the count starts afresh
  EXPECT_EQ(form->Editor.PlaceCount, 0);
  Click(3, 5);
  EXPECT_EQ(state().Matrix(3, 5), ccPlace);
}

// Places in a loaded file are not in the count, so removing two of them takes it to -2. The count
// then has to climb twelve steps before it reaches ten and refuses more.
TEST_F(EditorTest, PlacesOfALoadedMapAreNotCountedSoTheCountCanGoBelowZero) {
  EditBoard({"##########", "#@ .. $$ #"});
  EXPECT_EQ(form->Editor.PlaceCount, 0);
  EXPECT_EQ(Tile(2, 4).Tag, 3);
  form->sbPlaceClick();
  Click(2, 4);
  Click(2, 5);
  EXPECT_EQ(form->Editor.PlaceCount, -2);
  EXPECT_EQ(state().Matrix(2, 4), ccFloor);
  for (int c = 2; c <= 9; ++c) Click(4, c);
  for (int c = 2; c <= 5; ++c) Click(5, c);
  EXPECT_EQ(form->Editor.PlaceCount, 10);  // twelve added, two removed
  Click(6, 2);
  EXPECT_EQ(state().Matrix(6, 2), ccFloor);
}

// The worker stands at (col − 5, y, row − 5). Cell (7, 7) gives (2, y, 2) and cell (3, 8) gives
// (3, y, -2), and the place stays in the matrix under the worker.
TEST_F(EditorTest, TheWorkerMovesOntoAPlaceWhichStaysUnderIt) {
  form->fbEditMapClick();
  form->sbPlaceClick();
  Click(7, 7);
  form->sbWorkerClick();
  Click(7, 7);
  EXPECT_EQ(state().WorkerRow, 7);
  EXPECT_EQ(state().WorkerCol, 7);
  EXPECT_EQ(state().Matrix(7, 7), ccPlace);
  EXPECT_EQ(scene().Actor2->Position, glm::vec3(2, scene::kWorkerY, 2));
  Click(3, 8);  // off the diagonal: row and column each in their place
  EXPECT_EQ(state().WorkerRow, 3);
  EXPECT_EQ(state().WorkerCol, 8);
  EXPECT_EQ(scene().Actor2->Position, glm::vec3(3, scene::kWorkerY, -2));
}

// The right button edits nothing with any of the four tools, but it still records the pointer's
// pixel.
TEST_F(EditorTest, TheRightButtonNeverEditsButRecordsThePointer) {
  form->fbEditMapClick();
  form->sbBoxClick();
  Click(6, 6);
  const BoardMatrix before = state().Matrix;
  for (auto select : {&shell::TForm1::sbWallClick, &shell::TForm1::sbBoxClick, &shell::TForm1::sbPlaceClick,
                      &shell::TForm1::sbWorkerClick}) {
    (form->*select)();
    Click(7, 7, scene::kTileY, MouseButton::Right);
    Click(10, 5, 1.0f, MouseButton::Right);
    Click(6, 6, 1.1f, MouseButton::Right);
    EXPECT_EQ(state().Matrix, before);
    EXPECT_EQ(state().WorkerRow, 5);
    EXPECT_EQ(BoxesInUse(), 1);
  }
  // World point (-2, 0.1, -2) is the top of the tile at row 3, column 3.
  const glm::ivec2 px = PixelOf({-2, 0.1f, -2});
  form->GLSceneViewer1MouseDown(MouseButton::Right, scene::ssRight, px.x, px.y);
  EXPECT_EQ(scene().View.LastMouseX, px.x);
  EXPECT_EQ(scene().View.LastMouseY, px.y);
}

// Outside the editor, left clicks on walls and tiles leave the board as it was.
TEST_F(EditorTest, ClicksInPlayEditNothing) {
  const BoardMatrix before = state().Matrix;
  Click(1, 1, 1.0f);
  Click(2, 3);
  EXPECT_EQ(state().Matrix, before);
}

// Movement keys and Return leave the worker, its model and the move count unchanged while editing.
TEST_F(EditorTest, KeysInTheEditorMoveNothing) {
  form->fbEditMapClick();
  const glm::vec3 worker = scene().Actor2->Position;
  const int32_t moves = state().MoveCount;
  for (int key : {vkLeft, vkUp, vkRight, vkDown, vkReturn}) PressAndSettle(key);
  EXPECT_EQ(state().WorkerRow, 5);
  EXPECT_EQ(state().WorkerCol, 5);
  EXPECT_EQ(scene().Actor2->Position, worker);
  EXPECT_EQ(state().MoveCount, moves);
  EXPECT_EQ(state().GameMode, gmEditor);
}

// Without editor.dat an error saying "File not found" is shown, the game stays in play, and the
// level in hand keeps working: the worker starts in column 2 and moves to column 3.
TEST_F(EditorTest, AMissingBaseBoardIsSaidSoAndTheBoardInHandStays) {
  std::filesystem::remove(data_dir / "editor.dat");
  const BoardMatrix before = state().Matrix;
  form->fbEditMapClick();
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("File not found"), std::string::npos) << services.errors[0];
  EXPECT_EQ(state().GameMode, gmPlay);
  EXPECT_EQ(state().Matrix, before);
  EXPECT_FALSE(form->sbWall.Visible);
  PressAndSettle(vkDown);  // the level in hand still plays: one column on
  EXPECT_EQ(state().WorkerCol, 3);
}

// Exactly one tool button is down at a time, and the chosen tool is still down when the editor is
// opened again after play.
TEST_F(EditorTest, OneToolIsDownAndItStaysChosenBetweenOpenings) {
  EXPECT_EQ(form->SelectedTool(), EditorTool::Wall);
  form->fbEditMapClick();
  form->sbPlace.OnClick();
  EXPECT_EQ(form->SelectedTool(), EditorTool::Place);
  EXPECT_EQ(form->sbWall.Down() + form->sbBox.Down() + form->sbWorker.Down() + form->sbPlace.Down(), 1);
  form->fbNextLevelClick();  // back to play: the palette goes
  EXPECT_FALSE(form->sbPlace.Visible);
  EXPECT_EQ(state().GameMode, gmPlay);
  form->fbEditMapClick();
  EXPECT_TRUE(form->sbPlace.Down());
  EXPECT_FALSE(form->sbWall.Down());
}

// '+' is the worker on a place and loads waste.md2, while '@' loads soldier.md2. '*' is a box on a
// place. Pool boxes are assigned in reading order, so box 1 is at (2, 4) and box 2 at (2, 5).
TEST_F(EditorTest, AMapFromAFileShowsBoxesOnPlacesAndTheWorkerOnAPlace) {
  EditBoard({"##########", "#+ *$ .  #"});
  EXPECT_EQ(scene().Actor2->ModelPath.substr(scene().Actor2->ModelPath.size() - 9), "waste.md2");
  EXPECT_EQ(state().Matrix(2, 2), ccPlace);
  ASSERT_NE(BoxAt(2, 4), nullptr);
  EXPECT_EQ(BoxAt(2, 4)->Material.LibMaterialName, "LibMaterial2");
  EXPECT_EQ(Tile(2, 4).Tag, 3);
  EXPECT_EQ(state().Boxes[1].Row, 2);  // the pool boxes are taken in reading order
  EXPECT_EQ(state().Boxes[1].Col, 4);
  EXPECT_EQ(state().Boxes[2].Col, 5);
  EXPECT_EQ(BoxesInUse(), 2);
  EditBoard({"##########", "#@       #"});
  EXPECT_EQ(scene().Actor2->ModelPath.substr(scene().Actor2->ModelPath.size() - 11), "soldier.md2");
}

// A board read from a file uses pool boxes for its own boxes, and only the rest can be placed.
// Each opening starts the pool afresh, so a board with no boxes has all ten free.
TEST_F(EditorTest, ThePoolCountsTheBoxesOfTheMapReadAndStartsAfreshOnEachOpening) {
  EditBoard({"##########", "#@ $$    #", "#        #"});
  form->sbBoxClick();
  Click(3, 4);  // a third box: the two of the file stay where they are
  EXPECT_EQ(BoxesInUse(), 3);
  EXPECT_NE(BoxAt(2, 4), nullptr);
  EXPECT_NE(BoxAt(2, 5), nullptr);
  EXPECT_NE(BoxAt(3, 4), nullptr);
  ClickBox(2, 4);  // a box of the file taken away frees its pool box
  EXPECT_EQ(BoxesInUse(), 2);
  EXPECT_EQ(form->AvaliableBox(), 1);

  EditBoard({"##########", "#@       #", "#        #"});  // no box: the whole pool is free
  for (int c = 3; c <= 9; ++c) Click(2, c);
  for (int c = 2; c <= 4; ++c) Click(3, c);
  EXPECT_EQ(BoxesInUse(), 10);
  EXPECT_EQ(form->AvaliableBox(), 0);
}

// The letter gives the row and the number gives the column. Letters run from a for row 10 to k for
// row 1, skipping j, so "e5" is row 6, column 5. Every TileName round-trips, and malformed names
// give no cell.
TEST(EditorLookups, TransformCoordsDecodesTileNames) {
  struct Case { const char* name; int row, col; };
  for (const Case& c : {Case{"k10", 1, 10}, Case{"a1", 10, 1}, Case{"e5", 6, 5}, Case{"k1", 1, 1}}) {
    const auto cell = scene::TransformCoords(c.name);
    ASSERT_TRUE(cell) << c.name;
    EXPECT_EQ(*cell, std::make_pair(c.row, c.col)) << c.name;
  }
  for (int r = 1; r <= 10; ++r) {
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(scene::TransformCoords(scene::TileName(r, c)), std::make_pair(r, c));
  }
  for (const char* bad : {"", "j1", "Plane1", "k", "kx"}) EXPECT_FALSE(scene::TransformCoords(bad)) << bad;
}

// On the base board FindWall(10, 1) gives 10 and FindWall(1, 10) gives 91. A miss returns 0 and
// sets the caption to "Not Found!".
TEST_F(EditorTest, FindWallTakesTheLastMatchOrSaysNotFound) {
  form->fbEditMapClick();
  EXPECT_EQ(form->FindWall(10, 1), 10);
  EXPECT_EQ(form->FindWall(1, 10), 91);
  EXPECT_EQ(form->Caption, "Quarrystep");
  EXPECT_EQ(form->FindWall(11, 1), 0);
  EXPECT_EQ(form->Caption, "Not Found!");
}

}  // namespace
}  // namespace qs
