// The solver's help hooked into the main window: H asks for a hint, each frame takes
// the hint's answer, tints lost boxes after a push and, in the editor, keeps the
// solvability line. Keys other than H and every frame are handed on to the handlers
// that were there before. Made by the session once the main window exists.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assist/dead_boxes.h"
#include "assist/hint_advisor.h"
#include "assist/solvability_line.h"
#include "controls/input.h"
#include "scene/assist_overlay.h"

namespace qs::shell {

class TForm1;

// The hint key: H, which the game's own keys leave free.
inline constexpr int kHintKey = 'H';

class PlayAssist {
 public:
  explicit PlayAssist(TForm1& form);
  ~PlayAssist();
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

 private:
  void Frame(double new_time);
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
  std::function<bool(const controls::KeyPress&)> designed_keys_;
  std::function<void(double, double)> designed_frame_;
};

}  // namespace qs::shell
