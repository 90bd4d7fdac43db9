// A game pad in the real program: SDL's virtual game controller plugged in while the
// game runs is picked up, its d-pad walks, B takes the step back, X asks for the hint,
// A is Enter's push undo, and pulling it out lets it go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/level_file.h"
#include "game/moves.h"
#include "platform/application.h"
#include "scene/room.h"
#include "shell/app/desktop_game.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

class GamePadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
    data_ = fs::temp_directory_path() / ("qs-pad-test-" + std::to_string(::getpid()));
    fs::create_directories(data_);
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "MDL", data_ / "MDL");
    fs::create_directory_symlink(fs::path(QS_DATA_DIR) / "sys", data_ / "sys");
    ::setenv("XDG_DATA_HOME", (data_ / "xdg").c_str(), 1);
    // Walls round a room; the worker at row 2, column 3, a box at row 2, column 6 and its
    // place further along that row, so the level stays solvable: a hint for a dead box
    // would answer with a message box, which would wait for a click the test never makes.
    BoardMatrix board;
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 10; ++c) board(r, c) = (r == 1 || r == 4 || c == 1 || c == 10) ? ccWall : ccFloor;
    board(2, 3) = ccWorker;
    board(2, 6) = ccBox;
    board(2, 8) = ccPlace;
    std::ofstream(data_ / "origin.dat", std::ios::binary) << EncodeLevelLine(board, LineEnd::CrLf);
    std::ofstream(data_ / "qst.ini") << "[Options]\nCalcMoves=1\nSpeed=3\n";
    // The test's window may not have the keyboard focus, without which SDL keeps pad
    // input from the game (as it should for a player's window in the background).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    game_ = std::make_unique<shell::app::DesktopGame>(data_.string());
    game_->Start();
    scene::DismissLogo(State(), game_->Form().Scene());
  }
  void TearDown() override {
    if (pad_ >= 0) SDL_JoystickDetachVirtual(pad_);
    game_.reset();
    std::error_code ec;
    if (!data_.empty()) fs::remove_all(data_, ec);
  }
  GameState& State() { return game_->Form().State(); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) game_->Form().Tick();
  }
  // Presses and lets go of a button of the virtual pad, a frame each.
  void Tap(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick_, button, 1);
    Ticks(1);
    SDL_JoystickSetVirtualButton(joystick_, button, 0);
    Ticks(1);
  }

  fs::path data_;
  std::unique_ptr<shell::app::DesktopGame> game_;
  int pad_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamePadTest, APadPluggedInWhilePlayingWalksUndoesAsksForHintsAndIsLetGo) {
  ASSERT_NE(game_->Pad(), nullptr);
  Ticks(2);
  EXPECT_FALSE(game_->Pad()->Connected());
  pad_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                   SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(pad_, 0) << SDL_GetError();
  joystick_ = SDL_JoystickOpen(pad_);
  ASSERT_NE(joystick_, nullptr);
  SDL_Delay(1100);  // the game looks for new pads once a second
  Ticks(1);
  ASSERT_TRUE(game_->Pad()->Connected());

  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // as the Down arrow: one column on
  Ticks(10);
  EXPECT_EQ(State().WorkerCol, 4);
  EXPECT_EQ(State().MoveCount, 1);
  // The left stick held to the right: the Right arrow, up a row (a wall here: no step).
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  Ticks(1);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 0);
  Ticks(10);
  EXPECT_EQ(State().WorkerRow, 2);
  EXPECT_EQ(State().MoveCount, 1);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Ticks(10);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // pushes the box from column 6 to 7
  Ticks(10);
  ASSERT_EQ(State().WorkerCol, 6);
  ASSERT_EQ(State().UndoTop, 1);

  Tap(SDL_CONTROLLER_BUTTON_B);  // the last step back: the push
  EXPECT_EQ(State().WorkerCol, 5);
  EXPECT_EQ(State().UndoTop, 0);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Ticks(10);
  Tap(SDL_CONTROLLER_BUTTON_A);  // Enter: the push undone
  EXPECT_EQ(State().WorkerCol, 5);
  EXPECT_EQ(State().MoveCount, 2) << "three steps, the push undone by B and made again, then Enter";

  // X's hint action, seen first on the play road.
  struct HintCount : shell::PlayComponent {
    int hints = 0;
    bool Act(PlayAction action) override {
      if (action == PlayAction::Hint) ++hints;
      return false;
    }
  } hint_count;
  shell::PlayRoad& road = game_->Form().Play();
  const std::vector<shell::PlayComponent*> order = road.Components();
  std::vector<shell::PlayComponent*> watched = order;
  watched.insert(watched.begin(), &hint_count);
  road.Declare(watched);
  Tap(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(hint_count.hints, 1);
  road.Declare(order);

  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  SDL_JoystickDetachVirtual(pad_);
  pad_ = -1;
  Ticks(2);
  EXPECT_FALSE(game_->Pad()->Connected());
  Ticks(2);  // no pad: the game goes on
  EXPECT_EQ(State().WorkerCol, 5);
}

}  // namespace
}  // namespace qs
