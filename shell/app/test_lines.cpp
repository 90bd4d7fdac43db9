// The end-to-end tests' lines on standard output.
#include "shell/app/test_lines.h"

#include <cstdio>
#include <cstdlib>

namespace qs::shell::app {

bool TestLinesWanted() {
  static const bool wanted = std::getenv("QUARRYSTEP_TEST_LINES") != nullptr;
  return wanted;
}

void TestLine(const std::string& line) {
  if (!TestLinesWanted()) return;
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace qs::shell::app
