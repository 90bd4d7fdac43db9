// Which picture a picture button shows after each event.
#include "controls/wisp_button.h"

namespace qs::controls {

TWispButton::TWispButton() {
  Top = 10;
  Left = 10;
  Height = 50;
  Width = 150;
}

// Every event goes through Show, which marks the button for repainting even when the picture is
// already the one shown.
void TWispButton::Show(ShownPicture picture) {
  shown_ = picture;
  dirty_ = true;
}

void TWispButton::SetDown(bool down) {
  down_ = down;
  Show(down ? ShownPicture::Press : ShownPicture::Main);
}

void TWispButton::SetFont(const TFont* font) {
  // A null font falls back to the button's own font. The refresh flag makes the next Paint pick
  // the picture again from Down.
  font_ = font ? font : &own_font_;
  picture_refresh_ = true;
  dirty_ = true;
}

void TWispButton::SetMainPict(const std::string& picture) {
  MainPict = picture;
  Show(ShownPicture::Main);  // shown at once, even while held down
}

void TWispButton::MouseDown(bool left_button) {
  if (!Enabled) return;  // a disabled button receives no presses
  left_pressed_ = left_button;
  Show(ShownPicture::Press);
}

void TWispButton::MouseUp(bool pointer_over, bool left_button) {
  if (!Enabled) return;
  // The press flag is read and cleared before anything else, so a second release raises no click.
  const bool was_pressed = left_pressed_;
  left_pressed_ = false;
  if (down_) {
    Show(ShownPicture::Press);
  } else {
    Show(pointer_over ? ShownPicture::MOver : ShownPicture::Main);
  }
  // A click needs all three: the press was a left one, the release is a left one, and the pointer
  // is still over the button.
  if (was_pressed && pointer_over && left_button && OnClick) OnClick();
}

void TWispButton::MouseEnter() {
  if (Enabled) Show(down_ ? ShownPicture::Press : ShownPicture::Main);
  if (OnMouseEnter) OnMouseEnter();
}

void TWispButton::MouseLeave() {
  // Unlike entering, leaving puts the picture back even while the button is disabled.
  Show(down_ ? ShownPicture::Press : ShownPicture::Main);
  if (OnMouseLeave) OnMouseLeave();
}

void TWispButton::Paint() {
  if (picture_refresh_) {
    shown_ = down_ ? ShownPicture::Press : ShownPicture::Main;
    picture_refresh_ = false;
  }
  dirty_ = false;
}

}  // namespace qs::controls
