// The bitmap check box's states, glyph counts, clicks, keys and accelerator.
#include "controls/bit_check_box.h"

#include <algorithm>
#include <cctype>

namespace qs::controls {

namespace {

// Counts below 1 become 1 and counts above 2 become 2: 0 gives 1, and 5 gives 2.
int LimitCount(int n) { return std::clamp(n, 1, 2); }

}  // namespace

// The empty pictures load the three built-in glyphs. Being square, they set each count to 1, which
// the last line sets again.
TBitCheckBox::TBitCheckBox() {
  Width = 97;
  Height = 17;
  SetCheckedGlyph({});
  SetUncheckedGlyph({});
  SetGrayedGlyph({});
  checked_count_ = unchecked_count_ = grayed_count_ = 1;
}

void TBitCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  Repaint();
}

void TBitCheckBox::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Repaint();
}

void TBitCheckBox::SetGlyph(TGlyph& glyph, int& count, const TGlyph& given, const char* builtin) {
  // The count changes only when the height is nonzero and divides the width. 48×24 gives 2, 72×24
  // gives 3, which is limited to 2, and 50×24 leaves the count as it was.
  glyph = given.Picture.empty() ? TGlyph{builtin, kBuiltinGlyphSize, kBuiltinGlyphSize} : given;
  if (glyph.Height != 0 && glyph.Width % glyph.Height == 0) count = LimitCount(glyph.Width / glyph.Height);
  Repaint();
}

void TBitCheckBox::SetCheckedGlyph(const TGlyph& g) { SetGlyph(checked_, checked_count_, g, kBuiltinChecked); }
void TBitCheckBox::SetUncheckedGlyph(const TGlyph& g) { SetGlyph(unchecked_, unchecked_count_, g, kBuiltinUnchecked); }
void TBitCheckBox::SetGrayedGlyph(const TGlyph& g) { SetGlyph(grayed_, grayed_count_, g, kBuiltinGrayed); }

void TBitCheckBox::SetCheckedNumGlyphs(int n) { checked_count_ = LimitCount(n); Repaint(); }
void TBitCheckBox::SetUncheckedNumGlyphs(int n) { unchecked_count_ = LimitCount(n); Repaint(); }
void TBitCheckBox::SetGrayedNumGlyphs(int n) { grayed_count_ = LimitCount(n); Repaint(); }

const TGlyph& TBitCheckBox::CurrentGlyph() const {
  switch (state_) {
    case TCheckBoxState::cbChecked: return checked_;
    case TCheckBoxState::cbGrayed: return grayed_;
    default: return unchecked_;
  }
}

int TBitCheckBox::CurrentNumGlyphs() const {
  switch (state_) {
    case TCheckBoxState::cbChecked: return checked_count_;
    case TCheckBoxState::cbGrayed: return grayed_count_;
    default: return unchecked_count_;
  }
}

void TBitCheckBox::Toggle() {
  switch (state_) {
    case TCheckBoxState::cbUnchecked:
      SetState(AllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
      break;
    case TCheckBoxState::cbChecked: SetState(TCheckBoxState::cbUnchecked); break;
    case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbChecked); break;
  }
}

// Focus is requested only for a box that is visible and enabled.
void TBitCheckBox::TakeFocus() {
  if (CanFocus()) RequestFocus();
}

// The state changes before OnClick, so the handler sees the new state. The focus is taken last.
void TBitCheckBox::Click() {
  Toggle();
  if (OnClick) OnClick();
  TakeFocus();
}

void TBitCheckBox::MouseDown(bool left_button) {
  if (!Enabled) return;
  left_pressed_ = left_button;
  if (OnMouseDown) OnMouseDown();
}

// left_pressed_ is cleared on every release. A press released away from the box therefore cannot
// turn a later release into a click.
void TBitCheckBox::MouseUp(bool pointer_over, bool left_button) {
  if (!Enabled) return;
  const bool was_pressed = left_pressed_;
  left_pressed_ = false;
  if (was_pressed && pointer_over && left_button) Click();
  if (OnMouseUp) OnMouseUp();
}

void TBitCheckBox::KeyPress(char ch) {
  if (Enabled && ch == ' ') Click();
}

void TBitCheckBox::HostMouseDown(MouseButton button, const ShiftState&, int, int) {
  MouseDown(button == MouseButton::Left);
}

void TBitCheckBox::HostMouseUp(MouseButton button, const ShiftState&, int, int, bool over) {
  MouseUp(over, button == MouseButton::Left);
}

// Space with Alt or Ctrl is refused, leaving it to the host. true means the key was used.
bool TBitCheckBox::HostKeyDown(const controls::KeyPress& key) {
  if (key.key != Key::Space || key.shift.alt || key.shift.ctrl) return false;
  KeyPress(' ');
  return true;
}

bool TBitCheckBox::DialogChar(char ch) {
  const char mine = Accelerator(Caption);
  // The match ignores case, so a caption of "&Sound" answers both 's' and 'S'.
  if (mine == 0 || std::tolower(static_cast<unsigned char>(mine)) != std::tolower(static_cast<unsigned char>(ch))) {
    return false;
  }
  // A disabled or hidden box leaves its letter to the other controls and the window.
  if (!CanFocus()) return false;
  TakeFocus();
  // The box toggles only if the focus has arrived by the time TakeFocus returns. The letter counts
  // as used even when it has not.
  if (focused_) Toggle();
  return true;
}

void TBitCheckBox::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Repaint();
}

void TBitCheckBox::SetEnabled(bool enabled) {
  if (enabled == Enabled) return;
  Enabled = enabled;
  // Disabling drops the focus as well.
  if (!enabled) SetFocused(false);
  Repaint();
}

void TBitCheckBox::SetCaption(const std::string& caption) {
  Caption = caption;
  Repaint();
}

// "&&" is skipped, so "Save && &Quit" gives 'Q'. A lone '&' at the end gives 0, because the loop
// stops before the last character.
char Accelerator(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1];
  }
  return 0;
}

// "Save && &Quit" is shown as "Save & Quit". A lone '&' at the end is kept.
std::string VisibleCaption(const std::string& caption) {
  std::string shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// shown counts visible characters, so "&&" adds 1. "Save && &Quit" returns 7, the position of 'Q'
// in "Save & Quit".
int AcceleratorIndex(const std::string& caption) {
  int shown = 0;
  for (size_t i = 0; i < caption.size(); ++i, ++shown) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      if (caption[i + 1] != '&') return shown;
      ++i;
    }
  }
  return -1;
}

}  // namespace qs::controls
