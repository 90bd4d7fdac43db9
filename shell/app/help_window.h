// The help page on screen: the message dialog's picture drawn to the page's size (its
// corners and edges kept, its middle stretched), dragged by its top strip.
#pragma once

#include <string>

#include "shell/app/dialog_window.h"
#include "shell/help_form.h"

namespace qs::shell::app {

class HelpWindow : public DialogWindow {
 public:
  HelpWindow(WindowKit& kit, THelpForm& form, platform::ShapedWindow& main);

  // The picture, sliced at kCutX / kCutY and stretched in between to the client size.
  std::string LoadPanel(const std::string& data_path) override;

  // Where the picture is cut: columns left of kCutLeft and right of its width less
  // kCutRight keep their size, and so do rows above kCutTop and below its height less
  // kCutBottom.
  static constexpr int kCutLeft = 40, kCutRight = 40, kCutTop = 55, kCutBottom = 95;

 protected:
  void SurfaceMouseDown(platform::MouseButton button, int x, int y) override;
  void Opened() override;

 private:
  THelpForm& form_;
};

}  // namespace qs::shell::app
