// The test readiness line.
#include "shell/app/ready_line.h"

#include "shell/app/test_lines.h"

namespace qs::shell::app {

ReadyLine::ReadyLine() : pending_(TestLinesWanted()) {}

void ReadyLine::FrameDrawn() {
  if (!pending_) return;
  pending_ = false;
  TestLine("ready");
}

}  // namespace qs::shell::app
