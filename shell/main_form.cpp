// The main window's start-up, activation, shutdown and handlers.
#include "shell/main_form.h"

#include <filesystem>
#include <limits>
#include <stdexcept>

#include "base/app_paths.h"
#include "editor/board_editor.h"
#include "game/board_objects.h"
#include "game/motion.h"
#include "scene/frame_loop.h"
#include "shell/event_sounds.h"
#include "scene/board_pick.h"
#include "shell/settings_file.h"
#include "scene/picking.h"
#include "scene/room.h"

namespace qs::shell {

namespace {

// A start-up step could not load its file; the rest of start-up is skipped.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void SetPictures(controls::TWispButton& b, const std::string& role) {
  const std::string base = "\\MDL\\ui\\" + role;
  b.MainPict = base + "_main.bmp";
  b.MOverPict = base + "_over.bmp";
  b.PressPict = base + "_press.bmp";
}

// Sets a control's name, position, size and hint in one call, so that each layout step below is a
// single line.
void Place(controls::TControl& c, const char* name, int left, int top, int width, int height, const char* hint) {
  c.Name = name;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Hint = hint;
}

// Makes a 71×25 button for the right-hand column at left 467. Only the top, the text and the
// XOffset differ between these buttons. YOffset is always 7 and the pictures are the "column" set.
void ColumnButton(controls::TWispButton& b, const char* name, int top, const char* text, int x_offset,
                  const char* hint) {
  Place(b, name, 467, top, 71, 25, hint);
  b.Text = text;
  b.XOffset = x_offset;
  b.YOffset = 7;
  SetPictures(b, "column");
}

// Makes a 20×20 editor tool button at left 468 with its own picture role. The matching ToolLabel
// captions sit to its right at left 496.
void ToolButton(controls::TWispButton& b, const char* name, int top, const char* role, const char* hint) {
  Place(b, name, 468, top, 20, 20, hint);
  b.XOffset = 20;
  b.YOffset = 8;
  SetPictures(b, role);
}

// Turns each controls flag into one bit of the scene's set. For example, Shift held with the left
// button gives ssShift | ssLeft, and no flags give 0.
scene::ShiftState SceneShift(const controls::ShiftState& shift) {
  scene::ShiftState s = 0;
  if (shift.shift) s |= scene::ssShift;
  if (shift.alt) s |= scene::ssAlt;
  if (shift.ctrl) s |= scene::ssCtrl;
  if (shift.left) s |= scene::ssLeft;
  if (shift.right) s |= scene::ssRight;
  if (shift.middle) s |= scene::ssMiddle;
  return s;
}

// Makes a caption beside a tool button: 13 pixels high, white, transparent, font height -11, and
// with no hint shown.
void ToolLabel(controls::TLabel& l, const char* name, int top, int width, const char* caption) {
  Place(l, name, 496, top, width, 13, "");
  l.ShowHint = false;
  l.Caption = caption;
  l.Transparent = true;
  l.Font.Color = controls::clWhite;
  l.Font.Height = -11;
}

}  // namespace

// SongIndex is a reference that MakeAudio provides while the initialiser list runs. That works
// only because silent_output_ and audio_ are declared before SongIndex, and members start in
// declaration order. sound_volumes_ is also built from audio_'s volumes, so audio_ must already
// exist by then.
TForm1::TForm1(WindowServices& services, SettingsStore& settings, std::string app_dir)
    : SongIndex(MakeAudio(services, app_dir).Music().SongIndex),
      services_(services),
      settings_(settings),
      sound_volumes_(audio_->Volumes()) {
  Caption = "Quarrystep";
  ClientWidth = kClientWidth;
  ClientHeight = kClientHeight;
  Outline = OutlineKind::Main;
  OutlineBottom = kClientHeight;
  // From here on only state_.AppDir holds the directory, since app_dir has been moved from.
  state_.AppDir = std::move(app_dir);
  scene_ = std::make_unique<scene::GameScene>(state_.AppDir);
  // Binding the private RulesHost base here, inside a member, is what lets the rules hold the form
  // as their host.
  RulesHost& rules_host = *this;
  rules_ = std::make_unique<PlayRules>(state_, *scene_, rules_host);
  play_.Declare({rules_.get()});
  // Each cadencer step runs the road's before-frame work, then the form's own frame work, then the
  // road's after-frame work with the new time, in that order.
  scene_->GLCadencer1.OnProgress = [this](double dt, double t) {
    play_.BeforeFrame();
    GLCadencer1Progress(dt, t);
    play_.AfterFrame(t);
  };
  // Layout runs last because the handlers it installs capture this and reach into play_, scene_
  // and rules_, which now exist.
  LayOutControls();
}

