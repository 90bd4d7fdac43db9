// Undo and redo of the editor's edits, the question before dropping them and the
// saved map's line.
#include "shell/editor_extras_part.h"

#include <filesystem>

#include "editor/user_maps.h"
#include "game/level_file.h"
#include "shell/main_form.h"

namespace qs::shell {

// question_ is registered with the window services before its own FormCreate. The three form hooks
// set below are cleared in the destructor, so the form can't call into a destroyed part.
EditorExtrasPart::EditorExtrasPart(TForm1& form) : form_(form), question_(form) {
  form.Services().WindowCreated(question_);
  question_.FormCreate();
  form.MayDropEditorBoard = [this] { return MayDrop(); };
  form.OnMapSaved = [this](const std::string& path) { MapSaved(path); };
  form.BeforeEditClick = [this] { Follow(); };

  // Over the engraved title, in the strip's own colour.
  labSaved.Name = "labSaved";
  labSaved.Left = 13;
  labSaved.Top = 12;
  labSaved.Width = 270;
  labSaved.Height = 17;
  labSaved.Alignment = controls::TLabelAlignment::taCenter;
  labSaved.BackColor = controls::TColor{34, 26, 18};
  labSaved.Font.Height = -12;
  labSaved.Font.Color = controls::TColor{232, 200, 128};
  labSaved.ShowHint = false;
  // Shown only by MapSaved, while the name_saved_map switch is on.
  labSaved.Visible = false;
  form.Host.Add(labSaved);
}

EditorExtrasPart::~EditorExtrasPart() {
  form_.MayDropEditorBoard = nullptr;
  form_.OnMapSaved = nullptr;
  form_.BeforeEditClick = nullptr;
}

// Outside the editor, or with no board, both snapshots and the history are dropped. In the editor,
// a board that differs from known_ without an edit or undo passing through here counts as newly
// opened, and it becomes both known_ and opened_.
void EditorExtrasPart::Follow() {
  const GameState& state = form_.State();
  if (state.GameMode != gmEditor || !state.BoardBuilt) {
    known_.reset();
    opened_.reset();
    history_.Clear();
    HideSaved();
    return;
  }
  const editor::EditorModel now = editor::ModelOf(state, form_.Editor);
  if (known_ && *known_ == now) return;
  // A board opened in the editor (Editor, Continue, Load): its edits start afresh.
  history_.Clear();
  known_ = now;
  opened_ = now;
  HideSaved();
}

// Each mouse press in the editor compares the board with known_; a change is recorded as one undo
// step from the old model to the new.
void EditorExtrasPart::ViewerMouseDown(controls::MouseButton, const controls::ShiftState&, int, int) {
  const GameState& state = form_.State();
  // Not yet following the editor: Follow takes the board as the opened one instead of recording a
  // step.
  if (state.GameMode != gmEditor || !known_) {
    Follow();
    return;
  }
  const editor::EditorModel now = editor::ModelOf(state, form_.Editor);
  if (now == *known_) return;
  history_.Record(*known_, now);
  known_ = now;
  HideSaved();
}

bool EditorExtrasPart::Act(PlayAction action) {
  if (action != PlayAction::UndoMove && action != PlayAction::RedoMove) return false;
  if (form_.State().GameMode != gmEditor) return false;
  Follow();
  // True even when there is nothing to undo, so the action counts as handled in the editor.
  if (!known_) return true;
  const std::optional<editor::EditorModel> shown =
      action == PlayAction::UndoMove ? history_.Undo(*known_) : history_.Redo(*known_);
  if (!shown) return true;
  form_.RestoreEditorModel(*shown);
  // known_ is read back after the restore, so the next edit is compared with what the editor now
  // holds.
  known_ = editor::ModelOf(form_.State(), form_.Editor);
  HideSaved();
  return true;
}

bool EditorExtrasPart::Unsaved() const {
  const GameState& state = form_.State();
  if (state.GameMode != gmEditor || !known_ || !opened_) return false;
  const editor::EditorModel now = editor::ModelOf(state, form_.Editor);
  // A board that matches the one opened needs no saving, whatever the file holds.
  if (now.matrix == opened_->matrix && now.worker_row == opened_->worker_row &&
      now.worker_col == opened_->worker_col) {
    return false;
  }
  const std::string& file = form_.Editor.MapFileName;
  // A board never saved, once changed, is unsaved.
  if (file.empty()) return true;
  BoardMatrix saved;
  // A file that can't be read counts as unsaved.
  if (!editor::ReadBoardFile(file, saved, false)) return true;
  // The file is compared with the worker written into the matrix when the worker's cell is inside
  // the board.
  const BoardMatrix shown = BoardMatrix::Inside(now.worker_row, now.worker_col)
                                ? WithWorkerMarked(now.matrix, now.worker_row, now.worker_col)
                                : now.matrix;
  return !(saved == shown);
}

bool EditorExtrasPart::MayDrop() {
  Follow();
  // Without the switch, or with nothing unsaved, the board may be dropped at once; otherwise the
  // player's answer decides.
  if (!form_.Comfort.ask_before_discarding_map || !Unsaved()) return true;
  return question_.Ask(kDropQuestion);
}

void EditorExtrasPart::MapSaved(const std::string& path) {
  if (!form_.Comfort.name_saved_map) return;
  const std::string name = std::filesystem::path(path).filename().string();
  labSaved.Caption = "Saved as " + name;
  labSaved.Visible = true;
  SetCaption("Quarrystep - saved as " + name);
  caption_ours_ = true;
}

void EditorExtrasPart::HideSaved() {
  if (labSaved.Visible) labSaved.Visible = false;
  // caption_ours_ keeps HideSaved from overwriting a caption that MapSaved didn't set.
  if (!caption_ours_) return;
  caption_ours_ = false;
  SetCaption("Quarrystep");
}

void EditorExtrasPart::SetCaption(const std::string& caption) {
  form_.Caption = caption;
  if (form_.OnCaption) form_.OnCaption(caption);
}

}  // namespace qs::shell
