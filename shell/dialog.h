// A dialog window's plain state: its caption, client size, place and visibility.
#pragma once

#include <string>

namespace qs::shell {

class TDialog {
 public:
  virtual ~TDialog() = default;
  std::string Caption;
  int Left = 0;
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool Visible = false;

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
