// The go-to-level dialog: a one-to-three-digit field, Load and Cancel.
#pragma once

#include <string>

#include "controls/control.h"
#include "controls/wisp_button.h"
#include "shell/dialog.h"

namespace qs::shell {

class TForm1;

// A single-line edit box of at most MaxLength characters.
struct TFlatEdit : controls::TControl {
  std::string Text;
  int MaxLength = 3;
};

class TFormGoto : public TDialog {
 public:
  explicit TFormGoto(TForm1& main);

  controls::TLabel Label1;
  TFlatEdit feMapNo;
  controls::TWispButton fbLoadMap;
  controls::TWispButton fbCancel;
  std::string LastValidMapNo;

  void FormCreate();
  // Puts `text` into the field as typing would (cut to MaxLength), then runs the
  // change handler.
  void SetFieldText(const std::string& text);
  void feMapNoChange();
  void fbLoadMapClick();
  void fbCancelClick() { Close(); }

 private:
  TForm1& main_;
};

}  // namespace qs::shell
