// The message dialog on screen: dragged by its top strip with any mouse button.
#pragma once

#include "shell/app/dialog_window.h"
#include "shell/message_form.h"

namespace qs::shell::app {

class MessageWindow : public DialogWindow {
 public:
  MessageWindow(WindowKit& kit, TFormMess& form, platform::ShapedWindow& main);

 protected:
  void SurfaceMouseDown(platform::MouseButton button, int x, int y) override;
  void Opened() override;

 private:
  TFormMess& form_;
};

}  // namespace qs::shell::app
