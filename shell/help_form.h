// The help page: every key and mouse action of play, one line each, keys on the left
// and what they do on the right, on the message dialog's picture drawn to the page's
// size, with an OK button. The line of the more options opens them when clicked.
#pragma once

#include <memory>
#include <vector>

#include "controls/control.h"
#include "controls/wisp_button.h"
#include "game/help_text.h"
#include "shell/dialog.h"

namespace qs::shell {

class TForm1;

class THelpForm : public TDialog {
 public:
  static constexpr const char* kBackground = "\\MDL\\panel2.jpg";
  static constexpr int kClientWidth = 480;
  static constexpr int kLineHeight = 16;
  static constexpr int kFirstLineTop = 52;
  static constexpr int kKeysLeft = 26, kKeysWidth = 180, kTextLeft = 210, kTextWidth = 246;

  // The page of these lines; its height follows them.
  THelpForm(TForm1& main, std::vector<HelpLine> lines);

  const std::vector<HelpLine>& Lines() const { return lines_; }
  // The labels of each line: keys, then text.
  std::vector<std::pair<controls::TLabel*, controls::TLabel*>> LineLabels();
  controls::TWispButton elbtOk;

  // The player clicked the more options' line: the page closed to open them.
  bool MoreOptionsAsked() const { return more_asked_; }

  void FormActivate() override;
  // Enter, Space and Escape close the page as OK does.
  bool FormKeyDown(const controls::KeyPress& key);

 private:
  TForm1& main_;
  std::vector<HelpLine> lines_;
  std::vector<std::unique_ptr<controls::TLabel>> keys_, texts_;
  bool more_asked_ = false;
};

}  // namespace qs::shell
