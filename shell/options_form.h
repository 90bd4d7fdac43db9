// The options dialog: the move counter, sound and music switches, the two volume rows,
// and the floor detail, walking speed and skin lists. Its controls are the settings'
// only home in memory; it reads qst.ini when created and at each showing, and its
// Close button writes the file and applies the settings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/bit_check_box.h"
#include "controls/control.h"
#include "controls/wisp_button.h"
#include "controls/wisp_combo_box.h"
#include "shell/dialog.h"
#include "shell/game_settings.h"
#include "shell/volume_control.h"

namespace qs::shell {

class TForm1;

// A bar from Min to Max showing Position.
struct TProgressBar : controls::TControl {
  int Min = 0;
  int Max = 60;
  int Position = 30;
  int Step = 3;
  // Moves the position by `delta`, stopping at either end.
  void StepBy(int delta);
};

// A control that shows one picture file.
struct TImage : controls::TControl {
  std::string Picture;
};

// How the dialog reads its background picture at creation: the colour at a point,
// or why the picture cannot be read.
struct PanelPixel {
  std::optional<controls::TColor> colour;
  std::string error;
};
using PanelPixelReader = std::function<PanelPixel(const std::string& path, int x, int y)>;

class TFormOpt : public TDialog {
 public:
  static constexpr int kClientWidth = 306;
  static constexpr int kClientHeight = 325;
  static constexpr int kOutlineHeight = 324;
  static constexpr const char* kBackground = "\\MDL\\panel4.jpg";
  // Where the check boxes take their colour from.
  static constexpr int kBlendX = 42, kBlendY = 42;

  explicit TFormOpt(TForm1& main);

  controls::TBitCheckBox bcbCalcMoves;
  controls::TBitCheckBox bcbEnableSounds;
  TImage imSoundBar;
  controls::TWispButton btSoundLow, btSoundHigh;
  TProgressBar ProgressBar2;  // sound volume
  controls::TBitCheckBox bcbEnableMusic;
  TImage imMusicBar;
  controls::TWispButton btMusicLow, btMusicHigh;
  TProgressBar ProgressBar1;  // music volume
  controls::TLabel Label4;
  controls::TWispComboBox cbPerformance;
  controls::TLabel Label5;
  controls::TWispComboBox cbSpeed;
  controls::TLabel Label1;
  controls::TWispComboBox cbSkins;
  controls::TWispButton elbtClose;

  // Every control in the window's order (its host holds them so), and each kind.
  std::vector<controls::TControl*> Controls();
  std::vector<controls::TWispButton*> Buttons();
  std::vector<controls::TBitCheckBox*> CheckBoxes();
  std::vector<controls::TWispComboBox*> ComboBoxes();
  std::vector<controls::TLabel*> Labels();

  // The settings as the controls hold them (a list without a selection gives -1).
  GameSettings Current() const;
  // The sound side, once it exists; without it the bars only move.
  VolumeControl* Volumes = nullptr;
  // The music switch's handler, given by the music.
  std::function<void()> OnMusicSwitch;
  // How the background picture is read (the real window sets it).
  PanelPixelReader ReadPanelPixel;

  void FormCreate();
  void FormActivate() override;
  void ReadOptions();
  void elbtCloseClick();
  void bcbCalcMovesMouseDown();
  void bcbCalcMovesMouseUp();
  void bcbEnableMusicClick();
  void btSoundLowClick();
  void btSoundHighClick();
  void btMusicLowClick();
  void btMusicHighClick();

  // The settings file's full path.
  std::string SettingsPath() const;

 private:
  TForm1& main_;
};

}  // namespace qs::shell
