// Routing a window's input to its controls.
#include "controls/control_host.h"

#include <algorithm>

namespace qs::controls {

// Marks the host dirty so the new control is drawn; setting host_ makes the control's RequestFocus
// go through SetFocus from now on.
void ControlHost::Add(TControl& control) {
  controls_.push_back(&control);
  control.host_ = this;
  dirty_ = true;
}

// Through a host, SetFocus decides and refuses anything but a visible, enabled tab stop; without
// one, only visibility and the enabled flag are checked.
void TControl::RequestFocus() {
  if (host_ != nullptr) {
    host_->SetFocus(this);
  } else if (Visible && Enabled) {
    HostFocusChanged(true);
  }
}

TControl* ControlHost::At(int x, int y) const {
  // Walks from the last added control back, so the topmost one wins where controls overlap.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->Visible && (*it)->Contains(x, y)) return *it;
  }
  return nullptr;
}

TControl* ControlHost::Under(int x, int y) const {
  // A point inside an open popup belongs to no control below it, so nothing there is hovered or
  // hinted.
  if (const TControl* popup = Popup(); popup != nullptr && popup->PopupRect().Contains(x, y)) return nullptr;
  return At(x, y);
}

TControl* ControlHost::Popup() const {
  for (TControl* c : controls_) {
    if (c->Visible && c->PopupOpen()) return c;
  }
  return nullptr;
}

bool ControlHost::MouseDown(MouseButton button, const ShiftState& shift, int x, int y) {
  if (captured_ != nullptr) return true;  // a second button while one is held
  // An open popup takes the press wherever it falls, without the search below.
  TControl* target = Popup();
  if (target == nullptr) {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      TControl* c = *it;
      if (c->Visible && c->Enabled && c->TakesMouse() && c->Contains(x, y)) {
        target = c;
        break;
      }
    }
  }
  if (target == nullptr) return false;
  captured_ = target;
  // Focus moves before the press is handed on, so the control's focus handler runs first; a
  // control that is not a tab stop leaves the focus alone.
  if (CanFocus(target)) SetFocus(target);
  target->HostMouseDown(button, shift, x, y);
  return true;
}

void ControlHost::MouseMove(const ShiftState& shift, int x, int y) {
  last_x_ = x;
  last_y_ = y;
  TControl* now = Under(x, y);
  if (now != hovered_) {
    TControl* left = hovered_;
    hovered_ = now;
    if (left != nullptr) left->HostMouseLeave();
    if (now != nullptr) now->HostMouseEnter();
  }
  // A held control gets every move, even away from it; otherwise an open popup; otherwise the
  // enabled control under the pointer.
  if (captured_ != nullptr) {
    captured_->HostMouseMove(shift, x, y);
  } else if (TControl* popup = Popup()) {
    popup->HostMouseMove(shift, x, y);
  } else if (now != nullptr && now->Enabled) {
    now->HostMouseMove(shift, x, y);
  }
}

bool ControlHost::MouseUp(MouseButton button, const ShiftState& shift, int x, int y) {
  TControl* target = captured_;
  if (target == nullptr) return false;
  captured_ = nullptr;
  TControl* under = Under(x, y);
  if (under != hovered_) {  // the pointer may have moved without a motion event
    TControl* left = hovered_;
    hovered_ = under;
    if (left != nullptr) left->HostMouseLeave();
    if (under != nullptr) under->HostMouseEnter();
  }
  // `over` is true only when the release lands on the control that took the press.
  target->HostMouseUp(button, shift, x, y, under == target);
  return true;
}

void ControlHost::MouseWheel(int steps) {
  TControl* target = Popup();
  if (target == nullptr) target = focused_;
  // Popup first, then the focused control; a disabled hovered control gets no wheel.
  if (target == nullptr && hovered_ != nullptr && hovered_->Enabled) target = hovered_;
  if (target != nullptr) target->HostMouseWheel(steps);
}

void ControlHost::MouseLeft() {
  last_x_ = last_y_ = -1;
  if (captured_ != nullptr || hovered_ == nullptr) return;  // a held control keeps the mouse
  TControl* left = hovered_;
  hovered_ = nullptr;
  left->HostMouseLeave();
}

