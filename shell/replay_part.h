// Watching solutions in the main window: P plays the best solution kept with the
// level's record (Ctrl+P the one of fewest pushes), Shift+P gives up and, once the
// player has said yes, plays the solver's solution, found in the background as hints
// are. The worker plays it from the level's start at the walking speed of the options;
// Space pauses and goes on, Left and Right step back and forth while paused, Escape
// stops and puts the player back where they were. While a solution plays, the player's
// own moves are not taken, and its win is neither a record nor a solved level. Made by
// the session once the four windows exist.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assist/background_solve.h"
#include "game/level_list.h"
#include "scene/hud_text.h"
#include "shell/play_component.h"
#include "shell/question_form.h"

namespace qs::shell {

class TForm1;
class PlayExtrasPart;

class ReplayPart : public PlayComponent {
 public:
  static constexpr const char* kGiveUpQuestion = "Give up and spoil the puzzle?";
  // CPU seconds the solver may take for a level the player gives up on.
  static constexpr double kGiveUpSeconds = 10.0;

  enum class Stage { Off, Thinking, Playing, Paused };

  // `question`: the game's yes-or-no dialog, which asks before giving up.
  ReplayPart(TForm1& form, PlayExtrasPart& extras, TFormAsk& question);
  ~ReplayPart() override;
  ReplayPart(const ReplayPart&) = delete;
  ReplayPart& operator=(const ReplayPart&) = delete;

  // P (`fewest_pushes` false) or Ctrl+P: the best solution kept for the level in play.
  void WatchBest(bool fewest_pushes);
  // Shift+P: the question, then the solver's solution of the level in play.
  void GiveUp();
  // Plays `lurd` from the level's start; false, with a message, when it does not
  // solve the level. `label` starts the line shown in the room ("REPLAY").
  bool Watch(const std::string& lurd, const std::string& label);
  // Escape: stops, and the player is back where they were when it began.
  void Stop();
  // Space: pauses, or goes on.
  void PauseOrGoOn();
  // While paused: a move back (at once) or forth (walked).
  void StepBack();
  void StepForth();

  Stage Now() const { return stage_; }
  bool Running() const { return stage_ == Stage::Playing || stage_ == Stage::Paused; }
  // Moves of the solution played so far, and all of them.
  size_t Played() const { return played_; }
  size_t Length() const { return lurd_.size(); }
  // The line shown in the room: "REPLAY 12/119", "... PAUSED", "SOLVER THINKING".
  const std::string& Line() const { return line_; }
  // Lines for the game's log: "replay " and the line each time it changes.
  std::function<void(const std::string&)> OnLog;
  // The solver's limits for giving up (tests give it less).
  solver::SolveLimits& GiveUpLimits() { return give_up_limits_; }

 private:
  bool Act(PlayAction action) override;
  void AfterFrame(double new_time) override;

  // The board the level in play starts from, with its worker; false for no level of
  // a set (a loaded map, the editor).
  bool LevelStart(BoardMatrix& board) const;
  bool SameLevel() const;
  void Say(const std::string& text);
  void TakeSolverAnswer();
  // The next move of the solution, walked.
  void Step();
  // Ends without putting anything back: the board in hand was changed by other means.
  void Drop();
  void ShowLine();

  TForm1& form_;
  PlayExtrasPart& extras_;
  TFormAsk& question_;
  solver::SolveLimits give_up_limits_;
  std::unique_ptr<assist::BackgroundSolve> solve_;
  Stage stage_ = Stage::Off;
  std::string lurd_;
  std::string label_;
  size_t played_ = 0;
  std::vector<int> player_keys_;  // the player's steps from the start, put back at Escape
  // The level the solution belongs to.
  int level_ = 0;
  const LevelList* levels_ = nullptr;
  std::string line_;
  scene::THUDText* line_text_ = nullptr;
};

}  // namespace qs::shell
