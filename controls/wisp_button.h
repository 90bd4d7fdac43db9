// The picture button of every window: three pictures (normal, mouse-over, pressed),
// a caption drawn on them in the colour of a shared font, and a held-down state.
// This is its behaviour; a painter draws it from this state without changing it.
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"

namespace qs::controls {

enum class ShownPicture { Main, MOver, Press };

class TWispButton : public TControl {
 public:
  TWispButton();

  // Settings of the window design.
  int XOffset = 20;
  int YOffset = 8;
  Property<std::string> Text{dirty_};
  std::string MainPict;   // picture files (data paths) of the three states
  std::string MOverPict;
  std::string PressPict;
  bool Stretch = false;
  bool Transparent = false;

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

  bool Down() const { return down_; }
  void SetDown(bool down);
  // The font is shared, not copied: the caller keeps it alive.
  const TFont* Font() const { return font_; }
  void SetFont(const TFont* font);
  void SetMainPict(const std::string& picture);

  ShownPicture Shown() const { return shown_; }
  bool PictureRefreshPending() const { return picture_refresh_; }

  // Events of the table of pictures. Any button shows the pressed picture; only a
  // left press can end in a click.
  void MouseDown(bool left_button = true);
  // `pointer_over` is whether the button is the control under the pointer now.
  // A left release over the button it was pressed on raises OnClick.
  void MouseUp(bool pointer_over, bool left_button);
  void MouseEnter();
  void MouseLeave();
  // The paint step: a pending refresh re-selects the picture for `Down`.
  void Paint() override;

  // The host's input, turned into the events above.
  bool TakesMouse() const override { return true; }
  void HostMouseDown(MouseButton button, const ShiftState&, int, int) override {
    MouseDown(button == MouseButton::Left);
  }
  void HostMouseUp(MouseButton button, const ShiftState&, int, int, bool over) override {
    MouseUp(over, button == MouseButton::Left);
  }
  void HostMouseEnter() override { MouseEnter(); }
  void HostMouseLeave() override { MouseLeave(); }

  // The caption's pixel origin on a picture (one lower on the pressed picture).
  int CaptionX() const { return XOffset; }
  int CaptionY(ShownPicture on) const { return on == ShownPicture::Press ? YOffset + 1 : YOffset; }

 private:
  void Show(ShownPicture picture);
  bool down_ = false;
  bool left_pressed_ = false;
  bool picture_refresh_ = true;
  ShownPicture shown_ = ShownPicture::Main;
  TFont own_font_;
  const TFont* font_ = &own_font_;
};

}  // namespace qs::controls
