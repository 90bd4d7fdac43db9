// The calling thread's CPU time, which the solver's time budget counts.
#pragma once

#include <time.h>

namespace qs::solver {

inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace qs::solver
