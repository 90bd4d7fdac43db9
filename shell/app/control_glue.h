// How the controls of a real window meet the mouse and the screen: the press, release,
// enter and leave of picture buttons (the pressed button keeps the mouse until the
// release), and the drawing of labels.
#pragma once

#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/wisp_button.h"
#include "platform/canvas.h"
#include "platform/text_font.h"
#include "platform/window.h"

namespace qs::shell::app {

class ButtonMouse {
 public:
  // The window's picture buttons in its control order (later ones lie on top).
  explicit ButtonMouse(std::vector<controls::TWispButton*> buttons) : buttons_(std::move(buttons)) {}

  // The visible button at (x, y), disabled ones included.
  controls::TWispButton* At(int x, int y) const;
  // A press on an enabled button goes to it; returns whether it did.
  bool Down(platform::MouseButton button, int x, int y);
  // The release goes to the button that took the press; returns whether one did.
  bool Up(platform::MouseButton button, int x, int y);
  // Enter and leave as the pointer moves; (-1, -1) when it has left the window.
  void Move(int x, int y);
  bool Captured() const { return captured_ != nullptr; }

 private:
  std::vector<controls::TWispButton*> buttons_;
  controls::TWispButton* captured_ = nullptr;
  controls::TWispButton* hovered_ = nullptr;
};

// The font of a control's text: family, character height in pixels, weight.
const platform::TextFont& FontOf(platform::FontCache& fonts, const controls::TFont& font);

// Draws a visible label: its background unless transparent, its caption aligned in
// its rectangle (centred labels also centred from top to bottom).
void PaintLabel(platform::Canvas& canvas, const controls::TLabel& label, platform::FontCache& fonts);

// The hint shown for a point: the topmost visible control there that shows hints.
std::string HintAt(const std::vector<const controls::TControl*>& controls, int x, int y);

}  // namespace qs::shell::app
