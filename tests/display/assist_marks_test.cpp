// The helpers' marks as drawn: the hinted box comes out brighter and yellower with an
// arrow on the next cell, a lost box comes out redder but still shows its crate, and the
// editor line appears at the foot of the view. Read back from an offscreen framebuffer.
// With QS_ASSIST_SHOTS set to a folder, the pictures are also written there (PPM).
#include <gtest/gtest.h>

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/level_file.h"
#include "glkit/offscreen_target.h"
#include "platform/application.h"
#include "scene/assist_overlay.h"
#include "scene/board_scene.h"
#include "scene/room.h"
#include "shell/app/desktop_game.h"
#include "tests/unit/board_fixtures.h"
#include "tests/support/rgba_picture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

constexpr int kW = shell::TForm1::kViewerWidth;
constexpr int kH = shell::TForm1::kViewerHeight;

// Box 1 at row 4, column 6 (to be hinted toward column 7); box 2 at row 6, column 4.
const char* const kBoard[] = {"##########", "#        #", "#  @     #", "#    $ . #", "#        #",
                              "#  $   . #", "#        #", "#        #", "#        #", "##########"};

std::string LevelLine() {
  return EncodeLevelLine(testing::BoardFromRows({std::begin(kBoard), std::end(kBoard)}), LineEnd::CrLf);
}

using Picture = testing::RgbaPicture<kW, kH>;

class AssistMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
    data_ = fs::temp_directory_path() / ("qs-assist-marks-" + std::to_string(::getpid()));
    fs::create_directories(data_);
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "MDL", data_ / "MDL");
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "sys", data_ / "sys");
    std::ofstream(data_ / "origin.dat", std::ios::binary) << LevelLine();
    std::ofstream(data_ / "qst.ini") << "[Options]\nCalcMoves=1\nEnableSound=0\nEnableMusic=0\n"
                                     << "Performance=0\nSpeed=3\nSkin=0\nSong=0\n";
    // The real program's start-up, main window and the helpers around it.
    game_ = std::make_unique<shell::app::DesktopGame>(data_.string());
    game_->Start();
    scene::DismissLogo(game_->Form().State(), Scene());
    overlay_ = &game_->Session().Assist().Overlay();
  }
  void TearDown() override {
    game_.reset();
    std::error_code ec;
    if (!data_.empty()) fs::remove_all(data_, ec);
  }
  scene::GameScene& Scene() { return game_->Form().Scene(); }
  Picture Shoot() {
    game_->Main().RenderView();
    Picture p{game_->Main().ViewTarget().ReadPixels()};
    glkit::OffscreenTarget::BindWindow();
    return p;
  }
  glm::ivec2 PixelOf(int row, int col, float y) const {
    const scene::TGLCamera& cam = *game_->Form().Scene().GLCamera1;
    const glm::vec3 p = glm::project(glm::vec3(scene::CellX(col), y, scene::CellZ(row)), cam.ViewMatrix(),
                                     cam.ProjectionMatrix(kW, kH), glm::vec4(0, 0, kW, kH));
    return {static_cast<int>(p.x), kH - 1 - static_cast<int>(p.y)};
  }

  fs::path data_;
  std::unique_ptr<shell::app::DesktopGame> game_;
  scene::AssistOverlay* overlay_ = nullptr;
};

float Redness(glm::vec3 c) { return c.r - (c.g + c.b) / 2; }

TEST_F(AssistMarksTest, HintGlowArrowAndRedShellShowOverTheBoard) {
  for (int i = 0; i < 2; ++i) game_->Form().Tick();
  const Picture plain = Shoot();
  plain.Save("QS_ASSIST_SHOTS", "assist_plain");
  const glm::ivec2 box = PixelOf(4, 6, 1.1f), next = PixelOf(4, 7, scene::kTileY), lost = PixelOf(6, 4, 1.1f);

  overlay_->ShowHint({{4, 6, 0, 1}});
  overlay_->Progress(0.3);
  const Picture hinted = Shoot();
  hinted.Save("QS_ASSIST_SHOTS", "assist_hint");
  const glm::vec3 before = plain.Mean(box, 4), after = hinted.Mean(box, 4);
  EXPECT_GT(after.r + after.g, before.r + before.g + 40) << "the hinted box does not glow";
  EXPECT_GT(after.g - after.b, before.g - before.b) << "the glow is not warm";
  const glm::vec3 floor_before = plain.Mean(next, 3), floor_after = hinted.Mean(next, 3);
  EXPECT_GT(glm::length(floor_after - floor_before), 60.0f) << "no arrow on the next cell";
  EXPECT_LT(glm::length(hinted.Mean(lost, 4) - plain.Mean(lost, 4)), 3.0f) << "the other box changed";

  overlay_->ClearHint();
  overlay_->SetDeadBoxes({2});
  overlay_->Progress(0.0);
  const Picture tinted = Shoot();
  tinted.Save("QS_ASSIST_SHOTS", "assist_dead");
  EXPECT_GT(Redness(tinted.Mean(lost, 4)), Redness(plain.Mean(lost, 4)) + 25) << "the lost box is not redder";
  EXPECT_GT(tinted.Mean(lost, 4).r, 40.0f) << "the lost box is hidden, not tinted";
  EXPECT_LT(glm::length(tinted.Mean(box, 4) - plain.Mean(box, 4)), 3.0f) << "a free box changed";

  overlay_->SetDeadBoxes({});
  overlay_->SetEditorLine("Solvable: 12 pushes");
  const Picture line = Shoot();
  line.Save("QS_ASSIST_SHOTS", "assist_editor_line");
  int changed = 0;  // the 19 letters are 12 pixels wide and high
  for (int y = scene::kEditorLineTop; y < scene::kEditorLineTop + 12; ++y) {
    for (int x = 10; x < 10 + 19 * 12; ++x) changed += glm::length(line.At(x, y) - plain.At(x, y)) > 40.0f;
  }
  EXPECT_GT(changed, 300) << "no line at the foot of the view";
}

}  // namespace
}  // namespace qs
