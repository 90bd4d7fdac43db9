// The helpers' marks in the room: where the hint's glow and arrows lie, that they never
// catch a click meant for the board, the red shells following their boxes, and the
// editor line in the HUD font's letters.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "scene/assist_overlay.h"
#include "scene/game_scene.h"
#include "scene/picking.h"
#include "tests/unit/board_fixtures.h"

namespace qs::scene {
namespace {

class AssistOverlayTest : public ::testing::Test {
 protected:
  // The scene scale below works out to 433 / 380, about 1.139; PickAt projects into a viewport of
  // this same size, so picks and the camera's projection match.
  static constexpr int kWidth = 433, kHeight = 442;
  AssistOverlayTest() {
    scene_.GLCamera1->SceneScale = kWidth / 380.0f;
    // In this board a box stands at row 3, column 5 and another at row 4, column 8; the later
    // tests address them as box slots 1 and 2.
    state_.Matrix = testing::BoardFromRows({"##########", "#        #", "#   $    #", "#  @   $ #",
                                            "#      . #", "#   .    #", "##########"});
    EXPECT_TRUE(LoadIdentities(state_, scene_.Board()).ok());
  }
  // glm::project returns y counted up from the bottom, so kHeight - 1 - y turns it into a row
  // counted from the top before the picking call.
  TGLBaseSceneObject* PickAt(glm::vec3 world) {
    const TGLCamera& cam = *scene_.GLCamera1;
    const glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(kWidth, kHeight),
                                     glm::vec4(0, 0, kWidth, kHeight));
    return GetPickedObject(scene_.Root(), cam, kWidth, kHeight, static_cast<int>(p.x),
                           kHeight - 1 - static_cast<int>(p.y));
  }
  // Counts only the direct children of NonReflecting, so a mark added there and left behind shows
  // up as a larger count.
  size_t BoardObjects() const { return scene_.NonReflecting->Children().size(); }

