// The picture combo box's arrow states, list, selection, keys and colours.
#include "controls/wisp_combo_box.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "controls/control_keys.h"

namespace qs::controls {

TWispComboBox::TWispComboBox() {
  Width = 145;
  Height = 21;
}

void TWispComboBox::SetItemIndex(int index) {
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

void TWispComboBox::SetUseAdvColors(bool use) {
  if (use == use_adv_colors_) return;
  use_adv_colors_ = use;
  RecomputeAdvColors();
  Repaint();
}

void TWispComboBox::SetAdvColorBorder(int percent) {
  adv_color_border_ = std::clamp(percent, 0, 100);
  RecomputeAdvColors();
  Repaint();
}

void TWispComboBox::SetAdvColorArrowBackground(int percent) {
  adv_color_arrow_background_ = std::clamp(percent, 0, 100);
  RecomputeAdvColors();
  Repaint();
}

void TWispComboBox::SetParentColor(TColor c) {
  parent_color_ = c;
  RecomputeAdvColors();
  Repaint();
}

void TWispComboBox::RecomputeAdvColors() {
  if (!use_adv_colors_) return;
  color_border_ = AdvColor(parent_color_, color_border_, adv_color_border_);
  color_arrow_background_ = AdvColor(parent_color_, color_arrow_background_, adv_color_arrow_background_);
}

void TWispComboBox::SetArrow(int state) {
  arrow_state_ = state;
  Repaint();
}

void TWispComboBox::UpdateActive() {
  const bool active = dropped_down_ || focused_;
  if (active != active_) {
    active_ = active;
    Repaint();
  }
}

void TWispComboBox::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) CloseUp();
  UpdateActive();
  Repaint();
}

void TWispComboBox::TakeFocus() {
  if (!Visible || !Enabled || focused_) return;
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
  if (!over_self) {
    SetArrow(asNormal);
  } else if (x > Width - kButtonWidth) {
    SetArrow(asOver);
  }
}

void TWispComboBox::DropDown() {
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
  if (!dropped_down_ || item < 0 || item >= static_cast<int>(Items.size()) || item == hot_item_) return;
  hot_item_ = item;
  Repaint();
}

void TWispComboBox::ListClick(int item) {
  if (!dropped_down_) return;
  CloseUp();
  // The pointer is over the list, not the box, when an item is chosen.
  hovered_ = false;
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
  return true;
}

void TWispComboBox::HostMouseDown(MouseButton button, const ShiftState&, int x, int y) {
  const bool left = button == MouseButton::Left;
  press_ = Press::None;
  if (dropped_down_) {
    if (ListItemAt(x - Left, y - Top) >= 0) {
      if (left) press_ = Press::ListItem;
      return;
    }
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
  const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  return letter && !key.shift.alt && !key.shift.ctrl && KeyPress(static_cast<char>(vk));
}

TRect TWispComboBox::PopupRect() const {
  const TRect list = ListRect();
  return {Left + list.x, Top + list.y, list.w, list.h};
}

TRect TWispComboBox::SelectionStrip() const {
  const int right = Width - 2;
  return {right - kButtonWidth - 8, 3, 5, Height - 6};
}

TRect TWispComboBox::FocusFrame() const { return {3, 3, Width - 3 - (kButtonWidth + 2) - 3, Height - 6}; }

TRect TWispComboBox::TextRect() const { return FocusFrame(); }

TRect TWispComboBox::ListRect() const {
  const int shown = std::min(static_cast<int>(Items.size()), std::max(1, DropDownCount));
  return {0, Height, Width, shown * item_height_ + 2};
}

int TWispComboBox::ListItemAt(int x, int y) const {
  const TRect list = ListRect();
  if (!list.Contains(x, y)) return -1;
  const int i = (y - list.y - 1) / item_height_;
  return (i >= 0 && i < static_cast<int>(Items.size())) ? i : -1;
}

// Hue, lightness and saturation on the desktop's 0..240 scale (hue 0..239).
void ColorToHls(TColor c, int& hue, int& lightness, int& saturation) {
  constexpr int kMax = 240;
  const int r = c.r, g = c.g, b = c.b;
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  lightness = ((mx + mn) * kMax + 255) / (2 * 255);
  if (mx == mn) {
    saturation = 0;
    hue = 160;  // undefined hue, as the desktop gives it
    return;
  }
  const int d = mx - mn;
  if (lightness <= kMax / 2) {
    saturation = (d * kMax + (mx + mn) / 2) / (mx + mn);
  } else {
    saturation = (d * kMax + (2 * 255 - mx - mn) / 2) / (2 * 255 - mx - mn);
  }
  const int rd = ((mx - r) * (kMax / 6) + d / 2) / d;
  const int gd = ((mx - g) * (kMax / 6) + d / 2) / d;
  const int bd = ((mx - b) * (kMax / 6) + d / 2) / d;
  if (r == mx) {
    hue = bd - gd;
  } else if (g == mx) {
    hue = kMax / 3 + rd - bd;
  } else {
    hue = 2 * kMax / 3 + gd - rd;
  }
  if (hue < 0) hue += kMax;
  if (hue >= kMax) hue -= kMax;
}

namespace {

double HueToChannel(double m1, double m2, double h) {
  if (h < 0) h += 1.0;
  if (h > 1) h -= 1.0;
  if (6.0 * h < 1.0) return m1 + (m2 - m1) * 6.0 * h;
  if (2.0 * h < 1.0) return m2;
  if (3.0 * h < 2.0) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0;
  return m1;
}

uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

}  // namespace

TColor HlsToColor(int hue, int lightness, int saturation) {
  const double h = hue / 240.0, l = std::clamp(lightness, 0, 240) / 240.0, s = std::clamp(saturation, 0, 240) / 240.0;
  if (s == 0.0) return {Channel(l), Channel(l), Channel(l)};
  const double m2 = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
  const double m1 = 2.0 * l - m2;
  return {Channel(HueToChannel(m1, m2, h + 1.0 / 3.0)), Channel(HueToChannel(m1, m2, h)),
          Channel(HueToChannel(m1, m2, h - 1.0 / 3.0))};
}

TColor AdvColor(TColor base, TColor current, int percent) {
  if (percent == 0) return current;
  int h = 0, l = 0, s = 0;
  ColorToHls(base, h, l, s);
  return HlsToColor(h, std::max(0, l + 10 - percent), s);
}

}  // namespace qs::controls
