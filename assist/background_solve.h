// A solve on a thread of its own. Starting another or destroying this one cancels the
// solve in progress and waits for its thread, so no thread outlives its owner.
#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "game/cell_codes.h"
#include "solver/solver.h"

namespace qs::assist {

// The limits of a solve in play's background: any solution (not the fewest moves), at
// most `seconds` of the solving thread's CPU time and 256 MiB.
solver::SolveLimits BackgroundLimits(double seconds = 2.0);

class BackgroundSolve {
 public:
  explicit BackgroundSolve(const solver::SolveLimits& limits);
  ~BackgroundSolve();
  BackgroundSolve(const BackgroundSolve&) = delete;
  BackgroundSolve& operator=(const BackgroundSolve&) = delete;

  // Cancels the solve in progress, if any, and starts one on `board` (worker marked).
  void Start(const BoardMatrix& board);
  // Stops the solve in progress and drops its result.
  void Cancel();
  // From Start until the result is taken or the solve is cancelled.
  bool Busy() const { return job_ != nullptr; }
  // The answer once the solve has ended, taken once; nothing while it still runs.
  std::optional<solver::Solution> TakeResult();
  // Waits for the solve in progress to end and takes its answer (tests, benchmarks).
  std::optional<solver::Solution> WaitResult();

 private:
  struct Job;
  void Join();

  solver::SolveLimits limits_;
  std::shared_ptr<Job> job_;
  std::thread thread_;
};

}  // namespace qs::assist
