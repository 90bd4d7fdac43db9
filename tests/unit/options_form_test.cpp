// The options dialog without a display: its layout, creation, reading qst.ini by the
// key table (odd and broken files included), the Close button's writing and applying,
// the system close, the volume rows and the keyboard focus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/game_scene.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using controls::TColor;
using shell::TFormOpt;
using testing::MainFormTest;

class OptionsTest : public MainFormTest {
 protected:
  // The worker has a free square beside it, and the box can be pushed toward its place, as the
  // sound test below needs.
  void SetUp() override { StartWith({{"######", "#@  .#", "#  $ #", "######"}}); }
  TFormOpt& opt() { return *form->FormOpt; }
  std::string IniPath() const { return (data_dir / "qst.ini").string(); }
  void WriteIni(const std::string& text) { std::ofstream(IniPath(), std::ios::binary) << text; }
  // The file's text, byte for byte.
  std::string ReadIni() const {
    std::ifstream in(IniPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Opens the dialog with the main window's Options button; `player` acts in it.
  void OpenOptions(const std::function<void(TFormOpt&)>& player) {
    services.answer = [&](shell::TDialog& dialog) {
      ASSERT_EQ(&dialog, &opt());
      player(opt());
    };
    form->fbOptionsClick();
    services.answer = nullptr;
  }
  static void Click(controls::TWispButton& b) {
    b.MouseDown();
    b.MouseUp(true, true);
  }
  // The check box's MouseUp takes one argument and the button's takes two, hence the two
  // overloads.
  static void Click(controls::TBitCheckBox& b) {
    b.MouseDown();
    b.MouseUp(true);
  }
  // The press and release at (5, 5) open the list; the item is then clicked by index.
  static void Choose(controls::TWispComboBox& c, int item) {
    c.MouseDown(5, 5);
    c.MouseUp(5, 5, true);
    c.ListClick(item);
  }
};

TEST_F(OptionsTest, EveryControlInItsPlaceWithItsText) {
  // A width of -1 marks a label: only its position is checked.
  struct Expect { const controls::TControl* c; int left, top, width, height; };
  const Expect places[] = {
      {&opt().bcbCalcMoves, 48, 48, 209, 20},   {&opt().bcbEnableSounds, 48, 72, 209, 20},
      {&opt().btSoundLow, 47, 98, 25, 25},      {&opt().btSoundHigh, 232, 98, 25, 25},
      {&opt().imSoundBar, 72, 98, 160, 25},     {&opt().ProgressBar2, 82, 106, 140, 9},
      {&opt().bcbEnableMusic, 48, 128, 209, 20}, {&opt().btMusicLow, 47, 152, 25, 25},
      {&opt().btMusicHigh, 232, 152, 25, 25},   {&opt().imMusicBar, 72, 152, 160, 25},
      {&opt().ProgressBar1, 82, 160, 140, 9},   {&opt().Label4, 48, 184, -1, -1},
      {&opt().cbPerformance, 168, 182, 89, 21}, {&opt().Label5, 48, 208, -1, -1},
      {&opt().cbSpeed, 168, 207, 89, 21},       {&opt().Label1, 48, 234, -1, -1},
      {&opt().cbSkins, 88, 231, 169, 21},       {&opt().elbtClose, 64, 280, 86, 24},
  };
  for (const Expect& e : places) {
    EXPECT_EQ(e.c->Left, e.left) << e.c->Name;
    EXPECT_EQ(e.c->Top, e.top) << e.c->Name;
    if (e.width >= 0) {
      EXPECT_EQ(e.c->Width, e.width) << e.c->Name;
      EXPECT_EQ(e.c->Height, e.height) << e.c->Name;
    }
  }
  // The control count must equal the table's size, so every control of the dialog is in the table.
  EXPECT_EQ(opt().Controls().size(), std::size(places));
  EXPECT_EQ(opt().Caption, "Options");
  EXPECT_EQ(opt().ClientWidth, 306);
  EXPECT_EQ(opt().ClientHeight, 325);
  EXPECT_EQ(opt().bcbCalcMoves.Caption, "Calculate Worker's Moves");
  EXPECT_EQ(opt().bcbEnableSounds.Caption, "Sound ON/OFF");
  EXPECT_EQ(opt().bcbEnableMusic.Caption, "Music ON/OFF");
  EXPECT_EQ(opt().Label4.Caption, "Game Performance:");
  EXPECT_EQ(opt().Label5.Caption, "Worker's Animation:");
  EXPECT_EQ(opt().Label1.Caption, "Skin:");
  EXPECT_EQ(opt().cbPerformance.Items, (std::vector<std::string>{"Quality", "Speed"}));
  EXPECT_EQ(opt().cbSpeed.Items, (std::vector<std::string>{"Slow", "Normal", "Fast", "Fastest"}));
  EXPECT_EQ(opt().cbSkins.Items, (std::vector<std::string>{"Classic", "Impression", "Artistic", "Mosaic"}));
  EXPECT_EQ(opt().elbtClose.Text, "Close");
  EXPECT_EQ(opt().elbtClose.XOffset, 30);
  EXPECT_EQ(opt().elbtClose.YOffset, 7);
  for (const controls::TLabel* l : opt().Labels()) {
    EXPECT_TRUE(l->Font.Bold && l->Transparent && l->Font.Color == controls::clWhite) << l->Name;
    EXPECT_EQ(l->Font.Height, -11) << l->Name;
  }
  for (const controls::TBitCheckBox* b : opt().CheckBoxes()) {
    EXPECT_TRUE(b->Font.Bold && b->Font.Color == controls::clWhite) << b->Name;
    EXPECT_EQ(b->CheckedGlyph(), (controls::TGlyph{"\\MDL\\ui\\check_on.bmp", 20, 20}));
    EXPECT_EQ(b->GrayedGlyph(), (controls::TGlyph{"\\MDL\\ui\\check_grey.bmp", 24, 24}));
    EXPECT_TRUE(b->TabStop);
  }
  for (const controls::TWispComboBox* c : opt().ComboBoxes()) {
    EXPECT_EQ(c->ItemHeight(), 13) << c->Name;
    EXPECT_EQ(c->Style, controls::TComboBoxStyle::csDropDownList) << c->Name;
  }
  // The bars start at 30 of 60.
  EXPECT_EQ(opt().ProgressBar1.Position, 30);
  EXPECT_EQ(opt().ProgressBar2.Max, 60);
}

TEST_F(OptionsTest, CreationCentresReadsAndTakesTheCheckBoxColourFromThePicture) {
  WriteIni("[Options]\nCalcMoves=1\nSkin=3\nSong=4\n");
  form->Left = 100;
  form->Top = 51;
  TFormOpt dialog(*form);
  std::vector<std::string> calls;
  // The hook stands in for reading the panel picture and records each call.
  dialog.ReadPanelPixel = [&](const std::string& path, int x, int y) {
    calls.push_back(fs::path(path).filename().string() + " " + std::to_string(x) + "," + std::to_string(y));
    // The settings have not been read yet when the picture is.
    EXPECT_EQ(dialog.cbSkins.ItemIndex(), -1);
    return shell::PanelPixel{TColor{42, 33, 25}, ""};
  };
  // calls ends up holding only the pixel read, so the reading during FormCreate sets the box
  // without running its click handler.
  dialog.bcbEnableMusic.OnClick = [&] { calls.push_back("click"); };
  dialog.FormCreate();
  EXPECT_EQ(calls, std::vector<std::string>{"panel4.jpg 42,42"});
  // The offset from the main window is fixed: 100 gives 226 and 51 gives 138.
  EXPECT_EQ(dialog.Left, 100 + 279 - 153);
  EXPECT_EQ(dialog.Top, 51 + 249 - 162);
  EXPECT_TRUE(dialog.bcbCalcMoves.Checked());
  EXPECT_EQ(dialog.cbSkins.Text(), "Mosaic");
  // Song has no control; it goes to the main window's SongIndex.
  EXPECT_EQ(form->SongIndex, 4);
  for (const controls::TBitCheckBox* b : dialog.CheckBoxes()) EXPECT_EQ(b->Color, (TColor{42, 33, 25}));
  EXPECT_TRUE(services.errors.empty());

  // The game's own dialog stays where it was made when the main window moves.
  const int made_left = opt().Left;
  const int made_top = opt().Top;
  form->Left = 400;
  form->Top = 10;
  // The shown dialog was made by the fixture's start-up; opening it again does not centre it on
  // the moved window.
  OpenOptions([](TFormOpt&) {});
  EXPECT_EQ(opt().Left, made_left);
  EXPECT_EQ(opt().Top, made_top);
}

TEST_F(OptionsTest, MissingPictureSkipsTheRestOfCreationButTheShowingStillReads) {
  WriteIni("[Options]\nSpeed=2\n");
  TFormOpt dialog(*form);
  dialog.ReadPanelPixel = [](const std::string& path, int, int) {
    return shell::PanelPixel{std::nullopt, "Cannot read " + path};
  };
  const TColor before = dialog.bcbCalcMoves.Color;
  dialog.FormCreate();
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("panel4.jpg"), std::string::npos);
  // A read here would have set item 2.
  EXPECT_EQ(dialog.cbSpeed.ItemIndex(), -1);  // not read
  EXPECT_EQ(dialog.bcbCalcMoves.Color, before);
  // FormActivate reads the file, so Speed=2 shows as Fast.
  dialog.FormActivate();
  EXPECT_EQ(dialog.cbSpeed.Text(), "Fast");
}

struct IniReadCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  bool calc, sound, music;
  int performance, speed, skin, song;
};

