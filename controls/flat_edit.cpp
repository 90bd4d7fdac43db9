// Editing in a single-line edit box.
#include "controls/flat_edit.h"

#include <algorithm>

namespace qs::controls {

void TFlatEdit::Select(int start, int length) {
  const int size = static_cast<int>(Text->size());
  // Clamps into the text: with "abc", Select(5, 2) becomes start 3, length 0; a repaint is asked
  // only when the selection moves.
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (start != sel_start_ || length != sel_length_) Invalidate();
  sel_start_ = start;
  sel_length_ = length;
}

void TFlatEdit::SelectAll() { Select(0, static_cast<int>(Text->size())); }

void TFlatEdit::Replace(int from, int count, const std::string& with) {
  std::string text = Text;
  // Works on a copy so Text is set once: "hello" with 1 to 3 selected and "a" typed gives "hao",
  // caret at 2.
  text.replace(static_cast<size_t>(from), static_cast<size_t>(count), with);
  const int caret = from + static_cast<int>(with.size());
  Text = text;
  Select(caret, 0);
  if (OnChange) OnChange();
  // A change handler that put another text back leaves the caret at its end.
  if (Text.Get() != text) Select(static_cast<int>(Text->size()), 0);
}

void TFlatEdit::SetText(const std::string& text) {
  Text = text;
  // The caret goes to the end before OnChange so the handler sees it there, and again after in
  // case the handler changed the text.
  Select(static_cast<int>(Text->size()), 0);
  if (OnChange) OnChange();
  Select(static_cast<int>(Text->size()), 0);
}

void TFlatEdit::Type(const std::string& typed) {
  std::string insert = typed;
  if (MaxLength > 0) {
    // Room left once the selection is gone: MaxLength 5 and "abcd" with 2 selected give 3, so
    // typing "wxyz" inserts "wxy".
    const int room = MaxLength - (static_cast<int>(Text->size()) - sel_length_);
    insert = insert.substr(0, static_cast<size_t>(std::max(room, 0)));
  }
  // A full box ignores typing without calling OnChange.
  if (insert.empty()) return;
  Replace(sel_start_, sel_length_, insert);
}

void TFlatEdit::HostMouseDown(MouseButton, const ShiftState&, int, int) { SelectAll(); }

void TFlatEdit::HostFocusChanged(bool focused) {
  focused_ = focused;
  if (focused) SelectAll();
  Invalidate();
}

bool TFlatEdit::HostKeyDown(const KeyPress& key) {
  const int size = static_cast<int>(Text->size());
  switch (key.key) {
    case Key::A:
      if (!key.shift.ctrl) return false;
      SelectAll();
      return true;
    case Key::Home: Select(0, 0); return true;
    case Key::End: Select(size, 0); return true;
    // With a selection, Left and Right collapse it to its start or end; otherwise the caret moves
    // by one, held at the ends by Select's clamp.
    case Key::Left: Select(sel_length_ > 0 ? sel_start_ : sel_start_ - 1, 0); return true;
    case Key::Right: Select(sel_length_ > 0 ? CaretPos() : sel_start_ + 1, 0); return true;
    case Key::Backspace:
      if (sel_length_ > 0) {
        Replace(sel_start_, sel_length_, "");
      } else if (sel_start_ > 0) {
        Replace(sel_start_ - 1, 1, "");
      }
      // Backspace and Delete count as used even when nothing could be removed.
      return true;
    case Key::Delete:
      if (sel_length_ > 0) {
        Replace(sel_start_, sel_length_, "");
      } else if (sel_start_ < size) {
        Replace(sel_start_, 1, "");
      }
      return true;
    default: return false;
  }
}

}  // namespace qs::controls