bool ControlHost::CanFocus(const TControl* c) const {
  return c != nullptr && c->Visible && c->Enabled && c->HostTabStop();
}

void ControlHost::SetFocus(TControl* control) {
  if (control == focused_) return;
  if (control != nullptr && !CanFocus(control)) return;
  TControl* old = focused_;
  // focused_ changes before either handler runs, so both see the new owner; the old control hears
  // of its loss first.
  focused_ = control;
  if (old != nullptr) old->HostFocusChanged(false);
  if (control != nullptr) control->HostFocusChanged(true);
}

void ControlHost::FocusFirst() {
  for (TControl* c : controls_) {
    if (CanFocus(c)) {
      // SetFocus would return early for this control, so its handler is called here directly.
      if (c == focused_) c->HostFocusChanged(true);  // shown again: as if newly focused
      SetFocus(c);
      return;
    }
  }
  SetFocus(nullptr);
}

void ControlHost::FocusNext(bool backwards) {
  const int n = static_cast<int>(controls_.size());
  if (n == 0) return;
  int start = static_cast<int>(std::find(controls_.begin(), controls_.end(), focused_) - controls_.begin());
  // With no focused control, the search starts just outside an end: for n = 3 forward, start 2
  // plus step 1 gives 0; backwards, start 0 gives ((0 - 1) % 3 + 3) % 3 = 2.
  if (start == n) start = backwards ? 0 : n - 1;
  for (int step = 1; step <= n; ++step) {
    // Adding n before the second modulo keeps a backward index non-negative.
    const int i = ((start + (backwards ? -step : step)) % n + n) % n;
    if (CanFocus(controls_[static_cast<size_t>(i)])) {
      SetFocus(controls_[static_cast<size_t>(i)]);
      return;
    }
  }
}

void ControlHost::KeyDown(const KeyPress& key) {
  if (KeyPreview && OnKeyDown && OnKeyDown(key)) return;
  if (focused_ != nullptr && !CanFocus(focused_)) SetFocus(nullptr);  // hidden or disabled meanwhile
  TControl* popup = Popup();
  if (popup != nullptr && popup->HostKeyDown(key)) return;
  if (key.key == Key::Tab && !key.shift.ctrl && !key.shift.alt) {
    FocusNext(key.shift.shift);
    return;
  }
  // The popup is skipped here since it has already been offered this key.
  if (focused_ != nullptr && focused_ != popup && focused_->HostKeyDown(key)) return;
  if (OfferAccelerator(key)) return;
  // With KeyPreview the handler has already seen the key, so it is not called twice.
  if (!KeyPreview && OnKeyDown) OnKeyDown(key);
}

bool ControlHost::OfferAccelerator(const KeyPress& key) {
  const int vk = key.virtual_key;
  const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  if (!key.shift.alt || key.shift.ctrl || !letter) return false;
  // Controls are asked in add order; the first that claims the character ends the search.
  for (TControl* c : controls_) {
    if (c->HostDialogChar(static_cast<char>(vk))) return true;
  }
  return false;
}

void ControlHost::TextInput(const std::string& text) {
  // Text is dropped when the focused control has been hidden or disabled since it took the focus.
  if (focused_ != nullptr && CanFocus(focused_)) focused_->HostTextInput(text);
}

std::string ControlHost::HintAt(int x, int y) const {
  const TControl* c = Under(x, y);
  // Disabled controls still show their hint, since Under includes them.
  return (c != nullptr && c->ShowHint) ? c->Hint : std::string();
}

bool ControlHost::NeedsRepaint() const {
  if (dirty_) return true;
  return std::any_of(controls_.begin(), controls_.end(), [](const TControl* c) { return c->NeedsRepaint(); });
}

void ControlHost::PreparePaint() {
  for (TControl* c : controls_) c->Paint();
}

void ControlHost::Painted() {
  for (TControl* c : controls_) c->ClearRepaintRequest();
  dirty_ = false;
}

}  // namespace qs::controls