TForm1::~TForm1() = default;

// Falls back to silent_output_ when the services offer no audio device. The message-box callback
// captures services by reference, so services must outlive audio_. The function returns the new
// audio so the initialiser can bind SongIndex to its music.
audio::GameAudio& TForm1::MakeAudio(WindowServices& services, const std::string& app_dir) {
  audio::AudioDevice* output = services.AudioOutput();
  audio_ = std::make_unique<audio::GameAudio>(
      output != nullptr ? *output : silent_output_,
      [&services](const std::string& caption, const std::string& text) { services.ShowMessageBox(caption, text); },
      app_dir);
  return *audio_;
}

void TForm1::LayOutControls() {
  // The column buttons step down 28 pixels at a time, from top 136 to 276.
  ColumnButton(fbEditMap, "fbEditMap", 136, "Editor", 20, "Load base map for editing");
  ColumnButton(fbSaveMap, "fbSaveMap", 164, "Save", 20, "Save Your map to folder");
  ColumnButton(fbPlayEdit, "fbPlayEdit", 192, " Play", 20, "Play your sample");
  ColumnButton(fbContinue, "fbContinue", 220, "Continue", 14, "Continue editing Your sample");
  ColumnButton(fbLoad, "fbLoad", 248, "  Load", 14, "Load previously saved map");
  ColumnButton(fbOptions, "fbOptions", 276, "Options", 16, "Customize settings");

  // Previous, the level number and Next form one row at top 306, with the number between the two
  // arrows at left 490.
  Place(fbPrevLevel, "fbPrevLevel", 466, 306, 25, 25, "Return to previous gave level");
  fbPrevLevel.XOffset = 20;
  fbPrevLevel.YOffset = 8;
  fbPrevLevel.Stretch = true;
  SetPictures(fbPrevLevel, "prev");
  Place(labLevel, "labLevel", 490, 311, 25, 16, "Restart current level or right click for level dialog");
  labLevel.Caption = "1";
  labLevel.Alignment = controls::TLabelAlignment::taCenter;
  labLevel.Font.Name = "Arial";
  labLevel.Font.Height = -13;
  labLevel.Font.Color = controls::clWhite;
  labLevel.BackColor = controls::clGray;
  Place(fbNextLevel, "fbNextLevel", 514, 306, 25, 25, "Go to next game level");
  fbNextLevel.XOffset = 20;
  fbNextLevel.YOffset = 8;
  SetPictures(fbNextLevel, "next");

  ToolButton(sbWall, "sbWall", 336, "wall", "Choose wall primitive");
  // The wall tool starts pressed. The other three tools start raised.
  sbWall.SetDown(true);
  ToolButton(sbBox, "sbBox", 360, "box", "Choose Box primitive");
  ToolButton(sbWorker, "sbWorker", 384, "worker", "Place worker to desired position");
  ToolButton(sbPlace, "sbPlace", 408, "place", "Choose destination planes for boxes");
  ToolLabel(labWall, "labWall", 340, 33, "Wall    ");
  ToolLabel(labBox, "labBox", 364, 30, "Box    ");
  ToolLabel(labWorker, "labWorker", 388, 41, "Worker  ");
  ToolLabel(labPlace, "labPlace", 412, 33, "Place  ");

  ColumnButton(fbExit, "fbExit", 432, "    Exit", 15, "Exit game");
  // Append and Rotate are laid out in the column but hidden. Their YOffset of 8 replaces the 7
  // that ColumnButton set.
  ColumnButton(WispButton1, "WispButton1", 458, "   Append", 15, "Exit game");
  WispButton1.YOffset = 8;
  WispButton1.Visible = false;
  ColumnButton(WispButton2, "WispButton2", 463, " Rotate", 15, "Exit game");
  WispButton2.YOffset = 8;
  WispButton2.Visible = false;

  GLSceneViewer1.Name = "GLSceneViewer1";
  GLSceneViewer1.Left = kViewerLeft;
  GLSceneViewer1.Top = kViewerTop;
  GLSceneViewer1.Width = kViewerWidth;
  GLSceneViewer1.Height = kViewerHeight;
  GLSceneViewer1.ShowHint = false;
  // A press in the 3D view goes first to the form's own handler, which edits the board and records
  // the position. It then goes to the play road with the unconverted shift state.
  GLSceneViewer1.OnMouseDown = [this](MouseButton b, const controls::ShiftState& shift, int x, int y) {
    GLSceneViewer1MouseDown(b, SceneShift(shift), x, y);
    play_.ViewerMouseDown(b, shift, x, y);
  };
  GLSceneViewer1.OnMouseMove = [this](const controls::ShiftState& shift, int x, int y) {
    GLSceneViewer1MouseMove(SceneShift(shift), x, y);
  };
  // Any button pressed on the level number mutes the logo, and a right press also opens the go-to
  // dialog. A click restarts the level.
  labLevel.OnMouseDown = [this](MouseButton b, const controls::ShiftState&, int, int) { labLevelMouseDown(b); };
  labLevel.OnClick = [this] { labLevelClick(); };

  fbPrevLevel.OnClick = [this] { fbPrevLevelClick(); };
  fbNextLevel.OnClick = [this] { fbNextLevelClick(); };
  fbOptions.OnClick = [this] { fbOptionsClick(); };
  fbExit.OnClick = [this] { fbExitClick(); };
  fbContinue.OnClick = [this] { fbContinueClick(); };
  fbEditMap.OnClick = [this] { fbEditMapClick(); };
  fbSaveMap.OnClick = [this] { fbSaveMapClick(); };
  fbPlayEdit.OnClick = [this] { fbPlayEditClick(); };
  fbLoad.OnClick = [this] { fbLoadClick(); };
  sbWall.OnClick = [this] { sbWallClick(); };
  sbBox.OnClick = [this] { sbBoxClick(); };
  sbWorker.OnClick = [this] { sbWorkerClick(); };
  sbPlace.OnClick = [this] { sbPlaceClick(); };
  WispButton1.OnClick = [this] { WispButton1Click(); };
  WispButton2.OnClick = [this] { WispButton2Click(); };

  // Controls join the host in this order: the view, then the buttons in Buttons() order, then the
  // labels.
  Host.Add(GLSceneViewer1);
  for (controls::TWispButton* b : Buttons()) Host.Add(*b);
  for (controls::TLabel* l : Labels()) Host.Add(*l);
  // Keyboard preview: every key reaches the game's key handler first.
  Host.KeyPreview = true;
  // Returning true marks every key as handled once the play road has seen it.
  Host.OnKeyDown = [this](const controls::KeyPress& key) {
    FormKeyDown(key);
    return true;
  };
}

