// The level grid: boards shown as small top-down thumbnails in rows, one chosen at a
// time. The arrows, Home, End, Page Up and Page Down move the choice, the wheel
// scrolls, the pointer chooses the board it is over; Enter, or a click, plays the
// chosen board. This is its behaviour; drawing belongs to its painter.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace qs::controls {

struct TGridItem {
  std::string Title;                 // the first line under the thumbnail
  std::string Note;                  // the second line (best moves and pushes)
  std::array<uint8_t, 100> Cells{};  // cell codes row by row, 10 to a row
  bool Marked = false;               // solved: a mark on the thumbnail
};

class TLevelGrid : public TControl {
 public:
  // The size of one item's slot; the columns and rows that fit follow from the size.
  static constexpr int kSlotWidth = 76;
  static constexpr int kSlotHeight = 86;

  void SetItems(std::vector<TGridItem> items);
  const std::vector<TGridItem>& Items() const { return items_; }

  int Columns() const;
  int VisibleRows() const;
  int RowCount() const;
  // The chosen item, -1 when the grid is empty.
  int ItemIndex() const { return index_; }
  // Chooses `index` (clamped to the items) and scrolls it into view.
  void SetItemIndex(int index);
  // The first row shown.
  int TopRow() const { return top_row_; }
  void ScrollTo(int row);
  // The item at a point of the window, -1 for none.
  int ItemAt(int x, int y) const;
  // The slot of an item in the window's pixels (for an item in view).
  TRect SlotRect(int index) const;

  // The chosen item changed.
  std::function<void()> OnChange;
  // The chosen item is to be played.
  std::function<void(int index)> OnPick;

  bool TakesMouse() const override { return true; }
  void HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override;
  void HostMouseMove(const ShiftState& shift, int x, int y) override;
  void HostMouseUp(MouseButton button, const ShiftState& shift, int x, int y, bool over) override;
  void HostMouseWheel(int steps) override;
  bool HostTabStop() const override { return true; }
  bool HostKeyDown(const KeyPress& key) override;

 private:
  void Pick();

  std::vector<TGridItem> items_;
  int index_ = -1;
  int top_row_ = 0;
  int pressed_ = -1;  // the item a left press went down on
};

}  // namespace qs::controls
