// The room's side of the extras of play: the cell under a click, the push counter
// beside the move counter, and the halos of the ending.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "game/board_builder.h"
#include "scene/board_scene.h"
#include "scene/game_scene.h"
#include "scene/play_extras_scene.h"
#include "scene/room.h"
#include "tests/unit/board_fixtures.h"

namespace qs {
namespace {

constexpr int kWidth = 433, kHeight = 442;

class PlayExtrasSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Matrix = testing::BoardFromRows({
        "##########",
        "#@  $  . #",
        "#        #",
        "#        #",
        "#        #",
        "#        #",
        "##########",
    });
    ASSERT_TRUE(LoadIdentities(state, scene.Board()).ok());
  }
  glm::ivec2 PixelOf(glm::vec3 world) {
    const auto& cam = *scene.GLCamera1;
    glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(kWidth, kHeight),
                               glm::vec4(0, 0, kWidth, kHeight));
    return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
  }
  std::optional<std::pair<int, int>> PickAt(int row, int col, float height) {
    const glm::ivec2 px = PixelOf({scene::CellX(col), height, scene::CellZ(row)});
    return scene::PickBoardCell(scene, kWidth, kHeight, px.x, px.y);
  }
  GameState state;
  scene::GameScene scene{"/data"};
};

TEST_F(PlayExtrasSceneTest, AClickNamesTheCellOfTheTileBoxOrWallUnderIt) {
  struct Case {
    int row, col;
    float height;
  } cases[] = {{3, 2, scene::kTileY}, {2, 8, scene::kTileY}, {4, 9, scene::kTileY}, {2, 5, 1.1f}, {1, 5, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(PickAt(c.row, c.col, c.height), (std::pair{c.row, c.col})) << c.row << "," << c.col;
  }
  // The sky and the ground around the board are no cell.
  EXPECT_EQ(scene::PickBoardCell(scene, kWidth, kHeight, kWidth / 2, 0), std::nullopt);
  const glm::ivec2 ground = PixelOf({9.0f, -0.2f, 9.0f});
  EXPECT_EQ(scene::PickBoardCell(scene, kWidth, kHeight, ground.x, ground.y), std::nullopt);
}

TEST_F(PlayExtrasSceneTest, PushCounterSitsBesideTheMoveCounterAndShowsWithIt) {
  scene::THUDText* pushes = scene::AddPushesText(scene);
  EXPECT_EQ(pushes->BitmapFont, scene.HUDText->BitmapFont);
  EXPECT_EQ(pushes->Scale, scene.HUDText->Scale);
  EXPECT_EQ(pushes->Position.y, scene.HUDText->Position.y);
  EXPECT_GE(pushes->Position.x, scene.HUDText->Position.x + 11 * 12) << "clear of \"MOVES: 9999\"";
  for (bool shown : {false, true}) {
    scene.HUDText->Visible = shown;
    scene::UpdatePushesText(scene, *pushes, "PUSHES: 3");
    EXPECT_EQ(pushes->Visible, shown);
    EXPECT_EQ(pushes->Text, "PUSHES: 3");
  }
}

TEST_F(PlayExtrasSceneTest, HalosGrowBrighterForTheEndingAndReturnAfterwards) {
  scene::LoadStartupScenery(state, scene);
  std::vector<scene::TSprite*> halos;
  for (const auto& c : scene.GLParticles1->Children()) halos.push_back(static_cast<scene::TSprite*>(c.get()));
  ASSERT_EQ(halos.size(), 2u);
  const float width = halos[0]->Width;
  const float red = halos[0]->Material.FrontProperties.Diffuse.r;
  scene::HaloCelebration(scene, 1.0);
  const float half_width = halos[0]->Width;
  scene::HaloCelebration(scene, 10.0);
  for (scene::TSprite* h : halos) {
    EXPECT_GT(h->Width, half_width);
    EXPECT_GT(h->Material.FrontProperties.Diffuse.r, red);
  }
  EXPECT_GT(half_width, width);
  scene::EndHaloCelebration(scene);
  for (scene::TSprite* h : halos) {
    EXPECT_EQ(h->Width, width);
    EXPECT_EQ(h->Material.FrontProperties.Diffuse.r, red);
  }
}

}  // namespace
}  // namespace qs
