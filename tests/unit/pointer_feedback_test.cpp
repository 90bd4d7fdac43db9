// The pointer in play: with "ShowPointerCell" on the floor tile under the pointer
// glows as in the editor, and with "ShakeOnMissedClick" on a click on a cell the worker
// can't walk to shakes it for a moment and puts it back exactly; both off by default.
#include <gtest/gtest.h>

#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "scene/board_scene.h"
#include "scene/viewer_input.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using controls::MouseButton;
using testing::MainFormTest;

const std::vector<std::string> kPointerRoom = {
    "##########",
    "#        #",
    "# @  $ . #",
    "#   #    #",
    "##########",
};

class PointerFeedbackTest : public MainFormTest {
 protected:
  void SetUp() override { StartWith({kPointerRoom}); }
  void Switches(const std::string& lines) {
    std::ofstream(data_dir / "qst.ini") << "[More]\n" << lines;
    form->FormActivate();
  }
  glm::ivec2 PixelOf(int row, int col, float height = scene::kTileY) {
    const auto& cam = *scene().GLCamera1;
    const int w = shell::TForm1::kViewerWidth, h = shell::TForm1::kViewerHeight;
    const glm::vec3 p = glm::project(glm::vec3(scene::CellX(col), height, scene::CellZ(row)), cam.ViewMatrix(),
                                     cam.ProjectionMatrix(w, h), glm::vec4(0, 0, w, h));
    return {shell::TForm1::kViewerLeft + static_cast<int>(p.x),
            shell::TForm1::kViewerTop + h - 1 - static_cast<int>(p.y)};
  }
  void MoveTo(int row, int col) {
    const glm::ivec2 px = PixelOf(row, col);
    form->Host.MouseMove({}, px.x, px.y);
  }
  void Click(int row, int col, float height = scene::kTileY) {
    const glm::ivec2 px = PixelOf(row, col, height);
    controls::ShiftState held;
    held.left = true;
    form->Host.MouseDown(MouseButton::Left, held, px.x, px.y);
    form->Host.MouseUp(MouseButton::Left, {}, px.x, px.y);
  }
  scene::TPlane* TileAt(int row, int col) {
    for (int i = 1; i <= state().TileCount; ++i) {
      scene::TPlane* t = board().FloorTile(i);
      if (t->Position.x == scene::CellX(col) && t->Position.z == scene::CellZ(row)) return t;
    }
    return nullptr;
  }
  bool Glows(int row, int col) { return TileAt(row, col)->Material.FrontProperties.Emission == scene::kHoverEmission; }
};

TEST_F(PointerFeedbackTest, TheTileUnderThePointerGlowsInPlayOnlyWithTheSwitchOn) {
  // Cells no wall or box stands in front of, as the view looks at them.
  ASSERT_NE(TileAt(2, 8), nullptr);
  MoveTo(2, 8);
  EXPECT_FALSE(Glows(2, 8)) << "by default play shows no pointer cell";
  Switches("ShowPointerCell=1\n");
  MoveTo(2, 8);
  EXPECT_TRUE(Glows(2, 8));
  MoveTo(2, 9);
  EXPECT_TRUE(Glows(2, 9));
  EXPECT_FALSE(Glows(2, 8)) << "the tile left behind is put back";
  EXPECT_EQ(TileAt(2, 8)->Material.FrontProperties.Emission, scene::kPlainEmission);
  MoveTo(4, 5);  // a wall: no tile glows
  EXPECT_FALSE(Glows(2, 9));
}

TEST_F(PointerFeedbackTest, AClickTheWorkerCannotWalkToShakesItAndPutsItBack) {
  const BoardPoint at = board().WorkerPosition();
  Click(4, 5, 1.0f);  // the wall inside the room
  Frames(10);
  EXPECT_EQ(board().WorkerPosition(), at) << "no shake with the switch off";

  Switches("ShakeOnMissedClick=1\n");
  Click(4, 5, 1.0f);
  ASSERT_TRUE(session->MissedClick().Shaking());
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    form->Tick();
    moved = moved || !(board().WorkerPosition() == at);
    EXPECT_EQ(board().WorkerPosition().z, at.z) << "it shakes along one axis only";
  }
  EXPECT_TRUE(moved);
  Frames(30);  // half a second: the shake is over
  EXPECT_FALSE(session->MissedClick().Shaking());
  EXPECT_EQ(board().WorkerPosition(), at);
  EXPECT_EQ(state().MoveCount, 0);

  // A cell it can walk to: a walk, no shake.
  Click(2, 8);
  EXPECT_FALSE(session->MissedClick().Shaking());
  // A key pressed during a shake: the step starts from where the worker stands.
  for (int i = 0; i < 300 && (state().Walking || session->ExtrasPart().Extras().Walking()); ++i) form->Tick();
  const int32_t row = state().WorkerRow, col = state().WorkerCol;
  Click(4, 5, 1.0f);
  form->Tick();
  form->Tick();
  PressAndSettle(vkDown);
  EXPECT_FALSE(session->MissedClick().Shaking());
  const BoardPoint after = board().WorkerPosition();
  EXPECT_EQ(after.x, scene::CellX(state().WorkerCol)) << "the step ends on its cell, not beside it";
  EXPECT_EQ(after.z, scene::CellZ(state().WorkerRow));
  EXPECT_NE(std::pair(row, col), std::pair(state().WorkerRow, state().WorkerCol));
}

TEST(MissedClickShake, TheShakeStartsAndEndsAtRestAndStaysWithinItsWidth) {
  using shell::MissedClickPart;
  EXPECT_EQ(MissedClickPart::OffsetAt(0.0), 0.0f);
  EXPECT_EQ(MissedClickPart::OffsetAt(MissedClickPart::kShakeSeconds), 0.0f);
  EXPECT_EQ(MissedClickPart::OffsetAt(5.0), 0.0f);
  float widest = 0.0f;
  for (double t = 0.0; t < MissedClickPart::kShakeSeconds; t += 0.001) {
    widest = std::max(widest, std::abs(MissedClickPart::OffsetAt(t)));
  }
  EXPECT_GT(widest, MissedClickPart::kShakeWidth / 2);
  EXPECT_LE(widest, MissedClickPart::kShakeWidth);
}

}  // namespace
}  // namespace qs
