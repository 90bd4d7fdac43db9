// Picture buttons and labels in a real window.
#include "shell/app/control_glue.h"

#include <cstdlib>

namespace qs::shell::app {

// Walks from the back because later buttons lie on top; a disabled button still answers, so a
// press on it never reaches an enabled one below.
controls::TWispButton* ButtonMouse::At(int x, int y) const {
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    if ((*it)->Visible && (*it)->Contains(x, y)) return *it;
  }
  return nullptr;
}

// The button that takes the press gets the release in Up, wherever the pointer is then.
bool ButtonMouse::Down(platform::MouseButton button, int x, int y) {
  controls::TWispButton* b = At(x, y);
  if (b == nullptr || !b->Enabled) return false;
  captured_ = b;
  b->MouseDown(button == platform::MouseButton::Left);
  return true;
}

bool ButtonMouse::Up(platform::MouseButton button, int x, int y) {
  controls::TWispButton* b = captured_;
  if (b == nullptr) return false;
  captured_ = nullptr;
  // Over only if the pointer is on that button with nothing above it. Clearing hovered_ makes the
  // next Move there send MouseEnter again; setting it keeps a second enter from firing.
  const bool over = At(x, y) == b;
  if (!over && hovered_ == b) hovered_ = nullptr;
  b->MouseUp(over, button == platform::MouseButton::Left);
  if (over) hovered_ = b;
  return true;
}

void ButtonMouse::Move(int x, int y) {
  controls::TWispButton* now = At(x, y);
  if (now == hovered_) return;
  if (hovered_ != nullptr) hovered_->MouseLeave();
  hovered_ = now;
  if (now != nullptr) now->MouseEnter();
}

const platform::TextFont& FontOf(platform::FontCache& fonts, const controls::TFont& font) {
  // The absolute value makes a negative Height give the same pixel size as the positive one.
  return fonts.Get(font.Name, std::abs(font.Height), font.Bold);
}

void PaintLabel(platform::Canvas& canvas, const controls::TLabel& label, platform::FontCache& fonts) {
  if (!label.Visible) return;
  const platform::Rect box{label.Left, label.Top, label.Width, label.Height};
  if (!label.Transparent) {
    canvas.FillRect(box, platform::Rgb{label.BackColor.r, label.BackColor.g, label.BackColor.b});
  }
  const platform::TextFont& font = FontOf(fonts, label.Font);
  const int width = font.TextWidth(label.Caption);
  int x = label.Left;
  int y = label.Top;
  if (label.Alignment == controls::TLabelAlignment::taCenter) {
    // e.g. a 100-wide label with 60-pixel text starts 20 pixels in; right-justified it would start
    // 40 in.
    x += (label.Width - width) / 2;
    y += (label.Height - font.LineHeight()) / 2;
  } else if (label.Alignment == controls::TLabelAlignment::taRightJustify) {
    x += label.Width - width;
  }
  // A label shows only what fits its rectangle.
  platform::Canvas clip(label.Width, label.Height);
  // The clip starts as a copy of the window under the label, so what lies there stays under the
  // text, and text past the rectangle is dropped on the copy back.
  clip.Copy(canvas, -label.Left, -label.Top);
  clip.DrawText(font, label.Caption, x - label.Left, y - label.Top,
                platform::Rgb{label.Font.Color.r, label.Font.Color.g, label.Font.Color.b});
  canvas.Copy(clip, label.Left, label.Top);
}

std::string HintAt(const std::vector<const controls::TControl*>& controls, int x, int y) {
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const controls::TControl* c = *it;
    // The topmost visible control decides: if it hides hints the result is empty, even over a
    // control beneath that shows one.
    if (c->Visible && c->Contains(x, y)) return c->ShowHint ? c->Hint : std::string();
  }
  return {};
}

}  // namespace qs::shell::app
