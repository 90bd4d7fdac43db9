// The picture combo box's arrow states, list, selection, keys and colours.
#include "controls/wisp_combo_box.h"

#include <algorithm>
#include <cctype>

#include "controls/control_keys.h"

namespace qs::controls {

TWispComboBox::TWispComboBox() {
  Width = 145;
  Height = 21;
}

void TWispComboBox::SetItemIndex(int index) {
  // An index out of range becomes -1, which selects nothing. For example, 5 with three items, or
  // any negative index. An unchanged index repaints nothing.
  const int fixed = (index >= 0 && index < static_cast<int>(Items.size())) ? index : -1;
  if (fixed == item_index_) return;
  item_index_ = fixed;
  Repaint();
}

std::string TWispComboBox::Text() const { return item_index_ >= 0 ? Items[item_index_] : std::string(); }

void TWispComboBox::SetFont(const TFont& font) {
  Font = font;
  item_height_ = 13;
  Repaint();
}

void TWispComboBox::SetArrow(int state) {
  arrow_state_ = state;
  Repaint();
}

void TWispComboBox::UpdateActive() {
  // active_ is derived from dropped_down_ and focused_, so every change to either must call this
  // to keep it in step. It repaints only when the value changes.
  const bool active = dropped_down_ || focused_;
  if (active != active_) {
    active_ = active;
    Repaint();
  }
}

void TWispComboBox::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  // Losing the focus closes an open list first, so an unfocused box never keeps its list open.
  if (!focused) CloseUp();
  UpdateActive();
  Repaint();
}

void TWispComboBox::TakeFocus() {
  if (!Visible || !Enabled || focused_) return;
  // The focus is only requested here. focused_ itself changes only in SetFocused.
  RequestFocus();
}

void TWispComboBox::MouseEnter() {
  hovered_ = true;
  SetArrow(asOver);
}

void TWispComboBox::MouseLeave() {
  hovered_ = false;
  SetArrow(asNormal);
}

void TWispComboBox::MouseDown(int x, int, bool left_button) {
  if (!Enabled) return;
  // The arrow shows pressed only in the rightmost kButtonWidth pixels. With Width 145, that is x
  // from 126 up.
  if (x > Width - kButtonWidth) {
    SetArrow(asPressed);
  }
  // The native box: a left press anywhere on it opens or closes the list.
  if (!left_button) return;
  TakeFocus();
  if (dropped_down_) {
    CloseUp();
  } else {
    DropDown();
  }
}

void TWispComboBox::MouseUp(int x, int, bool over_self, bool) {
  if (!Enabled) return;
  // A release away from the box puts the arrow back to normal. Over the box, only a release on the
  // button area gives the over picture; a release on the text part leaves the arrow as it was.
  if (!over_self) {
    SetArrow(asNormal);
  } else if (x > Width - kButtonWidth) {
    SetArrow(asOver);
  }
}

void TWispComboBox::DropDown() {
  // An empty list never opens. The hot item starts on the selection, so keys move on from it.
  if (dropped_down_ || Items.empty()) return;
  dropped_down_ = true;
  hot_item_ = item_index_;
  if (OnDropDown) OnDropDown();
  UpdateActive();
  Repaint();
}

void TWispComboBox::CloseUp() {
  if (!dropped_down_) return;
  dropped_down_ = false;
  hot_item_ = -1;
  UpdateActive();
  Repaint();
}

void TWispComboBox::ListMouseMove(int item) {
  // Moving within the same item, or outside the list, repaints nothing.
  if (!dropped_down_ || item < 0 || item >= static_cast<int>(Items.size()) || item == hot_item_) return;
  hot_item_ = item;
  Repaint();
}

void TWispComboBox::ListClick(int item) {
  if (!dropped_down_) return;
  CloseUp();
  // The pointer is over the list, not the box, when an item is chosen.
  hovered_ = false;
  // Choosing the item already selected, or one out of range, raises no OnChange and only resets
  // the arrow.
  if (item >= 0 && item < static_cast<int>(Items.size()) && item != item_index_) {
    SelectionChanged(item);
  } else {
    SetArrow(asNormal);
  }
}

void TWispComboBox::ClickOutside() { CloseUp(); }

void TWispComboBox::SelectionChanged(int index) {
  item_index_ = index;
  if (OnChange) OnChange();
  SetArrow(hovered_ ? asOver : asNormal);
  Repaint();
}

bool TWispComboBox::KeyDown(int k, bool alt) {
  if (!Enabled) return false;
  const int count = static_cast<int>(Items.size());
  // F4, Alt+Down and Alt+Up open or close the list. Escape, below, closes it without choosing
  // anything.
  if (k == key::kF4 || (alt && (k == key::kDown || k == key::kUp))) {
    if (dropped_down_) {
      // Closing by key confirms the item the keyboard moved to.
      const int chosen = hot_item_;
      CloseUp();
      if (chosen >= 0 && chosen != item_index_) SelectionChanged(chosen);
    } else {
      DropDown();
    }
    return true;
  }
  if (dropped_down_) {
    switch (k) {
      case key::kEscape: CloseUp(); return true;
      case key::kReturn: {
        const int chosen = hot_item_;
        CloseUp();
        if (chosen >= 0 && chosen != item_index_) SelectionChanged(chosen);
        return true;
      }
      default: break;
    }
  }
  if (count == 0) return false;
  // Moves start from the hot item while the list is open, and from the selection otherwise. From
  // -1, Up or Down lands on item 0. With 20 items, DropDownCount 8 and 15 selected, Next gives
  // min(19, 23) = 19 and Prior gives 7.
  const int from = dropped_down_ ? hot_item_ : item_index_;
  int to = from;
  switch (k) {
    case key::kUp:
    case key::kLeft: to = from < 0 ? 0 : std::max(0, from - 1); break;
    case key::kDown:
    case key::kRight: to = from < 0 ? 0 : std::min(count - 1, from + 1); break;
    case key::kHome: to = 0; break;
    case key::kEnd: to = count - 1; break;
    case key::kPrior: to = std::max(0, from - DropDownCount); break;
    case key::kNext: to = std::min(count - 1, (from < 0 ? 0 : from) + DropDownCount); break;
    default: return false;
  }
  if (dropped_down_) {
    // While the list is open, keys only move the hot item. The selection changes when the list is
    // closed by Return, F4 or Alt+arrow.
    ListMouseMove(to);
  } else if (to != item_index_) {
    SelectionChanged(to);
  }
  return true;
}