// The order here decides the order in which LayOutControls adds the buttons to the host.
// FormCreate also gives each of them the enabled font.
std::vector<controls::TWispButton*> TForm1::Buttons() {
  return {&fbEditMap, &fbSaveMap, &fbPlayEdit, &fbContinue, &fbLoad, &fbOptions, &fbPrevLevel, &fbNextLevel,
          &sbWall, &sbBox, &sbWorker, &sbPlace, &fbExit, &WispButton1, &WispButton2};
}

std::vector<controls::TLabel*> TForm1::Labels() { return {&labLevel, &labWall, &labBox, &labWorker, &labPlace}; }

// The volumes handed over are the form's own sound_volumes_. The music switch reads its checkbox
// through FormOpt, not through the options argument.
void TForm1::OptionsCreated(TFormOpt& options) {
  options.ReadPanelPixel = ReadPanelPixel;
  options.Volumes = &sound_volumes_;
  options.OnMusicSwitch = [this] { audio_->Music().bcbEnableMusicClick(FormOpt->bcbEnableMusic.Checked()); };
}

// Throws StartupError naming the full path when it is not a regular file. Passing an error_code
// keeps a filesystem failure from throwing its own exception; such a failure simply counts as a
// missing file.
void TForm1::RequireFile(const char* relative) {
  const std::string path = DataPath(state_.AppDir, relative);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw StartupError("File not found\n" + path);
}

// A non-empty string from the services means the panel failed to load; it becomes the StartupError
// text.
void TForm1::LoadPanel(const char* relative) {
  if (std::string error = services_.LoadPanel(*this, relative); !error.empty()) throw StartupError(error);
}