TEST_F(OptionsTest, ReadOptionsFollowsTheKeyTable) {
  // The cases give the rules. With no file, everything is off with Quality, Slow and Impression.
  // Any number but 0 counts as on. Hex is accepted with 0x or 0X. Values that are not whole
  // numbers count as missing. A value outside a list gives no selection (-1). Text after ";" is
  // ignored even without a space. Section and key names ignore case and surrounding blanks. Song
  // is kept as read, even when negative.
  const IniReadCase cases[] = {
      {"no file: all off, Quality, Slow, Impression", nullptr, false, false, false, 0, 0, 1, 0},
      {"empty file", "", false, false, false, 0, 0, 1, 0},
      {"every key", "[Options]\nCalcMoves=1\nEnableSound=1\nEnableMusic=1\nPerformance=1\nSpeed=3\nSkin=0\nSong=7\n",
       true, true, true, 1, 3, 0, 7},
      {"any number but 0 is on", "[Options]\nCalcMoves=2\nEnableSound=-1\nEnableMusic=0x10\n", true, true, true, 0, 0, 1, 0},
      {"hexadecimal", "[Options]\nSpeed=0x3\nSkin=0X2\nSong=0x1F\nCalcMoves=0x0\n", false, false, false, 0, 3, 2, 31},
      {"not whole numbers count as missing", "[Options]\nCalcMoves=yes\nSpeed=1.5\nSkin=two\nPerformance=\nSong=3x\n",
       false, false, false, 0, 0, 1, 0},
      {"outside a list: no selection", "[Options]\nPerformance=2\nSpeed=-1\nSkin=4\n", false, false, false, -1, -1, -1, 0},
      {"huge and negative", "[Options]\nCalcMoves=99999999999\nSpeed=2147483647\nSkin=-2147483648\nSong=-5\n",
       false, false, false, 0, -1, -1, -5},
      {"a comment after the value", "[Options]\nSkin=3 ; Mosaic\nSpeed=2;fast\nCalcMoves=1 ;on\n", true, false, false, 0, 2, 3, 0},
      {"junk lines", "garbage\n[Options]\n=\nthis is not a key\nSkin=2\n\x01\x02\xff\nSpeed=1\n[[[\n", false, false, false, 0, 1, 2, 0},
      {"no section", "CalcMoves=1\nSkin=3\n", false, false, false, 0, 0, 1, 0},
      {"another section only", "[Other]\nCalcMoves=1\nSkin=3\n", false, false, false, 0, 0, 1, 0},
      {"blanks and case", "[options]\n  calcmoves = 1 \nSKIN=2\n", true, false, false, 0, 0, 2, 0},
  };
  for (const IniReadCase& c : cases) {
    fs::remove(IniPath());
    if (c.file) WriteIni(c.file);
    // Different values first, so every control has to be set by the read.
    opt().bcbCalcMoves.SetChecked(!c.calc);
    opt().bcbEnableSounds.SetChecked(!c.sound);
    opt().bcbEnableMusic.SetChecked(!c.music);
    // Each control gets a different item from the expected one (1 when 0 is expected, else 0), so
    // a read that left it alone would fail.
    opt().cbPerformance.SetItemIndex(c.performance == 0 ? 1 : 0);
    opt().cbSpeed.SetItemIndex(c.speed == 0 ? 1 : 0);
    opt().cbSkins.SetItemIndex(c.skin == 0 ? 1 : 0);
    opt().ReadOptions();
    EXPECT_EQ(opt().bcbCalcMoves.Checked(), c.calc) << c.name;
    EXPECT_EQ(opt().bcbEnableSounds.Checked(), c.sound) << c.name;
    EXPECT_EQ(opt().bcbEnableMusic.Checked(), c.music) << c.name;
    EXPECT_EQ(opt().cbPerformance.ItemIndex(), c.performance) << c.name;
    EXPECT_EQ(opt().cbSpeed.ItemIndex(), c.speed) << c.name;
    EXPECT_EQ(opt().cbSkins.ItemIndex(), c.skin) << c.name;
    EXPECT_EQ(form->SongIndex, c.song) << c.name;
  }
}

