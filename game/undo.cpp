// Recording and restoring push snapshots.
#include "game/undo.h"

#include <algorithm>


namespace qs {

void SaveUndo(GameState& state, int column, int row) {
  if (state.UndoTop >= kUndoCapacity) {
    // Drop the oldest snapshot; the stack keeps the most recent 999 plus this one.
    for (int i = 1; i < kUndoCapacity; ++i) state.UndoStack[i] = state.UndoStack[i + 1];
    state.UndoTop = kUndoCapacity - 1;
  }
  ++state.UndoTop;
  UndoSnapshot& snapshot = state.UndoStack[state.UndoTop];
  for (int i = 1; i <= state.BoxCount; ++i) snapshot.Pairs[i] = {state.Boxes[i].Row, state.Boxes[i].Col};
  snapshot.Pairs[0] = {column, row};
}

void RestoreUndo(GameState& state, BoardView& view) {
  if (state.UndoTop > 0 && state.BoardBuilt) {
    state.MoveCount = std::max(0, state.MoveCount - 1);
    for (int k = 1; k <= kCellCount; ++k) {
      int32_t& cell = state.Matrix.Cell(k);
      if (cell != ccWall) cell = (cell == ccPlace || cell == ccBoxOnPlace) ? ccPlace : ccFloor;
    }
    const UndoSnapshot& snapshot = state.UndoStack[state.UndoTop];
    for (int i = 1; i <= state.BoxCount; ++i) {
      BoxRec& box = state.Boxes[i];
      box.Row = snapshot.Pairs[i].first;
      box.Col = snapshot.Pairs[i].second;
      if (BoardMatrix::Inside(box.Row, box.Col)) {
        int32_t& cell = state.Matrix(box.Row, box.Col);
        const bool on_place = cell == ccPlace;
        cell = on_place ? ccBoxOnPlace : ccBox;
        view.SetBoxLook(i, on_place ? BoxLook::OnPlace : BoxLook::Plain);
      }
      view.SetBoxPosition(i, CellPoint(box.Row, box.Col));
    }
    state.WorkerCol = snapshot.Pairs[0].first;
    state.WorkerRow = snapshot.Pairs[0].second;
    const BoardPoint worker = CellPoint(state.WorkerRow, state.WorkerCol);
    view.SetWorkerPosition(worker);
    --state.UndoTop;
    state.WorkerTargetX = worker.x;
    state.WorkerTargetZ = worker.z;
  }
  view.SwitchWorkerAnimation(WorkerAnimation::Stand);
}

}  // namespace qs
