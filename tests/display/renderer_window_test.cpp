// The game's window under a real display: the 3D view of a known board read back
// from an offscreen framebuffer, checked by regions and colour statistics: walls
// textured where the walls stand, the worker and its reflection, the move counter,
// a key press moving the worker, a right-drag turning the view, changes to tiles,
// boxes and wall skins showing in the very next frame, and frames drawn over the last
// one only where it changed coming out as drawn whole, in the view and in the window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/level_file.h"
#include "platform/application.h"
#include "platform/image_loader.h"
#include "platform/window_capture.h"
#include "scene/board_scene.h"
#include "glkit/offscreen_target.h"
#include "scene/room.h"
#include "scene/viewer_input.h"
#include "shell/app/desktop_game.h"
#include "tests/unit/board_fixtures.h"
#include "tests/support/rgba_picture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

constexpr int kW = shell::TForm1::kViewerWidth;
constexpr int kH = shell::TForm1::kViewerHeight;

// A board whose cells the checks below rely on: worker at row 3, column 4.
const char* const kBoard[] = {"##########", "#        #", "#  @     #", "#    $ . #", "#        #",
                              "#        #", "#        #", "#        #", "#        #", "##########"};

std::string LevelLine() {
  return EncodeLevelLine(testing::BoardFromRows({std::begin(kBoard), std::end(kBoard)}), LineEnd::CrLf);
}

using Picture = testing::RgbaPicture<kW, kH>;

struct Stats {
  glm::vec3 mean{0.0f};
  float spread = 0.0f;  // mean distance from the mean colour
};

Stats RegionStats(const Picture& p, glm::ivec2 centre, int half) {
  Stats s;
  std::vector<glm::vec3> colours;
  for (int y = centre.y - half; y <= centre.y + half; ++y) {
    for (int x = centre.x - half; x <= centre.x + half; ++x) {
      if (x >= 0 && y >= 0 && x < kW && y < kH) colours.push_back(p.At(x, y));
    }
  }
  for (const glm::vec3& c : colours) s.mean += c;
  s.mean /= static_cast<float>(std::max<size_t>(colours.size(), 1));
  for (const glm::vec3& c : colours) s.spread += glm::length(c - s.mean);
  s.spread /= static_cast<float>(std::max<size_t>(colours.size(), 1));
  return s;
}

// Pixels of a rectangle that differ by more than `threshold` in some channel.
int ChangedPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1, int threshold = 24) {
  int changed = 0;
  for (int y = std::max(y0, 0); y <= std::min(y1, kH - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, kW - 1); ++x) {
      const glm::vec3 d = glm::abs(a.At(x, y) - b.At(x, y));
      if (std::max({d.x, d.y, d.z}) > threshold) ++changed;
    }
  }
  return changed;
}

int ChangedAround(const Picture& a, const Picture& b, glm::ivec2 c, int half) {
  return ChangedPixels(a, b, c.x - half, c.y - half, c.x + half, c.y + half);
}

class RendererWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
    data_ = fs::temp_directory_path() / ("qs-renderer-test-" + std::to_string(::getpid()));
    fs::create_directories(data_);
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "MDL", data_ / "MDL");
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "sys", data_ / "sys");
    std::ofstream(data_ / "origin.dat", std::ios::binary) << LevelLine() << LevelLine();
    std::ofstream(data_ / "qst.ini") << "[Options]\nCalcMoves=1\nEnableSound=0\nEnableMusic=0\n"
                                     << "Performance=0\nSpeed=3\nSkin=0\nSong=0\n";
    // The real program's start-up and main window; the 3D view is read back from the
    // main window's own offscreen target.
    game_ = std::make_unique<shell::app::DesktopGame>(data_.string());
    game_->Start();
    scene::DismissLogo(Form().State(), Form().Scene());  // the logo would cover the board
  }

  void TearDown() override {
    game_.reset();
    std::error_code ec;
    if (!data_.empty()) fs::remove_all(data_, ec);
  }

  shell::TForm1& Form() { return game_->Form(); }
  scene::GameScene& Scene() { return Form().Scene(); }

  Picture Shoot() {
    game_->Main().RenderView();
    return Read();
  }

  // What the offscreen target holds now.
  Picture Read() {
    Picture p{game_->Main().ViewTarget().ReadPixels()};
    glkit::OffscreenTarget::BindWindow();
    return p;
  }

  // The viewer pixel (y down) where a world point appears.
  glm::ivec2 PixelOf(glm::vec3 world) const {
    const scene::TGLCamera& cam = *game_->Form().Scene().GLCamera1;
    const glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(kW, kH), glm::vec4(0, 0, kW, kH));
    return {static_cast<int>(p.x), kH - 1 - static_cast<int>(p.y)};
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Form().Tick();
  }

  void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
    game_->App().PumpEvents();
  }

  fs::path data_;
  std::unique_ptr<shell::app::DesktopGame> game_;
};

