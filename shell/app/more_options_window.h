// The more options dialog on screen: the shaped window on the options' picture with
// the captions in the options' face, logging what its controls show for the tests.
#pragma once

#include <string>

#include "shell/app/dialog_window.h"
#include "shell/more_options_form.h"

namespace qs::shell::app {

class MoreOptionsWindow : public DialogWindow {
 public:
  MoreOptionsWindow(WindowKit& kit, TFormMore& form, platform::ShapedWindow& main);

  // "Key=value" for each row, values as the controls show them.
  std::string Describe() const;

 protected:
  void PaintControls(platform::Canvas& canvas) override;
  void Opened() override;

 private:
  TFormMore& form_;
  std::string described_;
};

}  // namespace qs::shell::app
