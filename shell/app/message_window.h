// The message dialog on screen: one line of shadowed black text centred on the
// picture, an OK button, dragged by its top strip with any mouse button.
#pragma once

#include <string>

#include "shell/app/dialog_window.h"
#include "shell/message_form.h"

namespace qs::shell::app {

class MessageWindow : public DialogWindow {
 public:
  MessageWindow(WindowKit& kit, TFormMess& form, platform::ShapedWindow& main);

 protected:
  void PaintControls(platform::Canvas& canvas) override;
  void SurfaceMouseDown(platform::MouseButton button, int x, int y) override;
  void Opened() override;
  bool Stale() const override { return painted_text_ != form_.labMessF.Caption; }

 private:
  TFormMess& form_;
  std::string painted_text_;
};

}  // namespace qs::shell::app
