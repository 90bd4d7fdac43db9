// The hint box of the real main window: shown once the pointer has rested on a button,
// and gone as soon as the window is minimised or loses the focus, not left on the
// desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/application.h"
#include "platform/loop_clock.h"
#include "shell/app/desktop_game.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

class HintBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
    data_ = fs::temp_directory_path() / ("qs-hint-box-test-" + std::to_string(::getpid()));
    fs::create_directories(data_);
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "MDL", data_ / "MDL");
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "sys", data_ / "sys");
    fs::copy_file(fs::path(QS_DATA_DIR) / "origin.dat", data_ / "origin.dat");
    std::ofstream(data_ / "qst.ini") << "[Options]\n";
    ::setenv("XDG_DATA_HOME", (data_ / "xdg").c_str(), 1);
    game_ = std::make_unique<shell::app::DesktopGame>(data_.string());
    game_->Services().SetClock(clock_);
    game_->Start();
  }
  void TearDown() override {
    game_.reset();
    std::error_code ec;
    if (!data_.empty()) fs::remove_all(data_, ec);
  }
  // Frames of the main loop for `seconds` of the stepped clock.
  void Run(double seconds) {
    const double end = clock_.Seconds() + seconds;
    while (clock_.Seconds() < end) {
      game_->App().PumpEvents();
      game_->Main().Frame();
    }
  }
  // The pointer rests on the Exit button until its hint shows.
  bool RestOnExit() {
    SDL_WarpMouseInWindow(game_->Main().Handle(), 502, 444);
    for (int i = 0; i < 40 && !game_->Main().HintShowing(); ++i) {
      SDL_Delay(25);
      Run(0.05);
    }
    return game_->Main().HintShowing();
  }

  platform::SteppedClock clock_{100.0, 100000};
  fs::path data_;
  std::unique_ptr<shell::app::DesktopGame> game_;
};

TEST_F(HintBoxTest, MinimisingTheWindowTakesItsHintAway) {
  ASSERT_TRUE(RestOnExit()) << "the hint of a button the pointer rests on shows";
  game_->Main().Minimize();
  for (int i = 0; i < 20; ++i) {
    SDL_Delay(25);
    Run(0.1);
  }
  EXPECT_FALSE(game_->Main().HintShowing());
}

TEST_F(HintBoxTest, LosingTheFocusTakesTheHintAway) {
  ASSERT_TRUE(RestOnExit());
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  lost.window.windowID = game_->Main().WindowId();
  SDL_PushEvent(&lost);
  Run(1.0);
  EXPECT_FALSE(game_->Main().HintShowing()) << "and stays away while the pointer rests";
}

}  // namespace
}  // namespace qs
