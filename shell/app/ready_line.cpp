// The test readiness line.
#include "shell/app/ready_line.h"

#include <cstdio>
#include <cstdlib>

namespace qs::shell::app {

ReadyLine::ReadyLine() : pending_(std::getenv("QUARRYSTEP_TEST_READY") != nullptr) {}

void ReadyLine::FrameDrawn() {
  if (!pending_) return;
  pending_ = false;
  std::printf("ready\n");
  std::fflush(stdout);
}

}  // namespace qs::shell::app
