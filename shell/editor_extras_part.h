// The editor's extras in the main window: the take-back and redo keys undo and redo
// its edits, a question before an edited, unsaved board is dropped ("AskBeforeDiscardingMap")
// and the saved map's name in the title strip ("NameSavedMap"). Made by the session,
// first in the order of the play components, as it takes the undo keys only while the
// editor is open.
#pragma once

#include <optional>
#include <string>

#include "controls/control.h"
#include "editor/edit_history.h"
#include "shell/play_component.h"
#include "shell/question_form.h"

namespace qs::shell {

class TForm1;

class EditorExtrasPart : public PlayComponent {
 public:
  static constexpr const char* kDropQuestion = "Drop the unsaved map?";

  explicit EditorExtrasPart(TForm1& form);
  ~EditorExtrasPart() override;

  editor::EditHistory& History() { return history_; }
  TFormAsk& Question() { return question_; }
  // The saved map's name over the title strip.
  controls::TLabel labSaved;

  // Whether the board in the editor differs from the one it was opened with and from
  // the map file last saved or loaded.
  bool Unsaved() const;

 private:
  bool Act(PlayAction action) override;
  void ViewerMouseDown(controls::MouseButton button, const controls::ShiftState& shift, int x, int y) override;
  void BeforeFrame() override { Follow(); }
  void AfterFrame(double) override { Follow(); }

  // Takes note of the board in hand: a board that changed other than by an edit (a
  // board opened, the editor left) starts a new history.
  void Follow();
  bool MayDrop();
  void MapSaved(const std::string& path);
  // The saved line goes, and the window's caption is the game's name again.
  void HideSaved();
  void SetCaption(const std::string& caption);

  TForm1& form_;
  TFormAsk question_;
  editor::EditHistory history_;
  std::optional<editor::EditorModel> known_;   // the editor's board as last seen
  std::optional<editor::EditorModel> opened_;  // as it was opened
  bool caption_ours_ = false;                  // the caption names the saved map
};

}  // namespace qs::shell