void TForm1::RebuildWindowRgn() { services_.RebuildWindowRgn(*this); }

// Comfort is read before the try, so it is set even if start-up stops early. Inside the try, the
// first StartupError shows the error box and skips every later step, including loading level 1.
void TForm1::FormCreate() {
  Comfort = ReadComfortSettings(DataPath(state_.AppDir, kSettingsFile));
  try {
    state_.IntroShown = true;
    // The toolkit colour in use is kept here so that FormClose can put it back.
    SavedHighlightColor = HighlightColor;
    HighlightColor = kToolkitHighlight;
    state_.MoveCount = 0;
    state_.VictoryPending = false;
    LoadPanel("\\mdl\\panel1.jpg");
    RebuildWindowRgn();
    state_.PlaySource = psLevelSet;
    DisabledButtonFont = controls::TFont{};
    DisabledButtonFont.Color = controls::clGray;
    EnabledButtonFont = controls::TFont{};
    EnabledButtonFont.Color = controls::clWhite;
    for (controls::TWispButton* b : Buttons()) b->SetFont(&EnabledButtonFont);
    state_.CurrentLevel = 1;
    state_.WallCount = 0;
    state_.TileCount = 0;
    scene_->View.WalkStep = kNormalWalkStep;
    // Centres the window on screen. For example, a 1920×1080 screen gives Top 540 - 249 = 291 and
    // Left 960 - 279 = 681.
    Top = services_.ScreenHeight() / 2 - kClientHeight / 2;
    Left = services_.ScreenWidth() / 2 - kClientWidth / 2;
    DisableButton(fbPlayEdit);
    DisableButton(fbContinue);
    DisableButton(fbSaveMap);
    // The editor tools stay hidden until the editor is entered.
    Triggers(false);
    // These model and texture files are checked before the start-up scenery loads.
    for (const char* file : {"\\MDL\\bench.md2", "\\MDL\\wood.jpg", "\\MDL\\lantern.md2", "\\MDL\\lampglow.jpg"}) {
      RequireFile(file);
    }
    scene::LoadStartupScenery(state_, *scene_);
    // With the wrong sound library version the window closes at once. ended_at_startup_ tells the
    // caller that no shutdown steps should follow.
    if (audio_->SetUpSound() == audio::SoundSystem::SetUp::WrongVersion) {
      ended_at_startup_ = true;  // no later start-up step, no shutdown step
      services_.CloseMainWindow();
      return;
    }
    RequireFile("\\MDL\\font.bmp");
    RequireFile("\\mdl\\logo.jpg");
    // The previous map is freed and the play counters are reset before level state_.CurrentLevel
    // (1) is loaded.
    FreeMap(state_, Board());
    state_.GameMode = gmPlay;
    state_.UndoTop = 0;
    state_.BoxCount = 0;
    LoadCurrentLevel(state_, Board(), *this);
  } catch (const StartupError& error) {
    services_.ShowErrorBox(error.what());
  }
}

// Before the dialog exists, the defaults carry the song from the settings file.
GameSettings TForm1::Options() const {
  if (FormOpt) return FormOpt->Current();
  GameSettings defaults;
  defaults.Song = SongIndex;
  return defaults;
}

void TForm1::ApplySceneSettings() {
  const GameSettings settings = Options();
  scene::SceneOptions options;
  options.speed_index = settings.Speed;
  options.performance_index = settings.Performance;
  options.show_move_counter = settings.CalcMoves;
  // Only skins 0 to 3 pass through. Any other value, such as 7 or -2, becomes -1.
  options.skin_index = (settings.Skin >= 0 && settings.Skin <= 3) ? settings.Skin : -1;
  scene::ApplySceneOptions(*scene_, options);
}

// Runs at every activation, including after each modal dialog closes. Comfort is reread, music
// runs only if the dialog exists and its switch is checked, and the two volume bars are applied.
void TForm1::FormActivate() {
  Comfort = ReadComfortSettings(DataPath(state_.AppDir, kSettingsFile));
  audio_->ActivateMusic(FormOpt && FormOpt->bcbEnableMusic.Checked());
  ApplySceneSettings();
  if (FormOpt && FormOpt->Volumes != nullptr) {
    FormOpt->Volumes->SetMidiFromBar(FormOpt->ProgressBar1.Position);
    FormOpt->Volumes->SetWaveFromBar(FormOpt->ProgressBar2.Position);
  }
}

