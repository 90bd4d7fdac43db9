// The more options dialog's window.
#include "shell/app/more_options_window.h"

#include "shell/app/options_window.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

MoreOptionsWindow::MoreOptionsWindow(WindowKit& kit, TFormMore& form, platform::ShapedWindow& main)
    : DialogWindow(kit, form, main), form_(form) {
  // Labels and check boxes take the options dialog's caption face. The title then gets its own
  // face.
  for (controls::TLabel* l : form_.Labels()) l->Font.Name = OptionsWindow::kCaptionFace;
  for (controls::TBitCheckBox* b : form_.CheckBoxes()) b->Font.Name = OptionsWindow::kCaptionFace;
  form_.Outline = OutlineKind::Dialog;
  form_.labTitle.Font.Name = "serif";
}

std::string MoreOptionsWindow::Describe() const {
  std::string text;
  for (const TFormMore::Row& row : form_.Rows) {
    std::string value;
    // A check row reads 1 or 0. A list row reads "-" with no item chosen, otherwise its text, as
    // in "sound=1 speed=-".
    if (row.check) value = row.check->Checked() ? "1" : "0";
    else value = row.list->ItemIndex() < 0 ? std::string("-") : row.list->Text();
    text += (text.empty() ? "" : " ") + std::string(row.setting->key) + "=" + value;
  }
  return text;
}

void MoreOptionsWindow::Opened() {
  // Clearing this lets the first drawing after opening record its state without logging again what
  // was just logged.
  described_.clear();
  TestLine("more " + Describe());
}

void MoreOptionsWindow::PaintControls(platform::Canvas&) {
  const std::string now = Describe();
  // An empty described_ means no drawing since opening, so nothing is logged then. After that,
  // each change the controls show gives a line.
  if (now != described_ && !described_.empty()) TestLine("more " + now);
  described_ = now;
}

}  // namespace qs::shell::app
