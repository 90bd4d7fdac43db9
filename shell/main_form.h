// The main window's logic: its controls as state, start-up, activation, shutdown and
// the event handlers. Each handler hands its work to the part of the game that owns
// it (moves, undo, navigation, frame loop, camera input). Nothing here needs a
// display: the real window (shell/app) and the tests call these handlers alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "audio/game_audio.h"
#include "audio/null_audio_device.h"
#include "controls/control.h"
#include "controls/mouse_area.h"
#include "controls/wisp_button.h"
#include "editor/edit_history.h"
#include "editor/editor_state.h"
#include "editor/map_commands.h"
#include "game/game_state.h"
#include "game/navigation.h"
#include "scene/game_scene.h"
#include "scene/viewer_input.h"
#include "shell/form.h"
#include "shell/comfort_settings.h"
#include "shell/file_dialog.h"
#include "shell/game_settings.h"
#include "shell/goto_form.h"
#include "shell/message_form.h"
#include "shell/sound_volumes.h"
#include "shell/options_form.h"
#include "shell/play_road.h"
#include "shell/play_rules.h"
#include "shell/settings_store.h"
#include "shell/window_services.h"

namespace qs::shell {

using controls::MouseButton;

// What a press on the main window's own surface asks of the window manager.
enum class SurfacePressAction { None, Minimize, StartDrag };

class TForm1 : public TForm, private RulesHost, private editor::EditorHost {
  // First of all members: SongIndex below refers into the music.
  audio::NullAudioDevice silent_output_;
  std::unique_ptr<audio::GameAudio> audio_;

 public:
  static constexpr int kClientWidth = 559;
  static constexpr int kClientHeight = 499;
  static constexpr int kViewerLeft = 13, kViewerTop = 43, kViewerWidth = 433, kViewerHeight = 442;
  static constexpr controls::TColor kToolkitHighlight{153, 151, 153};

  // `app_dir` is the working directory at start-up; `settings` where the options and
  // "Song" are kept.
  TForm1(WindowServices& services, SettingsStore& settings, std::string app_dir);
  ~TForm1() override;

  GameState& State() { return state_; }
  scene::GameScene& Scene() { return *scene_; }
  // The board in hand, as the rules see it and as the scene draws it.
  scene::BoardScene& Board() { return scene_->Board(); }
  // The settings as the options dialog's controls hold them (defaults before it exists).
  GameSettings Options() const;
  // The game's sound: effects, the music loop and the volumes.
  audio::GameAudio& Audio() { return *audio_; }
  // Position of the song in the music folder, read from the settings file; the music's own.
  int& SongIndex;
  // Start-up ended the program (another sound library version): no shutdown steps follow.
  bool EndedAtStartUp() const { return ended_at_startup_; }
  // The end of a song reached the main window.
  void SongEnded() { audio_->SongEnded(); }
  // Where the options and "Song" are kept.
  SettingsStore& Store() { return settings_; }
  // Gives the options dialog, just made, the volumes and the music switch.
  void OptionsCreated(TFormOpt& options);
  WindowServices& Services() { return services_; }
  // Where keys, the pad, the 3D view's presses and frames reach the play components.
  PlayRoad& Play() { return play_; }
  // The rules' own play component, last in the road.
  PlayRules& Rules() { return *rules_; }

  // The 3D view's rectangle, which takes the view's mouse.
  controls::TMouseArea GLSceneViewer1;
  // Controls outside the 3D view.
  controls::TWispButton fbEditMap, fbSaveMap, fbPlayEdit, fbContinue, fbLoad, fbOptions;
  controls::TWispButton fbPrevLevel, fbNextLevel;
  controls::TLabel labLevel;
  controls::TWispButton sbWall, sbBox, sbWorker, sbPlace;
  controls::TLabel labWall, labBox, labWorker, labPlace;
  controls::TWispButton fbExit, WispButton1, WispButton2;
  controls::TFont DisabledButtonFont;
  controls::TFont EnabledButtonFont;
  // Our toolkit's highlight colour while the game runs, and the one it had before.
  controls::TColor HighlightColor{51, 153, 255};
  controls::TColor SavedHighlightColor{51, 153, 255};

  // Every picture button and label, in the window's control order.
  std::vector<controls::TWispButton*> Buttons();
  std::vector<controls::TLabel*> Labels();

  // The dialogs, created after the main window (by the session).
  std::unique_ptr<TFormMess> FormMess;
  std::unique_ptr<TFormOpt> FormOpt;
  std::unique_ptr<TFormGoto> FormGoto;
  // How the options dialog reads its background picture; set before it is created.
  PanelPixelReader ReadPanelPixel;
  // Walking speed, floor detail, move counter and skin from the options' controls.
  void ApplySceneSettings();
  // The player's switches of the "More" section, read at start-up and again
  // each time the main window becomes active.
  ComfortSettings Comfort;
  // While set, no sound effect is played (a position replayed at start-up).
  bool MuteEffects = false;

  // Window events.
  void FormCreate();
  void FormActivate();
  void FormClose();
  // A key press: the play road turns it into an action for the play components.
  void FormKeyDown(const KeyPress& key);
  // A key alone, without modifiers.
  void FormKeyDown(int virtual_key);
  void FormResize(int viewer_width = kViewerWidth);
  SurfacePressAction FormMouseDown(MouseButton button, int x, int y);
  // Cuts the window to the main outline and the controls' rectangles.
  void RebuildWindowRgn();

