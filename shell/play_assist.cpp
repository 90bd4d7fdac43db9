// The hint action and the frames of the solver's help; the picture side is the room's
// overlay, which also tells the log what it shows.
#include "shell/play_assist.h"

#include <utility>
#include <vector>

#include "shell/main_form.h"

namespace qs::shell {
namespace {

// Tells the log what the room shows, then shows it.
class LoggedView : public AssistView {
 public:
  LoggedView(AssistView& inner, std::function<void(const std::string&)> log) : inner_(inner), log_(std::move(log)) {}
  void ShowHint(const std::vector<HintPush>& pushes) override {
    std::string line = "hint";
    for (const HintPush& p : pushes) {
      line += " " + std::to_string(p.row) + "," + std::to_string(p.col) + " to " + std::to_string(p.row + p.d_row) +
              "," + std::to_string(p.col + p.d_col);
    }
    log_(line);
    inner_.ShowHint(pushes);
  }
  void ClearHint() override { inner_.ClearHint(); }
  void SetDeadBoxes(const std::vector<int>& slots) override {
    std::string line = "lost boxes";
    for (int slot : slots) line += " " + std::to_string(slot);
    log_(line);
    inner_.SetDeadBoxes(slots);
  }

 private:
  AssistView& inner_;
  std::function<void(const std::string&)> log_;
};

}  // namespace

PlayAssist::PlayAssist(TForm1& form) : form_(form), overlay_(std::make_unique<scene::AssistOverlay>(form.Scene())) {
  logged_ = std::make_unique<LoggedView>(*overlay_, [this](const std::string& line) { Log(line); });
  hints_ = std::make_unique<assist::HintAdvisor>(*logged_, [this](const std::string& text) { form_.ShowPMessage(text); });
  dead_ = std::make_unique<assist::DeadBoxWatch>(*logged_);
}

PlayAssist::~PlayAssist() {
  hints_.reset();  // its solving thread stops here
  dead_.reset();
}

void PlayAssist::AskHint() { hints_->Ask(form_.State()); }

bool PlayAssist::Act(PlayAction action) {
  if (action != PlayAction::Hint) return false;
  AskHint();
  return true;
}

void PlayAssist::AfterFrame(double new_time) {
  const GameState& state = form_.State();
  hints_->Update(state);
  dead_->Update(state);
  solvability_.Update(state);
  if (solvability_.Line() != editor_line_) {
    editor_line_ = solvability_.Line();
    overlay_->SetEditorLine(editor_line_);
    if (!editor_line_.empty()) Log("solvability " + editor_line_);
  }
  overlay_->Progress(new_time);
}

}  // namespace qs::shell
