// The message dialog's layout and activation.
#include "shell/message_form.h"

#include "shell/main_form.h"

namespace qs::shell {

TFormMess::TFormMess(TForm1& main) : main_(main) {
  Caption = "Message";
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
  text_label(labMessF2, "labMessF2", 15, 65, controls::TColor{227, 227, 227});
  text_label(labMessF, "labMessF", 16, 64, controls::clBlack);
  elbtOk.Name = "elbtOk";
  elbtOk.Left = 117;
  elbtOk.Top = 141;
  elbtOk.Width = 71;
  elbtOk.Height = 24;
  elbtOk.Text = "   Ok";
  elbtOk.XOffset = 20;
  elbtOk.YOffset = 7;
  elbtOk.Transparent = true;
  elbtOk.MainPict = "\\MDL\\ui\\ok_main.bmp";
  elbtOk.MOverPict = "\\MDL\\ui\\ok_over.bmp";
  elbtOk.PressPict = "\\MDL\\ui\\ok_press.bmp";
  elbtOk.OnClick = [this] { elbtOkClick(); };
  OutlineBottom = ClientHeight;
  Host.Add(labMessF2);
  Host.Add(labMessF);
  Host.Add(elbtOk);
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
}

void TFormMess::FormCreate() { main_.PrepareDialog(*this, "\\MDL\\panel2.jpg"); }

bool TFormMess::FormKeyDown(const controls::KeyPress& key) {
  switch (key.key) {
    case controls::Key::Enter:
    case controls::Key::Space:
    case controls::Key::Escape: elbtOkClick(); return true;
    default: return false;
  }
}

void TFormMess::FormActivate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  labMessF2.Caption = labMessF.Caption;
}

}  // namespace qs::shell
