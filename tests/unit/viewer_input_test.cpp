// The 3D view's mouse: right-drag orbit with its height gate, and the editor's hover.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "scene/board_scene.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using scene::ssAlt;
using scene::ssCtrl;
using scene::ssLeft;
using scene::ssRight;
using scene::ssShift;
using testing::MainFormTest;

// Each test starts from the same 10-wide room: worker at row 2, column 2, a box at column 4, a
// place at column 6, and open floor on rows 3 to 5.
class ViewerInputTest : public MainFormTest {
 protected:
  void SetUp() override { StartWith({{"##########", "#@ $ .   #", "#        #", "#        #", "#        #", "##########"}}); }
  glm::vec3 camera() { return scene().GLCamera1->Position; }
  // glm::project returns window coordinates with y counted up from the bottom, so y is flipped
  // into the viewer's top-down pixel rows: a point projected to y = 0 lands on row h - 1.
  glm::ivec2 PixelOf(glm::vec3 world) {
    const auto& cam = *scene().GLCamera1;
    const int w = shell::TForm1::kViewerWidth, h = shell::TForm1::kViewerHeight;
    glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(w, h), glm::vec4(0, 0, w, h));
    return {static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)};
  }
  // A move with a shift state of 0 means no buttons or modifiers are held, so it counts as a hover
  // and never as a drag.
  void HoverOver(glm::vec3 world) {
    glm::ivec2 px = PixelOf(world);
    form->GLSceneViewer1MouseMove(0, px.x, px.y);
  }
};

TEST_F(ViewerInputTest, SceneScaleFollowsTheViewerWidth) {
  EXPECT_FLOAT_EQ(scene().GLCamera1->SceneScale, 433.0f / 380.0f);
}

// A move with any extra modifier or the left button added is dropped whole: the camera stays put
// and LastMouseX stays at 100. The plain move that follows therefore still turns by the full 30
// pixels, and the camera keeps its distance from the origin to within 1e-3.
TEST_F(ViewerInputTest, RightDragTurnsOnlyWithExactlyTheRightButton) {
  form->GLSceneViewer1MouseDown(shell::MouseButton::Right, ssRight, 100, 100);
  const glm::vec3 start = camera();
  for (unsigned extra : {ssShift, ssCtrl, ssAlt, ssLeft}) {
    form->GLSceneViewer1MouseMove(ssRight | extra, 130, 100);
    EXPECT_EQ(camera(), start) << extra;
    EXPECT_EQ(scene().View.LastMouseX, 100) << extra;
  }
  form->GLSceneViewer1MouseMove(ssRight, 130, 100);
  EXPECT_NE(camera(), start);
  EXPECT_EQ(scene().View.LastMouseX, 130);
  EXPECT_NEAR(glm::length(camera()), glm::length(start), 1e-3f);
}

// Below height 5 a rejected sideways move still updates LastMouseX to 240, so the next move is
// measured from there and not from the press.
TEST_F(ViewerInputTest, BelowHeightFiveOnlyLiftingMovesAreTaken) {
  scene().GLCamera1->MoveAroundTarget(35, 0);  // lower the camera
  ASSERT_LT(camera().y, 5.0f);
  form->GLSceneViewer1MouseDown(shell::MouseButton::Right, ssRight, 200, 200);
  const glm::vec3 low = camera();
  form->GLSceneViewer1MouseMove(ssRight, 240, 200);  // sideways
  EXPECT_EQ(camera(), low);
  EXPECT_EQ(scene().View.LastMouseX, 240);
  form->GLSceneViewer1MouseMove(ssRight, 200, 190);  // up the screen lowers it further
  EXPECT_EQ(camera(), low);
  form->GLSceneViewer1MouseMove(ssRight, 230, 220);  // down and sideways: lifts and turns
  EXPECT_GT(camera().y, low.y);
  EXPECT_NE(camera().x, low.x);
}

// The drag goes down the screen in 40 steps of 10 pixels. The polar angle, measured from the up
// axis as acos(y / length), must end at kMinPolarAngle, so the camera rises towards overhead but
// stops short of it.
TEST_F(ViewerInputTest, NoDragGoesOverTheTop) {
  form->GLSceneViewer1MouseDown(shell::MouseButton::Right, ssRight, 200, 0);
  for (int y = 10; y <= 400; y += 10) form->GLSceneViewer1MouseMove(ssRight, 200, y);
  const glm::vec3 c = camera();
  EXPECT_NEAR(std::acos(c.y / glm::length(c)), scene::TGLCamera::kMinPolarAngle, 1e-3);
}

