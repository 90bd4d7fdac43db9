// The hint's stages: asked and thinking, then the first push shown (or a message),
// then on a second H the box's whole run. Any change of position starts over.
#include "assist/hint_advisor.h"

#include <utility>

#include "assist/hint_pushes.h"

namespace qs::assist {
namespace {

// A board is solved when no empty place remains: no place code and no worker-on-place code. Boxes
// on places are not counted.
bool Solved(const BoardMatrix& board) {
  for (int k = 1; k <= kCellCount; ++k) {
    if (board.Cell(k) == ccPlace || board.Cell(k) == ccWorkerOnPlace) return false;
  }
  return true;
}

bool Playing(const GameState& state) { return state.GameMode == gmPlay && state.BoardBuilt; }

}  // namespace

HintAdvisor::HintAdvisor(AssistView& view, MessageFn show_message, const solver::SolveLimits& limits)
    : view_(view), show_message_(std::move(show_message)), solve_(limits) {}

void HintAdvisor::Ask(const GameState& state) {
  if (!Playing(state)) return;
  const BoardMatrix board = BoardWithWorker(state);
  if (Solved(board)) return;
  PositionKey key = KeyOf(state);
  // H again on the same key moves on a stage. While the solver is thinking, the request is kept. A
  // first push shown becomes the whole run. A message is said again.
  if (asked_ && *asked_ == key) {
    switch (stage_) {
      case Stage::Thinking: wants_run_ = true; return;
      case Stage::ShownFirst: stage_ = Stage::ShownRun; Show(run_); return;
      case Stage::ShownRun: return;
      case Stage::Unsolvable: show_message_(kNoSolutionHint); return;
      case Stage::TooHard: show_message_(kHintTooHard); return;
      case Stage::Idle: break;
    }
  }
  // Forget cancels the earlier solve and clears any hint shown before the new solve starts.
  Forget();
  asked_ = std::move(key);
  // The board keeps the worker's exact cell, which the key leaves out, because FirstBoxRun replays
  // the solution from it.
  asked_board_ = board;
  stage_ = Stage::Thinking;
  solve_.Start(board);
}

void HintAdvisor::Update(const GameState& state) {
  if (!asked_) return;
  // The key compares regions, so a worker walking inside its region keeps the hint and the solve.
  if (!Playing(state) || !(KeyOf(state) == *asked_)) {
    Forget();
    return;
  }
  if (stage_ == Stage::Thinking) {
    if (std::optional<solver::Solution> solution = solve_.TakeResult()) Answer(*solution);
  }
}

void HintAdvisor::Settle(const GameState& state) {
  // Settle waits only on a solve still for this position. Otherwise Update forgets it.
  if (stage_ == Stage::Thinking && asked_ && Playing(state) && KeyOf(state) == *asked_) {
    if (std::optional<solver::Solution> solution = solve_.WaitResult()) Answer(*solution);
  }
  Update(state);
}

void HintAdvisor::Answer(const solver::Solution& solution) {
  if (solution.outcome == solver::Outcome::kSolved) {
    run_ = FirstBoxRun(asked_board_, solution.lurd);
    // A solved outcome with an empty run, which means no push or a replay that did not fit, falls
    // through to the too-hard message.
    if (!run_.empty()) {
      stage_ = wants_run_ ? Stage::ShownRun : Stage::ShownFirst;
      Show(wants_run_ ? run_ : std::vector<HintPush>{run_.front()});
      return;
    }
  }
  if (solution.outcome == solver::Outcome::kNoSolution) {
    stage_ = Stage::Unsolvable;
    show_message_(kNoSolutionHint);
  } else {
    stage_ = Stage::TooHard;
    show_message_(kHintTooHard);
  }
}

void HintAdvisor::Show(std::vector<HintPush> pushes) {
  shown_ = std::move(pushes);
  view_.ShowHint(shown_);
}

void HintAdvisor::Forget() {
  solve_.Cancel();
  // The view is asked to clear only when a hint is shown.
  if (!shown_.empty()) view_.ClearHint();
  shown_.clear();
  run_.clear();
  asked_.reset();
  wants_run_ = false;
  stage_ = Stage::Idle;
}

}  // namespace qs::assist
