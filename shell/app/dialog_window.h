// What the game's dialog windows share: a hosted window of the dialog's client size,
// shown modally at the dialog's place above the main window, which takes no input
// meanwhile; a click on the main window gives the focus back to the dialog.
#pragma once

#include "shell/app/hosted_window.h"
#include "shell/dialog.h"

namespace qs::shell::app {

class DialogWindow : public HostedWindow {
 public:
  // `main` is the window the dialog is shown over.
  DialogWindow(WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main);

  // Shows the window, runs its modal loop until the dialog is closed, hides it.
  void RunModal();

  void OnCloseRequested() override { dialog_.Close(); }

 protected:
  // Called as the dialog is shown.
  virtual void Opened() {}

  TDialog& dialog_;

 private:
  platform::ShapedWindow& main_;
};

}  // namespace qs::shell::app
