// The options dialog's window.
#include "shell/app/options_window.h"

#include <cstdio>

#include "controls/control_keys.h"
#include "platform/event_keys.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

OptionsWindow::OptionsWindow(WindowKit& kit, TFormOpt& form, platform::ShapedWindow& main,
                             const controls::TColor& highlight)
    : DialogWindow(kit, form, main),
      form_(form),
      highlight_(highlight),
      check_painter_(kit.pictures, kit.fonts),
      combo_painter_(kit.pictures, kit.fonts) {
  // The desktop's sans-serif is wider than the bitmap font these bold captions were
  // laid out for; its condensed cut keeps "Worker's Animation:" clear of its list.
  for (controls::TLabel* l : form_.Labels()) l->Font.Name = kCaptionFace;
  for (controls::TBitCheckBox* b : form_.CheckBoxes()) b->Font.Name = kCaptionFace;
  // The picture buttons go through the window's control host; the rest is drawn here.
  for (controls::TWispButton* b : form_.Buttons()) form_.Host.Add(*b);
  form_.Outline = OutlineKind::Dialog;
  form_.OutlineBottom = TFormOpt::kOutlineHeight;
  // The dialog reads its picture itself as it is created and reports a missing one.
  if (LoadPanel(TFormOpt::kBackground).empty()) {
    RebuildShape();
  }
}

void OptionsWindow::Opened() {
  described_.clear();
  TestLine("options " + Describe());
}

std::string OptionsWindow::Describe() const {
  auto on = [](const controls::TBitCheckBox& b) { return b.Checked() ? "1" : "0"; };
  auto item = [](const controls::TWispComboBox& c) { return c.ItemIndex() < 0 ? std::string("-") : c.Text(); };
  return std::string("CalcMoves=") + on(form_.bcbCalcMoves) + " EnableSound=" + on(form_.bcbEnableSounds) +
         " EnableMusic=" + on(form_.bcbEnableMusic) + " Performance=" + item(form_.cbPerformance) +
         " Speed=" + item(form_.cbSpeed) + " Skin=" + item(form_.cbSkins);
}

bool OptionsWindow::Stale() const {
  for (controls::TBitCheckBox* b : form_.CheckBoxes()) {
    if (b->NeedsRepaint()) return true;
  }
  for (controls::TWispComboBox* c : form_.ComboBoxes()) {
    if (c->NeedsRepaint()) return true;
  }
  return false;
}

void OptionsWindow::PaintBar(platform::Canvas& canvas, const TProgressBar& bar) {
  // A flat bar with a one-pixel border, filled in blocks up to its position.
  const platform::Rect box{bar.Left, bar.Top, bar.Width, bar.Height};
  canvas.FillRect(box, platform::Rgb{18, 13, 8});
  canvas.FrameRect(box, platform::Rgb{96, 80, 56});
  const int span = bar.Max - bar.Min;
  const int inner = bar.Width - 4;
  const int filled = span > 0 ? inner * (bar.Position - bar.Min) / span : 0;
  constexpr int kBlock = 6, kGap = 2;
  for (int x = 0; x < filled; x += kBlock + kGap) {
    const int w = std::min(kBlock, filled - x);
    canvas.FillRect(platform::Rect{bar.Left + 2 + x, bar.Top + 2, w, bar.Height - 4}, Highlight());
  }
}

void OptionsWindow::PaintControls(platform::Canvas& canvas) {
  for (const TImage* image : {&form_.imSoundBar, &form_.imMusicBar}) {
    if (const platform::Canvas* picture = kit_.pictures.Get(image->Picture)) canvas.Copy(*picture, image->Left, image->Top);
  }
  PaintBar(canvas, form_.ProgressBar2);
  PaintBar(canvas, form_.ProgressBar1);
  for (controls::TLabel* l : form_.Labels()) {
    if (l->Visible) kit_.painters.For(*l)->Paint(*l, canvas);
  }
  for (controls::TBitCheckBox* b : form_.CheckBoxes()) check_painter_.Paint(*b, canvas);
  for (controls::TWispComboBox* c : form_.ComboBoxes()) combo_painter_.Paint(*c, canvas, Highlight());
  const std::string now = Describe();
  if (now != described_ && !described_.empty()) {
    TestLine("options " + now);
  }
  described_ = now;
}

