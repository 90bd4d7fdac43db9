// Building and freeing a play board in the scene.
#include "scene/board_builder.h"

#include <gtest/gtest.h>

#include "game/board_objects.h"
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
    ASSERT_TRUE(scene::LoadIdentities(state_, scene_).ok());
  }
  size_t LevelObjects() const { return scene_.NonReflecting->Children().size() - designed_; }

  GameState state_;
  GameScene scene_;
  size_t designed_ = scene_.NonReflecting->Children().size();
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
  TPlane* first = state_.FloorTiles[1];
  EXPECT_EQ(first->Name, "k1");
  EXPECT_FLOAT_EQ(first->Material.FrontProperties.Diffuse.a, 0.3f);
  EXPECT_EQ(state_.FloorTiles[2]->Name, "k2");
  EXPECT_FLOAT_EQ(state_.FloorTiles[2]->Material.FrontProperties.Diffuse.a, 0.5f);
  EXPECT_FLOAT_EQ(state_.FloorTiles[11]->Material.FrontProperties.Diffuse.a, 0.5f);  // row 2, col 1
  EXPECT_EQ(state_.FloorTiles[100]->Name, "a10");
  EXPECT_EQ(state_.HoveredPlane, state_.FloorTiles[100]);
  TPlane* place = state_.FloorTiles[16];  // row 2, col 6
  EXPECT_EQ(place->Name, "i6");
  EXPECT_EQ(place->Material.FrontProperties.Ambient, scene::kPlaceAmbient);
  EXPECT_EQ(state_.FloorTiles[24]->Material.FrontProperties.Ambient, scene::kPlaceAmbient);  // box on place
  EXPECT_NE(state_.FloorTiles[12]->Material.FrontProperties.Ambient, scene::kPlaceAmbient);
  EXPECT_FLOAT_EQ(place->Position.y, 0.1f);
  EXPECT_FLOAT_EQ(place->Position.x, 1.0f);
  EXPECT_FLOAT_EQ(place->Position.z, -3.0f);

  // Walls: names in build order, library material of the skin, cells.
  EXPECT_EQ(state_.Walls[1].Cube->Name, "Box1");
  EXPECT_EQ(state_.Walls[11].Cube->Name, "Box11");
  EXPECT_EQ(state_.Walls[11].Row, 2);
  EXPECT_EQ(state_.Walls[11].Col, 1);
  EXPECT_EQ(state_.Walls[1].Cube->Material.MaterialLibrary, &scene_.matlibWalls);
  EXPECT_EQ(state_.Walls[1].Cube->Material.LibMaterialName, "LibMaterial0");
  EXPECT_EQ(state_.Walls[1].Cube->Tag, 2);
  EXPECT_FLOAT_EQ(state_.Walls[1].Cube->Position.y, 0.5f);

  // Boxes in reading order, with floor and place materials.
  EXPECT_EQ(state_.Boxes[1].Row, 2);
  EXPECT_EQ(state_.Boxes[1].Col, 4);
  EXPECT_EQ(state_.Boxes[1].Cube->Material.LibMaterialName, "LibMaterial1");
  EXPECT_EQ(state_.Boxes[1].Cube->Tag, 4);
  EXPECT_EQ(state_.Boxes[2].Cube->Material.LibMaterialName, "LibMaterial2");
  EXPECT_FLOAT_EQ(state_.Boxes[2].Cube->Position.y, 0.6f);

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

  FreeMap(state_);
  Build({"#####", "#   #", "#####"});  // no worker: the previous cell stays
  EXPECT_EQ(state_.WorkerRow, 3);
  EXPECT_EQ(state_.WorkerCol, 3);
  EXPECT_DOUBLE_EQ(state_.WorkerTargetX, -2.0);
}

TEST_F(BoardBuilderTest, MoreThanTenBoxesIsRefusedBeforeAnythingIsBuilt) {
  state_.Matrix = BoardFromRows({"$$$$$$$$$$", "$ @", "##########"});
  FileResult result = scene::LoadIdentities(state_, scene_);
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
  FreeMap(state_);
  EXPECT_EQ(state_.TileCount, 0);
  EXPECT_EQ(state_.WallCount, 0);
  EXPECT_EQ(state_.BoxCount, 0);
  EXPECT_EQ(state_.Matrix, before);
  EXPECT_EQ(LevelObjects(), 0u);
  EXPECT_EQ(state_.HoveredPlane, nullptr);
  FreeMap(state_);  // nothing left to free twice
  EXPECT_EQ(LevelObjects(), 0u);
}

TEST_F(BoardBuilderTest, FindCubeScansAllSlots) {
  Build({"##########", "#@ $ $   #", "##########"});
  EXPECT_TRUE(FindCube(state_, 2, 6));
  EXPECT_EQ(state_.PushedBox, 2);
  EXPECT_EQ(state_.Caption, "Quarrystep");
  EXPECT_FALSE(FindCube(state_, 2, 5));
  EXPECT_EQ(state_.PushedBox, 2);
  EXPECT_EQ(state_.Caption, "Not Found!");
}

}  // namespace
}  // namespace qs
