// Recording and restoring push snapshots.
#include "game/undo.h"

#include <algorithm>

namespace qs {

void SaveUndo(GameState& state, int column, int row) {
  // UndoTop is both the number of snapshots and the index of the newest; slots count from 1, so a
  // full stack has UndoTop == kUndoCapacity.
  if (state.UndoTop >= kUndoCapacity) {
    // Drop the oldest snapshot; the stack keeps the most recent 999 plus this one.
    for (int i = 1; i < kUndoCapacity; ++i) state.UndoStack[i] = state.UndoStack[i + 1];
    // Setting the top one below capacity lets the increment below write the new snapshot into the
    // last slot.
    state.UndoTop = kUndoCapacity - 1;
  }
  ++state.UndoTop;
  UndoSnapshot& snapshot = state.UndoStack[state.UndoTop];
  // Boxes are stored as (row, column), but the worker in Pairs[0] is stored as (column, row);
  // RestoreUndo reads it back in that order.
  for (int i = 1; i <= state.BoxCount; ++i) snapshot.Pairs[i] = {state.Boxes[i].Row, state.Boxes[i].Col};
  snapshot.Pairs[0] = {column, row};
}

void PutBack(GameState& state, BoardView& view, int worker_row, int worker_col,
             const std::function<BoxRec(int)>& box_cell) {
  for (int k = 1; k <= kCellCount; ++k) {
    int32_t& cell = state.Matrix.Cell(k);
    // Every non-wall cell loses its box, keeping only whether it is a place; the boxes are then
    // written back onto this bare board.
    if (cell != ccWall) cell = (cell == ccPlace || cell == ccBoxOnPlace) ? ccPlace : ccFloor;
  }
  // The clamp keeps a bad BoxCount from indexing past the Boxes array.
  const int box_count = std::clamp(state.BoxCount, 0, kMaxBoxes);
  for (int i = 1; i <= box_count; ++i) {
    BoxRec& box = state.Boxes[i];
    box = box_cell(i);
    // A box off the board gets no cell code or look, but its record and view position are still
    // set.
    if (BoardMatrix::Inside(box.Row, box.Col)) {
      int32_t& cell = state.Matrix(box.Row, box.Col);
      const bool on_place = cell == ccPlace;
      cell = on_place ? ccBoxOnPlace : ccBox;
      view.SetBoxLook(i, on_place ? BoxLook::OnPlace : BoxLook::Plain);
    }
    view.SetBoxPosition(i, CellPoint(box.Row, box.Col));
  }
  state.WorkerRow = worker_row;
  state.WorkerCol = worker_col;
  const BoardPoint worker = CellPoint(worker_row, worker_col);
  view.SetWorkerPosition(worker);
  state.WorkerTargetX = worker.x;
  state.WorkerTargetZ = worker.z;
}

void RestoreUndo(GameState& state, BoardView& view) {
  if (state.UndoTop > 0 && state.BoardBuilt) {
    // Each undone push takes one off the move counter.
    state.MoveCount = std::max(0, state.MoveCount - 1);
    const UndoSnapshot& snapshot = state.UndoStack[state.UndoTop];
    // Pairs[0] holds (column, row), so .second is the worker's row and .first its column.
    PutBack(state, view, snapshot.Pairs[0].second, snapshot.Pairs[0].first, [&snapshot](int i) {
      return BoxRec{snapshot.Pairs[i].first, snapshot.Pairs[i].second};
    });
    --state.UndoTop;
  }
  view.SwitchWorkerAnimation(WorkerAnimation::Stand);
}

}  // namespace qs
