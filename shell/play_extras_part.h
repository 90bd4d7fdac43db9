// The move history's play component in the main window and the go-to dialog: the
// steps it records, Enter's push undo, the move undo and redo, restart and help, a left
// click in the 3D view walks, the push counter stands beside the move counter, a
// solved level is marked beside its number and in the go-to dialog. Made by the
// session once the four windows exist.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/input.h"
#include "game/play_extras.h"
#include "scene/hud_text.h"
#include "shell/keys_section.h"
#include "shell/play_component.h"

namespace qs::shell {

class TForm1;

class PlayExtrasPart : public PlayComponent, private PlayExtrasHost {
 public:
  // `progress_folder`: where the progress file is kept ($XDG_DATA_HOME/quarrystep);
  // empty keeps no progress between runs.
  PlayExtrasPart(TForm1& form, const std::string& progress_folder);
  ~PlayExtrasPart() override;

  // Start-up: the first unsolved level, when the "Progress" setting asks for it.
  void StartUp();

  PlayExtras& Extras() { return extras_; }
  const PlaySettings& Settings() const { return settings_; }

  // "solved" under the level number, with the best score as its hint.
  controls::TLabel labSolved;
  // The go-to dialog's line about the level in its field.
  controls::TLabel labGotoSolved;

  // Once per frame, after the game's own frame: the pad is read here.
  std::function<void(uint32_t now)> OnFrame;
  // The F1 help; without it the lines go to the message dialog.
  std::function<void(const std::vector<HelpLine>&)> OnHelp;
  // Lines for the game's log.
  std::function<void(const std::string&)> OnLog;

 private:
  // PlayComponent
  void Pressed() override { extras_.Pressed(); }
  bool Act(PlayAction action) override { return extras_.Act(action); }
  void ViewerMouseDown(controls::MouseButton button, const controls::ShiftState& shift, int x, int y) override;
  void BeforeFrame() override { extras_.BeforeFrame(); }
  void AfterFrame(double) override { Frame(); }

  // PlayExtrasHost
  void RulesKeyDown(int virtual_key) override;
  void RestartLevel() override;
  void ShowMessage(const std::string& text) override;
  void ShowHelp(const std::vector<HelpLine>& lines) override;
  bool LoadedMapInPlay() override;
  void Notify(const std::string& text) override;
  void OfferLevel(int level) override;
  BoardView& Board() override;
  void CelebrationFrame(double seconds) override;
  void CelebrationOver() override;
  std::string Today() override;
  std::string TimeStamp() override;
  void Log(const std::string& line) override {
    if (OnLog) OnLog(line);
  }

  void Frame();
  void ShowSolvedMarks();

  TForm1& form_;
  PlaySettings settings_;
  PlayExtras extras_;
  scene::THUDText* pushes_text_ = nullptr;
};

}  // namespace qs::shell
