// A single-line edit box of at most MaxLength characters: a caret, a selection, typing
// that replaces the selection, Backspace, Delete, Home, End, the arrows, Ctrl+A, and a
// click or double click that selects the whole text. OnChange runs after every change
// of the text; a handler that puts another text back leaves the caret at its end.
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"

namespace qs::controls {

class TFlatEdit : public TControl {
 public:
  Property<std::string> Text{dirty_};
  int MaxLength = 0;  // 0: no limit
  TFont Font;
  std::function<void()> OnChange;

  // The selection runs from SelStart for SelLength characters; the caret is at its end.
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }
  int CaretPos() const { return sel_start_ + sel_length_; }
  bool Focused() const { return focused_; }
  void SelectAll();
  // Sets the text as a program would (no typing limit), then runs OnChange.
  void SetText(const std::string& text);
  // Types text at the caret, over the selection, as far as MaxLength allows.
  void Type(const std::string& text);

  bool TakesMouse() const override { return true; }
  bool HostTabStop() const override { return true; }
  void HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override;
  void HostFocusChanged(bool focused) override;
  bool HostKeyDown(const KeyPress& key) override;
  void HostTextInput(const std::string& text) override { Type(text); }

 private:
  void Select(int start, int length);
  void Replace(int from, int count, const std::string& with);
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool focused_ = false;
};

}  // namespace qs::controls