TEST_F(RendererWindowTest, LevelOneShowsTexturedWallsTheWorkerItsReflectionAndTheMoveCounter) {
  Ticks(2);
  const Picture shot = Shoot();

  // Walls: the top faces of walls near and far look like the wall picture.
  platform::ImageLoadResult wall = platform::LoadImageFile((data_ / "MDL" / "wall1.jpg").string());
  ASSERT_TRUE(wall.image) << wall.error;
  glm::vec3 wall_mean(0.0f);
  for (size_t i = 0; i < wall.image->pixels.size(); i += 4) {
    wall_mean += glm::vec3(wall.image->pixels[i], wall.image->pixels[i + 1], wall.image->pixels[i + 2]);
  }
  wall_mean /= static_cast<float>(wall.image->pixels.size() / 4);
  for (glm::ivec2 cell : {glm::ivec2(10, 5), glm::ivec2(1, 5), glm::ivec2(5, 10)}) {
    const Stats s = RegionStats(shot, PixelOf({scene::CellX(cell.y), 1.0f, scene::CellZ(cell.x)}), 3);
    EXPECT_LT(glm::length(s.mean - wall_mean), 70.0f) << "wall at row " << cell.x << ", column " << cell.y;
    EXPECT_GT(s.spread, 3.0f) << "wall at row " << cell.x << " looks untextured";
  }

  // The worker and its reflection: hiding each changes the picture where it stands.
  const glm::vec3 worker = Scene().Actor2->Position;
  ASSERT_FLOAT_EQ(worker.x, scene::CellX(4));
  Scene().Actor2->Visible = false;
  const Picture no_worker = Shoot();
  Scene().Actor2->Visible = true;
  EXPECT_GT(ChangedAround(shot, no_worker, PixelOf(worker), 8), 40);

  const scene::TGLBaseSceneObject* mirrored = Scene().GLMirror->MirrorObject;
  Scene().GLMirror->MirrorObject = nullptr;
  const Picture no_reflection = Shoot();
  Scene().GLMirror->MirrorObject = mirrored;
  const glm::ivec2 reflection = PixelOf({worker.x, -0.6f, worker.z});
  EXPECT_GT(ChangedAround(shot, no_reflection, reflection, 6), 15) << "no reflection under the worker";
  // Nothing but the reflection changes: far from the worker the pictures agree.
  EXPECT_EQ(ChangedAround(shot, no_reflection, PixelOf({scene::CellX(8), 0.1f, scene::CellZ(8)}), 10), 0);

  // The move counter at the top left.
  EXPECT_EQ(Scene().HUDText->Text, "MOVES: 0");
  Scene().HUDText->Visible = false;
  const Picture no_counter = Shoot();
  Scene().HUDText->Visible = true;
  EXPECT_GT(ChangedPixels(shot, no_counter, 10, 5, 10 + 8 * 12, 5 + 12), 60);
  EXPECT_EQ(ChangedPixels(shot, no_counter, 10, 40, kW - 1, kH - 1), 0);
}

