// The go-to dialog's window and its edit field.
#include "shell/app/goto_window.h"

namespace qs::shell::app {

GotoWindow::GotoWindow(WindowKit& kit, TFormGoto& form, platform::ShapedWindow& main,
                       const controls::TColor& highlight)
    : DialogWindow(kit, form, main, "\\MDL\\panel2.jpg", form.ClientHeight, {&form.fbLoadMap, &form.fbCancel},
                   {&form.Label1, &form.feMapNo, &form.fbLoadMap, &form.fbCancel}),
      form_(form),
      highlight_(highlight) {}

// Starting with the whole text selected makes the first typed character replace it.
void GotoWindow::Opened() {
  all_selected_ = true;
  SDL_StartTextInput();
}

void GotoWindow::Type(const std::string& new_text) {
  // Any edit clears the selection, so the caret shows after the new text.
  all_selected_ = false;
  form_.SetFieldText(new_text);
  Paint();
}

void GotoWindow::OnTextInput(const std::string& text) {
  // With "12" selected, typing "5" gives "5"; without a selection it gives "125".
  Type(all_selected_ ? text : form_.feMapNo.Text + text);
}

void GotoWindow::OnKeyDown(const platform::KeyPress& key) {
  if (key.key == SDLK_BACKSPACE) {
    // With everything selected, backspace empties the field; otherwise it removes the last byte.
    std::string text = all_selected_ ? std::string() : form_.feMapNo.Text;
    if (!text.empty()) text.pop_back();
    Type(text);
  }
}

void GotoWindow::SurfaceMouseDown(platform::MouseButton, int x, int y) {
  // A click inside the field only drops the selection; it never moves the caret within the text.
  if (form_.feMapNo.Contains(x, y) && all_selected_) {
    all_selected_ = false;  // a click puts the caret after the text
    Paint();
  }
}

void GotoWindow::PaintControls(platform::Canvas& canvas) {
  PaintLabel(canvas, form_.Label1, kit_.fonts);
  const TFlatEdit& field = form_.feMapNo;
  const platform::Rect box{field.Left, field.Top, field.Width, field.Height};
  canvas.FillRect(box, platform::Rgb{255, 255, 255});
  canvas.FrameRect(box, platform::Rgb{64, 64, 64});
  const platform::TextFont& font = kit_.fonts.Get("MS Sans Serif", 13);
  const int text_x = field.Left + 4;
  // Centres the line vertically: a field 21 high with a 13-pixel line puts text_y at Top + 4.
  const int text_y = field.Top + (field.Height - font.LineHeight()) / 2;
  const int width = font.TextWidth(field.Text);
  platform::Rgb ink{0, 0, 0};
  // The highlight band is drawn only for non-empty text, with white ink on top of it.
  if (all_selected_ && width > 0) {
    canvas.FillRect(platform::Rect{text_x, text_y, width, font.LineHeight()},
                    platform::Rgb{highlight_.r, highlight_.g, highlight_.b});
    ink = platform::Rgb{255, 255, 255};
  }
  canvas.DrawText(font, field.Text, text_x, text_y, ink);
  // The caret is 1 pixel wide, one pixel past the text end, and is drawn only when nothing is
  // selected.
  if (!all_selected_) canvas.FillRect(platform::Rect{text_x + width + 1, text_y, 1, font.LineHeight()}, ink);
}

}  // namespace qs::shell::app
