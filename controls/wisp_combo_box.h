// The picture combo box: a drop-down list (pick only, no typing) drawn flat, with a
// one-pixel border in ColorBorder and an arrow button painted from three 20 x 20
// pictures (normal, pointer over, pressed). The list drops below the box. This is
// its behaviour and geometry; drawing belongs to its painter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/control_rect.h"

namespace qs::controls {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// Which arrow picture shows: 1 normal, 2 pointer over, 3 pressed.
enum ArrowState : int { asNormal = 1, asOver = 2, asPressed = 3 };

class TWispComboBox : public TControl {
 public:
  static constexpr int kButtonWidth = 20;

  TWispComboBox();

  TComboBoxStyle Style = TComboBoxStyle::csDropDownList;
  TColor Color{235, 234, 225};
  TFont Font;
  std::vector<std::string> Items;
  int DropDownCount = 8;
  bool TabStop = true;
  std::string MainPict, MOverPict, PressPict;  // data paths of the arrow pictures
  // The system's scroll-bar arrow width: the native button area never drawn over.
  int SystemButtonWidth = 17;

  std::function<void()> OnChange;
  std::function<void()> OnDropDown;

  int ItemIndex() const { return item_index_; }
  // Selects from code: raises nothing. An index outside the list selects nothing.
  void SetItemIndex(int index);
  std::string Text() const;
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int h) { item_height_ = h; }
  // A font change puts the item height back to 13.
  void SetFont(const TFont& font);

  TColor ColorArrow() const { return color_arrow_; }
  TColor ColorArrowBackground() const { return color_arrow_background_; }
  TColor ColorBorder() const { return color_border_; }
  void SetColorArrow(TColor c) { color_arrow_ = c; Repaint(); }
  void SetColorArrowBackground(TColor c) { color_arrow_background_ = c; Repaint(); }
  void SetColorBorder(TColor c) { color_border_ = c; Repaint(); }

  int ArrowState() const { return arrow_state_; }
  bool DroppedDown() const { return dropped_down_; }
  bool Focused() const { return focused_; }
  void SetFocused(bool focused);
  // Active while the list is down or the box has the focus.
  bool Active() const { return active_; }
  // The item under the pointer (or the keyboard) in the open list.
  int HotItem() const { return hot_item_; }

  // Pointer events in the box's own coordinates.
  void MouseEnter();
  void MouseLeave();
  void MouseDown(int x, int y, bool left_button = true);
  // `over_self`: the control under the pointer at release is this box.
  void MouseUp(int x, int y, bool over_self, bool left_button = true);
  // The open list: the pointer over an item (-1 for none), a click on an item, a
  // press anywhere outside the box and its list.
  void ListMouseMove(int item);
  void ListClick(int item);
  void ClickOutside();
  // A key while the box has the focus; returns whether the box used it.
  bool KeyDown(int key, bool alt = false);
  // A typed character (type-ahead by first letter).
  bool KeyPress(char ch);

  void DropDown();
  void CloseUp();

  // Geometry, in the box's own pixels.
  TRect ButtonRect() const { return {Width - kButtonWidth - 1, 0, kButtonWidth, Height}; }
  TRect BitmapDest() const { return {Width - kButtonWidth, 1, kButtonWidth - 1, kButtonWidth - 1}; }
  TRect BorderRect() const { return {0, 0, Width - kButtonWidth - 1, Height}; }
  // The 5-pixel strip just left of the button.
  TRect SelectionStrip() const;
  // The focus frame inside the text area.
  TRect FocusFrame() const;
  // Where the text of the selected item sits.
  TRect TextRect() const;
  // The dropped list, relative to the box: below it, one item per ItemHeight rows.
  TRect ListRect() const;
  // Item of the list at a point relative to the box, or -1.
  int ListItemAt(int x, int y) const;
  // Whether the strip shows the highlight: focused with the list closed.
  bool ShowsFocus() const { return focused_ && !dropped_down_; }

  // What the window's control host hands the box, in the window's pixels. While the
  // list is open the host hands it every press and key first: a press on an item
  // chooses it at the release, a press on the box closes the list, and a press
  // anywhere else only closes it. Tab order follows TabStop.
  bool TakesMouse() const override { return true; }
  bool HostTabStop() const override { return TabStop; }
  void HostMouseEnter() override { MouseEnter(); }
  void HostMouseLeave() override { MouseLeave(); }
  void HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override;
  void HostMouseMove(const ShiftState& shift, int x, int y) override;
  void HostMouseUp(MouseButton button, const ShiftState& shift, int x, int y, bool over) override;
  void HostFocusChanged(bool focused) override { SetFocused(focused); }
  bool HostKeyDown(const controls::KeyPress& key) override;
  bool PopupOpen() const override { return dropped_down_; }
  TRect PopupRect() const override;

 private:
  // What the press the host handed last did, for its release.
  enum class Press { None, Box, ListItem, Outside };
  void Repaint() { Invalidate(); }
  void SetArrow(int state);
  void UpdateActive();
  // A selection made by the player: OnChange, then the arrow by where the pointer is.
  void SelectionChanged(int index);
  void TakeFocus();

  int item_index_ = -1;
  int item_height_ = 13;
  TColor color_arrow_{0, 0, 0};
  TColor color_arrow_background_{217, 214, 197};
  TColor color_border_{160, 150, 131};
  int arrow_state_ = asNormal;
  bool dropped_down_ = false;
  bool focused_ = false;
  bool active_ = false;
  bool hovered_ = false;
  int hot_item_ = -1;
  Press press_ = Press::None;
};

}  // namespace qs::controls