void TForm1::FormClose() {
  // The closed_ flag turns a second call into a no-op, so sound shuts down and the volumes are
  // restored only once.
  if (closed_) return;
  closed_ = true;
  HighlightColor = SavedHighlightColor;
  audio_->ShutDownSound();
  audio_->Volumes().RestoreVolumes();
}

void TForm1::FormKeyDown(const KeyPress& key) { play_.KeyDown(key); }

void TForm1::FormKeyDown(int virtual_key) { FormKeyDown(KeyPress{Key::Other, virtual_key, {}}); }

void TForm1::FormResize(int viewer_width) { scene_->GLCamera1->SceneScale = scene::SceneScaleForWidth(viewer_width); }

SurfacePressAction TForm1::FormMouseDown(MouseButton button, int x, int y) {
  // Only presses inside the title strip count, that is x from 11 to 284 and y from 11 to 29. A
  // right press minimises the application and any other button starts a drag. For example, (100,
  // 20) with the left button gives StartDrag, while (5, 20) gives None.
  if (!(x > 10 && x < 285 && y > 10 && y < 30)) return SurfacePressAction::None;
  if (button == MouseButton::Right) {
    services_.MinimizeApplication();
    return SurfacePressAction::Minimize;
  }
  return SurfacePressAction::StartDrag;
}

void TForm1::Tick() {
  // Time comes from the frame count rather than from summed steps, so frame 120 at 60 ticks per
  // second is exactly 2.0 s.
  ++frames_;
  scene_->Progress(static_cast<double>(frames_) / scene::kTicksPerSecond);
}

void TForm1::GLCadencer1Progress(double, double) {
  // The move counter text is refreshed on every frame.
  scene_->HUDText->Text = scene::MovesText(state_.MoveCount);
  if (scene::VictoryDue(state_, services_.TickCount())) {
    // The pending flag is cleared before the modal message, so the victory is not reported twice.
    // After the message, a level of the set moves on to the next level; any other play goes back
    // to editing.
    state_.VictoryPending = false;
    ShowPMessage("Victory! Moves: " + std::to_string(state_.MoveCount) + (VictorySuffix ? VictorySuffix() : ""));
    if (state_.PlaySource == psLevelSet) fbNextLevelClick(); else fbContinueClick();
  }
  // The win check runs only when AdvanceMotion returns true.
  if (AdvanceMotion(state_, Board(), scene_->View.WalkStep)) CheckForWin();
}

void TForm1::CheckForWin() { qs::CheckForWin(state_, Board(), *this); }

bool TForm1::EditorBoardMayGo() {
  // Returns true when the game is not in the editor, when no hook is set, or when the hook agrees
  // to drop the board.
  return state_.GameMode != gmEditor || !MayDropEditorBoard || MayDropEditorBoard();
}

void TForm1::fbPrevLevelClick() {
  if (EditorBoardMayGo()) PreviousLevel(state_, Board(), *this);
}
void TForm1::fbNextLevelClick() {
  if (EditorBoardMayGo()) NextLevel(state_, Board(), *this);
}
void TForm1::labLevelClick() {
  if (EditorBoardMayGo()) RestartLevel(state_, Board(), *this);
}
void TForm1::LoadLevelFromGoto(int n) {
  if (EditorBoardMayGo()) GoToLevel(state_, Board(), *this, n);
}

void TForm1::labLevelMouseDown(MouseButton button) {
  scene::MuteLogo(*scene_);
  if (button == MouseButton::Right && FormGoto) ShowModalDialog(*FormGoto);
}

void TForm1::Triggers(bool show) {
  // Shows or hides the four tool buttons together with their captions.
  for (controls::TControl* c : std::initializer_list<controls::TControl*>{
           &sbWall, &sbBox, &sbWorker, &sbPlace, &labWall, &labBox, &labWorker, &labPlace}) {
    c->Visible = show;
  }
}

void TForm1::fbEditMapClick() {
  if (EditorBoardMayGo()) editor::EnterEditor(EditorCommands());
}

void TForm1::RestoreEditorModel(const editor::EditorModel& model) { editor::RestoreEditorBoard(EditorCommands(), model); }

