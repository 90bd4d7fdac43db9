// The options dialog's layout, reading and writing of the settings, and handlers.
#include "shell/options_form.h"

#include <algorithm>
#include <filesystem>

#include "base/app_paths.h"
#include "shell/dialog_look.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

namespace qs::shell {

namespace {

using dialog_look::CheckBox;
using dialog_look::Combo;
using dialog_look::Label;
using dialog_look::PictureButton;
using dialog_look::Place;

// Each volume bar is 140 × 9 at x 82; its top is 8 below its row's picture, so it sits inside that
// picture.
void Bar(TProgressBar& bar, const char* name, int top) { Place(bar, name, 82, top, 140, 9); }

}  // namespace

void TProgressBar::StepBy(int delta) {
  // Clamped to Min..Max; with Position 59, Step 3 and Max 60 the bar moves to 60, and another step
  // leaves it there with no redraw.
  const int now = std::clamp(Position + delta, Min, Max);
  if (now == Position) return;
  Position = now;
  Invalidate();
}

TFormOpt::TFormOpt(TForm1& main) : main_(main) {
  Caption = "Options";
  ClientWidth = kClientWidth;
  ClientHeight = kClientHeight;
  // The second argument of each call is the control's name; the numbers are its left, top and size
  // in client pixels.
  CheckBox(bcbCalcMoves, "bcbCalcMoves", 48, "Calculate Worker's Moves");
  CheckBox(bcbEnableSounds, "bcbEnableSounds", 72, "Sound ON/OFF");
  Place(imSoundBar, "imSoundBar", 72, 98, 160, 25);
  imSoundBar.Picture = "\\MDL\\ui\\soundbar.bmp";
  PictureButton(btSoundLow, "btSoundLow", 47, 98, 25, 25, "soundlow");
  PictureButton(btSoundHigh, "btSoundHigh", 232, 98, 25, 25, "soundhigh");
  Bar(ProgressBar2, "ProgressBar2", 106);
  CheckBox(bcbEnableMusic, "bcbEnableMusic", 128, "Music ON/OFF");
  Place(imMusicBar, "imMusicBar", 72, 152, 160, 25);
  imMusicBar.Picture = "\\MDL\\ui\\musicbar.bmp";
  PictureButton(btMusicLow, "btMusicLow", 47, 152, 25, 25, "musiclow");
  PictureButton(btMusicHigh, "btMusicHigh", 232, 152, 25, 25, "musichigh");
  Bar(ProgressBar1, "ProgressBar1", 160);
  Label(Label4, "Label4", 48, 184, 112, "Game Performance:");
  Combo(cbPerformance, "cbPerformance", 168, 182, 89, {"Quality", "Speed"});
  Label(Label5, "Label5", 48, 208, 118, "Worker's Animation:");
  Combo(cbSpeed, "cbSpeed", 168, 207, 89, {"Slow", "Normal", "Fast", "Fastest"});
  Label(Label1, "Label1", 48, 234, 30, "Skin:");
  Combo(cbSkins, "cbSkins", 88, 231, 169, {"Classic", "Impression", "Artistic", "Mosaic"});
  PictureButton(elbtClose, "elbtClose", 64, 280, 86, 24, "close");
  elbtClose.Text = "Close";
  elbtClose.XOffset = 30;
  elbtClose.YOffset = 7;

  // The window's host in this order, which is also the Tab order of the check boxes
  // and lists.
  for (controls::TControl* c : Controls()) Host.Add(*c);
  // All three check boxes share these handlers, which move focus to the walking speed list on
  // mouse down and again on mouse up.
  for (controls::TBitCheckBox* b : CheckBoxes()) {
    b->OnMouseDown = [this] { bcbCalcMovesMouseDown(); };
    b->OnMouseUp = [this] { bcbCalcMovesMouseUp(); };
  }
  // Only the music switch has a click handler; the sound switch changes no state when clicked.
  bcbEnableMusic.OnClick = [this] { bcbEnableMusicClick(); };
  btSoundLow.OnClick = [this] { btSoundLowClick(); };
  btSoundHigh.OnClick = [this] { btSoundHighClick(); };
  btMusicLow.OnClick = [this] { btMusicLowClick(); };
  btMusicHigh.OnClick = [this] { btMusicHighClick(); };
  elbtClose.OnClick = [this] { elbtCloseClick(); };
  // Escape closes the dialog as the system close does: nothing is written.
  Host.OnKeyDown = [this](const controls::KeyPress& key) {
    // Escape closes without calling elbtCloseClick, so nothing is written or applied.
    if (key.key != controls::Key::Escape) return false;
    Close();
    return true;
  };
}

std::vector<controls::TControl*> TFormOpt::Controls() {
  // The host is filled in this order in the constructor, so changing it changes the window's
  // order.
  return {&bcbCalcMoves, &bcbEnableSounds, &imSoundBar, &btSoundLow, &btSoundHigh, &ProgressBar2,
          &bcbEnableMusic, &imMusicBar, &btMusicLow, &btMusicHigh, &ProgressBar1, &Label4,
          &cbPerformance, &Label5, &cbSpeed, &Label1, &cbSkins, &elbtClose};
}

std::vector<controls::TWispButton*> TFormOpt::Buttons() {
  return {&btSoundLow, &btSoundHigh, &btMusicLow, &btMusicHigh, &elbtClose};
}

std::vector<controls::TBitCheckBox*> TFormOpt::CheckBoxes() { return {&bcbCalcMoves, &bcbEnableSounds, &bcbEnableMusic}; }

std::vector<controls::TWispComboBox*> TFormOpt::ComboBoxes() { return {&cbPerformance, &cbSpeed, &cbSkins}; }

std::vector<controls::TLabel*> TFormOpt::Labels() { return {&Label4, &Label5, &Label1}; }

GameSettings TFormOpt::Current() const {
  GameSettings s;
  s.CalcMoves = bcbCalcMoves.Checked();
  s.EnableSound = bcbEnableSounds.Checked();
  s.EnableMusic = bcbEnableMusic.Checked();
  s.Performance = cbPerformance.ItemIndex();
  s.Speed = cbSpeed.ItemIndex();
  s.Skin = cbSkins.ItemIndex();
  // The song is not held by any control; it comes from main_.SongIndex, which ReadOptions sets.
  s.Song = main_.SongIndex;
  return s;
}

std::string TFormOpt::SettingsPath() const { return DataPath(main_.State().AppDir, kSettingsFile); }

void TFormOpt::FormCreate() {
  CentreOver(main_.Left, main_.Top, TForm1::kClientWidth, TForm1::kClientHeight);
  const std::string background = DataPath(main_.State().AppDir, kBackground);
  PanelPixel panel;
  // With a reader, both the colour and any error come from it; without one, only the picture's
  // existence is checked and the check boxes keep their colour.
  if (ReadPanelPixel) {
    panel = ReadPanelPixel(background, kBlendX, kBlendY);
  } else {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(background, ec)) panel.error = "File not found\n" + background;
  }
  // Without its picture the dialog is neither shaped nor read now; its first showing
  // reads the settings.
  if (!panel.error.empty()) {
    // On error the settings are not read here and the check boxes keep their colour; FormActivate
    // reads the settings when the dialog is first shown.
    main_.Services().ShowErrorBox(panel.error);
    return;
  }
  ReadOptions();
  if (panel.colour) {
    for (controls::TBitCheckBox* b : CheckBoxes()) b->Color = *panel.colour;
  }
}

