// The go-to dialog on screen: its label, the one-to-three-digit field with a caret
// (the whole text selected when the dialog opens, so typing replaces it), Load and
// Cancel.
#pragma once

#include "shell/app/dialog_window.h"
#include "shell/goto_form.h"

namespace qs::shell::app {

class GotoWindow : public DialogWindow {
 public:
  // `highlight` is the colour of selected text.
  GotoWindow(WindowKit& kit, TFormGoto& form, platform::ShapedWindow& main, const controls::TColor& highlight);

  void OnKeyDown(const platform::KeyPress& key) override;
  void OnTextInput(const std::string& text) override;

 protected:
  void PaintControls(platform::Canvas& canvas) override;
  void SurfaceMouseDown(platform::MouseButton button, int x, int y) override;
  void Opened() override;

 private:
  void Type(const std::string& new_text);
  TFormGoto& form_;
  const controls::TColor& highlight_;
  bool all_selected_ = false;
};

}  // namespace qs::shell::app
