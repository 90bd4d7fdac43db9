// The question dialog's layout, keys and answer.
#include "shell/question_form.h"

#include "shell/main_form.h"

namespace qs::shell {

namespace {

void AnswerButton(controls::TWispButton& b, const char* name, int left, const char* text, const char* role) {
  b.Name = name;
  b.Left = left;
  b.Top = 132;
  b.Width = 71;
  b.Height = 24;
  b.Text = text;
  b.XOffset = 24;
  b.YOffset = 7;
  const std::string base = std::string("\\MDL\\ui\\") + role;
  b.MainPict = base + "_main.bmp";
  b.MOverPict = base + "_over.bmp";
  b.PressPict = base + "_press.bmp";
}

}  // namespace

TFormAsk::TFormAsk(TForm1& main) : main_(main) {
  Caption = "Question";
  ClientWidth = 306;
  ClientHeight = 184;
  auto text_label = [](controls::TLabel& l, const char* name, int left, int top, controls::TColor color) {
    l.Name = name;
    l.Left = left;
    l.Top = top;
    l.Width = 273;
    l.Height = 17;
    l.Alignment = controls::TLabelAlignment::taCenter;
    l.Transparent = true;
    l.Font.Height = -13;
    l.Font.Color = color;
    l.ShowHint = false;
  };
  text_label(labAskF2, "labAskF2", 15, 65, controls::TColor{227, 227, 227});
  text_label(labAskF, "labAskF", 16, 64, controls::clBlack);
  AnswerButton(fbYes, "fbYes", 64, "Yes", "ok");
  AnswerButton(fbNo, "fbNo", 170, "No", "cancel");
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

void TFormAsk::FormActivate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  labAskF2.Caption = labAskF.Caption;
}

bool TFormAsk::FormKeyDown(const controls::KeyPress& key) {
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

bool TFormAsk::Ask(const std::string& question) {
  labAskF.Caption = question;
  yes_ = false;  // closing the window is no
  main_.ShowDialog(*this);
  return yes_;
}

}  // namespace qs::shell
