// The room's side of the extras of play: the cell under a click, the push counter
// beside the move counter, and the halos of the ending.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "game/board_builder.h"
#include "scene/board_scene.h"
#include "scene/board_pick.h"
#include "scene/game_scene.h"
#include "scene/play_extras_scene.h"
#include "scene/room.h"
#include "tests/unit/board_fixtures.h"

namespace qs {
namespace {

// Viewport size in pixels, used both to project world points and to pick them; PixelOf and
// PickBoard must get the same size or a pixel would land on a different cell.
constexpr int kWidth = 433, kHeight = 442;

class PlayExtrasSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows and columns count from 1 here: the worker stands at (2, 2), the box at (2, 5) and the
    // place at (2, 8), with wall all round the edge.
    state.Matrix = testing::BoardFromRows({
        "##########",
        "#@  $  . #",
        "#        #",
        "#        #",
        "#        #",
        "#        #",
        "##########",
    });
    // A fatal failure here skips the test body, so no test picks against a board that failed to
    // load.
    ASSERT_TRUE(LoadIdentities(state, scene.Board()).ok());
  }
  // glm::project counts y from the bottom of the viewport, so the row is flipped to count from the
  // top: p.y = 0 becomes pixel row 441. The cast truncates to the pixel that contains the point.
  glm::ivec2 PixelOf(glm::vec3 world) {
    const auto& cam = *scene.GLCamera1;
    glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(kWidth, kHeight),
                               glm::vec4(0, 0, kWidth, kHeight));
    return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
  }
  // Aims at the centre of a cell at a chosen height: kTileY for the floor tile, or a height up on
  // a box or wall, so the ray meets that object first.
  std::optional<BoardHit> PickAt(int row, int col, float height) {
    const glm::ivec2 px = PixelOf({scene::CellX(col), height, scene::CellZ(row)});
    return scene::PickBoard(scene, kWidth, kHeight, px.x, px.y);
  }
  GameState state;
  scene::GameScene scene{"/data"};
};

TEST_F(PlayExtrasSceneTest, AClickNamesTheCellOfTheTileBoxOrWallUnderIt) {
  struct Case {
    int row, col;
    float height;
    BoardThing what;
  } cases[] = {{3, 2, scene::kTileY, BoardThing::Tile},
               {2, 8, scene::kTileY, BoardThing::Tile},
               {4, 9, scene::kTileY, BoardThing::Tile},
               {2, 5, 1.1f, BoardThing::Box},
               {1, 5, 1.0f, BoardThing::Wall}};
  // Each case must give a hit on the same cell and of the same kind; the streamed row and column
  // name the case that failed.
  for (const Case& c : cases) {
    const std::optional<BoardHit> hit = PickAt(c.row, c.col, c.height);
    ASSERT_TRUE(hit) << c.row << "," << c.col;
    EXPECT_EQ(std::pair(hit->row, hit->col), (std::pair{c.row, c.col}));
    EXPECT_EQ(hit->what, c.what) << c.row << "," << c.col;
  }
  // The numbers are the board's own: the box is box 1, the wall the one on its cell.
  EXPECT_EQ(PickAt(2, 5, 1.1f)->index, 1);
  // Index 0 is taken as no wall, and the wall cube with the returned index must stand at the
  // centre of cell (1, 5).
  const int wall = PickAt(1, 5, 1.0f)->index;
  ASSERT_NE(wall, 0);
  EXPECT_EQ(scene.Board().WallCube(wall)->Position.x, scene::CellX(5));
  EXPECT_EQ(scene.Board().WallCube(wall)->Position.z, scene::CellZ(1));
  // The sky and the ground around the board are no cell.
  EXPECT_EQ(scene::PickBoard(scene, kWidth, kHeight, kWidth / 2, 0), std::nullopt);
  // A point a little below floor height, away from the board's objects, must give no hit either.
  const glm::ivec2 ground = PixelOf({9.0f, -0.2f, 9.0f});
  EXPECT_EQ(scene::PickBoard(scene, kWidth, kHeight, ground.x, ground.y), std::nullopt);
}

// The push counter must share the move counter's font, scale and baseline, and start at least 11 *
// 12 = 132 pixels to its right, leaving room for the eleven characters of "MOVES: 9999".
TEST_F(PlayExtrasSceneTest, PushCounterSitsBesideTheMoveCounterAndShowsWithIt) {
  scene::THUDText* pushes = scene::AddPushesText(scene);
  EXPECT_EQ(pushes->BitmapFont, scene.HUDText->BitmapFont);
  EXPECT_EQ(pushes->Scale, scene.HUDText->Scale);
  EXPECT_EQ(pushes->Position.y, scene.HUDText->Position.y);
  EXPECT_GE(pushes->Position.x, scene.HUDText->Position.x + 11 * 12) << "clear of \"MOVES: 9999\"";
  // Hidden first, then shown: each update copies the move counter's visibility and sets the text
  // whether or not it is visible.
  for (bool shown : {false, true}) {
    scene.HUDText->Visible = shown;
    scene::UpdatePushesText(scene, *pushes, "PUSHES: 3");
    EXPECT_EQ(pushes->Visible, shown);
    EXPECT_EQ(pushes->Text, "PUSHES: 3");
  }
}

// LoadStartupScenery has to run first so that the particle node holds its two halo sprites.
TEST_F(PlayExtrasSceneTest, HalosGrowBrighterForTheEndingAndReturnAfterwards) {
  scene::LoadStartupScenery(state, scene);
  std::vector<scene::TSprite*> halos;
  for (const auto& c : scene.GLParticles1->Children()) halos.push_back(static_cast<scene::TSprite*>(c.get()));
  ASSERT_EQ(halos.size(), 2u);
  const float width = halos[0]->Width;
  const float red = halos[0]->Material.FrontProperties.Diffuse.r;
  // The time argument drives the growth. At 1 s the halo is already wider than at rest, and at 10
  // s every halo is wider and redder still.
  scene::HaloCelebration(scene, 1.0);
  const float half_width = halos[0]->Width;
  scene::HaloCelebration(scene, 10.0);
  for (scene::TSprite* h : halos) {
    EXPECT_GT(h->Width, half_width);
    EXPECT_GT(h->Material.FrontProperties.Diffuse.r, red);
  }
  EXPECT_GT(half_width, width);
  // Floats are compared exactly, so the ending has to put back the stored width and colour, not
  // recompute them.
  scene::EndHaloCelebration(scene);
  for (scene::TSprite* h : halos) {
    EXPECT_EQ(h->Width, width);
    EXPECT_EQ(h->Material.FrontProperties.Diffuse.r, red);
  }
}

}  // namespace
}  // namespace qs
