// State of the window controls the game draws: position, size, visibility, enabled
// flag, hint and the font of their text, and the input a control host hands them.
// A control changes its own state only through these handlers; painters read it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "controls/control_rect.h"
#include "controls/input.h"
#include "controls/property.h"

namespace qs::controls {

class ControlHost;

struct TColor {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clGray{128, 128, 128};

struct TFont {
  int Charset = 204;
  TColor Color = clWhite;
  int Height = -13;  // negative: character height in pixels
  int Size = 10;
  std::string Name = "MS Sans Serif";
  bool Bold = false;
  bool operator==(const TFont&) const = default;
};

class TControl {
 public:
  TControl() = default;
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
 protected:
  bool dirty_ = true;  // declared before the properties that mark it

 public:
  Property<bool> Visible{dirty_, true};
  Property<bool> Enabled{dirty_, true};
  std::string Hint;
  bool ShowHint = true;

  bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
  TRect BoundsRect() const { return TRect{Left, Top, Width, Height}; }

  // Repainting: a control is dirty after any change it shows, until its host has
  // drawn it.
  bool NeedsRepaint() const { return dirty_; }
  void Invalidate() { dirty_ = true; }
  void ClearRepaintRequest() { dirty_ = false; }
  // The control's own step before it is drawn (state a paint settles). The host runs
  // it; painters never change a control.
  virtual void Paint() {}

  // What the host hands the control. Coordinates are the window's client pixels.
  // Whether a press at a point of the control goes to it (when visible and enabled).
  virtual bool TakesMouse() const { return false; }
  virtual void HostMouseDown(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  virtual void HostMouseMove(const ShiftState& /*shift*/, int /*x*/, int /*y*/) {}
  // `over`: whether this control is the one under the pointer now.
  virtual void HostMouseUp(MouseButton /*button*/, const ShiftState& /*shift*/, int /*x*/, int /*y*/, bool /*over*/) {}
  virtual void HostMouseWheel(int /*steps*/) {}
  virtual void HostMouseEnter() {}
  virtual void HostMouseLeave() {}
  // Keyboard focus: controls that are tab stops take it by Tab and by a click.
  virtual bool HostTabStop() const { return false; }
  virtual void HostFocusChanged(bool /*focused*/) {}
  // A key for the focused control; returns whether it used it.
  virtual bool HostKeyDown(const KeyPress& /*key*/) { return false; }
  virtual void HostTextInput(const std::string& /*text*/) {}
  // An Alt+letter or digit offered to every control in turn (`ch` is the capital
  // letter or the digit); returns whether it was this control's accelerator.
  virtual bool HostDialogChar(char /*ch*/) { return false; }
  // A list that drops down over other controls. While it is open the host hands this
  // control every press, also outside it, and draws the popup above all controls.
  virtual bool PopupOpen() const { return false; }
  // The popup's rectangle in the window's client pixels.
  virtual TRect PopupRect() const { return {}; }

 protected:
  // The control asks for the keyboard focus: its host gives it when it may; a control
  // on its own takes it at once.
  void RequestFocus();

 private:
  friend class ControlHost;
  ControlHost* host_ = nullptr;
};

enum class TLabelAlignment { taLeftJustify, taCenter, taRightJustify };

class TLabel : public TControl {
 public:
  Property<std::string> Caption{dirty_};
  TFont Font;
  TColor BackColor = clGray;
  bool Transparent = false;
  TLabelAlignment Alignment = TLabelAlignment::taLeftJustify;
  // A caption too wide for the label even in the condensed cut ends in "…" where the
  // label ends, rather than being cut off mid-letter.
  bool EllipsisEnd = false;

  // A label with either handler takes the mouse. OnClick: a left press and release on it.
  std::function<void(MouseButton button, const ShiftState& shift, int x, int y)> OnMouseDown;
  std::function<void()> OnClick;

  bool TakesMouse() const override { return OnMouseDown || OnClick; }
  void HostMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override;
  void HostMouseUp(MouseButton button, const ShiftState& shift, int x, int y, bool over) override;

 private:
  bool left_pressed_ = false;
};

}  // namespace qs::controls