bool TWispComboBox::KeyPress(char ch) {
  if (!Enabled || !std::isalnum(static_cast<unsigned char>(ch))) return false;
  const int count = static_cast<int>(Items.size());
  const int from = dropped_down_ ? hot_item_ : item_index_;
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // The next item after the current one that starts with the letter, round the list.
  for (int step = 1; step <= count; ++step) {
    // The search wraps round the list, and adding count keeps the sum from going negative. From
    // item 2 of 4 it tries 3, 0, 1, 2. With nothing selected it starts at 0. An empty list skips
    // the loop.
    const int i = ((from < 0 ? -1 : from) + step + count) % count;
    if (!Items[i].empty() && lower(Items[i][0]) == lower(ch)) {
      if (dropped_down_) {
        ListMouseMove(i);
      } else if (i != item_index_) {
        SelectionChanged(i);
      }
      return true;
    }
  }
  // An alphanumeric key that matches no item is still reported as used.
  return true;
}

void TWispComboBox::HostMouseDown(MouseButton button, const ShiftState&, int x, int y) {
  const bool left = button == MouseButton::Left;
  // press_ records what this press did, so HostMouseUp can route the release. A press that only
  // closed the list leaves a release that does nothing.
  press_ = Press::None;
  if (dropped_down_) {
    // Window pixels become box pixels by subtracting Left and Top.
    if (ListItemAt(x - Left, y - Top) >= 0) {
      if (left) press_ = Press::ListItem;
      return;
    }
    // A press on the box itself while the list is open falls through to MouseDown, which closes
    // the list.
    if (!Contains(x, y)) {
      // The press that closes the list goes nowhere else.
      ClickOutside();
      press_ = Press::Outside;
      return;
    }
  }
  press_ = Press::Box;
  MouseDown(x - Left, y - Top, left);
}

void TWispComboBox::HostMouseMove(const ShiftState&, int x, int y) {
  if (!dropped_down_) return;
  const int item = ListItemAt(x - Left, y - Top);
  if (item >= 0) ListMouseMove(item);
}

void TWispComboBox::HostMouseUp(MouseButton button, const ShiftState&, int x, int y, bool over) {
  const Press press = press_;
  press_ = Press::None;
  switch (press) {
    case Press::ListItem:
      if (dropped_down_) {
        const int item = ListItemAt(x - Left, y - Top);
        // An item is chosen only when both the press and the release land on items. The release
        // may be on a different item from the press.
        if (item >= 0) ListClick(item);
      }
      break;
    case Press::Box: MouseUp(x - Left, y - Top, over, button == MouseButton::Left); break;
    default: break;
  }
}

bool TWispComboBox::HostKeyDown(const controls::KeyPress& key) {
  const int vk = key.virtual_key;
  if (KeyDown(vk, key.shift.alt)) return true;
  // Virtual keys 'A'..'Z' and '0'..'9' are passed on as those characters to the first-letter
  // search, unless Alt or Ctrl is held.
  const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  return letter && !key.shift.alt && !key.shift.ctrl && KeyPress(static_cast<char>(vk));
}

TRect TWispComboBox::PopupRect() const {
  const TRect list = ListRect();
  return {Left + list.x, Top + list.y, list.w, list.h};
}

TRect TWispComboBox::SelectionStrip() const {
  const int right = Width - 2;
  // With Width 145 and Height 21, right is 143 and the strip runs from x 115, 5 wide and 15 high.
  return {right - kButtonWidth - 8, 3, 5, Height - 6};
}

// With Width 145 and Height 21, the frame starts at (3, 3) and is 145 - 3 - 22 - 3 = 117 wide and
// 15 high.
TRect TWispComboBox::FocusFrame() const { return {3, 3, Width - 3 - (kButtonWidth + 2) - 3, Height - 6}; }

TRect TWispComboBox::TextRect() const { return FocusFrame(); }

TRect TWispComboBox::ListRect() const {
  // At least one row is allowed for, but never more than there are items. With 3 items and 8
  // allowed, the list is 3 × 13 + 2 = 41 high at y = Height. An empty list is 2 high.
  const int shown = std::min(static_cast<int>(Items.size()), std::max(1, DropDownCount));
  return {0, Height, Width, shown * item_height_ + 2};
}

int TWispComboBox::ListItemAt(int x, int y) const {
  const TRect list = ListRect();
  if (!list.Contains(x, y)) return -1;
  // The 1 skips the top border. With list.y 21 and items 13 high, y 22 to 34 is item 0 and y 35 is
  // item 1.
  const int i = (y - list.y - 1) / item_height_;
  return (i >= 0 && i < static_cast<int>(Items.size())) ? i : -1;
}

}  // namespace qs::controls
