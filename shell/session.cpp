// Creation order, first activation and shutdown of the game's windows.
#include "shell/session.h"

namespace qs::shell {

GameSession::GameSession(WindowServices& services, SettingsStore& settings, std::string app_dir)
    : services_(services), settings_(settings), app_dir_(std::move(app_dir)) {}

GameSession::~GameSession() {
  if (form_) form_->Play().Declare({&form_->Rules()});  // the components go before the window
}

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
  extras_part_ = std::make_unique<PlayExtrasPart>(*form_, services_.ProgressFolder());
  collection_part_ = std::make_unique<CollectionPart>(*form_, *extras_part_, services_.ProgressFolder());
  // The order in which every action is offered and every frame is run: the solver's
  // help takes the hint, the move history the steps and undos it records, the
  // collections and the clipboard their keys, the rules what is left.
  form_->Play().Declare({assist_.get(), extras_part_.get(), collection_part_.get(), &form_->Rules()});
  extras_part_->StartUp();
}

void GameSession::Activate() { form_->FormActivate(); }

void GameSession::Shutdown() {
  if (shut_down_ || !form_) return;
  shut_down_ = true;
  form_->FormClose();
}

}  // namespace qs::shell