void OptionsWindow::PaintOverlay(platform::Canvas& canvas) {
  // The open list lies over every other control.
  if (controls::TWispComboBox* open = DroppedList()) combo_painter_.PaintList(*open, canvas, Highlight());
}

controls::TWispComboBox* OptionsWindow::DroppedList() const {
  for (controls::TWispComboBox* c : form_.ComboBoxes()) {
    if (c->DroppedDown()) return c;
  }
  return nullptr;
}

controls::TWispComboBox* OptionsWindow::ComboAt(int x, int y) const {
  for (controls::TWispComboBox* c : form_.ComboBoxes()) {
    if (c->Visible && c->Contains(x, y)) return c;
  }
  return nullptr;
}

controls::TBitCheckBox* OptionsWindow::CheckBoxAt(int x, int y) const {
  for (controls::TBitCheckBox* b : form_.CheckBoxes()) {
    if (b->Visible && b->Contains(x, y)) return b;
  }
  return nullptr;
}

void OptionsWindow::OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  const bool left = button == platform::MouseButton::Left;
  if (controls::TWispComboBox* open = DroppedList()) {
    if (open->ListItemAt(x - open->Left, y - open->Top) >= 0) {
      list_pressed_ = left;
      return;
    }
    if (!open->Contains(x, y)) {
      // The press that closes the list goes nowhere else.
      open->ClickOutside();
      Paint();
      return;
    }
  }
  if (controls::TWispComboBox* combo = ComboAt(x, y)) {
    pressed_combo_ = combo;
    combo->MouseDown(x - combo->Left, y - combo->Top, left);
    Paint();
    return;
  }
  if (controls::TBitCheckBox* box = CheckBoxAt(x, y)) {
    if (box->Enabled) {
      pressed_box_ = box;
      box->MouseDown(left);
      Paint();
      return;
    }
  }
  HostedWindow::OnMouseDown(button, shift, x, y);
}

void OptionsWindow::OnMouseMove(const platform::ShiftState& shift, int x, int y) {
  controls::TWispComboBox* now = ComboAt(x, y);
  if (now != hovered_combo_) {
    if (hovered_combo_ != nullptr) hovered_combo_->MouseLeave();
    hovered_combo_ = now;
    if (now != nullptr) now->MouseEnter();
  }
  if (controls::TWispComboBox* open = DroppedList()) {
    const int item = open->ListItemAt(x - open->Left, y - open->Top);
    if (item >= 0) open->ListMouseMove(item);
  }
  HostedWindow::OnMouseMove(shift, x, y);
  if (Stale()) Paint();
}

void OptionsWindow::OnMouseUp(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  const bool left = button == platform::MouseButton::Left;
  if (list_pressed_) {
    list_pressed_ = false;
    if (controls::TWispComboBox* open = DroppedList()) {
      const int item = open->ListItemAt(x - open->Left, y - open->Top);
      if (item >= 0) open->ListClick(item);
    }
    Paint();
    return;
  }
  if (controls::TWispComboBox* combo = pressed_combo_) {
    pressed_combo_ = nullptr;
    combo->MouseUp(x - combo->Left, y - combo->Top, ComboAt(x, y) == combo, left);
    Paint();
    return;
  }
  if (controls::TBitCheckBox* box = pressed_box_) {
    pressed_box_ = nullptr;
    box->MouseUp(CheckBoxAt(x, y) == box, left);
    Paint();
    return;
  }
  HostedWindow::OnMouseUp(button, shift, x, y);
}

void OptionsWindow::OnKeyDown(const platform::KeyPress& key) {
  const int vk = platform::VirtualKeyFromSdl(key.key);
  controls::TControl* active = form_.ActiveControl();
  const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  if (vk == controls::key::kTab) {
    form_.SelectNext(key.shift.shift);
  } else if (key.shift.alt && letter) {
    // Alt+letter: the check box whose caption has that accelerator.
    for (controls::TBitCheckBox* b : form_.CheckBoxes()) {
      if (b->DialogChar(static_cast<char>(vk))) break;
    }
  } else {
    for (controls::TWispComboBox* c : form_.ComboBoxes()) {
      if (c == active && !c->KeyDown(vk, key.shift.alt) && letter) c->KeyPress(static_cast<char>(vk));
    }
    for (controls::TBitCheckBox* b : form_.CheckBoxes()) {
      if (b == active && vk == controls::key::kSpace) b->KeyPress(' ');
    }
  }
  Paint();
}

}  // namespace qs::shell::app
