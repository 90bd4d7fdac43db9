// A question in the message dialog's skin: one line of text and Yes and No. Y answers
// yes; N, Enter, Escape or closing the window answers no, so a key pressed in haste
// gives nothing up.
#pragma once

#include <string>

#include "controls/control.h"
#include "controls/wisp_button.h"
#include "shell/dialog.h"

namespace qs::shell {

class TForm1;

class TFormAsk : public TDialog {
 public:
  explicit TFormAsk(TForm1& main);

  controls::TLabel labAskF2;  // light copy, drawn first
  controls::TLabel labAskF;   // the question
  controls::TWispButton fbYes;
  controls::TWispButton fbNo;

  void FormCreate();
  void FormActivate() override;
  bool FormKeyDown(const controls::KeyPress& key);
  // Shows `question` modally; true when the player answered yes.
  bool Ask(const std::string& question);
  void fbYesClick() { Answer(true); }
  void fbNoClick() { Answer(false); }
  bool Answered() const { return yes_; }

 private:
  void Answer(bool yes) {
    yes_ = yes;
    Close();
  }

  TForm1& main_;
  bool yes_ = false;
};

}  // namespace qs::shell
