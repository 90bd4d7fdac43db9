// The level grid's choice, scrolling, keys and mouse.
#include "controls/level_grid.h"

#include <algorithm>

namespace qs::controls {

void TLevelGrid::SetItems(std::vector<TGridItem> items) {
  items_ = std::move(items);
  top_row_ = 0;
  // index_ is reset first so choosing item 0 is a change and OnChange runs; an empty list stays at
  // -1 without OnChange.
  index_ = -1;
  SetItemIndex(0);
  Invalidate();
}

// At least one column and row even when the control is smaller than a slot; a width of 400 fits 5
// columns of 76.
int TLevelGrid::Columns() const { return std::max(1, Width / kSlotWidth); }
int TLevelGrid::VisibleRows() const { return std::max(1, Height / kSlotHeight); }
// Rounded up: 12 items in 5 columns make 3 rows.
int TLevelGrid::RowCount() const { return (static_cast<int>(items_.size()) + Columns() - 1) / Columns(); }

void TLevelGrid::SetItemIndex(int index) {
  const int last = static_cast<int>(items_.size()) - 1;
  const int chosen = last < 0 ? -1 : std::clamp(index, 0, last);
  if (chosen >= 0) {
    // Scrolls the item into view even when the choice is unchanged.
    const int row = chosen / Columns();
    if (row < top_row_) ScrollTo(row);
    if (row >= top_row_ + VisibleRows()) ScrollTo(row - VisibleRows() + 1);
  }
  if (chosen == index_) return;
  index_ = chosen;
  Invalidate();
  if (OnChange) OnChange();
}

void TLevelGrid::ScrollTo(int row) {
  // The top row never goes past the last full page: 10 rows with 4 visible allow 0 to 6.
  const int top = std::clamp(row, 0, std::max(0, RowCount() - VisibleRows()));
  if (top == top_row_) return;
  top_row_ = top;
  Invalidate();
}

TRect TLevelGrid::SlotRect(int index) const {
  // Counted from the first shown row, so an item scrolled above the view gets a negative row.
  const int row = index / Columns() - top_row_;
  const int column = index % Columns();
  // The slots are centred across the control.
  const int margin = (Width - Columns() * kSlotWidth) / 2;
  return TRect{Left + margin + column * kSlotWidth, Top + row * kSlotHeight, kSlotWidth, kSlotHeight};
}

int TLevelGrid::ItemAt(int x, int y) const {
  if (!Contains(x, y)) return -1;
  const int margin = (Width - Columns() * kSlotWidth) / 2;
  const int column = (x - Left - margin) / kSlotWidth;
  const int row = (y - Top) / kSlotHeight;
  // The sign check is needed because division truncates toward zero, so a point in the left margin
  // would otherwise give column 0.
  if (x - Left - margin < 0 || column >= Columns() || row >= VisibleRows()) return -1;
  const int index = (top_row_ + row) * Columns() + column;
  return index < static_cast<int>(items_.size()) ? index : -1;
}

void TLevelGrid::HostMouseDown(MouseButton button, const ShiftState&, int x, int y) {
  RequestFocus();
  pressed_ = -1;
  if (button != MouseButton::Left) return;
  pressed_ = ItemAt(x, y);
  if (pressed_ >= 0) SetItemIndex(pressed_);
}

void TLevelGrid::HostMouseMove(const ShiftState&, int x, int y) {
  const int over = ItemAt(x, y);
  // Merely moving over an item chooses it, pressed or not.
  if (over >= 0) SetItemIndex(over);
}

void TLevelGrid::HostMouseUp(MouseButton button, const ShiftState&, int x, int y, bool) {
  const int pressed = pressed_;
  pressed_ = -1;
  // Plays only when released on the same item the left press went down on; the host's `over` flag
  // is not used.
  if (button == MouseButton::Left && pressed >= 0 && ItemAt(x, y) == pressed) Pick();
}

// Positive steps scroll toward the first row.
void TLevelGrid::HostMouseWheel(int steps) { ScrollTo(top_row_ - steps); }

bool TLevelGrid::HostKeyDown(const KeyPress& key) {
  const int columns = Columns();
  const int page = VisibleRows() * columns;
  switch (key.key) {
    case Key::Left: SetItemIndex(index_ - 1); return true;
    case Key::Right: SetItemIndex(index_ + 1); return true;
    case Key::Up:
      if (index_ >= columns) SetItemIndex(index_ - columns);
      return true;
    case Key::Down:
      // Down moves only if an item sits in the same column of the next row.
      if (index_ + columns < static_cast<int>(items_.size())) SetItemIndex(index_ + columns);
      return true;
    case Key::Home: SetItemIndex(0); return true;
    case Key::End: SetItemIndex(static_cast<int>(items_.size()) - 1); return true;
    case Key::Enter: Pick(); return true;
    default: break;
  }
  if (key.virtual_key == vkPrior) {
    // Page Up stops at the first row in the same column: 5 columns, 2 rows shown, index 7 gives
    // max(2, -3) = 2.
    SetItemIndex(std::max(index_ % columns, index_ - page));
    return true;
  }
  if (key.virtual_key == vkNext) {
    const int down = index_ + page;
    const int last = static_cast<int>(items_.size()) - 1;
    // Page Down past the end goes to the last item, whatever its column.
    SetItemIndex(down <= last ? down : last);
    return true;
  }
  return false;
}

void TLevelGrid::Pick() {
  if (index_ >= 0 && OnPick) OnPick(index_);
}

}  // namespace qs::controls
