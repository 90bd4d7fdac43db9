// The go-to dialog: its digit filter, Load and Cancel.
#include "shell/goto_form.h"

#include <string_view>

#include "shell/dialog_look.h"
#include "shell/main_form.h"

namespace qs::shell {

// The field starts at "1" and holds at most three characters; FormCreate copies that "1" into
// LastValidMapNo, which is what the digit filter falls back to.
TFormGoto::TFormGoto(TForm1& main) : main_(main) {
  Caption = "Go to";
  ClientWidth = 306;
  ClientHeight = 184;
  Label1.Name = "Label1";
  Label1.Caption = "Choose the Map Number:";
  Label1.Left = 40;
  Label1.Top = 64;
  Label1.Width = 150;
  Label1.Height = 16;
  Label1.Transparent = true;
  // The dialog's own font (height 11), black on the picture's light plaque.
  Label1.Font.Height = -11;
  Label1.Font.Color = controls::clBlack;
  Label1.ShowHint = false;
  feMapNo.Name = "feMapNo";
  feMapNo.Left = 200;
  feMapNo.Top = 61;
  feMapNo.Width = 60;
  feMapNo.Height = 21;
  feMapNo.MaxLength = 3;
  feMapNo.Text = "1";
  feMapNo.Font.Height = -13;
  feMapNo.Font.Color = controls::clBlack;
  feMapNo.ShowHint = false;
  // The filter runs before OnFieldChange, so a listener only ever sees text that has passed the
  // digit check.
  feMapNo.OnChange = [this] {
    feMapNoChange();
    if (OnFieldChange) OnFieldChange();
  };
  dialog_look::TextButton(fbLoadMap, "fbLoadMap", 64, 132, "Load", 20, "load");
  dialog_look::TextButton(fbCancel, "fbCancel", 170, 132, "Cancel", 20, "cancel");
  fbCancel.XOffset = 16;
  fbLoadMap.OnClick = [this] { fbLoadMapClick(); };
  fbCancel.OnClick = [this] { fbCancelClick(); };
  OutlineBottom = ClientHeight;
  Host.Add(Label1);
  Host.Add(feMapNo);
  Host.Add(fbLoadMap);
  Host.Add(fbCancel);
  // The level grid part swaps this handler for one that also takes L, and puts this one back when
  // it is destroyed.
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
}

void TFormGoto::FormCreate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  main_.PrepareDialog(*this, "\\MDL\\panel2.jpg");
  // Seeding the fallback from the field's text means an emptied field before any valid typing
  // comes back as "1".
  LastValidMapNo = feMapNo.Text;
}

void TFormGoto::FormActivate() { feMapNo.SelectAll(); }

bool TFormGoto::FormKeyDown(const controls::KeyPress& key) {
  if (key.key == controls::Key::Enter) {
    fbLoadMapClick();
    return true;
  }
  if (key.key == controls::Key::Escape) {
    fbCancelClick();
    return true;
  }
  return false;
}

void TFormGoto::SetFieldText(const std::string& text) {
  feMapNo.SelectAll();
  if (text.empty()) {
    // Deleting the selected whole field leaves it empty, which the change handler then refills
    // from LastValidMapNo.
    feMapNo.HostKeyDown(controls::KeyPress{controls::Key::Delete, 0, {}});
  } else {
    feMapNo.Type(text);
  }
}

void TFormGoto::feMapNoChange() {
  // An emptied field returns to the last good number: "12" deleted becomes "12" again.
  if (feMapNo.Text->empty()) feMapNo.Text = LastValidMapNo;
  // Any non-digit, such as "1a", puts back the last good text. The call below checks that restored
  // text, which passes because LastValidMapNo only ever holds text that passed this check.
  if (feMapNo.Text->find_first_not_of("1234567890") != std::string::npos) {
    feMapNo.Text = LastValidMapNo;  // putting it back raises the change once more
    feMapNoChange();
    return;
  }
  LastValidMapNo = feMapNo.Text;
}

void TFormGoto::fbLoadMapClick() {
  // The field holds one to three digits, so stoi yields 0 to 999; the number goes to the main
  // window before the dialog closes.
  main_.LoadLevelFromGoto(std::stoi(feMapNo.Text));
  Close();
}

}  // namespace qs::shell
