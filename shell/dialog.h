// A dialog window's plain state: a window of the game that is shown modally.
#pragma once

#include "shell/form.h"

namespace qs::shell {

class TDialog : public TForm {
 public:
  // Called each time the dialog is shown.
  virtual void FormActivate() {}
  void Close() { Visible = false; }

  // Centres this dialog over a window: top = its top + its height / 2 - ours / 2.
  void CentreOver(int left, int top, int width, int height) {
    Top = top + height / 2 - ClientHeight / 2;
    Left = left + width / 2 - ClientWidth / 2;
  }
};

}  // namespace qs::shell