TEST_F(OptionsTest, DuplicateKeysGiveOneOfTheirValues) {
  WriteIni("[Options]\nSkin=3\nSkin=2\n[Options]\nSpeed=1\nSpeed=9\n");
  opt().ReadOptions();
  // Either value is accepted; 9 is past the list, so it gives -1.
  EXPECT_TRUE(opt().cbSkins.ItemIndex() == 2 || opt().cbSkins.ItemIndex() == 3);
  EXPECT_TRUE(opt().cbSpeed.ItemIndex() == 1 || opt().cbSpeed.ItemIndex() == -1);
}

TEST_F(OptionsTest, ReadingRunsNoClickHandler) {
  int music_switches = 0, clicks = 0;
  opt().OnMusicSwitch = [&] { ++music_switches; };
  opt().bcbCalcMoves.OnClick = [&] { ++clicks; };
  opt().cbSkins.OnChange = [&] { ++clicks; };
  WriteIni("[Options]\nCalcMoves=1\nEnableMusic=1\nSkin=3\n");
  opt().ReadOptions();
  WriteIni("[Options]\nCalcMoves=0\nEnableMusic=0\nSkin=0\n");
  opt().ReadOptions();
  EXPECT_EQ(music_switches, 0);
  EXPECT_EQ(clicks, 0);
  // The player's click does run it.
  Click(opt().bcbEnableMusic);
  EXPECT_EQ(music_switches, 1);
}

