// Recording, taking back and redoing steps.
#include "game/move_history.h"

#include <algorithm>

#include "game/lurd.h"
#include "game/moves.h"
#include "game/undo.h"

namespace qs {

bool BoardPosition::operator==(const BoardPosition& other) const {
  // Only slots 1..box_count are compared, and box order matters: the same cells with two boxes
  // swapped between slots count as different.
  if (worker_row != other.worker_row || worker_col != other.worker_col || box_count != other.box_count) return false;
  for (int i = 1; i <= box_count; ++i) {
    if (boxes[i].Row != other.boxes[i].Row || boxes[i].Col != other.boxes[i].Col) return false;
  }
  return true;
}

BoardPosition PositionOf(const GameState& state) {
  BoardPosition p;
  p.worker_row = state.WorkerRow;
  p.worker_col = state.WorkerCol;
  // The count is clamped, so copying slots never runs past the array whatever BoxCount holds.
  p.box_count = std::clamp(state.BoxCount, 0, kMaxBoxes);
  for (int i = 1; i <= p.box_count; ++i) p.boxes[i] = state.Boxes[i];
  return p;
}

void MoveHistory::Clear() {
  steps_.clear();
  cursor_ = 0;
  start_.reset();
}

void MoveHistory::Record(const BoardPosition& before, const GameState& after, int key, bool push) {
  HistoryStep step{before, PositionOf(after), key, push};
  // With no step done, this step's start becomes the position that Matches checks once everything
  // is undone.
  if (cursor_ == 0) start_ = before;
  // A redo is recognised by its positions, not its key. If the step matches the next tail step,
  // the tail is kept. Otherwise the tail is cut and the step appended: with 5 steps and the cursor
  // at 3, a different step leaves 4 steps and the cursor at 4.
  if (cursor_ < steps_.size() && steps_[cursor_].before == step.before && steps_[cursor_].after == step.after) {
    ++cursor_;
  } else {
    steps_.resize(cursor_);
    steps_.push_back(step);
    cursor_ = steps_.size();
  }
  if (push) ++pushes_;
}

bool MoveHistory::Matches(const GameState& state) const {
  // With no step ever recorded, start_ is empty and nothing matches.
  if (cursor_ > 0) return steps_[cursor_ - 1].after == PositionOf(state);
  return start_ && *start_ == PositionOf(state);
}

std::optional<HistoryStep> MoveHistory::Undo(GameState& state, BoardView& view) {
  if (cursor_ == 0) return std::nullopt;
  // A board changed outside the history is never wound back to a stale position; the history is
  // dropped instead.
  if (!state.BoardBuilt || !Matches(state)) {
    Clear();
    return std::nullopt;
  }
  const HistoryStep step = steps_[--cursor_];
  const BoardPosition& p = step.before;

  // The lambda gives PutBack each box's record as it stood before the step.
  PutBack(state, view, p.worker_row, p.worker_col, [&p](int i) { return p.boxes[i]; });
  if (const StepDirection* d = DirectionForKey(step.key)) view.SetWorkerRollAngle(d->roll_angle);
  view.SwitchWorkerAnimation(WorkerAnimation::Stand);

  state.MoveCount = std::max(0, state.MoveCount - 1);
  if (step.push) {
    pushes_ = std::max(0, pushes_ - 1);
    // A push made a snapshot through SaveUndo in StepWorker, so taking it back pops that snapshot
    // too.
    if (state.UndoTop > 0) --state.UndoTop;
  }
  return step;
}

std::optional<HistoryStep> MoveHistory::NextRedo(const GameState& state) const {
  if (cursor_ >= steps_.size() || !Matches(state)) return std::nullopt;
  return steps_[cursor_];
}

void MoveHistory::PushUndone() {
  pushes_ = std::max(0, pushes_ - 1);
  std::size_t i = cursor_;
  while (i > 0 && !steps_[i - 1].push) --i;
  if (i == 0) {
    // The push was made before these steps were kept: nothing of them still holds.
    Clear();
    return;
  }
  // The board stands where it stood before that push: the push and the steps after it
  // are the redo tail, as if each had been taken back in turn.
  cursor_ = i - 1;
}

std::string MoveHistory::Lurd() const {
  std::string lurd;
  for (std::size_t i = 0; i < cursor_; ++i) {
    const HistoryStep& step = steps_[i];
    // Letters come from the change in position, so each kept step of one cell gives one letter.
    lurd += LurdLetter(step.after.worker_row - step.before.worker_row,
                       step.after.worker_col - step.before.worker_col, step.push);
  }
  return lurd;
}

std::vector<int> MoveHistory::DoneKeys() const {
  std::vector<int> keys;
  for (std::size_t i = 0; i < cursor_; ++i) keys.push_back(steps_[i].key);
  return keys;
}

}  // namespace qs
