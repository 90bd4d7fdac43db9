// The extras of play around the rules and the frame loop: walking to a clicked cell,
// the move undo and redo, the push counter, progress and best scores, the extra keys,
// F1 help, R restart, steps kept for after the current one, and the ending after the
// last level. The window hands it the actions of the key binding table and its
// viewer's play clicks, and calls it around each frame; what it needs of the window
// comes through PlayExtrasHost. Steps and Enter's push undo reach the rules through it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/help_text.h"
#include "game/key_bindings.h"
#include "game/move_history.h"
#include "game/optimal_pushes.h"
#include "game/progress_store.h"

namespace qs {

class PlayExtrasHost {
 public:
  virtual ~PlayExtrasHost() = default;
  // The rules' handling of a key: it dismisses the logo; an arrow steps, Enter takes
  // back a push.
  virtual void RulesKeyDown(int virtual_key) = 0;
  // What a left click on the level number does: restart the level.
  virtual void RestartLevel() = 0;
  // The game's message dialog; returns when the player has closed it.
  virtual void ShowMessage(const std::string& text) = 0;
  // The F1 help, on one page; returns when the player has closed it. Without a page of
  // its own, the lines go to the message dialog.
  virtual void ShowHelp(const std::vector<HelpLine>& lines) {
    std::string text;
    for (const HelpLine& l : lines) text += (text.empty() ? "" : "\n") + l.keys + ": " + l.text;
    ShowMessage(text);
  }
  // A map loaded from a file stands in for the level in hand: its win is no record.
  virtual bool LoadedMapInPlay() { return false; }
  // A plain message box, for problems with the progress file.
  virtual void Notify(const std::string& text) = 0;
  // Offers a level to play next: the go-to dialog with `level` filled in.
  virtual void OfferLevel(int level) = 0;
  // The board's picture, for undo and the worker's celebration.
  virtual BoardView& Board() = 0;
  // The ending's celebration in the room: seconds since it began, and its end.
  virtual void CelebrationFrame(double seconds) = 0;
  virtual void CelebrationOver() = 0;
  // Today as YYYY-MM-DD, and a stamp of date and time for file names.
  virtual std::string Today() = 0;
  virtual std::string TimeStamp() = 0;
  // A line for the game's log: where a click walk goes and where it ended.
  virtual void Log(const std::string&) {}
};

class PlayExtras {
 public:
  static constexpr double kCelebrationSeconds = 3.0;

  PlayExtras(GameState& state, PlayExtrasHost& host);

  // Settings and files, read at start-up.
  void SetBindings(KeyBindings bindings) { bindings_ = std::move(bindings); }
  const KeyBindings& Bindings() const { return bindings_; }
  void SetOptimalPushes(OptimalPushes table) { optimal_ = std::move(table); }
  const OptimalPushes& Optimal() const { return optimal_; }
  // Reads the progress file (a file it can't read is set aside, and the player told).
  void OpenProgress(const std::string& path);
  // The level of the set a board is read from, to compare with the optimum table.
  void SetLevelBoardReader(std::function<std::optional<BoardMatrix>(int level)> reader) {
    read_level_ = std::move(reader);
  }

  // The levels in play: a collection of `count` levels, or 0 for the shipped set, whose
  // optimum table and ending belong to it alone.
  void SetCollectionLevels(int count) {
    collection_levels_ = count;
    level_keys_.clear();  // the numbers now name other boards
  }

  // Every key press and pad button, before its action: ends a click walk after the
  // step under way.
  void Pressed();
  // An action of the key binding table: the steps (recorded), Enter's push undo, the
  // move undo and redo, restart and help. False for an action this leaves to others
  // (the hint). `key` is the key that asked for it, 0 for the pad.
  bool Act(PlayAction action, int key = 0);
  // A key pressed in the main window, with Pressed and Act through the binding table.
  // A key without an action reaches the main window's handler as itself.
  void KeyDown(const KeyChord& chord);
  // A left click in the 3D view on the board's cell (row, col), in play.
  void ClickCell(int row, int col);
  // While held, a click in the view walks nowhere (a solution is being watched).
  void HoldClicks(bool held) { clicks_held_ = held; }
  bool ClicksHeld() const { return clicks_held_; }

  // Around each frame of the frame loop; `now` is the millisecond tick count.
  void BeforeFrame();
  void AfterFrame(uint32_t now);

  // ", optimal in P pushes!" when the level being won was solved in its fewest pushes.
  std::string VictorySuffix() const;
  // "PUSHES: %d".
  std::string PushesText() const;
  int Pushes() const { return history_.Pushes(); }
  const Progress& PlayerProgress() const { return progress_; }
  // The player's record of the board at level `level` of the set, or null when that
  // board is unsolved (or cannot be read).
  const LevelRecord* RecordOfLevel(int level) const;
  // The first level of the set whose board is unsolved, or 0 when all are solved.
  int FirstUnsolvedLevel() const;
  bool Walking() const { return !walk_.empty(); }
  bool Celebrating() const { return ending_ == Ending::Celebrating; }
  MoveHistory& History() { return history_; }

 private:
  enum class Ending { None, Due, Celebrating };

  bool Busy() const { return state_.Walking || state_.BoxMoving; }
  bool InPlay() const { return state_.GameMode == gmPlay && state_.BoardBuilt; }
  // An arrow as the rules take it, recorded when it made a step.
  bool Press(int arrow);
  void UndoMove();
  void RedoMove();
  void ShowHelp();
  void Won();
  void StopWalk() { walk_.clear(); }

  GameState& state_;
  PlayExtrasHost& host_;
  KeyBindings bindings_;
  MoveHistory history_;
  OptimalPushes optimal_;
  Progress progress_;
  std::string progress_path_;
  bool progress_writable_ = false;
  std::function<std::optional<BoardMatrix>(int)> read_level_;
  int collection_levels_ = 0;  // levels of the collection in play; 0: the shipped set
  // The key of each level's board as read from the set, kept once read (the marks ask
  // every frame).
  const std::string& LevelKey(int level) const;
  mutable std::map<int, std::string> level_keys_;

  bool clicks_held_ = false;
  std::deque<int> walk_;               // arrow keys still to go of a click's walk
  bool walk_reported_ = true;          // the end of the last click walk has been logged
  std::optional<int> queued_arrow_;    // pressed during a step, played after it
  bool victory_seen_ = false;          // VictoryPending as last seen
  std::optional<int> optimum_of_win_;  // the optimum of the level just won, if known
  int pushes_at_win_ = 0;
  int won_level_ = 0;
  Ending ending_ = Ending::None;
  uint32_t celebration_start_ = 0;
};

}  // namespace qs
