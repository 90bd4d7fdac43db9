// The options dialog on screen: the shaped 306 x 325 window on panel4.jpg with its
// labels, bitmap check boxes, volume rows, picture combo boxes and Close button; the
// mouse and keys routed to them, the keyboard focus moved by Tab, and an open list
// drawn below its box above every other control.
#pragma once

#include <string>

#include "painters/check_box_painter.h"
#include "painters/combo_box_painter.h"
#include "shell/app/dialog_window.h"
#include "shell/options_form.h"

namespace qs::shell::app {

class OptionsWindow : public DialogWindow {
 public:
  // The face of the labels and check-box captions (a fontconfig pattern).
  static constexpr const char* kCaptionFace = "sans-serif:width=75";

  // `highlight` is the colour of the focused list's selection.
  OptionsWindow(WindowKit& kit, TFormOpt& form, platform::ShapedWindow& main, const controls::TColor& highlight);

  void OnKeyDown(const platform::KeyPress& key) override;
  void OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseMove(const platform::ShiftState& shift, int x, int y) override;
  void OnMouseUp(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;

  // A line for the log telling what the controls show.
  std::string Describe() const;

 protected:
  void PaintControls(platform::Canvas& canvas) override;
  void PaintOverlay(platform::Canvas& canvas) override;
  void Paint() { Repaint(true); }
  void Opened() override;
  bool Stale() const override;

 private:
  controls::TWispComboBox* DroppedList() const;
  controls::TWispComboBox* ComboAt(int x, int y) const;
  controls::TBitCheckBox* CheckBoxAt(int x, int y) const;
  void PaintBar(platform::Canvas& canvas, const TProgressBar& bar);
  platform::Rgb Highlight() const { return platform::Rgb{highlight_.r, highlight_.g, highlight_.b}; }

  TFormOpt& form_;
  const controls::TColor& highlight_;
  painters::CheckBoxPainter check_painter_;
  painters::ComboBoxPainter combo_painter_;
  // The control that took the press, until the release.
  controls::TBitCheckBox* pressed_box_ = nullptr;
  controls::TWispComboBox* pressed_combo_ = nullptr;
  controls::TWispComboBox* hovered_combo_ = nullptr;
  bool list_pressed_ = false;
  std::string described_;
};

}  // namespace qs::shell::app
