// Missing or broken files under the renderer: each is reported once, naming the file,
// and the picture goes on with what there is (untextured surfaces, a stand-in box).
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "glkit/offscreen_target.h"
#include "platform/application.h"
#include "tests/support/gl_window.h"
#include "platform/image_loader.h"
#include "scene/actor.h"
#include "scene/camera.h"
#include "scene/gl/scene_renderer.h"
#include "scene/hud_text.h"
#include "scene/scenery.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

TEST(RendererFiles, EachUnreadableFileIsReportedOnceAndDrawingGoesOn) {
  // The renderer needs a GL window, so the test is skipped where no display exists.
  if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
  const fs::path dir = fs::temp_directory_path() / ("qs-renderer-files-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string missing_texture = (dir / "nowhere.jpg").string();
  const std::string broken_model = (dir / "broken.md2").string();
  const std::string missing_font = (dir / "font.bmp").string();
  // The model file starts with a header-like tag but holds nothing after it, while the texture and
  // font paths are never created at all, which gives one missing or broken file of each kind.
  std::ofstream(broken_model, std::ios::binary) << "IDP2 but nothing after it";

  platform::Application app;
  testing::GlWindow window("renderer files", 64, 64, SDL_WINDOW_HIDDEN);
  std::vector<std::string> errors;
  {
    // Each message the renderer reports is collected in order, so the test can check both how many
    // there are and which file each one names.
    scene::gl::SceneRenderer renderer(platform::LoadImageFile, [&](const std::string& message) { errors.push_back(message); });
    glkit::OffscreenTarget target(64, 64);

    scene::TDummyCube root;
    root.AddNewChild<scene::TGLLightSource>()->Position = {0, 10, 10};
    auto* floor = root.AddNewChild<scene::TPlane>();
    floor->Direction = {0, 1, 0};
    floor->Up = {0, 0, -1};
    floor->Width = floor->Height = 8;
    floor->Position = {0, 0, 0};
    floor->Material.Texture.Disabled = false;
    floor->Material.Texture.LoadFromFile(missing_texture);
    auto* actor = root.AddNewChild<scene::TActor>();
    actor->LoadFromFile(broken_model);
    actor->Direction = {0, 1, 0};
    actor->Up = {0, 0, -1};
    actor->Scale = {0.03f, 0.03f, 0.03f};
    actor->Position = {0, 0.8f, -1};
    actor->SwitchToAnimation("stand", false);
    scene::TBitmapFont font;
    font.GlyphsPath = missing_font;
    font.Ranges = {{' ', 'Z', 0}};
    auto* text = root.AddNewChild<scene::THUDText>();
    text->BitmapFont = &font;
    text->Text = "MOVES: 0";
    auto* camera = root.AddNewChild<scene::TGLCamera>();
    camera->Position = {0, 6, 6};
    camera->TargetObject = &root;
    camera->SceneScale = 64.0f / 380.0f;  // as the game scales its 433-pixel view

    auto shoot = [&] {
      target.Bind();
      renderer.Render(root, *camera, 64, 64);
      return target.ReadPixels();
    };
    std::vector<uint8_t> pixels;
    // Three frames are drawn, yet exactly three messages are expected, one per bad file in the
    // order texture, model, font. A failure must therefore be reported once, not again on every
    // frame.
    for (int frame = 0; frame < 3; ++frame) pixels = shoot();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find(missing_texture), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(broken_model), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find(missing_font), std::string::npos) << errors[2];

    // Background grey where nothing is, something else in the middle: the untextured
    // floor and the stand-in box stood in for the worker.
    auto grey_at = [&](int x, int y) {
      // The read-back pixels are four bytes each, row by row, 64 pixels wide, so pixel (16, 16)
      // starts at byte (16 * 64 + 16) * 4 = 4160. Only the colour bytes are compared with the grey
      // background; alpha is ignored.
      const uint8_t* p = &pixels[(static_cast<size_t>(y) * 64 + x) * 4];
      return p[0] == 128 && p[1] == 128 && p[2] == 128;
    };
    EXPECT_TRUE(grey_at(0, 0));
    // Counts the non-grey pixels in the middle 32 x 32 square; more than 512 of them must be
    // drawn.
    int drawn = 0;
    for (int y = 16; y < 48; ++y) {
      for (int x = 16; x < 48; ++x) drawn += grey_at(x, y) ? 0 : 1;
    }
    EXPECT_GT(drawn, 32 * 32 / 2);
    actor->Visible = false;
    EXPECT_NE(shoot(), pixels) << "no stand-in box was drawn for the broken model";
    EXPECT_TRUE(renderer.Models().Get(broken_model)->stand_in);
    // Makes the window's context current again before the renderer and the target go out of scope
    // at the end of the block.
    window.MakeCurrent();
  }
  std::error_code ec;
  // The error_code form keeps a failed cleanup from throwing out of the test.
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace qs