void TForm1::SelectTool(controls::TWispButton& button, editor::EditorTool tool) {
  Editor.Tool = tool;
  // The tools act as a radio group: only the chosen button stays down.
  for (controls::TWispButton* b : {&sbWall, &sbBox, &sbWorker, &sbPlace}) b->SetDown(b == &button);
}

void TForm1::sbWallClick() { SelectTool(sbWall, editor::EditorTool::Wall); }
void TForm1::sbBoxClick() { SelectTool(sbBox, editor::EditorTool::Box); }
void TForm1::sbWorkerClick() { SelectTool(sbWorker, editor::EditorTool::Worker); }
void TForm1::sbPlaceClick() { SelectTool(sbPlace, editor::EditorTool::Place); }

editor::EditorTool TForm1::SelectedTool() const { return Editor.Tool; }

int TForm1::FindWall(int column, int row) { return editor::FindWall(state_, *this, column, row); }
int TForm1::AvaliableBox() const { return editor::AvaliableBox(state_, Editor); }

std::optional<std::string> TForm1::RunFileDialog(TFileDialog& dialog) {
  // Dialogs always open in the Save folder under the application directory. FileName changes only
  // when a file is chosen, and a cancel returns an empty optional.
  dialog.InitialDir = DataPath(state_.AppDir, "\\Save");
  std::optional<std::string> chosen = services_.ChooseFile(dialog.Kind, dialog.InitialDir);
  if (chosen) dialog.FileName = *chosen;
  return chosen;
}

void TForm1::fbSaveMapClick() {
  std::optional<std::string> chosen = RunFileDialog(SaveDialog1);
  // The hook is told Editor.MapFileName, and only after SaveMap reports success.
  if (chosen && editor::SaveMap(EditorCommands(), *chosen) && OnMapSaved) OnMapSaved(Editor.MapFileName);
}

void TForm1::fbPlayEditClick() { editor::PlayEdit(EditorCommands()); }
void TForm1::fbContinueClick() { editor::ContinueEditing(EditorCommands()); }

void TForm1::fbLoadClick() {
  if (std::optional<std::string> chosen = RunFileDialog(OpenDialog1)) editor::LoadMap(EditorCommands(), *chosen);
}

void TForm1::EditBoard(const BoardMatrix& board) { editor::EditBoard(EditorCommands(), board); }

void TForm1::WispButton1Click() { editor::AppendToLevelSet(EditorCommands()); }

void TForm1::WispButton2Click() {
  // The level caption is refreshed only when the rotation reports that it happened.
  if (editor::RotateLevelSet(EditorCommands())) SetLevelCaption(std::to_string(state_.CurrentLevel));
}

void TForm1::SetMapButtons(const editor::MapButtons& buttons) {
  // Any Switch value other than On or Off leaves the button as it is.
  auto apply = [this](controls::TWispButton& b, editor::Switch s) {
    if (s == editor::Switch::On) EnableButton(b);
    if (s == editor::Switch::Off) DisableButton(b);
  };
  apply(fbPlayEdit, buttons.play);
  apply(fbContinue, buttons.cont);
  apply(fbLoad, buttons.load);
  apply(fbSaveMap, buttons.save);
}

void TForm1::fbOptionsClick() {
  // Timed events stop and HUDText1 fades to alpha 0 even when there is no options dialog to show.
  scene_->GLTimeEventsMGR1.Enabled = false;
  scene_->HUDText1->ModulateColor = scene::Color(1, 1, 1, 0);
  if (!FormOpt) return;
  ShowModalDialog(*FormOpt);
  if (OnOptionsClosed) OnOptionsClosed();
}

void TForm1::fbExitClick() {
  // The song to start with next time; after the largest number the count starts again.
  const int next = SongIndex < std::numeric_limits<int>::max() ? SongIndex + 1 : 0;
  // A failed write is reported, but the window closes anyway.
  if (FileResult written = settings_.WriteSong(next); !written) {
    services_.ShowErrorBox("The settings were not saved.\n" + written.Describe());
  }
  services_.CloseMainWindow();
}

