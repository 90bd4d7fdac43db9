// How the board reads at the game's own camera, in each skin: a place stands out
// from the plain floor around it, a Mosaic wall's top is a different shade from its
// sides, and two crates side by side show a dark seam between them. The scene is the
// game's own (room, skins, board builder) drawn offscreen by the game's renderer.
// With QS_BOARD_LOOK_SHOTS set to a folder, each skin's picture is saved there too.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/board_builder.h"
#include "game/level_file.h"
#include "glkit/offscreen_target.h"
#include "platform/application.h"
#include "tests/support/gl_window.h"
#include "platform/image_loader.h"
#include "scene/game_scene.h"
#include "scene/gl/scene_renderer.h"
#include "scene/room.h"
#include "scene/viewer_input.h"
#include "tests/unit/board_fixtures.h"
#include "tests/support/rgba_picture.h"

namespace qs {
namespace {
namespace board_look {

namespace fs = std::filesystem;

// The game's 3D view.
constexpr int kW = 433;
constexpr int kH = 442;

// Places and plain floor in the open (nothing between them and the camera, which
// looks from +X and +Z), two crates side by side, and a wall block to see from above.
// Worker at row 2, column 2, out of the way.
const char* const kBoard[] = {"##########", "#@       #", "#        #", "# . .    #", "#        #",
                              "#   $$   #", "#        #", "#  #     #", "#        #", "##########"};

BoardMatrix Board() { return testing::BoardFromRows({std::begin(kBoard), std::end(kBoard)}); }

using Picture = testing::RgbaPicture<kW, kH>;

// Red above the other two channels: 0 for any grey.
float Redness(glm::vec3 c) { return c.r - (c.g + c.b) / 2.0f; }
float Brightness(glm::vec3 c) { return (c.r + c.g + c.b) / 3.0f; }
// The colour with its brightness taken out: the same under any white light.
glm::vec3 Hue(glm::vec3 c) { return c / std::max(c.r + c.g + c.b, 1.0f); }

class BoardLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
    app_ = std::make_unique<platform::Application>();
    window_ = std::make_unique<testing::GlWindow>("board look", kW, kH, SDL_WINDOW_HIDDEN);
    window_->MakeCurrent();
    renderer_ = std::make_unique<scene::gl::SceneRenderer>(
        platform::LoadImageFile, [this](const std::string& message) { errors_.push_back(message); });
    target_ = std::make_unique<glkit::OffscreenTarget>(kW, kH);
    state_.AppDir = QS_DATA_DIR;
    scene_ = std::make_unique<scene::GameScene>(state_.AppDir);
    scene::LoadStartupScenery(state_, *scene_);
    state_.IntroShown = true;
    scene::DismissLogo(state_, *scene_);  // the logo would cover the board
    scene_->GLCamera1->SceneScale = scene::SceneScaleForWidth(kW);
    state_.GameMode = gmPlay;
  }

  void TearDown() override {
    if (window_) window_->MakeCurrent();
    target_.reset();
    renderer_.reset();
    scene_.reset();
    window_.reset();
    app_.reset();
  }

  void Build(const BoardMatrix& board) {
    state_.Matrix = board;
    ASSERT_TRUE(LoadIdentities(state_, scene_->Board()).ok());
  }

  void ApplySkin(int skin_index) {
    scene::SceneOptions options;
    options.skin_index = skin_index;
    scene::ApplySceneOptions(*scene_, options);
  }

  Picture Shoot(const std::string& name) {
    window_->MakeCurrent();
    for (int i = 1; i <= 3; ++i) scene_->Progress(i / 60.0);
    target_->Bind();
    renderer_->Render(scene_->Root(), *scene_->GLCamera1, kW, kH);
    Picture p{target_->ReadPixels()};
    glkit::OffscreenTarget::BindWindow();
    if (const char* dir = std::getenv("QS_BOARD_LOOK_SHOTS")) Save(p, fs::path(dir) / (name + ".png"));
    return p;
  }

  static void Save(Picture p, const fs::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
  }

  // The viewer pixel (y down) where a world point appears.
  glm::ivec2 PixelOf(glm::vec3 world) const {
    const scene::TGLCamera& cam = *scene_->GLCamera1;
    const glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(kW, kH), glm::vec4(0, 0, kW, kH));
    return {static_cast<int>(p.x), kH - 1 - static_cast<int>(p.y)};
  }

