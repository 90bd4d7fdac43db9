// The shared part of the game's dialog windows.
#include "shell/app/dialog_window.h"

#include <cstdio>

#include "platform/modal_loop.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

DialogWindow::DialogWindow(WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main)
    : HostedWindow(kit, dialog, false), dialog_(dialog), main_(main) {}

void DialogWindow::RunModal() {
  MoveTo(dialog_.Left, dialog_.Top);
  SDL_SetWindowModalFor(Handle(), main_.Handle());
  Opened();
  Show();
  Raise();
  SDL_SetWindowInputFocus(Handle());
  SDL_StartTextInput();
  Repaint(true);
  TestLine("dialog " + dialog_.Caption);
  {
    platform::ModalLoop loop(kit_.app, {&main_});
    // The player clicked the main window under the dialog: the focus goes back here.
    loop.OnBlockedPress = [this] {
      Raise();
      SDL_SetWindowInputFocus(Handle());
    };
    loop.Run([this] { return !dialog_.Visible; },
             [this] {
               Idle();
               Repaint();
             });
  }
  Hide();
  main_.Raise();
  SDL_SetWindowInputFocus(main_.Handle());
}

}  // namespace qs::shell::app
