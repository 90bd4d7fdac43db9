// The message dialog's layout and activation.
#include "shell/message_form.h"

#include "shell/dialog_look.h"
#include "shell/main_form.h"

namespace qs::shell {

// The light copy sits at (15, 65) and is added before the black text at (16, 64), one pixel right
// and up from it.
TFormMess::TFormMess(TForm1& main) : main_(main) {
  Caption = "Message";
  ClientWidth = 306;
  ClientHeight = 184;
  dialog_look::MessageText(labMessF2, "labMessF2", 15, 65, controls::TColor{227, 227, 227});
  dialog_look::MessageText(labMessF, "labMessF", 16, 64, controls::clBlack);
  dialog_look::TextButton(elbtOk, "elbtOk", 117, 141, "   Ok", 20, "ok");
  elbtOk.Transparent = true;
  elbtOk.OnClick = [this] { elbtOkClick(); };
  OutlineBottom = ClientHeight;
  Host.Add(labMessF2);
  Host.Add(labMessF);
  Host.Add(elbtOk);
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
}

void TFormMess::FormCreate() { main_.PrepareDialog(*this, "\\MDL\\panel2.jpg"); }

// Enter, Space and Escape act as Ok and report the key as handled. Any other key returns false.
bool TFormMess::FormKeyDown(const controls::KeyPress& key) {
  switch (key.key) {
    case controls::Key::Enter:
    case controls::Key::Space:
    case controls::Key::Escape: elbtOkClick(); return true;
    default: return false;
  }
}

// Centres the dialog over the main window. The light copy then takes labMessF's current text, so
// both captions match.
void TFormMess::FormActivate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  labMessF2.Caption = labMessF.Caption;
}

}  // namespace qs::shell
