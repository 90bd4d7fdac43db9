// The options dialog on screen: the shaped 306 x 325 window on panel4.jpg with its
// labels, bitmap check boxes, volume rows, picture combo boxes and Close button, all
// in the dialog's control host, which routes the mouse and keys, moves the focus and
// draws an open list above every other control.
#pragma once

#include <string>

#include "shell/app/dialog_window.h"
#include "shell/options_form.h"

namespace qs::shell::app {

class OptionsWindow : public DialogWindow {
 public:
  // The face of the labels and check-box captions (a fontconfig pattern).
  static constexpr const char* kCaptionFace = "sans-serif:width=75";

  // `highlight` is the colour of the volume bars' blocks.
  OptionsWindow(WindowKit& kit, TFormOpt& form, platform::ShapedWindow& main, const controls::TColor& highlight);

  // A line for the log telling what the controls show.
  std::string Describe() const;

 protected:
  // Logs what the controls show whenever it changed; the host's painters draw them.
  void PaintControls(platform::Canvas& canvas) override;
  void Opened() override;

 private:
  TFormOpt& form_;
  std::string described_;
};

}  // namespace qs::shell::app