TEST_F(RendererWindowTest, AnArrowKeyMovesTheWorkerOnScreen) {
  Ticks(2);
  const glm::ivec2 before_at = PixelOf(Scene().Actor2->Position);
  const Picture before = Shoot();

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = game_->Main().WindowId();
  key.key.keysym.sym = SDLK_DOWN;  // one column on
  Push(key);
  Ticks(30);
  ASSERT_EQ(Form().State().WorkerCol, 5);
  const glm::ivec2 after_at = PixelOf(Scene().Actor2->Position);
  const Picture after = Shoot();

  EXPECT_GT(ChangedAround(before, after, before_at, 8), 40) << "the old cell still shows the worker";
  EXPECT_GT(ChangedAround(before, after, after_at, 8), 40) << "the new cell does not show the worker";
  EXPECT_LT(ChangedPixels(before, after, 0, 40, kW - 1, kH - 1), kW * kH / 20) << "more than the worker changed";
}

TEST_F(RendererWindowTest, TileEmissionBoxMovesAndWallSkinsShowInTheNextFrame) {
  Ticks(2);
  const Picture shot = Shoot();
  auto at_cell = [&](int row, int col, float y) { return PixelOf({scene::CellX(col), y, scene::CellZ(row)}); };

  // The tile at row 7, column 7 darkened, then glowing as under the editor's hover,
  // then as it was. (On the plain tile the hover's green is lost to saturation.)
  scene::TPlane* tile = Form().Board().FloorTile((7 - 1) * kBoardSize + 7);
  ASSERT_NE(tile, nullptr);
  const glm::ivec2 tile_at = at_cell(7, 7, scene::kTileY);
  const scene::Color diffuse = tile->Material.FrontProperties.Diffuse;
  tile->Material.FrontProperties.Diffuse = {0, 0, 0, diffuse.a};
  const Picture dark = Shoot();
  EXPECT_GT(ChangedAround(shot, dark, tile_at, 3), 20) << "the darkened tile does not show";
  EXPECT_EQ(ChangedAround(shot, dark, at_cell(8, 3, scene::kTileY), 6), 0) << "another tile changed";
  tile->Material.FrontProperties.Emission = scene::kHoverEmission;
  const Picture glowing = Shoot();
  EXPECT_GT(glowing.At(tile_at.x, tile_at.y).g, dark.At(tile_at.x, tile_at.y).g + 24) << "no hover glow";
  tile->Material.FrontProperties.Diffuse = diffuse;
  tile->Material.FrontProperties.Emission = scene::kPlainEmission;
  const Picture restored = Shoot();
  EXPECT_EQ(ChangedAround(shot, restored, tile_at, 6), 0) << "the tile did not come back";

  // The box at row 4, column 6 taken to row 7, column 6.
  scene::TCube* box = Form().Board().BoxCube(1);
  ASSERT_NE(box, nullptr);
  ASSERT_FLOAT_EQ(box->Position.x, scene::CellX(6));
  box->Position = {scene::CellX(6), scene::kBoxY, scene::CellZ(7)};
  const Picture moved = Shoot();
  EXPECT_GT(ChangedAround(shot, moved, at_cell(4, 6, scene::kBoxY), 4), 30) << "the box still shows at its old cell";
  EXPECT_GT(ChangedAround(shot, moved, at_cell(7, 6, scene::kBoxY), 4), 30) << "the box does not show at its new cell";

  // Another skin on every wall.
  for (int k = 1; k <= Form().State().WallCount; ++k) {
    Form().Board().WallCube(k)->Material.LibMaterialName = "LibMaterial3";
  }
  const Picture reskinned = Shoot();
  EXPECT_GT(ChangedAround(moved, reskinned, at_cell(10, 5, 1.0f), 3), 20) << "the walls kept their old skin";
  EXPECT_EQ(ChangedAround(moved, reskinned, at_cell(6, 4, scene::kTileY), 4), 0) << "more than the walls changed";
}

TEST_F(RendererWindowTest, ARightDragTurnsTheView) {
  Ticks(2);
  const glm::vec3 camera_before = Scene().GLCamera1->Position;
  const Picture before = Shoot();

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.windowID = game_->Main().WindowId();
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.x = 200;
  down.button.y = 200;
  Push(down);
  for (int step = 1; step <= 4; ++step) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = game_->Main().WindowId();
    move.motion.state = SDL_BUTTON_RMASK;
    move.motion.x = 200 + 10 * step;
    move.motion.y = 200 + 5 * step;
    Push(move);
  }
  const Picture after = Shoot();

  EXPECT_GT(glm::length(Scene().GLCamera1->Position - camera_before), 1.0f);
  EXPECT_GT(ChangedPixels(before, after, 0, 0, kW - 1, kH - 1), kW * kH / 4);
}

}  // namespace
}  // namespace qs

