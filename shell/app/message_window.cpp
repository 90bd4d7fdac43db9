// The message dialog's window.
#include "shell/app/message_window.h"

#include <cstdio>

namespace qs::shell::app {

MessageWindow::MessageWindow(WindowKit& kit, TFormMess& form, platform::ShapedWindow& main)
    : DialogWindow(kit, form, main, "\\MDL\\panel2.jpg", form.ClientHeight, {&form.elbtOk},
                   {&form.labMessF2, &form.labMessF, &form.elbtOk}),
      form_(form) {
  SetDragStrip(&TFormMess::InDragStrip);
}

void MessageWindow::Opened() {
  std::printf("message %s\n", form_.labMessF.Caption.c_str());
  std::fflush(stdout);
}

void MessageWindow::PaintControls(platform::Canvas& canvas) {
  painted_text_ = form_.labMessF.Caption;
  PaintLabel(canvas, form_.labMessF2, kit_.fonts);
  PaintLabel(canvas, form_.labMessF, kit_.fonts);
}

void MessageWindow::SurfaceMouseDown(platform::MouseButton button, int x, int y) {
  // A left press in the strip never arrives here: the window manager moves the window.
  if (TFormMess::InDragStrip(x, y)) StartDrag(x, y);
}

}  // namespace qs::shell::app
