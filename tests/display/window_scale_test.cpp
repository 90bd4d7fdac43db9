// The game's windows at a window scale: the outline on the screen at 2× is the 1×
// outline with every pixel doubled, the 3D view is drawn at the doubled size, pictures scale by repeated pixels at 2× and
// smoothly at 1.5×, and a press at 1×, 1.5× or 2× reaches the same control.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/pixel_scale.h"
#include "shell/app/desktop_game.h"
#include "shell/session.h"
#include "shell/window_scale.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

// The real game started with qst.ini's window scale `choice`.
class ScaledGame {
 public:
  explicit ScaledGame(int choice) {
    data_ = fs::temp_directory_path() /
            ("qs-window-scale-test-" + std::to_string(::getpid()) + "-" + std::to_string(choice));
    fs::create_directories(data_);
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "MDL", data_ / "MDL");
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "sys", data_ / "sys");
    fs::copy_file(fs::path(QS_DATA_DIR) / "origin.dat", data_ / "origin.dat");
    std::ofstream(data_ / "qst.ini") << "[Options]\nEnableSound=0\nEnableMusic=0\n[More]\nWindowScale=" << choice
                                     << "\n";
    ::setenv("XDG_DATA_HOME", (data_ / "xdg").c_str(), 1);
    game_ = std::make_unique<shell::app::DesktopGame>(data_.string());
    game_->Start();
  }
  ~ScaledGame() {
    game_.reset();
    std::error_code ec;
    fs::remove_all(data_, ec);
  }
  shell::app::DesktopGame& Game() { return *game_; }
  shell::app::MainWindow& Main() { return game_->Main(); }
  platform::ShapedWindow& MoreWindow() { return *game_->Services().WindowOf(game_->Session().More().More()); }

  // Pushes a left press at screen pixel (x, y) of the main window and returns the
  // name of the control that took it ("" for the window's own surface); the button
  // is let go away from every control, so nothing is clicked.
  std::string PressAt(int x, int y) {
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    const controls::TControl* taken = game_->Form().Host.Captured();
    const std::string name = taken != nullptr ? taken->Name : "";
    const platform::PixelScale& scale = Main().Scale();
    Push(SDL_MOUSEBUTTONUP, scale.ToScreen(452), scale.ToScreen(100));
    return name;
  }

 private:
  void Push(uint32_t type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = Main().WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
    game_->App().PumpEvents();
  }

  fs::path data_;
  std::unique_ptr<shell::app::DesktopGame> game_;
};

// Whether the window at `factor` fits on the screen (with SDL started).
bool ScreenHolds(double factor) {
  SDL_Rect screen{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(0, &screen) != 0) return false;
  return shell::WindowScaleFactor(shell::wsTwo, screen.w, screen.h, shell::TForm1::kClientWidth,
                                  shell::TForm1::kClientHeight) >= factor;
}

TEST(WindowScale, AtTwiceTheOutlinesOnTheScreenAreTheOneTimesOutlinesWithEveryPixelDoubled) {
  if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
  std::unique_ptr<ScaledGame> one = std::make_unique<ScaledGame>(shell::wsOne);
  const platform::WindowShape main1 = one->Main().ScreenShape();
  const platform::WindowShape more1 = one->MoreWindow().ScreenShape();
  ASSERT_EQ(main1.Width(), 559);
  ASSERT_EQ(main1.Height(), 499);
  one.reset();

  ScaledGame two(shell::wsTwo);
  if (two.Main().Scale().Factor() != 2.0) GTEST_SKIP() << "the screen is too small for the window at 2x";
  int w = 0, h = 0;
  SDL_GetWindowSize(two.Main().Handle(), &w, &h);
  EXPECT_EQ(w, 1118);
  EXPECT_EQ(h, 998);
  // The 3D view is drawn at its size on the screen, not stretched from 433 × 442.
  EXPECT_EQ(two.Main().ViewTarget().Width(), 866);
  EXPECT_EQ(two.Main().ViewTarget().Height(), 884);
  int x = 0, y = 0;
  two.Main().ScreenPosition(x, y);
  EXPECT_GT(x, 0);
  EXPECT_GT(y, 0);
  const std::pair<const platform::WindowShape*, const platform::WindowShape*> shapes[] = {
      {&main1, &two.Main().ScreenShape()}, {&more1, &two.MoreWindow().ScreenShape()}};
  for (const auto& [small, large] : shapes) {
    ASSERT_EQ(large->Width(), 2 * small->Width());
    ASSERT_EQ(large->Height(), 2 * small->Height());
    int differing = 0, inside = 0;
    for (int sy = 0; sy < large->Height(); ++sy) {
      for (int sx = 0; sx < large->Width(); ++sx) {
        if (large->Contains(sx, sy) != small->Contains(sx / 2, sy / 2)) ++differing;
        if (large->Contains(sx, sy)) ++inside;
      }
    }
    EXPECT_EQ(differing, 0) << small->Width() << " x " << small->Height();
    EXPECT_LT(inside, large->Width() * large->Height()) << "the corners are cut";
  }
}

