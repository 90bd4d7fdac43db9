// Start, run and stop of the game on the desktop.
#include "shell/app/desktop_game.h"

#include <cstdio>
#include <exception>

#include "base/app_paths.h"
#include "platform/error_box.h"
#include "shell/app/ready_line.h"
#include "shell/window_scale.h"

namespace qs::shell::app {

// services_ gets app_ and highlight_, which are declared before it and so already built; the mixer
// is handed over once the services exist.
DesktopGame::DesktopGame(const std::string& app_dir)
    : services_(app_, app_dir, highlight_),
      settings_(DataPath(app_dir, kSettingsFile)),
      session_(services_, settings_, app_dir) {
  services_.SetAudioOutput(&mixer_);
}

// Shutdown returns at once for a session that never started.
DesktopGame::~DesktopGame() { Shutdown(); }

std::string FoldersProblemText(const std::string& problem) {
  return problem + "\n\nThe game plays from its shipped data; the settings are not saved.";
}

void DesktopGame::Start(const std::string& folders_problem) {
  if (!folders_problem.empty()) {
    services_.ShowErrorBox(FoldersProblemText(folders_problem));
    settings_.RefuseWrites("The game's own folders could not be prepared, so the shipped settings are only read");
  }
  // Every window is made at the scale the player chose for this screen.
  SDL_Rect screen{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &screen);
  services_.SetWindowScale(platform::PixelScale(WindowScaleFactor(
      settings_.ReadMore().WindowScale, screen.w, screen.h, TForm1::kClientWidth, TForm1::kClientHeight)));
  session_.Start();
  Main().SetMusicOutput(&mixer_);
  // When start-up ended the program, no log hooks, pad or window are set up.
  if (EndedAtStartUp()) return;
  // Each line is flushed at once, so it shows on standard output without waiting for the buffer to
  // fill.
  session_.Assist().OnLog = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  session_.ExtrasPart().OnLog = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  session_.Replay().OnLog = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  // The pad exists before the frame hook that polls it with each frame's time.
  pad_ = std::make_unique<GamePad>(session_.Form().Play());
  session_.ExtrasPart().OnFrame = [this](uint32_t now) { pad_->Poll(now); };
  Main().Open();
  session_.Activate();
}

void DesktopGame::Run() {
  if (EndedAtStartUp()) return;
  ReadyLine ready;
  // One frame is drawn per pass of events, and the ready line hears of each.
  while (app_.PumpEvents()) {
    Main().Frame();
    ready.FrameDrawn();
  }
  Shutdown();
}

void DesktopGame::Shutdown() {
  if (!session_.Started()) return;
  if (EndedAtStartUp()) {  // another sound library: ended at once, no shutdown steps
    services_.DestroyWindows();
    return;
  }
  session_.Shutdown();
  services_.DestroyWindows();
}

int RunQuarrystep(const std::string& app_dir, const std::string& folders_problem) {
  try {
    DesktopGame game(app_dir);
    // The inner catch still has the game, and so SDL, for its box; the outer one covers a failing
    // constructor with the platform's own box.
    try {
      game.Start(folders_problem);
      game.Run();
      // Start-up that ended the program exits with status 1.
      if (game.EndedAtStartUp()) return 1;
    } catch (const std::exception& e) {
      game.Services().ShowErrorBox(e.what());  // SDL is still up: the box can be shown
      return 1;
    }
  } catch (const std::exception& e) {
    platform::ShowErrorBox("Quarrystep", e.what());
    return 1;
  }
  return 0;
}

}  // namespace qs::shell::app