namespace qs {
namespace {

// Every frame is drawn twice: over the last frame, as the window draws it, and then
// whole; the two must not differ in a single pixel, whatever changed in between.
TEST_F(RendererWindowTest, AFrameDrawnOverTheLastOneIsTheFrameDrawnWhole) {
  scene::gl::SceneRenderer& renderer = game_->Main().Renderer();
  auto same_as_whole = [&](const char* what) {
    const Picture over_last = Shoot();
    const int redrawn = renderer.LastFrame().pixels;
    renderer.ForceFullRedraw();
    const Picture whole = Shoot();
    EXPECT_EQ(ChangedPixels(over_last, whole, 0, 0, kW - 1, kH - 1, 0), 0) << what;
    return redrawn;
  };
  Ticks(70);  // the lanterns' glows have faded in
  same_as_whole("start");
  Ticks(3);
  const int sway = same_as_whole("the worker's sway");
  EXPECT_GT(sway, 0) << "the sway was not drawn";
  EXPECT_LT(sway, kW * kH / 8) << "the sway redrew much more than the worker";
  EXPECT_EQ(same_as_whole("nothing changed"), 0) << "an unchanged frame was drawn again";

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = game_->Main().WindowId();
  key.key.keysym.sym = SDLK_RIGHT;  // toward the box
  Push(key);
  for (int i = 0; i < 8; ++i) {
    Ticks(2);
    same_as_whole("a step and the move counter");
  }
  scene::TPlane* tile = Form().Board().FloorTile((7 - 1) * kBoardSize + 7);
  ASSERT_NE(tile, nullptr);
  tile->Material.FrontProperties.Emission = scene::kHoverEmission;
  same_as_whole("a glowing tile");
  for (int k = 1; k <= Form().State().WallCount; ++k) {
    Form().Board().WallCube(k)->Material.LibMaterialName = "LibMaterial4";
  }
  same_as_whole("another skin on the walls");
  Scene().Actor2->Visible = false;
  same_as_whole("the worker and its reflection gone");
  Scene().Actor2->Visible = true;
  Scene().GLCamera1->MoveAroundTarget(-5.0f, 7.0f);
  same_as_whole("the view turned");
}

// What the window shows on the screen, every pixel of it.
std::vector<uint8_t> Shown(shell::app::MainWindow& window) {
  return platform::CaptureWindow(window.Handle(), shell::TForm1::kClientWidth, shell::TForm1::kClientHeight);
}

TEST_F(RendererWindowTest, AWindowShowingOnlyWhatChangedShowsTheWholeFrame) {
  shell::app::MainWindow& window = game_->Main();
  // Each frame is shown as the game shows it, then shown again whole (as after the
  // window was uncovered): the two must not differ in a single pixel.
  auto same_as_whole = [&](const std::string& what) {
    window.Render();
    const int redrawn = window.Renderer().LastFrame().pixels;
    const std::vector<uint8_t> shown = Shown(window);
    EXPECT_FALSE(shown.empty()) << "the window could not be read";
    window.OnExposed();
    window.Render();
    EXPECT_TRUE(shown == Shown(window)) << what;
    return redrawn;
  };
  Ticks(70);
  same_as_whole("start");
  std::vector<uint8_t> before = Shown(window);
  int swayed = 0;
  for (int i = 0; i < 6; ++i) {
    Ticks(3);
    swayed += same_as_whole("the worker's sway, frame " + std::to_string(i)) > 0 ? 1 : 0;
  }
  EXPECT_GT(swayed, 0) << "the sway was never drawn";
  EXPECT_FALSE(before == Shown(window)) << "the sway never reached the window";
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window.WindowId();
  key.key.keysym.sym = SDLK_RIGHT;
  Push(key);
  for (int i = 0; i < 8; ++i) {
    Ticks(2);
    same_as_whole("a step, frame " + std::to_string(i));
  }
}

}  // namespace
}  // namespace qs