TEST(WindowScale, PicturesScaleByRepeatedPixelsAtTwiceAndBetweenNeighboursAtOneAndAHalf) {
  if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
  platform::Canvas small(2, 2);
  small.FillRect(platform::Rect{0, 0, 1, 1}, platform::Rgb{200, 0, 0});
  small.FillRect(platform::Rect{1, 0, 1, 1}, platform::Rgb{0, 100, 0});
  small.FillRect(platform::Rect{0, 1, 1, 1}, platform::Rgb{0, 0, 50});
  small.FillRect(platform::Rect{1, 1, 1, 1}, platform::Rgb{10, 20, 30});
  const platform::Canvas twice = platform::ScaleCanvas(small, platform::PixelScale(2.0));
  ASSERT_EQ(twice.Width(), 4);
  ASSERT_EQ(twice.Height(), 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(twice.PixelAt(x, y), small.PixelAt(x / 2, y / 2)) << x << ", " << y;
  }
  platform::Canvas row(2, 1);
  row.FillRect(platform::Rect{0, 0, 1, 1}, platform::Rgb{0, 0, 0});
  row.FillRect(platform::Rect{1, 0, 1, 1}, platform::Rgb{240, 120, 60});
  const platform::Canvas half = platform::ScaleCanvas(row, platform::PixelScale(1.5));
  ASSERT_EQ(half.Width(), 3);
  EXPECT_EQ(half.PixelAt(0, 0), (platform::Rgb{0, 0, 0}));
  EXPECT_EQ(half.PixelAt(1, 0), (platform::Rgb{120, 60, 30})) << "the middle pixel lies between both";
  EXPECT_EQ(half.PixelAt(2, 0), (platform::Rgb{240, 120, 60}));
}

// Points of the main window at 1× and the control a press there reaches: the corners
// of controls and the pixels just beside them.
struct PressCase {
  int x, y;
  const char* control;
};
const PressCase kPresses[] = {
    {467, 136, "fbEditMap"}, {537, 160, "fbEditMap"}, {538, 160, ""},          {467, 135, ""},
    {514, 306, "fbNextLevel"}, {538, 330, "fbNextLevel"}, {539, 318, ""},
    {13, 43, "GLSceneViewer1"}, {445, 484, "GLSceneViewer1"}, {12, 200, ""}, {446, 200, ""}, {200, 485, ""},
    {467, 432, "fbExit"},    {537, 456, "fbExit"},    {537, 457, ""},
};

class WindowScalePress : public ::testing::TestWithParam<int> {};

TEST_P(WindowScalePress, EveryScreenPixelOfAWindowPixelReachesTheControlItReachesAtOneTimes) {
  if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
  const double factor = GetParam() == shell::wsTwo ? 2.0 : GetParam() == shell::wsOneAndHalf ? 1.5 : 1.0;
  ScaledGame game(GetParam());
  if (!ScreenHolds(factor)) GTEST_SKIP() << "the screen is too small for the window at " << factor;
  ASSERT_EQ(game.Main().Scale().Factor(), factor);
  for (const PressCase& c : kPresses) {
    // Every screen pixel whose centre lies in window pixel (x, y) at this scale.
    const auto first = [&](int v) { return static_cast<int>(std::ceil(v * factor - 0.5)); };
    for (int sy = first(c.y); sy < first(c.y + 1); ++sy) {
      for (int sx = first(c.x); sx < first(c.x + 1); ++sx) {
        EXPECT_EQ(game.PressAt(sx, sy), c.control)
            << "window pixel " << c.x << ", " << c.y << " at screen " << sx << ", " << sy << " at " << factor;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowScalePress,
                         ::testing::Values(shell::wsOne, shell::wsOneAndHalf, shell::wsTwo));

}  // namespace
}  // namespace qs
