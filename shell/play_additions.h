// The play additions hooked into the main window and the go-to dialog: every key of
// the main window passes through them first (and on to the designed handler), a left
// click in the 3D view walks, each frame is wrapped to run them, the push counter
// stands beside the move counter, a solved level is marked beside its number and in
// the go-to dialog. Made by the session once the four windows exist.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/input.h"
#include "game/play_extras.h"
#include "scene/hud_text.h"
#include "shell/keys_section.h"

namespace qs::shell {

class TForm1;

class PlayAdditions : private PlayExtrasHost {
 public:
  // `progress_folder`: where the progress file is kept ($XDG_DATA_HOME/quarrystep);
  // empty keeps no progress between runs.
  PlayAdditions(TForm1& form, const std::string& progress_folder);
  ~PlayAdditions() override;

  // Start-up: the first unsolved level, when the "Progress" setting asks for it.
  void StartUp();

  PlayExtras& Extras() { return extras_; }
  const AdditionSettings& Settings() const { return settings_; }

  // "solved" under the level number, with the best score as its hint.
  controls::TLabel labSolved;
  // The go-to dialog's line about the level in its field.
  controls::TLabel labGotoSolved;

  // The solver's hint, asked by the pad's X button.
  std::function<void()> OnHint;
  // Once per frame, after the game's own frame: the pad is read here.
  std::function<void(uint32_t now)> OnFrame;
  // Lines for the game's log.
  std::function<void(const std::string&)> OnLog;

 private:
  // PlayExtrasHost
  void DesignedKeyDown(int virtual_key) override;
  void RestartLevel() override;
  void ShowMessage(const std::string& text) override;
  void Notify(const std::string& text) override;
  void OfferLevel(int level) override;
  void AskHint() override;
  BoardView& Board() override;
  void CelebrationFrame(double seconds) override;
  void CelebrationOver() override;
  std::string Today() override;
  std::string TimeStamp() override;
  void Log(const std::string& line) override {
    if (OnLog) OnLog(line);
  }

  void ViewerMouseDown(controls::MouseButton button, const controls::ShiftState& shift, int x, int y);
  void Frame();
  void ShowSolvedMarks();

  TForm1& form_;
  AdditionSettings settings_;
  PlayExtras extras_;
  scene::THUDText* pushes_text_ = nullptr;
  // The handlers that were there before ours, which ours hand on to.
  std::function<bool(const controls::KeyPress&)> designed_keys_;
  std::function<void(controls::MouseButton, const controls::ShiftState&, int, int)> designed_viewer_down_;
  std::function<void(double, double)> designed_frame_;
  std::function<void()> designed_goto_change_;
};

}  // namespace qs::shell
