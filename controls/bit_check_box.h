// The bitmap check box: a three-state check box (unchecked, checked, greyed) that
// shows a glyph picture for each state and draws its own caption with an "&"
// accelerator. This is its behaviour; drawing belongs to its painter.
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"

namespace qs::controls {

enum class TCheckBoxState { cbUnchecked = 0, cbChecked = 1, cbGrayed = 2 };
enum class TAlignment { taLeftJustify, taRightJustify };

// A glyph picture: its data path (or the name of a built-in image) and its size. It
// holds one image, or two of equal width side by side (enabled, then disabled).
struct TGlyph {
  std::string Picture;
  int Width = 0;
  int Height = 0;
  bool operator==(const TGlyph&) const = default;
};

// The built-in glyphs, used when a glyph is set to none.
inline constexpr const char* kBuiltinChecked = "CHECKED";
inline constexpr const char* kBuiltinUnchecked = "UNCHECKED";
inline constexpr const char* kBuiltinGrayed = "GRAYED";
inline constexpr int kBuiltinGlyphSize = 24;

class TBitCheckBox : public TControl {
 public:
  TBitCheckBox();

  std::string Caption;
  TFont Font;
  TColor Color{255, 255, 255};
  bool AllowGrayed = false;
  bool Ctl3D = true;
  bool TabStop = true;

  std::function<void()> OnClick;
  std::function<void()> OnMouseDown;
  std::function<void()> OnMouseUp;

  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Setting a glyph copies it; an empty picture loads the built-in image instead. A
  // width that is an exact multiple of the height sets the glyph count.
  const TGlyph& CheckedGlyph() const { return checked_; }
  const TGlyph& UncheckedGlyph() const { return unchecked_; }
  const TGlyph& GrayedGlyph() const { return grayed_; }
  void SetCheckedGlyph(const TGlyph& glyph);
  void SetUncheckedGlyph(const TGlyph& glyph);
  void SetGrayedGlyph(const TGlyph& glyph);
  // Glyph counts are limited to 1..2.
  int CheckedNumGlyphs() const { return checked_count_; }
  int UncheckedNumGlyphs() const { return unchecked_count_; }
  int GrayedNumGlyphs() const { return grayed_count_; }
  void SetCheckedNumGlyphs(int n);
  void SetUncheckedNumGlyphs(int n);
  void SetGrayedNumGlyphs(int n);
  // The glyph and count of the current state.
  const TGlyph& CurrentGlyph() const;
  int CurrentNumGlyphs() const;

  // unchecked -> greyed (AllowGrayed) or checked; checked -> unchecked; greyed -> checked.
  virtual void Toggle();

  // A completed left click: Toggle, OnClick, then the box takes the focus.
  void Click();
  // Mouse press and release on the box; a left press released over it is a click.
  void MouseDown(bool left_button = true);
  void MouseUp(bool pointer_over, bool left_button = true);
  // A key typed while the box has the focus: space clicks it.
  void KeyPress(char ch);
  // An Alt+key accelerator offered by the window: returns whether it was ours, which
  // needs the box enabled and visible. Ours takes the focus and toggles without OnClick.
  bool DialogChar(char ch);

  bool Focused() const { return focused_; }
  void SetFocused(bool focused);
  bool CanFocus() const { return Visible && Enabled; }
  void SetEnabled(bool enabled);
  void SetCaption(const std::string& caption);

  // What the window's control host hands the box: a left press and release over it
  // clicks it, the focus comes and goes with the host's, space clicks it, and the
  // Alt key of its caption toggles it. Tab order follows TabStop.
  bool TakesMouse() const override { return true; }
  bool HostTabStop() const override { return TabStop; }
  void HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override;
  void HostMouseUp(MouseButton button, const ShiftState& shift, int x, int y, bool over) override;
  void HostFocusChanged(bool focused) override { SetFocused(focused); }
  bool HostKeyDown(const controls::KeyPress& key) override;
  bool HostDialogChar(char ch) override { return DialogChar(ch); }

 private:
  // Asks for the focus: the host gives it; a box on its own takes it.
  void TakeFocus();
  void Repaint() { Invalidate(); }
  void SetGlyph(TGlyph& glyph, int& count, const TGlyph& given, const char* builtin);

  TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
  TAlignment alignment_ = TAlignment::taRightJustify;
  TGlyph checked_, unchecked_, grayed_;
  int checked_count_ = 1, unchecked_count_ = 1, grayed_count_ = 1;
  bool focused_ = false;
  bool left_pressed_ = false;
};

// The character after the caption's "&" ("&&" is a plain "&"), or 0 when none.
char Accelerator(const std::string& caption);
// The caption as shown: "&" markers removed, "&&" shown as "&".
std::string VisibleCaption(const std::string& caption);
// Index in the visible caption of the underlined character, or -1.
int AcceleratorIndex(const std::string& caption);

}  // namespace qs::controls
