// Creation order, first activation and shutdown of the game's windows.
#include "shell/session.h"

namespace qs::shell {

GameSession::GameSession(WindowServices& services, SettingsStore& settings, std::string app_dir)
    : services_(services), settings_(settings), app_dir_(std::move(app_dir)) {}

GameSession::~GameSession() = default;

void GameSession::Start() {
  form_ = std::make_unique<TForm1>(services_, settings_, app_dir_);
  services_.WindowCreated(*form_);
  form_->FormCreate();

  form_->FormMess = std::make_unique<TFormMess>(*form_);
  services_.WindowCreated(*form_->FormMess);
  form_->FormMess->FormCreate();

  form_->FormOpt = std::make_unique<TFormOpt>(*form_);
  form_->OptionsCreated(*form_->FormOpt);
  services_.WindowCreated(*form_->FormOpt);
  form_->FormOpt->FormCreate();  // reads the settings into its controls

  form_->FormGoto = std::make_unique<TFormGoto>(*form_);
  services_.WindowCreated(*form_->FormGoto);
  form_->FormGoto->FormCreate();

  form_->FormResize();

  assist_ = std::make_unique<PlayAssist>(*form_);
  additions_ = std::make_unique<PlayAdditions>(*form_, services_.ProgressFolder());
  additions_->StartUp();
  additions_->OnHint = [this] { assist_->AskHint(); };
}

void GameSession::Activate() { form_->FormActivate(); }

void GameSession::Shutdown() {
  if (shut_down_ || !form_) return;
  shut_down_ = true;
  form_->FormClose();
}

}  // namespace qs::shell
