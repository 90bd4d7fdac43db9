// The help page's layout and keys.
#include "shell/help_form.h"

#include "shell/dialog_look.h"
#include "shell/main_form.h"

namespace qs::shell {

namespace {

// Sets up one label of a help row at the fixed row height. Only the keys column is bold.
void LineLabel(controls::TLabel& l, const std::string& name, int left, int top, int width, const std::string& text,
               bool bold) {
  l.Name = name;
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = THelpForm::kLineHeight;
  l.Caption = text;
  l.Transparent = true;
  l.ShowHint = false;
  l.Font.Height = -12;
  l.Font.Bold = bold;
  l.Font.Color = controls::clBlack;
}

}  // namespace

THelpForm::THelpForm(TForm1& main, std::vector<HelpLine> lines) : main_(main), lines_(std::move(lines)) {
  Caption = "Help";
  ClientWidth = kClientWidth;
  // The button is placed at 0,0 here; it is moved below the rows once the page height is known.
  dialog_look::TextButton(elbtOk, "elbtOk", 0, 0, "   Ok", 20, "ok");  // placed below the lines
  elbtOk.Transparent = true;
  elbtOk.OnClick = [this] { Close(); };
  Host.OnKeyDown = [this](const controls::KeyPress& key) { return FormKeyDown(key); };
  int top = kFirstLineTop;
  // Each row gets a keys label and a text label, kLineHeight apart from kFirstLineTop. They are
  // held by unique_ptr so the addresses given to Host stay valid as the vectors grow.
  for (size_t i = 0; i < lines_.size(); ++i) {
    const HelpLine& line = lines_[i];
    keys_.push_back(std::make_unique<controls::TLabel>());
    texts_.push_back(std::make_unique<controls::TLabel>());
    LineLabel(*keys_.back(), "labKeys" + std::to_string(i), kKeysLeft, top, kKeysWidth, line.keys, true);
    LineLabel(*texts_.back(), "labText" + std::to_string(i), kTextLeft, top, kTextWidth, line.text, false);
    // On the more options' row, both labels turn blue and become clickable. A click marks the
    // request and closes the page.
    if (line.action == PlayAction::MoreOptions) {
      for (controls::TLabel* l : {keys_.back().get(), texts_.back().get()}) {
        l->Font.Color = controls::TColor{40, 60, 150};
        l->OnClick = [this] {
          more_asked_ = true;
          Close();
        };
      }
    }
    Host.Add(*keys_.back());
    Host.Add(*texts_.back());
    top += kLineHeight;
  }
  // The plaque ends a few pixels under the last line; the button sits in the frame below.
  ClientHeight = top + 96;
  OutlineBottom = ClientHeight;
  // With 10 rows, top ends at 52 + 160 = 212, so ClientHeight is 308 and the button sits centred
  // at top 265.
  elbtOk.Left = (ClientWidth - elbtOk.Width) / 2;
  elbtOk.Top = ClientHeight - 43;
  Host.Add(elbtOk);
}

std::vector<std::pair<controls::TLabel*, controls::TLabel*>> THelpForm::LineLabels() {
  std::vector<std::pair<controls::TLabel*, controls::TLabel*>> all;
  // keys_ and texts_ are filled together in the constructor, so the same index pairs a row's two
  // labels.
  for (size_t i = 0; i < keys_.size(); ++i) all.emplace_back(keys_[i].get(), texts_[i].get());
  return all;
}

void THelpForm::FormActivate() {
  // Clearing the flag on each showing stops an earlier click from carrying over.
  more_asked_ = false;
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
}

bool THelpForm::FormKeyDown(const controls::KeyPress& key) {
  switch (key.key) {
    case controls::Key::Enter:
    case controls::Key::Space:
    // These keys close the page without setting the more-options request.
    case controls::Key::Escape: Close(); return true;
    default: return false;
  }
}

}  // namespace qs::shell