TEST_F(OptionsTest, CloseWritesTheSixKeysInOrderKeepsTheRestAndApplies) {
  fs::remove(IniPath());
  opt().ReadOptions();
  form->FormActivate();
  // Slow moves 0.05 a frame; Fastest moves 0.3, as checked below.
  EXPECT_FLOAT_EQ(scene().View.WalkStep, 0.05f);  // no file: Slow
  OpenOptions([&](TFormOpt& o) {
    EXPECT_TRUE(o.Visible);
    EXPECT_FALSE(o.bcbCalcMoves.Checked());
    Click(o.bcbCalcMoves);
    Choose(o.cbPerformance, 1);
    Choose(o.cbSpeed, 3);
    Choose(o.cbSkins, 3);
    Click(o.elbtClose);
    // Applied at once, before the main window's activation.
    EXPECT_FALSE(o.Visible);
    EXPECT_FLOAT_EQ(scene().View.WalkStep, 0.3f);
    // List item 3 gives SkinIndex 4.
    EXPECT_EQ(scene().View.SkinIndex, 4);
    EXPECT_TRUE(scene().HUDText->Visible);
    // Performance item 1 tiles the floor once, and item 0 gives 32, as the floor test shows.
    EXPECT_EQ(scene().Plane1->XTiles, 1);
  });
  EXPECT_EQ(ReadIni(),
            "[Options]\nCalcMoves=1\nEnableSound=0\nEnableMusic=0\nPerformance=1\nSpeed=3\nSkin=3\n");
  EXPECT_EQ(services.modal_captions, std::vector<std::string>{"Options"});
  EXPECT_FLOAT_EQ(scene().View.WalkStep, 0.3f);

  // A walk at Fastest takes 4 frames.
  EXPECT_EQ(PressAndSettle(vkDown), 4);
}

TEST_F(OptionsTest, CloseKeepsCommentsOtherSectionsAndUnknownKeys) {
  WriteIni("; my settings\n[Other]\nKeep=me\n\n[Options]\n; the skin\nSkin=0\nUnknown=42\nSong=3\n");
  OpenOptions([&](TFormOpt& o) {
    Choose(o.cbSkins, 2);
    Click(o.elbtClose);
  });
  const std::string ini = ReadIni();
  for (const char* kept : {"; my settings", "[Other]", "Keep=me", "; the skin", "Unknown=42", "Song=3", "Skin=2",
                           "CalcMoves=0", "Speed=0"}) {
    EXPECT_NE(ini.find(kept), std::string::npos) << kept << " in\n" << ini;
  }
  // The new keys follow in the order of the table.
  const size_t calc = ini.find("CalcMoves"), sound = ini.find("EnableSound"), music = ini.find("EnableMusic"),
               perf = ini.find("Performance"), speed = ini.find("Speed=");
  EXPECT_TRUE(calc < sound && sound < music && music < perf && perf < speed) << ini;
}

