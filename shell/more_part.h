// The player's own pages as a part of play: F2 and the help's line open the more
// options dialog, whose settings it applies (arrows that follow the view, a key kept
// during a step, the held-key repeat, volumes kept between runs) and tells the player
// that a new window size comes with the next start; F1 opens the help page. Made by the session once the windows and the other parts of play exist.
#pragma once

#include <memory>
#include <vector>

#include "game/help_text.h"
#include "game/play_extras.h"
#include "shell/help_form.h"
#include "shell/key_repeat.h"
#include "shell/more_options_form.h"
#include "shell/play_component.h"
#include "shell/view_turn.h"

namespace qs::shell {

class TForm1;

class MorePart : public PlayComponent {
 public:
  // The help lists the keys of `extras`' bindings.
  MorePart(TForm1& form, ViewTurn& view, PlayExtras& extras);
  ~MorePart() override;

  TFormMore& More() { return *more_; }
  THelpForm& Help() { return *help_; }
  const KeyRepeat& Repeat() const { return repeat_; }

  // Start-up: the settings of qst.ini applied, the kept volumes on the bars.
  void StartUp();
  // Shows the help page; its more options line opens them once it has closed.
  void ShowHelp();
  void ShowMore();
  // The settings in effect from now on.
  void Apply(const MoreSettings& settings);

  bool Act(PlayAction action) override;

 private:
  // The volume bars as they stand, kept in qst.ini while the player asks for it.
  void KeepVolumes();

  TForm1& form_;
  ViewTurn& view_;
  PlayExtras& extras_;
  std::unique_ptr<TFormMore> more_;
  std::unique_ptr<THelpForm> help_;
  KeyRepeat repeat_;
  bool remember_volumes_ = false;
  int window_scale_ = 0;          // the window scale in qst.ini as last read or written
  bool window_scale_changed_ = false;  // by the more options just closed
};

}  // namespace qs::shell
