// The boxes of the real program at start-up and after: a problem with the player's
// folders is shown once the display is up, before any window; every box is fitted to
// the screen; a file missing at start-up is named once, not again by the 3D view; and
// a sound file that is not there is called so, with its path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "audio/sdl/mixer_device.h"
#include "platform/application.h"
#include "shell/app/desktop_game.h"
#include "shell/error_text.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

class StartupBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
    data_ = fs::temp_directory_path() / ("qs-boxes-test-" + std::to_string(::getpid()));
    fs::remove_all(data_);
    // The shipped data, every model and picture linked one by one so one can be left out.
    fs::create_directories(data_ / "MDL");
    for (const auto& entry : fs::directory_iterator(fs::path(QS_DATA_DIR) / "MDL")) {
      fs::create_symlink(entry.path(), data_ / "MDL" / entry.path().filename());
    }
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "sys", data_ / "sys");
    fs::copy_file(fs::path(QS_DATA_DIR) / "origin.dat", data_ / "origin.dat");
    std::ofstream(data_ / "qst.ini") << "[Options]\n";
    ::setenv("XDG_DATA_HOME", (data_ / "xdg").c_str(), 1);
  }
  void TearDown() override {
    game_.reset();
    std::error_code ec;
    if (!data_.empty()) fs::remove_all(data_, ec);
  }
  // Makes the game (SDL up, no window yet), catching every box it shows.
  shell::app::DesktopGame& Game() {
    game_ = std::make_unique<shell::app::DesktopGame>(data_.string());
    game_->Services().ErrorSink = [this](const std::string& text) {
      boxes_.push_back(text);
      windows_at_box_.push_back(game_->Services().Main() != nullptr);
    };
    return *game_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->App().PumpEvents();
      game_->Main().Frame();
    }
  }
  int BoxesNaming(const std::string& what) const {
    int count = 0;
    for (const std::string& b : boxes_) count += b.find(what) != std::string::npos ? 1 : 0;
    return count;
  }

  fs::path data_;
  std::unique_ptr<shell::app::DesktopGame> game_;
  std::vector<std::string> boxes_;
  std::vector<bool> windows_at_box_;
};

TEST_F(StartupBoxesTest, AProblemWithThePlayersFoldersIsShownFirstInABox) {
  const std::string problem = "Cannot prepare the folder /home/p/.local/share/quarrystep: Permission denied";
  Game().Start(problem);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_NE(boxes_[0].find("/home/p/.local/share/quarrystep"), std::string::npos) << boxes_[0];
  EXPECT_NE(boxes_[0].find("Permission denied"), std::string::npos) << boxes_[0];
  EXPECT_NE(boxes_[0].find("settings are not saved"), std::string::npos) << boxes_[0];
  EXPECT_FALSE(windows_at_box_[0]) << "shown before the main window";
  EXPECT_EQ(BoxesNaming("Permission denied"), 1);
  // The settings read are the shipped ones: Exit writes nothing and says so.
  const std::string before = "[Options]\n";
  game_->Form().fbExitClick();
  EXPECT_EQ(BoxesNaming("The settings were not saved."), 1);
  std::ifstream ini(data_ / "qst.ini");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ini), {}), before);
}

TEST_F(StartupBoxesTest, EveryBoxIsFittedToTheScreen) {
  Game().Start();
  const int limit = shell::ErrorLineLimit(game_->Services().ScreenWidth());
  const std::string long_line = "The music file \"" + std::string(300, 'x') + "\" could not be opened: a reason";
  boxes_.clear();
  game_->Services().ShowMessageBox("Information", long_line);
  game_->Services().ShowMessageBox("", "Can't load sound effects; they stay silent:\n" + std::string(200, 'y'));
  game_->Services().ShowErrorBox(long_line);
  ASSERT_EQ(boxes_.size(), 3u);
  for (const std::string& box : boxes_) {
    std::istringstream lines(box);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(static_cast<int>(line.size()), limit) << line;
    }
  }
}

TEST_F(StartupBoxesTest, APictureMissingAtStartUpIsNamedOnce) {
  fs::remove(data_ / "MDL" / "font.bmp");
  Game().Start();
  Frames(5);
  EXPECT_EQ(BoxesNaming("font.bmp"), 1) << (boxes_.empty() ? "" : boxes_[0]);
}

TEST_F(StartupBoxesTest, ASoundFileThatIsNotThereIsCalledSoWithItsPath) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  audio::MixerDevice mixer;
  ASSERT_TRUE(mixer.Open(44100, 1024)) << mixer.LastError();
  fs::create_directories(data_ / "folder.mp3");
  const struct {
    std::string path;
    bool music;
    const char* reason;
  } cases[] = {{(data_ / "sys/none.mp3").string(), false, "file not found"},
               {(data_ / "folder.mp3").string(), false, "this is a folder, not a file"},
               {(data_ / "Music/none.mid").string(), true, "file not found"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.music ? mixer.LoadMusic(c.path) : mixer.LoadEffect(c.path), 0) << c.path;
    EXPECT_EQ(mixer.LastError(), c.reason) << c.path;
  }
}

}  // namespace
}  // namespace qs
