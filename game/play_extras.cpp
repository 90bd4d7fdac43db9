// The extras of play around the rules and the frame loop.
#include "game/play_extras.h"

#include "game/help_text.h"
#include "game/lurd.h"
#include "game/moves.h"
#include "game/walk_path.h"

namespace qs {

// Sits between the window and the rules. Key actions, clicks and frame ticks come in, and arrows
// reach the rules through Press, which records in history_ each step that moved something.
// AfterFrame feeds a click walk or a queued arrow one step at a time once the rules are idle,
// catches a new VictoryPending to record the win, and runs the celebration after the last level.
// BeforeFrame drops the history when it no longer matches the board. The constructor starts from
// bindings read through a lookup that finds nothing for any name.
PlayExtras::PlayExtras(GameState& state, PlayExtrasHost& host) : state_(state), host_(host) {
  bindings_ = ReadKeyBindings([](const char*) { return std::nullopt; });
}

void PlayExtras::OpenProgress(const std::string& path) {
  progress_path_ = path;
  ProgressLoad load = LoadProgress(path, host_.TimeStamp());
  progress_ = std::move(load.progress);
  progress_writable_ = load.may_write;
  if (!load.message.empty()) host_.Notify(load.message);
}

const std::string& PlayExtras::LevelKey(int level) const {
  static const std::string kNone;
  if (const auto it = level_keys_.find(level); it != level_keys_.end()) return it->second;
  // Without a reader, every level has the empty key; RecordOfLevel turns that into no record, and
  // FirstUnsolved counts it as unsolved.
  if (!read_level_) return kNone;
  const std::optional<BoardMatrix> board = read_level_(level);
  if (!board) return kNone;  // asked again next time
  return level_keys_[level] = BoardKey(*board);
}

const LevelRecord* PlayExtras::RecordOfLevel(int level) const {
  const std::string& key = LevelKey(level);
  return key.empty() ? nullptr : progress_.Find(key);
}

int PlayExtras::FirstUnsolvedLevel() const {
  std::vector<std::string> keys;
  const int count = collection_levels_ > 0 ? collection_levels_ : kLevelCount;
  for (int level = 1; level <= count; ++level) keys.push_back(LevelKey(level));
  return progress_.FirstUnsolved(keys);
}

void PlayExtras::Pressed() {
  // Any key ends a walk after the step under way.
  StopWalk();
  // With no moves on the board, the history's counter is reset.
  if (state_.MoveCount == 0) history_.CounterReset();
}

bool PlayExtras::Act(PlayAction action, int key) {
  if (const int arrow = ArrowOf(action)) {
    // An arrow during a step, with queue_steps on, is kept for after it; Press still runs but
    // records nothing, because the rules were busy.
    if (Busy() && bindings_.queue_steps && InPlay()) queued_arrow_ = arrow;
    Press(arrow);
    return true;
  }
  switch (action) {
    case PlayAction::UndoPush: {
      const int32_t top = state_.UndoTop;
      host_.RulesKeyDown(vkReturn);
      // Only a drop of UndoTop shows that the rules really took a push back, and only then is the
      // move history told.
      if (state_.UndoTop < top) history_.PushUndone();
      queued_arrow_.reset();
      return true;
    }
    case PlayAction::UndoMove:
    case PlayAction::RedoMove:
    case PlayAction::Restart:
    case PlayAction::Help: break;
    // The hint and any other action go back to the caller as false.
    default: return false;
  }
  host_.RulesKeyDown(key);  // as every key does, it dismisses the logo
  switch (action) {
    case PlayAction::UndoMove: UndoMove(); break;
    case PlayAction::RedoMove: RedoMove(); break;
    case PlayAction::Restart:
      if (state_.GameMode == gmPlay) host_.RestartLevel();
      break;
    default: ShowHelp(); break;
  }
  return true;
}

void PlayExtras::KeyDown(const KeyChord& chord) {
  Pressed();
  KeyPress press;
  press.virtual_key = chord.key;
  press.shift.ctrl = chord.ctrl;
  press.shift.shift = chord.shift;
  // A key bound to nothing, or to an action left to others, reaches the rules as the raw key.
  if (!Act(bindings_.ActionFor(press), chord.key)) host_.RulesKeyDown(chord.key);
}

bool PlayExtras::Press(int arrow) {
  // A history made for some other board state is dropped before a new step is recorded on it.
  if (!history_.Matches(state_)) history_.Clear();
  const BoardPosition before = PositionOf(state_);
  const bool was_busy = Busy();
  host_.RulesKeyDown(arrow);
  // A step is recorded only if it began while idle, left the rules walking and changed the
  // position. A blocked arrow, or one pressed mid-step, returns false, and callers then cancel a
  // click walk.
  if (was_busy || !state_.Walking || PositionOf(state_) == before) return false;
  history_.Record(before, state_, arrow, state_.BoxMoving);
  return true;
}

void PlayExtras::UndoMove() {
  if (!InPlay() || Busy()) return;
  queued_arrow_.reset();
  history_.Undo(state_, host_.Board());
}

void PlayExtras::RedoMove() {
  if (!InPlay() || Busy()) return;
  // The redo step goes through Press, so the rules perform it as an ordinary step.
  if (const std::optional<HistoryStep> next = history_.NextRedo(state_)) Press(next->key);
}

void PlayExtras::ClickCell(int row, int col) {
  if (!InPlay() || clicks_held_) return;
  const std::vector<int> keys = KeysForClick(state_, row, col);
  if (keys.empty()) return;  // nowhere to go: a walk under way goes on
  walk_.assign(keys.begin(), keys.end());
  walk_reported_ = false;
  host_.Log("click walk " + std::to_string(row) + "," + std::to_string(col) + ": " + std::to_string(keys.size()) +
            " steps");
  queued_arrow_.reset();
  if (Busy()) return;  // it starts once the step under way has ended
  const int key = walk_.front();
  walk_.pop_front();
  // A first step that the rules refuse cancels the whole walk.
  if (!Press(key)) walk_.clear();
}

void PlayExtras::ShowHelp() { host_.ShowHelp(HelpLines(bindings_)); }

void PlayExtras::BeforeFrame() {
  if (state_.MoveCount == 0) history_.CounterReset();
  // A history that no longer matches the board means something else changed the board, so the
  // history, the walk and the queued step are all dropped.
  if (history_.UndoCount() + history_.RedoCount() > 0 && !history_.Matches(state_)) {
    history_.Clear();
    StopWalk();
    queued_arrow_.reset();
  }
  if (!InPlay()) {
    StopWalk();
    queued_arrow_.reset();
  }
}

void PlayExtras::Won() {
  StopWalk();
  queued_arrow_.reset();
  won_level_ = state_.CurrentLevel;
  optimum_of_win_.reset();
  pushes_at_win_ = history_.Pushes();
  // The LURD is taken while the history still describes the board, and before Clear empties it.
  const std::string lurd = history_.Matches(state_) ? history_.Lurd() : std::string();
  history_.Clear();  // a solved board is not taken back, as with Enter
  // Only wins of the level set count; clearing won_level_ also keeps VictorySuffix empty.
  if (state_.PlaySource != psLevelSet || host_.LoadedMapInPlay()) {
    won_level_ = 0;
    return;
  }
  std::string key;
  std::string solution;
  if (read_level_) {
    if (const std::optional<BoardMatrix> board = read_level_(won_level_)) {
      if (collection_levels_ == 0) optimum_of_win_ = optimal_.For(won_level_, *board);
      key = BoardKey(*board);
      level_keys_[won_level_] = key;
      // The moves kept with the record are the whole win from the board's start.
      if (static_cast<int>(lurd.size()) == state_.MoveCount && CheckLurd(*board, lurd).solved) solution = lurd;
    }
  }
  if (key.empty()) return;  // a board that cannot be read now is not recorded under another
  // RecordWin is true only when the record changed, so an equal or worse win writes nothing. A
  // file that could not be set aside is never saved over.
  if (RecordWin(progress_, key, won_level_, state_.MoveCount, pushes_at_win_, host_.Today(), solution) &&
      progress_writable_ &&
      !progress_path_.empty()) {
    const FileResult saved = SaveProgress(progress_path_, progress_);
    if (!saved) host_.Notify("The progress could not be saved: " + saved.Describe());
  }
}

void PlayExtras::AfterFrame(uint32_t now) {
  // A rising edge of VictoryPending is a new win; victory_seen_ follows it each frame, so Won runs
  // once per win.
  if (state_.VictoryPending && !victory_seen_) Won();
  if (!state_.VictoryPending && victory_seen_) {
    // The victory message has been shown (or a level change dropped it).
    const int last = collection_levels_ > 0 ? collection_levels_ : kLevelCount;
    // In a 50-level collection, winning level 50 starts the ending once its message closes;
    // winning 49, or a level change, does not.
    if (won_level_ == last && state_.CurrentLevel == last && state_.PlaySource == psLevelSet &&
        ending_ == Ending::None) {
      ending_ = Ending::Celebrating;
      celebration_start_ = now;
      host_.Board().SwitchWorkerAnimation(WorkerAnimation::Jump);
    }
    won_level_ = 0;
    optimum_of_win_.reset();
  }
  victory_seen_ = state_.VictoryPending;

  if (ending_ == Ending::Celebrating) {
    // Unsigned subtraction keeps the elapsed time right across a wrap of the tick count.
    const double seconds = static_cast<uint32_t>(now - celebration_start_) / 1000.0;
    host_.CelebrationFrame(seconds);
    if (seconds >= kCelebrationSeconds) {
      ending_ = Ending::None;
      const int next = FirstUnsolvedLevel();
      const std::string all = collection_levels_ > 0
                                  ? "All " + std::to_string(collection_levels_) + " levels of the collection solved!"
                                  : "All 100 levels solved: the quarry is clear!";
      host_.ShowMessage(next == 0 ? all : "The last level is solved! Level " + std::to_string(next) + " still waits.");
      // With every level solved, level 1 is offered.
      host_.OfferLevel(next != 0 ? next : 1);
      host_.CelebrationOver();
    }
  }

  // Walk steps and queued arrows wait until the rules are idle and in play; a walk goes before a
  // queued arrow.
  if (Busy() || !InPlay()) return;
  if (walk_.empty() && !walk_reported_) {
    walk_reported_ = true;
    host_.Log("click walk ended at " + std::to_string(state_.WorkerRow) + "," + std::to_string(state_.WorkerCol));
  }
  if (!walk_.empty()) {
    const int key = walk_.front();
    walk_.pop_front();
    if (!Press(key)) walk_.clear();
  } else if (queued_arrow_) {
    const int key = *queued_arrow_;
    queued_arrow_.reset();
    Press(key);
  }
}

std::string PlayExtras::VictorySuffix() const {
  // Empty unless the won level's optimum is known and matched exactly. With an optimum of 1 and 1
  // push at the win, this gives ", optimal in 1 push!".
  if (won_level_ == 0 || !optimum_of_win_ || pushes_at_win_ != *optimum_of_win_) return {};
  return ", optimal in " + std::to_string(*optimum_of_win_) + (*optimum_of_win_ == 1 ? " push!" : " pushes!");
}

std::string PlayExtras::PushesText() const { return "PUSHES: " + std::to_string(history_.Pushes()); }

}  // namespace qs