  GameState state_;
  // Members are built in declaration order, so scene_ exists before overlay_ takes it in its
  // constructor.
  GameScene scene_{"/data"};
  AssistOverlay overlay_{scene_};
};

TEST_F(AssistOverlayTest, TheGlowSitsOnTheBoxAndEachArrowPointsIntoTheNextCell) {
  const size_t before = BoardObjects();
  struct Case {
    const char* name;
    HintPush push;
  };
  const Case cases[] = {
      {"column + 1 (+X)", {3, 5, 0, 1}},
      {"column - 1 (-X)", {3, 5, 0, -1}},
      {"row + 1 (+Z)", {3, 5, 1, 0}},
      {"row - 1 (-Z)", {3, 5, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay_.ShowHint({c.push});
    ASSERT_NE(overlay_.HintGlow(), nullptr);
    // The glow goes on the box's own cell, row 3 and column 5, whatever the push direction.
    EXPECT_EQ(overlay_.HintGlow()->Position, glm::vec3(CellX(5), kBoxY, CellZ(3)));
    ASSERT_EQ(overlay_.HintArrows().size(), 1u);
    const glm::vec3 from(CellX(5), kArrowY, CellZ(3));
    // The target cell adds d_col to the column along X and d_row to the row along Z; for {3, 5, 0,
    // -1} the target is column 4.
    const glm::vec3 to(CellX(5 + c.push.d_col), kArrowY, CellZ(3 + c.push.d_row));
    // Every bar of the arrow lies beyond the box's edge on the way to the next cell,
    // and the head is further on than the shaft.
    float furthest = 0.0f;
    for (const auto& bar : overlay_.HintArrows()[0]->Children()) {
      const glm::vec3 offset = bar->AbsolutePosition() - from;
      const float along = glm::dot(offset, to - from);
      EXPECT_GT(along, 0.5f);
      EXPECT_LT(along, 1.5f);
      EXPECT_FLOAT_EQ(offset.y, 0.0f);
      furthest = std::max(furthest, along);
    }
    // Children()[0] serves as the shaft, so some later bar, the head, must lie strictly further
    // along the push than the first child.
    EXPECT_GT(furthest, glm::dot(overlay_.HintArrows()[0]->Children()[0]->AbsolutePosition() - from, to - from));
  }
  // A run of three pushes gives one arrow per push; ShowHint replaces the single arrow left by the
  // last loop case.
  overlay_.ShowHint({{3, 5, 0, 1}, {3, 6, 0, 1}, {3, 7, 1, 0}});
  EXPECT_EQ(overlay_.HintArrows().size(), 3u);
  overlay_.ClearHint();
  EXPECT_EQ(overlay_.HintGlow(), nullptr);
  // After ClearHint the board node has as many children as before any hint, so the glow and the
  // arrows are all taken away.
  EXPECT_EQ(BoardObjects(), before);
}

TEST_F(AssistOverlayTest, ClicksGoThroughTheMarksToTheBoard) {
  overlay_.ShowHint({{3, 5, 0, 1}});  // the box of row 3 toward column 6
  overlay_.SetDeadBoxes({2});
  EXPECT_EQ(PickAt({CellX(6), kTileY, CellZ(3)})->Name, TileName(3, 6));
  // A pick at the box's height over the glowing box returns the box cube itself, not the glow.
  EXPECT_EQ(PickAt({CellX(5), 1.1f, CellZ(3)}), scene_.Board().BoxCube(1));
  // Box 2 carries a dead tint, yet the click still reaches its cube.
  EXPECT_EQ(PickAt({CellX(8), 1.1f, CellZ(4)}), scene_.Board().BoxCube(2));
}

TEST_F(AssistOverlayTest, RedShellsFollowTheirBoxesAndGoWithThem) {
  const size_t before = BoardObjects();
  overlay_.SetDeadBoxes({2});
  ASSERT_NE(overlay_.DeadTint(2), nullptr);
  EXPECT_EQ(overlay_.DeadTint(1), nullptr);
  EXPECT_EQ(overlay_.DeadTint(2)->Position, scene_.Board().BoxCube(2)->Position);
  scene_.Board().SetBoxPosition(2, CellPoint(4, 9));
  // The shell is moved on the frame step, not by SetBoxPosition, so it only matches the box's new
  // cell after Progress.
  overlay_.Progress(1.0);
  EXPECT_EQ(overlay_.DeadTint(2)->Position, scene_.Board().BoxCube(2)->Position);
  EXPECT_TRUE(overlay_.DeadTint(2)->Visible);

  // Read before FreeMap, which frees these objects; it is the drop in board children expected once
  // the level is gone.
  const size_t board_objects = static_cast<size_t>(state_.TileCount + state_.WallCount + state_.BoxCount);
  FreeMap(state_, scene_.Board());  // a new level: the shell hides until it is taken away
  overlay_.Progress(2.0);
  EXPECT_FALSE(overlay_.DeadTint(2)->Visible);
  overlay_.SetDeadBoxes({});
  EXPECT_EQ(overlay_.DeadTint(2), nullptr);
  // The count falls by exactly the freed board objects, so removing the tint left nothing of its
  // own behind.
  EXPECT_EQ(BoardObjects(), before - board_objects);
}

TEST_F(AssistOverlayTest, TheEditorLineIsWrittenInTheCountersLetters) {
  EXPECT_FALSE(overlay_.EditorLine()->Visible);
  overlay_.SetEditorLine("Checking…");
  EXPECT_TRUE(overlay_.EditorLine()->Visible);
  // The text is upper-cased and the single ellipsis character becomes three dots.
  EXPECT_EQ(overlay_.EditorLine()->Text, "CHECKING...");
  EXPECT_EQ(overlay_.EditorLine()->BitmapFont, &scene_.BitmapFont1);
  overlay_.SetEditorLine("Solvable: 12 pushes");
  EXPECT_EQ(overlay_.EditorLine()->Text, "SOLVABLE: 12 PUSHES");
  // An empty line hides the label instead of showing it blank.
  overlay_.SetEditorLine("");
  EXPECT_FALSE(overlay_.EditorLine()->Visible);
}

}  // namespace
}  // namespace qs::scene
