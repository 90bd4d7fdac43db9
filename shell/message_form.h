// The game's message dialog: one line of centred black text with a light copy one
// pixel lower and to the left, and an OK button.
#pragma once

#include "controls/control.h"
#include "controls/wisp_button.h"
#include "shell/dialog.h"

namespace qs::shell {

class TForm1;

class TFormMess : public TDialog {
 public:
  explicit TFormMess(TForm1& main);

  controls::TLabel labMessF2;  // light copy, drawn first
  controls::TLabel labMessF;   // the text
  controls::TWispButton elbtOk;

  void FormCreate();
  void FormActivate() override;
  // Enter, Space and Escape close the dialog as OK does.
  bool FormKeyDown(const controls::KeyPress& key);
  void elbtOkClick() { Close(); }
  // The drag strip: x 11..299, y 11..27.
  static bool InDragStrip(int x, int y) { return x > 10 && x < 300 && y > 10 && y < 28; }

 private:
  TForm1& main_;
};

}  // namespace qs::shell