TEST_F(OptionsTest, AListWithoutSelectionIsWrittenAsMinusOneAndLeavesItsValue) {
  WriteIni("[Options]\nSpeed=7\nSkin=9\n");
  form->FormActivate();
  const float walk = scene().View.WalkStep;
  OpenOptions([&](TFormOpt& o) {
    EXPECT_EQ(o.cbSpeed.ItemIndex(), -1);
    Click(o.elbtClose);
  });
  EXPECT_NE(ReadIni().find("Speed=-1"), std::string::npos);
  EXPECT_NE(ReadIni().find("Skin=-1"), std::string::npos);
  // No selection leaves the walk speed as it was.
  EXPECT_FLOAT_EQ(scene().View.WalkStep, walk);
  EXPECT_EQ(scene().View.SkinIndex, 0);
}

TEST_F(OptionsTest, FloorDetailTilesTheFloorAndNoChoiceKeepsItsTiling) {
  const struct {
    int item, tiles;
  } steps[] = {{1, 1}, {0, 32}, {-1, 32}, {1, 1}, {-1, 1}, {0, 32}};
  for (const auto& step : steps) {
    opt().cbPerformance.SetItemIndex(step.item);
    form->FormActivate();
    EXPECT_EQ(scene().Plane1->XTiles, step.tiles) << "item " << step.item;
    EXPECT_EQ(scene().Plane1->YTiles, step.tiles) << "item " << step.item;
  }
}

TEST_F(OptionsTest, SystemCloseWritesNothingAndTheNextShowingReloads) {
  WriteIni("[Options]\nCalcMoves=1\nSpeed=1\nSkin=1\n");
  const std::string before = ReadIni();
  OpenOptions([&](TFormOpt& o) {
    Click(o.bcbCalcMoves);
    Choose(o.cbSpeed, 3);
    // Neither the change nor the close reaches the file.
    o.Close();  // the window manager's close command
  });
  EXPECT_EQ(ReadIni(), before);
  // The main window's activation still applies the changed controls.
  EXPECT_FLOAT_EQ(scene().View.WalkStep, 0.3f);
  // CalcMoves unticked hides the HUD text, which Close showed when it was ticked.
  EXPECT_FALSE(scene().HUDText->Visible);
  // Reopening reads the file again, so the controls show its values: ticked and Normal.
  OpenOptions([&](TFormOpt& o) {
    EXPECT_TRUE(o.bcbCalcMoves.Checked());
    EXPECT_EQ(o.cbSpeed.Text(), "Normal");
  });
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenIsReportedAndStaysWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  WriteIni("[Options]\nSkin=2\n; mine\n");
  const std::string before = ReadIni();
  // Write permission is removed from both the folder and the file, so the file can neither be
  // replaced nor rewritten.
  fs::permissions(data_dir, fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(IniPath(), fs::perms::owner_write, fs::perm_options::remove);
  OpenOptions([&](TFormOpt& o) {
    Choose(o.cbSkins, 0);
    Click(o.elbtClose);
    // The error leaves the dialog open; answer simply returns.
    EXPECT_TRUE(o.Visible) << "the dialog stays open after the error";
  });
  // The folder gets its write permission back before the checks.
  fs::permissions(data_dir, fs::perms::owner_write, fs::perm_options::add);
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(ReadIni(), before);
}

TEST_F(OptionsTest, AFileThatCannotBeReplacedIsReportedAndLeftAsItWas) {
  // Something else by that name (a folder here, so that even root cannot replace it).
  fs::create_directories(data_dir / "qst.ini");
  std::ofstream(data_dir / "qst.ini" / "inside") << "kept";
  OpenOptions([&](TFormOpt& o) {
    Click(o.elbtClose);
    EXPECT_TRUE(o.Visible);
  });
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("qst.ini"), std::string::npos) << services.errors[0];
  std::ifstream in(data_dir / "qst.ini" / "inside");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "kept");
}

class FakeVolumes : public shell::VolumeControl {
 public:
  std::vector<std::string> calls;
  // FakeVolumes records every call in order, so the test can check which device was set, to what,
  // and when.
  void SetWaveFromBar(int p) override { calls.push_back("wave " + std::to_string(p)); }
  void SetMidiFromBar(int p) override { calls.push_back("midi " + std::to_string(p)); }
  void KeepVolumes() override { calls.push_back("keep"); }
};