void TFormOpt::FormActivate() {
  // Each showing reads the file again, then, if the sound side exists, calls its KeepVolumes.
  ReadOptions();
  if (Volumes != nullptr) Volumes->KeepVolumes();
}

void TFormOpt::ReadOptions() {
  // Setting the controls from code runs none of their handlers.
  const GameSettings s = main_.Store().Read();
  bcbCalcMoves.SetChecked(s.CalcMoves);
  bcbEnableSounds.SetChecked(s.EnableSound);
  bcbEnableMusic.SetChecked(s.EnableMusic);
  cbPerformance.SetItemIndex(s.Performance);
  cbSpeed.SetItemIndex(s.Speed);
  cbSkins.SetItemIndex(s.Skin);
  // The song index goes straight to the main form, since no control holds it.
  main_.SongIndex = s.Song;
}

void TFormOpt::elbtCloseClick() {
  // The move counter's visibility changes before the write, so it changes even when the write
  // fails.
  main_.Scene().HUDText->Visible = bcbCalcMoves.Checked();
  // A file that cannot be written is reported and ends the handler; the old file stays.
  if (FileResult written = main_.Store().WriteOptions(Current()); !written) {
    main_.Services().ShowErrorBox(written.Describe());
    return;
  }
  // Scene settings are applied only after the file was written.
  main_.ApplySceneSettings();
  Close();
}

void TFormOpt::bcbCalcMovesMouseDown() { Host.SetFocus(&cbSpeed); }
void TFormOpt::bcbCalcMovesMouseUp() { Host.SetFocus(&cbSpeed); }

void TFormOpt::bcbEnableMusicClick() {
  if (OnMusicSwitch) OnMusicSwitch();
}

void TFormOpt::btSoundLowClick() {
  ProgressBar2.StepBy(-ProgressBar2.Step);
  // The sound side is told the bar's position even when the bar was already at its end and did not
  // move.
  if (Volumes != nullptr) Volumes->SetWaveFromBar(ProgressBar2.Position);
}

void TFormOpt::btSoundHighClick() {
  ProgressBar2.StepBy(ProgressBar2.Step);
  if (Volumes != nullptr) Volumes->SetWaveFromBar(ProgressBar2.Position);
}

void TFormOpt::btMusicLowClick() {
  ProgressBar1.StepBy(-ProgressBar1.Step);
  // As with sound, the music side gets the position after each click, whether or not the bar
  // moved.
  if (Volumes != nullptr) Volumes->SetMidiFromBar(ProgressBar1.Position);
}

void TFormOpt::btMusicHighClick() {
  ProgressBar1.StepBy(ProgressBar1.Step);
  if (Volumes != nullptr) Volumes->SetMidiFromBar(ProgressBar1.Position);
}

}  // namespace qs::shell
