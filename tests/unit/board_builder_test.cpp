// Building and freeing a play board in the scene.
#include "game/board_builder.h"

#include <gtest/gtest.h>

#include "game/board_objects.h"
#include "scene/board_scene.h"
#include "scene/game_scene.h"
#include "tests/unit/board_fixtures.h"

namespace qs {
namespace {

using scene::GameScene;
using scene::TPlane;
using testing::BoardFromRows;

class BoardBuilderTest : public ::testing::Test {
 protected:
  BoardBuilderTest() : scene_("/data") { state_.AppDir = "/data"; }
  void Build(const std::vector<std::string>& rows) {
    state_.Matrix = BoardFromRows(rows);
    ASSERT_TRUE(LoadIdentities(state_, board()).ok());
  }
  scene::BoardScene& board() { return scene_.Board(); }
  size_t LevelObjects() const { return scene_.NonReflecting->Children().size() - scene_objects_; }

  GameState state_;
  GameScene scene_;
  size_t scene_objects_ = scene_.NonReflecting->Children().size();
};

TEST_F(BoardBuilderTest, BuildsTilesWallsBoxesAndWorker) {
  Build({"##########",
         "#@ $ .   #",
         "#  *   ? #",
         "##########"});
  EXPECT_EQ(state_.TileCount, 100);
  EXPECT_EQ(state_.WallCount, 10 + 2 + 2 + 10);
  EXPECT_EQ(state_.BoxCount, 2);
  EXPECT_EQ(LevelObjects(), 100u + 24u + 2u);

  // Tiles: names, checkerboard alphas, red ambient on places, height.
  TPlane* first = board().FloorTile(1);
  EXPECT_EQ(first->Name, "k1");
  EXPECT_FLOAT_EQ(first->Material.FrontProperties.Diffuse.a, 0.3f);
  EXPECT_EQ(board().FloorTile(2)->Name, "k2");
  EXPECT_FLOAT_EQ(board().FloorTile(2)->Material.FrontProperties.Diffuse.a, 0.5f);
  EXPECT_FLOAT_EQ(board().FloorTile(11)->Material.FrontProperties.Diffuse.a, 0.5f);  // row 2, col 1
  EXPECT_EQ(board().FloorTile(100)->Name, "a10");
  EXPECT_EQ(board().HoveredPlane, board().FloorTile(100));
  TPlane* place = board().FloorTile(16);  // row 2, col 6
  EXPECT_EQ(place->Name, "i6");
  EXPECT_EQ(place->Material.FrontProperties.Ambient, scene::kPlaceAmbient);
  EXPECT_EQ(board().FloorTile(24)->Material.FrontProperties.Ambient, scene::kPlaceAmbient);  // box on place
  EXPECT_NE(board().FloorTile(12)->Material.FrontProperties.Ambient, scene::kPlaceAmbient);
  EXPECT_FLOAT_EQ(place->Position.y, 0.1f);
  EXPECT_FLOAT_EQ(place->Position.x, 1.0f);
  EXPECT_FLOAT_EQ(place->Position.z, -3.0f);

  // Walls: names in build order, library material of the skin, cells.
  EXPECT_EQ(board().WallCube(1)->Name, "Box1");
  EXPECT_EQ(board().WallCube(11)->Name, "Box11");
  EXPECT_EQ(state_.Walls[11].Row, 2);
  EXPECT_EQ(state_.Walls[11].Col, 1);
  EXPECT_EQ(board().WallCube(1)->Material.MaterialLibrary, &scene_.matlibWalls);
  EXPECT_EQ(board().WallCube(1)->Material.LibMaterialName, "LibMaterial0");
  EXPECT_EQ(board().WallCube(1)->Tag, 2);
  EXPECT_FLOAT_EQ(board().WallCube(1)->Position.y, 0.5f);

  // Boxes in reading order, with floor and place materials.
  EXPECT_EQ(state_.Boxes[1].Row, 2);
  EXPECT_EQ(state_.Boxes[1].Col, 4);
  EXPECT_EQ(board().BoxCube(1)->Material.LibMaterialName, "LibMaterial1");
  EXPECT_EQ(board().BoxCube(1)->Tag, 4);
  EXPECT_EQ(board().BoxCube(2)->Material.LibMaterialName, "LibMaterial2");
  EXPECT_FLOAT_EQ(board().BoxCube(2)->Position.y, 0.6f);

  // Worker placed and removed from the matrix; an unknown code only gets a tile.
  EXPECT_EQ(state_.WorkerRow, 2);
  EXPECT_EQ(state_.WorkerCol, 2);
  EXPECT_EQ(state_.Matrix(2, 2), ccFloor);
  EXPECT_DOUBLE_EQ(state_.WorkerTargetX, -3.0);
  EXPECT_DOUBLE_EQ(state_.WorkerTargetZ, -3.0);
  EXPECT_FLOAT_EQ(scene_.Actor2->Position.y, 0.8f);
  EXPECT_EQ(scene_.Actor2->CurrentAnimation(), "stand");
  EXPECT_EQ(scene_.Actor2->ModelPath, "/data/MDL/soldier.md2");
  EXPECT_EQ(state_.Matrix(3, 8), 9);
}

TEST_F(BoardBuilderTest, WorkerCellsNoneOrSeveral) {
  Build({"#####", "#  +#", "# @ #", "#####"});
  EXPECT_EQ(state_.WorkerRow, 3);  // the later one in reading order wins
  EXPECT_EQ(state_.WorkerCol, 3);
  EXPECT_EQ(state_.Matrix(2, 4), ccPlace);
  EXPECT_EQ(state_.Matrix(3, 3), ccFloor);

  FreeMap(state_, board());
  // No worker: the board is shown, the worker keeps its cell, and the board is not
  // played; the result says why.
  state_.Matrix = BoardFromRows({"#####", "# $.#", "#####"});
  const FileResult result = LoadIdentities(state_, board());
  EXPECT_NE(result.message.find("no worker"), std::string::npos) << result.message;
  EXPECT_FALSE(state_.BoardBuilt);
  EXPECT_EQ(state_.BoxCount, 1);
  EXPECT_EQ(state_.TileCount, 100);
  EXPECT_EQ(state_.WorkerRow, 3);
  EXPECT_EQ(state_.WorkerCol, 3);
  EXPECT_DOUBLE_EQ(state_.WorkerTargetX, -2.0);
}

TEST_F(BoardBuilderTest, MoreThanTenBoxesIsRefusedBeforeAnythingIsBuilt) {
  state_.Matrix = BoardFromRows({"$$$$$$$$$$", "$ @", "##########"});
  FileResult result = LoadIdentities(state_, board());
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("11 boxes"), std::string::npos);
  EXPECT_EQ(state_.BoxCount, 0);
  EXPECT_EQ(state_.TileCount, 0);
  EXPECT_FALSE(state_.BoardBuilt);
  EXPECT_EQ(LevelObjects(), 0u);
}

TEST_F(BoardBuilderTest, FreeMapEmptiesTheListsOnlyOnce) {
  Build({"##########", "#@ $ .   #", "##########"});
  const BoardMatrix before = state_.Matrix;
  FreeMap(state_, board());
  EXPECT_EQ(state_.TileCount, 0);
  EXPECT_EQ(state_.WallCount, 0);
  EXPECT_EQ(state_.BoxCount, 0);
  EXPECT_EQ(state_.Matrix, before);
  EXPECT_EQ(LevelObjects(), 0u);
  EXPECT_EQ(board().HoveredPlane, nullptr);
  FreeMap(state_, board());  // nothing left to free twice
  EXPECT_EQ(LevelObjects(), 0u);
}

TEST_F(BoardBuilderTest, EveryPlaceLookAndOnlyItCarriesThePlaceMark) {
  Build({"##########",
         "#@   .   #",
         "##########"});
  const std::string mark = "/data/MDL/place.png";
  EXPECT_EQ(board().FloorTile(16)->DecalImagePath, mark);
  EXPECT_EQ(board().FloorTile(15)->DecalImagePath, "");
  // One tile through every look in turn: a place look sets the mark, any other clears it.
  const struct {
    TileLook look;
    bool marked;
  } steps[] = {{TileLook::Place, true},        {TileLook::Floor, false}, {TileLook::EditorPlace, true},
               {TileLook::EditorFloor, false}, {TileLook::Place, true},  {TileLook::EditorFloor, false}};
  for (const auto& step : steps) {
    board().SetTileLook(15, step.look);
    EXPECT_EQ(board().FloorTile(15)->DecalImagePath, step.marked ? mark : "") << static_cast<int>(step.look);
  }
}

}  // namespace
}  // namespace qs
