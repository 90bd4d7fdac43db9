// The solver's help as a play component: the hint action (H, the pad's X) asks for a
// hint, each frame takes the hint's answer, tints lost boxes after a push and, in the
// editor, keeps the solvability line. Made by the session once the main window exists.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assist/dead_boxes.h"
#include "assist/hint_advisor.h"
#include "assist/solvability_line.h"
#include "game/key_bindings.h"
#include "scene/assist_overlay.h"
#include "shell/play_component.h"

namespace qs::shell {

class TForm1;

// The hint key: H, which the game's own keys leave free.
using qs::kHintKey;

class PlayAssist : public PlayComponent {
 public:
  explicit PlayAssist(TForm1& form);
  ~PlayAssist() override;
  PlayAssist(const PlayAssist&) = delete;
  PlayAssist& operator=(const PlayAssist&) = delete;

  // Asks for a hint on the position in hand (the H key, the pad's X button).
  void AskHint();

  scene::AssistOverlay& Overlay() { return *overlay_; }
  const assist::HintAdvisor& Hints() const { return *hints_; }
  const assist::DeadBoxWatch& DeadBoxes() const { return *dead_; }
  const std::string& EditorLine() const { return editor_line_; }

  // Lines for the game's log: "hint ROW,COL to ROW,COL ...", "lost boxes SLOT ...",
  // "solvability TEXT".
  std::function<void(const std::string&)> OnLog;

  // PlayComponent
  bool Act(PlayAction action) override;
  void AfterFrame(double new_time) override;

 private:
  void Log(const std::string& line) {
    if (OnLog) OnLog(line);
  }

  TForm1& form_;
  std::unique_ptr<scene::AssistOverlay> overlay_;
  std::unique_ptr<AssistView> logged_;  // the overlay, telling the log what it shows
  std::unique_ptr<assist::HintAdvisor> hints_;
  std::unique_ptr<assist::DeadBoxWatch> dead_;
  assist::SolvabilityLine solvability_;
  std::string editor_line_;
};

}  // namespace qs::shell
