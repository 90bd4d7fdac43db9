// The line "ready" on standard output once the main window is mapped and its first
// frame drawn, printed only when the tests ask for their lines: the end-to-end tests
// wait for it instead of guessing how long start-up takes.
#pragma once

namespace qs::shell::app {

class ReadyLine {
 public:
  ReadyLine();
  // Called after every frame; prints once.
  void FrameDrawn();

 private:
  bool pending_;
};

}  // namespace qs::shell::app
