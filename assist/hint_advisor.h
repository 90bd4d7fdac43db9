// Hints: H asks the solver, on a thread of its own, for the next push from the position
// in hand. The answer lights the box and lays an arrow where it goes; a second H on the
// same position lays the whole run of pushes of that box. The board is only read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assist/background_solve.h"
#include "assist/board_position.h"
#include "game/assist_view.h"
#include "game/game_state.h"

namespace qs::assist {

inline constexpr char kNoSolutionHint[] = "No solution from here: undo";
inline constexpr char kHintTooHard[] = "No hint: the solver found no answer in 2 seconds";

// The hint's solve: at most `seconds` of the solving thread's CPU time.
inline solver::SolveLimits HintLimits(double seconds = 2.0) { return BackgroundLimits(seconds); }

class HintAdvisor {
 public:
  using MessageFn = std::function<void(const std::string&)>;
  HintAdvisor(AssistView& view, MessageFn show_message, const solver::SolveLimits& limits = HintLimits());

  // The hint key. Acts only in play, on a built board that is not yet solved.
  void Ask(const GameState& state);
  // Each frame: shows the solver's answer once it is in, and takes the hint away (and
  // stops the solver) as soon as the position is no longer the one asked about.
  void Update(const GameState& state);
  // Waits for the solver, then updates (tests and benchmarks).
  void Settle(const GameState& state);

  bool Thinking() const { return solve_.Busy(); }
  // The pushes shown in the room now; empty when no hint is shown.
  const std::vector<HintPush>& Shown() const { return shown_; }

 private:
  enum class Stage { Idle, Thinking, ShownFirst, ShownRun, Unsolvable, TooHard };
  void Forget();
  void Answer(const solver::Solution& solution);
  void Show(std::vector<HintPush> pushes);

  AssistView& view_;
  MessageFn show_message_;
  BackgroundSolve solve_;
  Stage stage_ = Stage::Idle;
  std::optional<PositionKey> asked_;
  BoardMatrix asked_board_;  // with the worker where it stood when asked
  bool wants_run_ = false;   // H again while the solver was still thinking
  std::vector<HintPush> run_;
  std::vector<HintPush> shown_;
};

}  // namespace qs::assist
