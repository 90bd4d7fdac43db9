// The question dialog's layout, keys and answer.
#include "shell/question_form.h"

#include "shell/dialog_look.h"
#include "shell/main_form.h"

namespace qs::shell {

TFormAsk::TFormAsk(TForm1& main) : main_(main) {
  Caption = "Question";
  ClientWidth = 306;
  ClientHeight = 184;
  // The light copy sits one pixel left and one down from the black text and is drawn first.
  // FormActivate copies the question into it.
  dialog_look::MessageText(labAskF2, "labAskF2", 15, 65, controls::TColor{227, 227, 227});
  dialog_look::MessageText(labAskF, "labAskF", 16, 64, controls::clBlack);
  dialog_look::TextButton(fbYes, "fbYes", 64, 132, "Yes", 24, "ok");
  dialog_look::TextButton(fbNo, "fbNo", 170, 132, "No", 24, "cancel");
  fbYes.OnClick = [this] { fbYesClick(); };
  fbNo.OnClick = [this] { fbNoClick(); };
  OutlineBottom = ClientHeight;
  Host.Add(labAskF2);
  Host.Add(labAskF);
  Host.Add(fbYes);
  Host.Add(fbNo);
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
}

void TFormAsk::FormCreate() { main_.PrepareDialog(*this, "\\MDL\\panel2.jpg"); }

// Recentred over the main window's client area on each activation, so it follows a moved window.
void TFormAsk::FormActivate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  labAskF2.Caption = labAskF.Caption;
}

bool TFormAsk::FormKeyDown(const controls::KeyPress& key) {
  // Only Y answers yes.
  if (key.virtual_key == 'Y') {
    fbYesClick();
    return true;
  }
  // Enter, as Escape, keeps what the question would give up.
  if (key.key == controls::Key::Enter || key.key == controls::Key::Escape || key.virtual_key == 'N') {
    fbNoClick();
    return true;
  }
  return false;
}

// Shown modally. yes_ is reset before showing, so a window closed without a button returns false.
bool TFormAsk::Ask(const std::string& question) {
  labAskF.Caption = question;
  yes_ = false;  // closing the window is no
  main_.ShowDialog(*this);
  return yes_;
}

}  // namespace qs::shell