void TForm1::GLSceneViewer1MouseDown(MouseButton button, scene::ShiftState, int x, int y) {
  // Only a left press in the editor that hits the board edits it. The last mouse position is
  // recorded on every press, so that orbiting starts from this point.
  if (button == MouseButton::Left && state_.GameMode == gmEditor) {
    if (const std::optional<BoardHit> hit = scene::PickBoard(*scene_, kViewerWidth, kViewerHeight, x, y)) {
      if (BeforeEditClick) BeforeEditClick();
      editor::EditClick(state_, Board(), Editor, *this, *hit);
    }
  }
  scene_->View.LastMouseX = x;
  scene_->View.LastMouseY = y;
}

void TForm1::GLSceneViewer1MouseMove(scene::ShiftState shift, int x, int y) {
  // In the editor, any picked object is highlighted. In play, the highlight needs a built board
  // and the comfort switch to be on.
  if (state_.GameMode == gmEditor) {
    scene::TGLBaseSceneObject* picked =
        scene::GetPickedObject(scene_->Root(), *scene_->GLCamera1, kViewerWidth, kViewerHeight, x, y);
    scene::HoverHighlight(Board().HoveredPlane, picked);
  } else if (state_.GameMode == gmPlay && state_.BoardBuilt && Comfort.show_pointer_cell) {
    // In play only the board's own tiles glow; nothing for walls, boxes or the room.
    scene::TGLBaseSceneObject* picked =
        scene::GetPickedObject(scene_->Root(), *scene_->GLCamera1, kViewerWidth, kViewerHeight, x, y);
    // A plane tagged 100 is excluded, so it gets no highlight.
    const bool tile = picked != nullptr && picked->Kind() == scene::ObjectKind::Plane && picked->Tag != 100;
    scene::HoverHighlight(Board().HoveredPlane, tile ? picked : nullptr);
  }
  // The camera orbit step runs on every move, whatever the mode.
  scene::OrbitStep(scene_->View, *scene_->GLCamera1, shift, x, y);
}

void TForm1::ShowPMessage(const std::string& text) {
  // Without a message dialog the text is dropped. Both captions get the same text.
  if (!FormMess) return;
  FormMess->labMessF.Caption = text;
  FormMess->labMessF2.Caption = text;
  if (!FormMess->Visible) ShowModalDialog(*FormMess);
}

void TForm1::PrepareDialog(TDialog& dialog, const char* picture) {
  // When the picture fails to load, the error is shown and the outline is not rebuilt.
  if (std::string error = services_.LoadPanel(dialog, picture); !error.empty()) {
    services_.ShowErrorBox(error);
    return;
  }
  services_.RebuildWindowRgn(dialog);
}

// The steps run in order: release the capture, show the dialog, focus its first control, activate
// it, then block in ShowModal. Afterwards the dialog is hidden and FormActivate applies any
// changed settings.
void TForm1::ShowModalDialog(TDialog& dialog) {
  Host.ReleaseCapture();  // the release of the press that opened it goes to the dialog
  dialog.Visible = true;
  dialog.Host.FocusFirst();
  dialog.FormActivate();
  services_.ShowModal(dialog);
  dialog.Visible = false;
  FormActivate();  // the main window is active again
}

void TForm1::DisableButton(controls::TWispButton& button) {
  button.Enabled = false;
  button.SetFont(&DisabledButtonFont);
}

void TForm1::EnableButton(controls::TWispButton& button) {
  button.Enabled = true;
  button.SetFont(&EnabledButtonFont);
}

void TForm1::DisableEditorButtons() {
  DisableButton(fbPlayEdit);
  DisableButton(fbContinue);
  DisableButton(fbSaveMap);
}

// Draws 1, 2 or 3 with equal chance from random_, which SeedRandom makes repeatable.
int TForm1::DrawVictorySound() { return std::uniform_int_distribution<int>(1, 3)(random_); }

void TForm1::Happened(const PlayEvent& event) {
  // Events with no sound are ignored.
  if (const std::optional<audio::SoundEffect> sound = SoundOf(event)) PlayEffect(*sound);
}

void TForm1::PlayEffect(audio::SoundEffect effect) {
  // An effect plays only when the options dialog exists, its sound box is checked and MuteEffects
  // is off. It then goes to both the game audio and the services.
  if (!FormOpt || !FormOpt->bcbEnableSounds.Checked() || MuteEffects) return;
  audio_->Effects().PlayEffect(effect);
  services_.PlayEffect(effect);
}

}  // namespace qs::shell