  // One frame of the fixed 60 Hz loop: advances the cadencer by 1/60 s.
  void Tick();
  void GLCadencer1Progress(double delta_time, double new_time);
  void CheckForWin();

  // Level navigation.
  void fbPrevLevelClick();
  void fbNextLevelClick();
  void labLevelClick();
  void labLevelMouseDown(MouseButton button);
  void Triggers(bool show) override;
  void LoadLevelFromGoto(int n);

  // The levels navigation moves through: a collection's, or none for the shipped set.
  // The list must outlive its use; SetLevels(nullptr) before it goes.
  void SetLevels(const LevelList* levels) { levels_ = levels; }
  const LevelList* Levels() const override { return levels_; }

  // The editor and user maps.
  editor::EditorState Editor;
  TFileDialog SaveDialog1{FileDialogKind::Save};
  TFileDialog OpenDialog1{FileDialogKind::Open};
  void fbEditMapClick();
  void sbWallClick();
  void sbBoxClick();
  void sbWorkerClick();
  void sbPlaceClick();
  editor::EditorTool SelectedTool() const;
  // The editor's lookups of its pool.
  int FindWall(int column, int row);
  int AvaliableBox() const;
  void fbSaveMapClick();
  // Told the path of each map the Save button has written.
  std::function<void(const std::string& path)> OnMapSaved;
  // Asked before Previous, Next, restart, a level from the go-to dialog or Editor drop
  // the board being edited; false keeps it. Not set: the board is dropped.
  std::function<bool()> MayDropEditorBoard;
  // Told just before a left press in the 3D view edits the editor's board.
  std::function<void()> BeforeEditClick;
  // The editor's board shown anew as `model` (an edit taken back or done again).
  void RestoreEditorModel(const editor::EditorModel& model);
  void fbPlayEditClick();
  void fbContinueClick();
  void fbLoadClick();
  // A checked board (level codes, worker marked) into the editor, as a loaded map is.
  void EditBoard(const BoardMatrix& board);
  // The hidden level-set tools: Append and Rotate.
  void WispButton1Click();
  void WispButton2Click();

  void fbOptionsClick();
  // Told each time the options dialog has closed, either way.
  std::function<void()> OnOptionsClosed;
  void fbExitClick();
  // Told the level number each time a level of the set is being loaded (for the log).
  std::function<void(const std::string& caption)> OnLevelCaption;
  // Told each new Caption; the real window takes its title from it.
  std::function<void(const std::string& caption)> OnCaption;
  // Added after the victory message's own text (the matched optimum), if set.
  std::function<std::string()> VictorySuffix;

  // The 3D view's mouse.
  void GLSceneViewer1MouseDown(MouseButton button, scene::ShiftState shift, int x, int y);
  void GLSceneViewer1MouseMove(scene::ShiftState shift, int x, int y);

  // A dialog's background picture and outline, as its creation makes them: an
  // unreadable picture is shown in the error box and the dialog stays unshaped.
  void PrepareDialog(TDialog& dialog, const char* picture);

  // Shows a dialog modally; the main window is active again afterwards.
  void ShowDialog(TDialog& dialog) { ShowModalDialog(dialog); }

  // Puts a text into the message dialog and shows it modally, unless it is already
  // shown, in which case only the text changes.
  void ShowPMessage(const std::string& text) override;

  // Test hook: the victory sound draw.
  void SeedRandom(uint32_t seed) { random_.seed(seed); }
  uint64_t Frames() const { return frames_; }

 private:
  void DisableButton(controls::TWispButton& button);
  void EnableButton(controls::TWispButton& button);
  void LayOutControls();
  void ShowModalDialog(TDialog& dialog);
  void SelectTool(controls::TWispButton& button, editor::EditorTool tool);
  // Whether the board in hand may be dropped: not being edited, or the player agreed.
  bool EditorBoardMayGo();
  editor::EditorContext EditorCommands() { return {state_, *scene_, Editor, *this, *this}; }
  // Asks the player for a file through `dialog`; nothing when cancelled.
  std::optional<std::string> RunFileDialog(TFileDialog& dialog);
  // EditorHost
  void SetMapButtons(const editor::MapButtons& buttons) override;
  void RequireFile(const char* relative);
  void LoadPanel(const char* relative);
  audio::GameAudio& MakeAudio(WindowServices& services, const std::string& app_dir);

  // RulesHost
  void SetCaption(const std::string& caption) override {
    Caption = caption;
    if (OnCaption) OnCaption(caption);
  }
  void DisableEditorButtons() override;
  void SetLevelCaption(const std::string& caption) override {
    Editor.LoadedMapInPlay = false;  // a level of the set is loaded
    labLevel.Caption = caption;
    if (OnLevelCaption) OnLevelCaption(caption);
  }
  void ReportError(const std::string& text) override { services_.ShowErrorBox(text); }
  // What happened in play, heard as its sound.
  void Happened(const PlayEvent& event) override;
  uint32_t TickCount() override { return services_.TickCount(); }
  int DrawVictorySound() override;
  // Plays only while the sound switch is on.
  void PlayEffect(audio::SoundEffect effect);

  WindowServices& services_;
  SettingsStore& settings_;
  SoundVolumes sound_volumes_;
  bool ended_at_startup_ = false;
  bool closed_ = false;
  GameState state_;
  std::unique_ptr<scene::GameScene> scene_;
  std::unique_ptr<PlayRules> rules_;
  PlayRoad play_;
  const LevelList* levels_ = nullptr;
  std::mt19937 random_{std::random_device{}()};
  uint64_t frames_ = 0;
};

}  // namespace qs::shell
