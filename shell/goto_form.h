// The go-to-level dialog: a one-to-three-digit field, Load and Cancel.
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"
#include "controls/flat_edit.h"
#include "controls/wisp_button.h"
#include "shell/dialog.h"

namespace qs::shell {

class TForm1;

class TFormGoto : public TDialog {
 public:
  explicit TFormGoto(TForm1& main);

  controls::TLabel Label1;
  controls::TFlatEdit feMapNo;
  controls::TWispButton fbLoadMap;
  controls::TWispButton fbCancel;
  std::string LastValidMapNo;

  void FormCreate();
  void FormActivate() override;
  // Enter loads, Escape cancels.
  bool FormKeyDown(const controls::KeyPress& key);
  // Puts `text` into the field as typing over the whole field would (cut to
  // MaxLength), then runs the change handler.
  void SetFieldText(const std::string& text);
  void feMapNoChange();
  // Told after each change of the field, once the field has been checked.
  std::function<void()> OnFieldChange;
  void fbLoadMapClick();
  void fbCancelClick() { Close(); }

 private:
  TForm1& main_;
};

}  // namespace qs::shell
