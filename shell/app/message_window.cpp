// The message dialog's window.
#include "shell/app/message_window.h"
#include "shell/app/test_lines.h"

#include <cstdio>

namespace qs::shell::app {

MessageWindow::MessageWindow(WindowKit& kit, TFormMess& form, platform::ShapedWindow& main)
    : DialogWindow(kit, form, main), form_(form) {
  SetDragStrip(&TFormMess::InDragStrip);
}

void MessageWindow::Opened() {
  TestLine("message " + form_.labMessF.Caption.Get());
}

void MessageWindow::SurfaceMouseDown(platform::MouseButton, int x, int y) {
  // A left press in the strip never arrives here: the window manager moves the window.
  if (TFormMess::InDragStrip(x, y)) StartDrag(x, y);
}

}  // namespace qs::shell::app
