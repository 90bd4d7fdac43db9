// Playing a kept or a solver's solution, and the keys that steer it.
#include "shell/replay_part.h"

#include "base/app_paths.h"
#include "game/level_file.h"
#include "game/lurd.h"
#include "scene/play_extras_scene.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"
#include "shell/steps_at_once.h"

namespace qs::shell {

// The solver is capped at kGiveUpSeconds, and the same limit is quoted when it gives up. The
// replay line is added to the scene once.
ReplayPart::ReplayPart(TForm1& form, PlayExtrasPart& extras, TFormAsk& question)
    : form_(form), extras_(extras), question_(question), give_up_limits_(assist::BackgroundLimits(kGiveUpSeconds)) {
  line_text_ = scene::AddReplayText(form.Scene());
}

// Clicks are released so the extras are not left holding them after this part is gone.
ReplayPart::~ReplayPart() {
  solve_.reset();  // its solving thread stops here
  extras_.Extras().HoldClicks(false);
}

// Fills board with the start of the level in play, only for a set level numbered 1 or above that
// is not a loaded map. A collection in play is read before the shipped file.
bool ReplayPart::LevelStart(BoardMatrix& board) const {
  const GameState& state = form_.State();
  if (state.GameMode != gmPlay || state.PlaySource != psLevelSet || state.CurrentLevel < 1 ||
      form_.Editor.LoadedMapInPlay) {
    return false;
  }
  if (const LevelList* list = form_.Levels()) return static_cast<bool>(list->Board(state.CurrentLevel, board));
  return static_cast<bool>(LoadMatrix(DataPath(state.AppDir, "\\origin.dat"), state.CurrentLevel, board));
}

// A replay belongs to a level number and a level-list pointer. Another collection, an unbuilt
// board or a loaded map all count as leaving.
bool ReplayPart::SameLevel() const {
  const GameState& state = form_.State();
  return state.GameMode == gmPlay && state.PlaySource == psLevelSet && state.BoardBuilt &&
         state.CurrentLevel == level_ && form_.Levels() == levels_ && !form_.Editor.LoadedMapInPlay;
}

void ReplayPart::Say(const std::string& text) { form_.ShowPMessage(text); }

// Prefers the asked-for solution and falls back to the other one. With fewest_pushes and an empty
// pushes_lurd, moves_lurd is played.
void ReplayPart::WatchBest(bool fewest_pushes) {
  BoardMatrix start;
  if (!LevelStart(start)) {
    Say("Solutions are kept for the levels of the game and of collections; this board has none.");
    return;
  }
  const LevelRecord* record = extras_.Extras().PlayerProgress().FindBoard(start);
  if (record == nullptr) {
    Say("This level is not solved yet: there is no solution of yours to watch.");
    return;
  }
  std::string lurd = fewest_pushes ? record->pushes_lurd : record->moves_lurd;
  if (lurd.empty()) lurd = fewest_pushes ? record->moves_lurd : record->pushes_lurd;
  if (lurd.empty()) {
    Say("No solution of this level is kept yet: solve it again to keep it.");
    return;
  }
  Watch(lurd, "REPLAY");
}

// A second give-up while the solver thinks is ignored, and a declined question starts nothing. The
// level and list are remembered so TakeSolverAnswer can notice the player leaving.
void ReplayPart::GiveUp() {
  if (stage_ == Stage::Thinking) return;
  BoardMatrix start;
  if (!LevelStart(start)) {
    Say("The solver's solution is shown for the levels of the game and of collections only.");
    return;
  }
  if (!question_.Ask(kGiveUpQuestion)) return;
  solve_ = std::make_unique<assist::BackgroundSolve>(give_up_limits_);
  solve_->Start(start);
  stage_ = Stage::Thinking;
  level_ = form_.State().CurrentLevel;
  levels_ = form_.Levels();
  ShowLine();
}

bool ReplayPart::Watch(const std::string& lurd, const std::string& label) {
  BoardMatrix start;
  if (!LevelStart(start)) return false;
  // The whole solution is checked before anything changes: every character must be playable and
  // the level solved at the end.
  const LurdCheck check = CheckLurd(start, lurd);
  if (check.playable != lurd.size() || !check.solved) {
    Say("The solution kept for this level does not solve it, so it is not played.");
    return false;
  }
  GameState& state = form_.State();
  // Where the player stands, as steps from the start, to be put back at the end.
  MoveHistory& history = extras_.Extras().History();
  // The player's steps are kept only when the history matches the state and holds exactly
  // MoveCount keys. Otherwise the list is empty and Stop returns to the level's start.
  std::vector<int> keys = history.Matches(state) ? history.DoneKeys() : std::vector<int>{};
  if (static_cast<int>(keys.size()) != state.MoveCount) keys.clear();
  solve_.reset();
  // Restarting may fail to leave a built board in play mode; the replay then does not start.
  form_.labLevelClick();  // from the level's start
  if (!state.BoardBuilt || state.GameMode != gmPlay) return false;
  lurd_ = lurd;
  label_ = label;
  played_ = 0;
  player_keys_ = std::move(keys);
  level_ = state.CurrentLevel;
  levels_ = form_.Levels();
  stage_ = Stage::Playing;
  // Held clicks keep the 3D-view walk from mixing into the solution.
  extras_.Extras().HoldClicks(true);
  ShowLine();
  return true;
}

// Ends without putting the player back; Stop builds on this.
void ReplayPart::Drop() {
  stage_ = Stage::Off;
  solve_.reset();
  lurd_.clear();
  played_ = 0;
  player_keys_.clear();
  extras_.Extras().HoldClicks(false);
  ShowLine();
}

void ReplayPart::Stop() {
  if (stage_ == Stage::Off) return;
  const bool put_back = Running() && SameLevel();
  // Moved out before Drop clears player_keys_.
  const std::vector<int> keys = std::move(player_keys_);
  Drop();
  if (!put_back) return;
  form_.labLevelClick();
  PlayStepsAtOnce(form_, extras_.Extras(), keys);
}

void ReplayPart::PauseOrGoOn() {
  if (stage_ == Stage::Playing) {
    stage_ = Stage::Paused;
  } else if (stage_ == Stage::Paused && played_ < lurd_.size()) {
    stage_ = Stage::Playing;
  }
  ShowLine();
}

void ReplayPart::StepBack() {
  const GameState& state = form_.State();
  if (stage_ != Stage::Paused || played_ == 0 || state.Walking || state.BoxMoving) return;
  // played_ goes down only when the undo took place, keeping it equal to the move count.
  if (extras_.Extras().History().Undo(form_.State(), form_.Board())) --played_;
  ShowLine();
}

void ReplayPart::StepForth() {
  if (stage_ == Stage::Paused) Step();
}

// Plays one character per call. A step that starts no walk means the solution no longer fits:
// after 5 moves played the message names move 6, and the replay ends.
void ReplayPart::Step() {
  const GameState& state = form_.State();
  if (played_ >= lurd_.size() || state.Walking || state.BoxMoving) return;
  const int key = ArrowForLurd(lurd_[played_]);
  extras_.Extras().Act(StepActionOf(key), key);
  if (!state.Walking) {
    Say("Move " + std::to_string(played_ + 1) + " of the solution can't be made here.");
    Drop();
    return;
  }
  ++played_;
  ShowLine();
}

// When not running, only the watch, give-up and stop actions are taken, and stop only cancels a
// solver that is thinking. While running, every action except Help is used up here.
bool ReplayPart::Act(PlayAction action) {
  if (!Running()) {
    switch (action) {
      case PlayAction::Watch: WatchBest(false); return true;
      case PlayAction::WatchPushes: WatchBest(true); return true;
      case PlayAction::GiveUp: GiveUp(); return true;
      case PlayAction::ReplayStop:
        if (stage_ != Stage::Thinking) return false;
        Drop();
        return true;
      default: return false;
    }
  }
  switch (action) {
    case PlayAction::ReplayPause: PauseOrGoOn(); break;
    case PlayAction::Left: StepBack(); break;
    case PlayAction::Right: StepForth(); break;
    case PlayAction::ReplayStop: Stop(); break;
    case PlayAction::Help: return false;
    default: break;  // the player's own moves wait until the solution is stopped
  }
  return true;
}

// Before taking the answer it waits until nothing moves. Drop clears the thinking stage so Watch
// can start a fresh replay.
void ReplayPart::TakeSolverAnswer() {
  if (!SameLevel()) {
    Drop();  // the player went on to another board
    return;
  }
  const GameState& state = form_.State();
  if (state.Walking || state.BoxMoving) return;
  const std::optional<solver::Solution> answer = solve_->TakeResult();
  if (!answer) return;
  Drop();
  switch (answer->outcome) {
    case solver::Outcome::kSolved: Watch(answer->lurd, "SOLVER"); break;
    case solver::Outcome::kNoSolution: Say("The solver finds no solution: this level cannot be solved."); break;
    case solver::Outcome::kGaveUp:
      Say("The solver found no solution in " + std::to_string(static_cast<int>(give_up_limits_.max_seconds)) +
          " seconds: this level is too hard for it.");
      break;
  }
}

// Clearing VictoryPending on every frame keeps the solution's win from counting. A move count that
// differs from played_ means the board was changed by other means.
void ReplayPart::AfterFrame(double) {
  if (stage_ == Stage::Thinking) TakeSolverAnswer();
  if (!Running()) return;
  GameState& state = form_.State();
  // The solution's win is no solve: no victory, no record, no next level.
  state.VictoryPending = false;
  if (!SameLevel()) {
    Drop();
    return;
  }
  if (state.Walking || state.BoxMoving) return;
  if (state.MoveCount != static_cast<int>(played_)) {
    Drop();  // the board was set back by other means (its number clicked)
    return;
  }
  if (stage_ == Stage::Playing) {
    if (played_ < lurd_.size()) {
      Step();
    } else {
      stage_ = Stage::Paused;  // at the end: Left steps back, Escape stops
    }
  }
  ShowLine();
}

// Only a change of text updates the scene and the log, so each state is logged once, as in "replay
// REPLAY 12/40 PAUSED".
void ReplayPart::ShowLine() {
  std::string text;
  if (stage_ == Stage::Thinking) text = "SOLVER THINKING...";
  if (Running()) {
    text = label_ + " " + std::to_string(played_) + "/" + std::to_string(lurd_.size());
    if (stage_ == Stage::Paused) text += played_ == lurd_.size() ? " END" : " PAUSED";
  }
  if (text == line_) return;
  line_ = text;
  if (line_text_ != nullptr) scene::UpdateReplayText(*line_text_, line_);
  if (OnLog) OnLog("replay " + (line_.empty() ? std::string("off") : line_));
}

}  // namespace qs::shell
