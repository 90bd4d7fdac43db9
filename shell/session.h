// One run of the game, apart from any display: the program entry's creation of the
// four windows in their order (the main window with its start-up, the message
// dialog, the options, the go-to dialog), the main window's first activation, and the
// shutdown. The real program, the tests and the benchmarks all start the game here;
// the window services make real windows as the forms are created, or none.
#pragma once

#include <memory>
#include <string>

#include "shell/collection_part.h"
#include "shell/editor_extras_part.h"
#include "shell/level_grid_part.h"
#include "shell/main_form.h"
#include "shell/missed_click_part.h"
#include "shell/play_assist.h"
#include "shell/more_part.h"
#include "shell/play_extras_part.h"
#include "shell/replay_part.h"
#include "shell/resume_part.h"
#include "shell/settings_store.h"
#include "shell/window_services.h"

namespace qs::shell {

class GameSession {
 public:
  // `app_dir` is the data folder, the working directory at start-up.
  GameSession(WindowServices& services, SettingsStore& settings, std::string app_dir);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Creates the windows in order; the main window's creation runs start-up.
  void Start();
  // The main window is shown and becomes active: the activation steps.
  void Activate();
  // The main window closes: the shutdown steps, once.
  void Shutdown();

  TForm1& Form() { return *form_; }
  // The solver's help around the main window, made once the four windows exist.
  PlayAssist& Assist() { return *assist_; }
  // The move history, progress and extra keys, made once the four windows exist.
  PlayExtrasPart& ExtrasPart() { return *extras_part_; }
  // Collections and the clipboard, made once the four windows exist.
  CollectionPart& Collections() { return *collection_part_; }
  // The view's keys and the player's pages, made once the four windows exist.
  ViewTurn& View() { return *view_; }
  MorePart& More() { return *more_; }
  // The level grid (L), made after the move history's part.
  LevelGridPart& LevelGrid() { return *level_grid_; }
  // Where the player left off, written at shutdown and played on from at start-up.
  ResumePart& Resume() { return *resume_; }
  // The editor's undo and redo, its question before dropping edits, the saved line.
  EditorExtrasPart& EditorExtras() { return *editor_extras_; }
  // The worker's shake after a click it can't walk to.
  MissedClickPart& MissedClick() { return *missed_click_; }
  // Watching the best or the solver's solution, made after the move history's part.
  ReplayPart& Replay() { return *replay_; }
  bool Started() const { return form_ != nullptr; }

 private:
  WindowServices& services_;
  SettingsStore& settings_;
  std::string app_dir_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<PlayAssist> assist_;  // after form_: goes first
  std::unique_ptr<PlayExtrasPart> extras_part_;
  std::unique_ptr<CollectionPart> collection_part_;
  std::unique_ptr<ViewTurn> view_;
  std::unique_ptr<MorePart> more_;
  std::unique_ptr<LevelGridPart> level_grid_;
  std::unique_ptr<ResumePart> resume_;
  std::unique_ptr<EditorExtrasPart> editor_extras_;
  std::unique_ptr<MissedClickPart> missed_click_;
  std::unique_ptr<ReplayPart> replay_;
  bool shut_down_ = false;
};

}  // namespace qs::shell
