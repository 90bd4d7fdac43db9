// The solving thread writes its answer into the job and then raises `done`; the owner
// reads the answer only after it has seen `done`, and joins the thread before it
// starts another.
#include "assist/background_solve.h"

#include <atomic>
#include <utility>

namespace qs::assist {

struct BackgroundSolve::Job {
  BoardMatrix board;
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  solver::Solution result;
};

solver::SolveLimits BackgroundLimits(double seconds) {
  solver::SolveLimits limits;
  limits.fewest_moves = false;
  limits.max_seconds = seconds;
  limits.max_memory_bytes = 256ull << 20;
  return limits;
}

BackgroundSolve::BackgroundSolve(const solver::SolveLimits& limits) : limits_(limits) {}

BackgroundSolve::~BackgroundSolve() { Cancel(); }

void BackgroundSolve::Start(const BoardMatrix& board) {
  Cancel();
  auto job = std::make_shared<Job>();
  job->board = board;
  solver::SolveLimits limits = limits_;
  limits.cancel = &job->cancel;
  thread_ = std::thread([job, limits] {
    job->result = solver::Solve(job->board, limits);
    job->done.store(true, std::memory_order_release);
  });
  job_ = std::move(job);
}

void BackgroundSolve::Cancel() {
  if (job_) job_->cancel.store(true, std::memory_order_relaxed);
  Join();
  job_.reset();
}

void BackgroundSolve::Join() {
  if (thread_.joinable()) thread_.join();
}

std::optional<solver::Solution> BackgroundSolve::TakeResult() {
  if (!job_ || !job_->done.load(std::memory_order_acquire)) return std::nullopt;
  Join();
  std::optional<solver::Solution> result = std::move(job_->result);
  job_.reset();
  return result;
}

std::optional<solver::Solution> BackgroundSolve::WaitResult() {
  if (!job_) return std::nullopt;
  Join();
  std::optional<solver::Solution> result = std::move(job_->result);
  job_.reset();
  return result;
}

}  // namespace qs::assist