TEST_F(OptionsTest, VolumeRowsStepTheirBarsAndSetTheirDevices) {
  FakeVolumes volumes;
  opt().Volumes = &volumes;
  OpenOptions([&](TFormOpt& o) {
    // Each High click adds 3, so ten clicks take the bar from 30 to 60 and the eleventh stays at
    // 60. For music, one Low takes it to 27, and ten more stop at 0.
    for (int i = 0; i < 11; ++i) Click(o.btSoundHigh);
    EXPECT_EQ(o.ProgressBar2.Position, 60);
    Click(o.btMusicLow);
    EXPECT_EQ(o.ProgressBar1.Position, 27);
    for (int i = 0; i < 10; ++i) Click(o.btMusicLow);
    EXPECT_EQ(o.ProgressBar1.Position, 0);
  });
  ASSERT_GE(volumes.calls.size(), 3u);
  EXPECT_EQ(volumes.calls.front(), "keep");  // kept at the showing, after the read
  EXPECT_EQ(volumes.calls[1], "wave 33");
  EXPECT_EQ(volumes.calls[10], "wave 60");
  EXPECT_EQ(volumes.calls[11], "wave 60");  // past the end: stays, set again
  EXPECT_EQ(volumes.calls[12], "midi 27");
  // The main window's activation sets both from the bars, music first.
  const std::vector<std::string> tail(volumes.calls.end() - 2, volumes.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"midi 0", "wave 60"}));
}

TEST_F(OptionsTest, FocusFollowsTabAndTheCheckBoxesHandItToTheSpeedList) {
  TFormOpt& o = opt();
  EXPECT_EQ(o.Host.Focused(), nullptr);
  std::vector<std::string> order;
  // Seven steps across six focusable controls wrap back to the first.
  for (int i = 0; i < 7; ++i) {
    o.Host.FocusNext(false);
    order.push_back(o.Host.Focused()->Name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"bcbCalcMoves", "bcbEnableSounds", "bcbEnableMusic", "cbPerformance",
                                             "cbSpeed", "cbSkins", "bcbCalcMoves"}));
  EXPECT_TRUE(o.bcbCalcMoves.Focused());
  // true moves backwards, so from the first control focus goes to the last.
  o.Host.FocusNext(true);
  EXPECT_EQ(o.Host.Focused(), &o.cbSkins);
  EXPECT_FALSE(o.bcbCalcMoves.Focused());
  EXPECT_TRUE(o.cbSkins.Focused());

  // A click on a check box toggles it and leaves the focus on the speed list.
  const bool sound = o.bcbEnableSounds.Checked();
  // A click gives focus to cbSpeed, not to the box clicked.
  Click(o.bcbEnableSounds);
  EXPECT_NE(o.bcbEnableSounds.Checked(), sound);
  EXPECT_EQ(o.Host.Focused(), &o.cbSpeed);
  EXPECT_TRUE(o.cbSpeed.Focused());
  EXPECT_FALSE(o.bcbEnableSounds.Focused());

  // Space on a focused check box toggles it.
  o.Host.SetFocus(&o.bcbEnableMusic);
  const bool music = o.bcbEnableMusic.Checked();
  o.bcbEnableMusic.KeyPress(' ');
  EXPECT_NE(o.bcbEnableMusic.Checked(), music);
  // A list opened with the mouse takes the focus; another control's focus closes it.
  o.cbSkins.MouseDown(5, 5);
  EXPECT_EQ(o.Host.Focused(), &o.cbSkins);
  EXPECT_TRUE(o.cbSkins.DroppedDown());
  o.Host.FocusNext(false);
  EXPECT_FALSE(o.cbSkins.DroppedDown());
}

TEST_F(OptionsTest, TheSoundSwitchDecidesWhetherEffectsPlay) {
  PressAndSettle(vkLeft);   // down a row
  PressAndSettle(vkDown);   // right, next to the box
  opt().bcbEnableSounds.SetChecked(true);
  PressAndSettle(vkDown);   // pushes it
  // Only the push plays an effect; the two walks play none.
  EXPECT_EQ(services.effects.size(), 1u);
  PressAndSettle(vkReturn);  // takes the push back
  opt().bcbEnableSounds.SetChecked(false);
  PressAndSettle(vkDown);
  EXPECT_EQ(state().MoveCount, 3);  // the undo took one back
  // With the switch off, the same push plays nothing more.
  EXPECT_EQ(services.effects.size(), 1u);
}

}  // namespace
}  // namespace qs