TEST_F(ViewerInputTest, HoverLightsTilesOnlyInTheEditor) {
  // FloorTile takes (row - 1) * 10 + column on this 10-wide board, so 4 * 10 + 6 is row 5, column
  // 6.
  scene::TPlane* tile = board().FloorTile(4 * 10 + 6);  // row 5, col 6
  HoverOver({scene::CellX(6), scene::kTileY, scene::CellZ(5)});
  EXPECT_EQ(tile->Material.FrontProperties.Emission, scene::Color(0, 0, 0, 1)) << "play mode lights nothing";

  state().GameMode = gmEditor;
  HoverOver({scene::CellX(6), scene::kTileY, scene::CellZ(5)});
  EXPECT_EQ(tile->Material.FrontProperties.Emission, scene::kHoverEmission);
  EXPECT_EQ(board().HoveredPlane, tile);

  // Leaving the lit tile for a wall cube restores its plain emission. The next step shows that
  // going straight back does not light it again; it lights again only after another tile has been
  // hovered first.
  HoverOver({scene::CellX(6), 1.0f, scene::CellZ(6)});  // a wall cube in front
  EXPECT_EQ(tile->Material.FrontProperties.Emission, scene::kPlainEmission);
  HoverOver({scene::CellX(6), scene::kTileY, scene::CellZ(5)});  // straight back
  EXPECT_EQ(tile->Material.FrontProperties.Emission, scene::kPlainEmission) << "not lit again yet";

  scene::TPlane* other = board().FloorTile(4 * 10 + 8);
  // A tile tagged 3 counts as an editor place, so leaving it restores kPlaceEmission and not the
  // plain emission.
  other->Tag = 3;  // an editor place restores to red
  HoverOver({scene::CellX(8), scene::kTileY, scene::CellZ(5)});
  HoverOver({scene::CellX(6), scene::kTileY, scene::CellZ(5)});
  EXPECT_EQ(tile->Material.FrontProperties.Emission, scene::kHoverEmission);
  EXPECT_EQ(other->Material.FrontProperties.Emission, scene::kPlaceEmission);
}

// A point 0.3 above the worker's own tile hits the worker, which unlights the lit tile and lights
// nothing else, while HoveredPlane keeps pointing at the old tile.
TEST_F(ViewerInputTest, HoverOverTheWorkerRestoresTheLitTileInsteadOfLightingTheOneBehindIt) {
  // The worker is picked by the box around its model, so the model file must be real.
  std::filesystem::copy_file(std::filesystem::path(QS_DATA_DIR) / "MDL" / "soldier.md2",
                             data_dir / "MDL" / "soldier.md2");
  state().GameMode = gmEditor;
  scene::TPlane* lit = board().FloorTile(2 * 10 + 4);     // row 3, col 4
  scene::TPlane* under = board().FloorTile(1 * 10 + 2);   // row 2, col 2: the worker's own
  HoverOver({scene::CellX(4), scene::kTileY, scene::CellZ(3)});
  ASSERT_EQ(lit->Material.FrontProperties.Emission, scene::kHoverEmission);

  HoverOver({scene::CellX(2), 0.3f, scene::CellZ(2)});  // low on the worker, just above its tile
  EXPECT_EQ(lit->Material.FrontProperties.Emission, scene::kPlainEmission);
  EXPECT_NE(under->Material.FrontProperties.Emission, scene::kHoverEmission) << "the tile behind the worker lit";
  EXPECT_EQ(board().HoveredPlane, lit);
}

// The particles hold exactly two glow sprites. After one tick following a left press, only the
// second glow has turned, by -2, and its alpha has risen by one sixtieth.
TEST_F(ViewerInputTest, GlowsTurnWithSidewaysMouseMovesAndFadeIn) {
  const auto& glows = scene().GLParticles1->Children();
  ASSERT_EQ(glows.size(), 2u);
  auto* first = static_cast<scene::TSprite*>(glows[0].get());
  auto* second = static_cast<scene::TSprite*>(glows[1].get());
  form->GLSceneViewer1MouseDown(shell::MouseButton::Left, ssLeft, 50, 50);
  form->Tick();
  EXPECT_FLOAT_EQ(second->Rotation, -2.0f) << "the glow made second is handled first";
  EXPECT_FLOAT_EQ(first->Rotation, 0.0f);
  EXPECT_NEAR(second->Material.FrontProperties.Diffuse.a, 1.0f / 60.0f, 1e-6f);
}

}  // namespace
}  // namespace qs
