// Applying the more options and opening the player's pages.
#include "shell/more_part.h"

#include "shell/main_form.h"

namespace qs::shell {

MorePart::MorePart(TForm1& form, ViewTurn& view, PlayExtras& extras)
    : form_(form), view_(view), extras_(extras) {
  // The dialog reads qst.ini in FormCreate right after it is registered as a window.
  more_ = std::make_unique<TFormMore>(form);
  form.Services().WindowCreated(*more_);
  more_->FormCreate();
  more_->OnApply = [this](const MoreSettings& settings) {
    // The comparison must come before Apply, which overwrites window_scale_ with the new scale.
    if (settings.WindowScale != window_scale_) window_scale_changed_ = true;
    Apply(settings);
    KeepVolumes();
  };

  help_ = std::make_unique<THelpForm>(form, HelpLines(extras.Bindings()));
  form.Services().WindowCreated(*help_);
  // The message dialog has said already when its picture cannot be read.
  if (form.Services().LoadPanel(*help_, THelpForm::kBackground).empty()) form.Services().RebuildWindowRgn(*help_);

  // Every key press in play passes through repeat_ with the current tick count, and only accepted
  // presses go on; Apply sets repeat_'s choice.
  form.Play().SetKeyGate([this](const KeyPress& press) { return repeat_.Accept(press, form_.Services().TickCount()); });
  form.OnOptionsClosed = [this] { KeepVolumes(); };
}

// Both callbacks capture this, so they are cleared before the part goes away.
MorePart::~MorePart() {
  form_.Play().SetKeyGate(nullptr);
  form_.OnOptionsClosed = nullptr;
}

void MorePart::StartUp() {
  const MoreSettings settings = form_.Store().ReadMore();
  Apply(settings);
  // A kept volume of -1 means none was written, and that bar keeps its own position.
  if (settings.RememberVolumes && form_.FormOpt) {
    TFormOpt& opt = *form_.FormOpt;
    if (settings.SoundVolume >= 0) opt.ProgressBar2.Position = settings.SoundVolume;
    if (settings.MusicVolume >= 0) opt.ProgressBar1.Position = settings.MusicVolume;
  }
}

void MorePart::Apply(const MoreSettings& settings) {
  view_.SetArrowsFollowView(settings.ArrowsFollowView != 0);
  KeyBindings bindings = extras_.Bindings();
  bindings.queue_steps = settings.QueueSteps != 0;
  extras_.SetBindings(bindings);
  form_.Play().SetBindings(bindings);
  repeat_.SetChoice(settings.KeyRepeat);
  remember_volumes_ = settings.RememberVolumes != 0;
  window_scale_ = settings.WindowScale;
}

void MorePart::KeepVolumes() {
  if (!remember_volumes_ || !form_.FormOpt) return;
  // Re-reading the file keeps every other setting as it stands there, and the early return below
  // avoids rewriting qst.ini when the bars have not moved since.
  MoreSettings settings = form_.Store().ReadMore();
  const int sound = form_.FormOpt->ProgressBar2.Position, music = form_.FormOpt->ProgressBar1.Position;
  if (settings.SoundVolume == sound && settings.MusicVolume == music) return;
  settings.SoundVolume = sound;
  settings.MusicVolume = music;
  if (FileResult written = form_.Store().WriteMore(settings); !written) {
    form_.Services().ShowErrorBox("The volumes were not kept.\n" + written.Describe());
  }
}

void MorePart::ShowHelp() {
  form_.ShowDialog(*help_);
  if (help_->MoreOptionsAsked()) ShowMore();
}

void MorePart::ShowMore() {
  // The flag is cleared first, so only a scale change made during this showing brings up the
  // message once ShowDialog returns.
  window_scale_changed_ = false;
  form_.ShowDialog(*more_);
  // The windows are made at their size once, at the start.
  if (window_scale_changed_) form_.ShowPMessage("The window takes its new size at the next start.");
  window_scale_changed_ = false;
}

bool MorePart::Act(PlayAction action) {
  if (action != PlayAction::MoreOptions) return false;
  ShowMore();
  return true;
}

}  // namespace qs::shell
