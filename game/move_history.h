// Every step of the worker, walk or push, kept so that it can be taken back and done
// again: the one record of moves that both undo keys walk along. The push undo stack
// holds a snapshot for each push step before the cursor: taking back a push here drops
// its snapshot, redoing it records it again, and a push taken back by Enter moves the
// cursor back to before that push, so that redo makes it again. It also counts the
// pushes shown beside the move counter.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/board_view.h"
#include "game/game_state.h"

namespace qs {

// Where the worker and every box stand.
struct BoardPosition {
  int32_t worker_row = 0;
  int32_t worker_col = 0;
  int32_t box_count = 0;
  std::array<BoxRec, kMaxBoxes + 1> boxes{};  // slots 1..box_count
  bool operator==(const BoardPosition& other) const;
};

BoardPosition PositionOf(const GameState& state);

struct HistoryStep {
  BoardPosition before;
  BoardPosition after;
  int key = 0;  // the arrow key of the step
  bool push = false;
};

class MoveHistory {
 public:
  // Forgets every step; the push counter stays (it follows the move counter).
  void Clear();

  // Records a step that has just been made from `before`; a push counts one more.
  // A step that repeats the next step of the redo tail (a redo) moves along that tail;
  // any other step drops it.
  void Record(const BoardPosition& before, const GameState& after, int key, bool push);

  // True while the board stands where the last recorded or undone step left it. Any
  // other change of the board (a new level, the editor, a user map) makes it false.
  bool Matches(const GameState& state) const;

  // Takes back the last step at once: the worker and the boxes return to their cells
  // with their cell codes and looks, the worker faces the way it had stepped and
  // stands, the move counter goes down by one (not below 0) and an undone push also
  // leaves the push undo stack. Nothing happens, and the result is empty, when there
  // is no step or the board has changed since (the steps are then forgotten).
  std::optional<HistoryStep> Undo(GameState& state, BoardView& view);

  // The step a redo replays (its key), when there is one and the board still stands
  // where the last undo left it.
  std::optional<HistoryStep> NextRedo(const GameState& state) const;

  // Enter has just taken back the last push: the cursor goes back to before that push,
  // which with the steps after it becomes the redo tail, and the push counter goes down
  // by one. With no push among the steps they are all forgotten.
  void PushUndone();

  // The move counter was set to 0 (a level change or restart): pushes follow it.
  void CounterReset() { pushes_ = 0; }

  int Pushes() const { return pushes_; }
  // The steps done since the level began, as LURD text.
  std::string Lurd() const;
  // The arrow keys of the steps done (not the redo tail), from the first one kept.
  std::vector<int> DoneKeys() const;
  std::size_t UndoCount() const { return cursor_; }
  std::size_t RedoCount() const { return steps_.size() - cursor_; }

 private:
  std::vector<HistoryStep> steps_;
  std::size_t cursor_ = 0;  // steps before the cursor are done, the rest are the redo tail
  std::optional<BoardPosition> start_;  // where the first step started
  int pushes_ = 0;
};

}  // namespace qs
