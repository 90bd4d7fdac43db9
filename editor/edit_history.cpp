// Keeping the editor's edits, and showing the board of an earlier edit.
#include "editor/edit_history.h"

#include "editor/board_editor.h"
#include "game/board_objects.h"
#include "game/level_file.h"

namespace qs::editor {

EditorModel ModelOf(const GameState& state, const EditorState& editor) {
  return EditorModel{state.Matrix, state.WorkerRow, state.WorkerCol, editor.PlaceCount};
}

void EditHistory::Record(const EditorModel& before, const EditorModel& after) {
  // Equal models leave the history untouched, redo steps included.
  if (before == after) return;
  EditStep step;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      // Only changed cells are kept, with both codes, so Undo and Redo apply the same list in
      // opposite directions.
      if (before.matrix(r, c) != after.matrix(r, c)) step.cells.push_back({r, c, before.matrix(r, c), after.matrix(r, c)});
    }
  }
  step.worker_before[0] = before.worker_row;
  step.worker_before[1] = before.worker_col;
  step.worker_after[0] = after.worker_row;
  step.worker_after[1] = after.worker_col;
  step.places_before = before.place_count;
  step.places_after = after.place_count;
  // Cutting to cursor_ drops the steps that had been undone. With three edits and two undone, a
  // new edit leaves two steps.
  steps_.resize(cursor_);
  steps_.push_back(std::move(step));
  cursor_ = steps_.size();
}

std::optional<EditorModel> EditHistory::Undo(const EditorModel& now) {
  if (cursor_ == 0) return std::nullopt;
  const EditStep& step = steps_[--cursor_];
  // Only the recorded cells are overwritten. Every other cell keeps its current code.
  EditorModel model = now;
  for (const CellEdit& e : step.cells) model.matrix(e.row, e.col) = e.before;
  model.worker_row = step.worker_before[0];
  model.worker_col = step.worker_before[1];
  model.place_count = step.places_before;
  return model;
}

std::optional<EditorModel> EditHistory::Redo(const EditorModel& now) {
  if (cursor_ == steps_.size()) return std::nullopt;
  const EditStep& step = steps_[cursor_++];
  EditorModel model = now;
  for (const CellEdit& e : step.cells) model.matrix(e.row, e.col) = e.after;
  model.worker_row = step.worker_after[0];
  model.worker_col = step.worker_after[1];
  model.place_count = step.places_after;
  return model;
}

void RestoreEditorBoard(EditorContext ctx, const EditorModel& model) {
  GameState& s = ctx.state;
  FreeMap(s, ctx.scene.Board());
  s.Walking = false;
  s.BoxMoving = false;
  s.VictoryPending = false;
  s.BoxCount = 0;
  s.WallCount = 0;
  s.PushedBox = 0;
  // LoadEditIdentities places the worker only from a worker code in Matrix, and clears that code.
  // So the model's worker cell is marked first, when it lies inside the board.
  s.Matrix = BoardMatrix::Inside(model.worker_row, model.worker_col)
                 ? WithWorkerMarked(model.matrix, model.worker_row, model.worker_col)
                 : model.matrix;
  LoadExtraWalls(s, ctx.scene.Board(), ctx.editor);
  // A refused board is only reported; the steps after it still run.
  if (FileResult built = LoadEditIdentities(s, ctx.scene.Board(), ctx.editor, ctx.rules); !built) {
    ctx.rules.ReportError(built.Describe());
  }
  // Set again after the build, so the worker's cell follows the model even when no worker was
  // placed.
  s.WorkerRow = model.worker_row;
  s.WorkerCol = model.worker_col;
  ctx.editor.PlaceCount = model.place_count;
}

}  // namespace qs::editor
