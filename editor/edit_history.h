// The editor's undo and redo: each edit is kept as the cells it changed (row, column,
// code before and after), with the worker's cell and the count of places added before
// and after it. The board in hand is read as an EditorModel; taking an edit back or
// doing it again gives the model to show, which RestoreEditorBoard builds.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_commands.h"
#include "game/cell_codes.h"
#include "game/game_state.h"

namespace qs::editor {

// The editor's board as the player edits it: Matrix (no worker codes), the worker's
// cell and the places added since the board was opened.
struct EditorModel {
  BoardMatrix matrix;
  int32_t worker_row = 0;
  int32_t worker_col = 0;
  int32_t place_count = 0;
  bool operator==(const EditorModel&) const = default;
};

EditorModel ModelOf(const GameState& state, const EditorState& editor);

struct CellEdit {
  int row = 0;
  int col = 0;
  int32_t before = 0;
  int32_t after = 0;
};

struct EditStep {
  std::vector<CellEdit> cells;
  int32_t worker_before[2] = {0, 0};
  int32_t worker_after[2] = {0, 0};
  int32_t places_before = 0;
  int32_t places_after = 0;
};

class EditHistory {
 public:
  // Forgets every edit.
  void Clear() { steps_.clear(); cursor_ = 0; }
  // Keeps the change from `before` to `after` as one edit (nothing when they are the
  // same), dropping what could have been redone.
  void Record(const EditorModel& before, const EditorModel& after);
  // The model with the last edit taken back, or done again; nothing when there is none.
  std::optional<EditorModel> Undo(const EditorModel& now);
  std::optional<EditorModel> Redo(const EditorModel& now);
  std::size_t UndoCount() const { return cursor_; }
  std::size_t RedoCount() const { return steps_.size() - cursor_; }

 private:
  std::vector<EditStep> steps_;
  std::size_t cursor_ = 0;
};

// Shows `model` as the editor's board: the board's objects are made afresh from it, as
// opening a map in the editor makes them; the map buttons stay as they are.
void RestoreEditorBoard(EditorContext ctx, const EditorModel& model);

}  // namespace qs::editor
