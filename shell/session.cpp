// Creation order, first activation and shutdown of the game's windows.
#include "shell/session.h"

namespace qs::shell {

GameSession::GameSession(WindowServices& services, SettingsStore& settings, std::string app_dir)
    : services_(services), settings_(settings), app_dir_(std::move(app_dir)) {}

GameSession::~GameSession() {
  if (form_) {  // the components go before the window
    form_->Play().Declare({&form_->Rules()});
    form_->Play().SetSteering(nullptr);
  }
  if (extras_part_) extras_part_->OnHelp = nullptr;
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
  const std::string progress_folder = services_.ProgressFolder();
  extras_part_ = std::make_unique<PlayExtrasPart>(*form_, progress_folder);
  collection_part_ = std::make_unique<CollectionPart>(*form_, *extras_part_, progress_folder);
  view_ = std::make_unique<ViewTurn>(*form_->Scene().GLCamera1);
  more_ = std::make_unique<MorePart>(*form_, *view_, extras_part_->Extras());
  level_grid_ = std::make_unique<LevelGridPart>(*form_, *extras_part_);
  resume_ = std::make_unique<ResumePart>(*form_, *extras_part_, *collection_part_, progress_folder);
  editor_extras_ = std::make_unique<EditorExtrasPart>(*form_);
  missed_click_ = std::make_unique<MissedClickPart>(*form_, *extras_part_);
  replay_ = std::make_unique<ReplayPart>(*form_, *extras_part_, editor_extras_->Question());
  level_grid_->WatchIndex = [this](int index) {
    form_->LoadLevelFromGoto(index + 1);
    replay_->WatchBest(false);
  };
  // The order in which every action is offered and every frame is run: the view takes
  // its keys, the player's pages theirs, the editor's extras the undo keys while the
  // editor is open, a solution being watched every key of play (its own and the
  // player's moves, which wait), the solver's help the hint, the level grid its key,
  // the move history the steps and undos it records (and a click's walk, which the
  // missed click's shake looks at), the collections and the clipboard their keys, the
  // rules what is left.
  form_->Play().Declare({view_.get(), more_.get(), editor_extras_.get(), replay_.get(), assist_.get(),
                         level_grid_.get(), extras_part_.get(), collection_part_.get(), missed_click_.get(),
                         &form_->Rules()});
  // A solution being watched takes Left and Right as they are pressed.
  form_->Play().SetSteering(
      [this](PlayAction action) { return replay_->Running() ? action : view_->Steer(action); });
  extras_part_->OnHelp = [this](const std::vector<HelpLine>&) { more_->ShowHelp(); };
  more_->StartUp();
  extras_part_->StartUp();
  resume_->StartUp();
}

void GameSession::Activate() { form_->FormActivate(); }

void GameSession::Shutdown() {
  if (shut_down_ || !form_) return;
  shut_down_ = true;
  // A solution being watched is stopped first: where the player stood is what is kept.
  if (replay_) replay_->Stop();
  if (resume_) resume_->Save();
  form_->FormClose();
}

}  // namespace qs::shell