  // Mean colour over a grid of 9 x 9 points of the square from `centre` reaching
  // `a` and `b` to its sides.
  glm::vec3 MeanOver(const Picture& p, glm::vec3 centre, glm::vec3 a, glm::vec3 b) const {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int i = -4; i <= 4; ++i) {
      for (int j = -4; j <= 4; ++j) {
        const glm::ivec2 px = PixelOf(centre + a * (i / 4.0f) + b * (j / 4.0f));
        sum += p.At(px.x, px.y);
        ++n;
      }
    }
    return sum / static_cast<float>(n);
  }

  // The same over a horizontal square at height y around a cell's centre.
  glm::vec3 MeanOver(const Picture& p, int row, int col, float y, float half) const {
    return MeanOver(p, {CellX(col), y, CellZ(row)}, {half, 0, 0}, {0, 0, half});
  }

  std::unique_ptr<platform::Application> app_;
  std::unique_ptr<testing::GlWindow> window_;
  std::unique_ptr<scene::gl::SceneRenderer> renderer_;
  std::unique_ptr<glkit::OffscreenTarget> target_;
  std::unique_ptr<scene::GameScene> scene_;
  GameState state_;
  std::vector<std::string> errors_;
};

struct Skin {
  int index;
  const char* name;
};
const Skin kSkins[] = {{0, "classic"}, {1, "impression"}, {2, "artistic"}, {3, "mosaic"}};

TEST_F(BoardLookTest, APlaceStandsOutFromThePlainFloorInEverySkin) {
  Build(Board());
  for (const Skin& skin : kSkins) {
    ApplySkin(skin.index);
    const Picture p = Shoot("places_" + std::string(skin.name));
    // Places at row 4, columns 3 and 5; plain floor beside and between them, one
    // cell of each checker colour.
    for (int place_col : {3, 5}) {
      const glm::vec3 place = MeanOver(p, 4, place_col, scene::kTileY, 0.45f);
      for (int floor_col : {4, 6}) {
        const glm::vec3 floor = MeanOver(p, 4, floor_col, scene::kTileY, 0.45f);
        EXPECT_GT(Redness(place) - Redness(floor), 90.0f)
            << skin.name << ": place in column " << place_col << " is " << place.r << "," << place.g << ","
            << place.b << ", floor in column " << floor_col << " is " << floor.r << "," << floor.g << ","
            << floor.b;
      }
    }
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(BoardLookTest, AMosaicWallsTopIsAnotherColourThanItsSides) {
  Build(Board());
  // The wall block at row 8, column 4: its top, and its side that faces the camera
  // (+X). The light is white, so lighting alone changes brightness but not hue.
  struct Case {
    Skin skin;
    bool top_apart;
  };
  const Case cases[] = {{kSkins[0], false}, {kSkins[3], true}};
  for (const Case& c : cases) {
    ApplySkin(c.skin.index);
    const Picture p = Shoot("wall_" + std::string(c.skin.name));
    const glm::vec3 top = MeanOver(p, {CellX(4), 1.0f, CellZ(8)}, {0.35f, 0, 0}, {0, 0, 0.35f});
    const glm::vec3 side = MeanOver(p, {CellX(4) + 0.5f, 0.5f, CellZ(8)}, {0, 0.35f, 0}, {0, 0, 0.35f});
    const float apart = glm::length(Hue(top) - Hue(side));
    if (c.top_apart) {
      EXPECT_GT(apart, 0.04f) << c.skin.name << ": top " << top.r << "," << top.g << "," << top.b << ", side "
                              << side.r << "," << side.g << "," << side.b;
    } else {
      EXPECT_LT(apart, 0.03f) << c.skin.name << ": the top should be the side's picture";
    }
  }
}

TEST_F(BoardLookTest, TwoCratesSideBySideShowADarkSeamBetweenThem) {
  Build(Board());
  ApplySkin(0);
  const Picture p = Shoot("crates");
  // Crates at row 6, columns 5 and 6, tops at height 1.1: the line where they meet
  // against the middle of each top.
  const float top_y = scene::kBoxY + 0.5f;
  const glm::vec3 seam = MeanOver(p, {(CellX(5) + CellX(6)) / 2.0f, top_y, CellZ(6)}, {0.02f, 0, 0}, {0, 0, 0.3f});
  for (int col : {5, 6}) {
    const glm::vec3 middle = MeanOver(p, {CellX(col), top_y, CellZ(6)}, {0.3f, 0, 0}, {0, 0, 0.3f});
    EXPECT_LT(Brightness(seam), 0.7f * Brightness(middle))
        << "seam " << Brightness(seam) << ", middle of the crate in column " << col << " " << Brightness(middle);
  }
}

}  // namespace board_look
}  // namespace
}  // namespace qs
