// One window's controls and the input they get: presses go to the topmost visible,
// enabled control that takes the mouse there, which keeps the mouse until the
// release; the pointer entering and leaving controls; keyboard focus with Tab and
// Shift+Tab in control order; keys and typed text to the focused control; Alt+letter
// accelerators offered to every control; an open popup list that takes every press
// and key first; the hint under the pointer; and whether anything must be repainted.
// Every window of the game has one; the window that shows it draws the controls in
// order and the open popup last.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace qs::controls {

class ControlHost {
 public:
  ControlHost() = default;
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  // Adds a control on top of those added before it (and after them in Tab order).
  // The control asks this host for the focus from then on; the host must outlive
  // its controls' use.
  void Add(TControl& control);
  const std::vector<TControl*>& Controls() const { return controls_; }

  // The topmost visible control at a point, disabled ones included.
  TControl* At(int x, int y) const;

  // Mouse input in client pixels. MouseDown returns false when no control took the
  // press: it is then a press on the window's own surface.
  bool MouseDown(MouseButton button, const ShiftState& shift, int x, int y);
  void MouseMove(const ShiftState& shift, int x, int y);
  // Returns whether a control took the release (the one that took the press).
  bool MouseUp(MouseButton button, const ShiftState& shift, int x, int y);
  void MouseWheel(int steps);
  // The pointer has left the window.
  void MouseLeft();
  TControl* Captured() const { return captured_; }
  // The control holding the mouse lets it go without a release (a modal dialog takes
  // over the mouse, for instance).
  void ReleaseCapture() { captured_ = nullptr; }
  TControl* Hovered() const { return hovered_; }

  // Keys. With KeyPreview the window's handler sees each key first; a handler that
  // returns true has used it. An open popup gets each key next; then Tab and
  // Shift+Tab move the focus; what is left goes to the focused control; an Alt+letter
  // or digit it does not use is offered to every control as an accelerator; the rest
  // goes to the window's handler.
  bool KeyPreview = false;
  std::function<bool(const KeyPress&)> OnKeyDown;
  void KeyDown(const KeyPress& key);
  void TextInput(const std::string& text);

  TControl* Focused() const { return focused_; }
  // Gives the focus to a visible, enabled tab stop, or takes it from every control
  // (nullptr); any other control is refused and the focus stays where it is.
  void SetFocus(TControl* control);
  // Focus to the first tab stop (as a dialog is shown).
  void FocusFirst();
  void FocusNext(bool backwards);

  // The open popup, if any.
  TControl* Popup() const;

  // The control under the pointer at a point: none over an open popup, which lies
  // above every control; otherwise At.
  TControl* Under(int x, int y) const;
  // The hint for a point: that of the control under the pointer, if it shows hints.
  std::string HintAt(int x, int y) const;

  // Repainting: true when a control changed since the last Painted(), or Invalidate().
  bool NeedsRepaint() const;
  void Invalidate() { dirty_ = true; }
  // Runs every control's own paint step before the window draws them.
  void PreparePaint();
  // The window has drawn every control as it is now.
  void Painted();

 private:
  bool CanFocus(const TControl* c) const;
  bool OfferAccelerator(const KeyPress& key);
  std::vector<TControl*> controls_;
  TControl* captured_ = nullptr;
  TControl* hovered_ = nullptr;
  TControl* focused_ = nullptr;
  bool dirty_ = true;
  int last_x_ = -1, last_y_ = -1;
};

}  // namespace qs::controls
