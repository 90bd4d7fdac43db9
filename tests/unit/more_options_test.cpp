// The more options dialog through the real session without a display: each setting of
// its table read, written under its own section (never in "Options"), applied and kept
// over a restart; Escape; the held-key repeat; volumes kept between runs; the arrows
// that follow the view, the view's Home and T keys, and the one-page help.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "game/help_text.h"
#include "game/view_arrows.h"
#include "scene/game_scene.h"
#include "shell/key_repeat.h"
#include "shell/window_scale.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using shell::MoreSettings;
using shell::TFormMore;

// Each test starts a session on one small level, with qst.ini kept in data_dir. The helpers below
// work the controls through the same mouse handlers a player's click goes through, so click
// handlers run.
class MoreOptionsTest : public testing::MainFormTest {
 protected:
  // The worker has a free square on every side, so the arrow test below can take a step with each
  // arrow and take it back.
  void SetUp() override { StartWith({{"#######", "#     #", "#  @  #", "#    $#", "#  .  #", "#######"}}); }
  std::string IniPath() const { return (data_dir / "qst.ini").string(); }
  // Binary mode writes exactly the given bytes, with no newline translation. The temporary stream
  // is flushed and closed at the end of the statement, before the session reads the file.
  void WriteIni(const std::string& text) { std::ofstream(IniPath(), std::ios::binary) << text; }
  // Reads the whole file, so two calls can be compared byte for byte; a file that cannot be opened
  // gives an empty string.
  std::string ReadIni() const {
    std::ifstream in(IniPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The object reached here is the one OpenMore compares by address with the dialog being shown.
  TFormMore& more() { return session->More().More(); }
  // Opens the dialog with F2; `player` acts in it.
  void OpenMore(const std::function<void(TFormMore&)>& player) {
    // The services call answer while a dialog is shown, so the player's checks see the live
    // dialog. The lambda refers to player, which lives only for this call.
    services.answer = [&](shell::TDialog& dialog) {
      // Without this return, the WindowScale notice shown after Close would fail the address check
      // below.
      if (dynamic_cast<shell::TFormMess*>(&dialog) != nullptr) return;  // a message told after it closed
      // A failing ASSERT here ends only this lambda, not the test.
      ASSERT_EQ(&dialog, &more());
      player(more());
    };
    // answer runs from inside this call, so once it returns the player has acted and the dialog is
    // closed.
    form->FormKeyDown(vkF1 + 1);
    // Cleared so that no later dialog calls a lambda whose player has gone.
    services.answer = nullptr;
  }
  // Shutdown runs before the session is destroyed. A new session then starts in the same folder,
  // so it has to get every setting back from what the first one wrote to qst.ini.
  void Restart() {
    session->Shutdown();
    session.reset();
    StartInFolder(data_dir.string());
  }
  // Toggles the box through its mouse handlers, the path a player's click takes.
  static void Tick(controls::TBitCheckBox& b) {
    b.MouseDown();
    b.MouseUp(true);
  }
  // Opens the list with a press and release at (5, 5) inside the box, then clicks the item at
  // index item.
  static void Pick(controls::TWispComboBox& c, int item) {
    c.MouseDown(5, 5);
    c.MouseUp(5, 5, true);
    c.ListClick(item);
  }
  // A press and release on the button; pressed this way, elbtClose both writes and applies the
  // settings.
  static void Press(controls::TWispButton& b) {
    b.MouseDown();
    b.MouseUp(true, true);
  }
  // The INI text between "[section]" and the next section.
  std::string Section(const std::string& name) const {
    // Trailing newlines are dropped, so "[A]\nx=1\n\n[B]" gives "[A]\nx=1" whatever follows. An
    // absent section gives an empty string.
    const std::string text = ReadIni();
    const size_t start = text.find("[" + name + "]");
    if (start == std::string::npos) return {};
    // The search starts one character past the header so the header itself is not matched; only a
    // "[" at the start of a line counts as the next section.
    const size_t end = text.find("\n[", start + 1);
    std::string section = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!section.empty() && section.back() == '\n') section.pop_back();
    return section;
  }
};

// The five settings are chosen one after another in a single session, then all of them are checked
// again after a restart.
TEST_F(MoreOptionsTest, EachSettingIsReadWrittenInItsOwnSectionAppliedAndKeptOverARestart) {
  WriteIni("[Options]\nCalcMoves=1\nEnableSound=0\nEnableMusic=1\nPerformance=0\nSpeed=2\nSkin=3\nSong=5\n");
  const std::string options_before = Section("Options");
  struct Case {
    const char* key;
    const char* section;
    int chosen;                                     // list item, or 1 to tick a switch
    std::function<bool(MoreOptionsTest&)> applied;  // the running game follows it
  } cases[] = {
      {"ArrowsFollowView", "More", 1, [](MoreOptionsTest& t) { return t.session->View().ArrowsFollowView(); }},
      {"QueueSteps", "Keys", 1,
       [](MoreOptionsTest& t) { return t.session->ExtrasPart().Extras().Bindings().queue_steps; }},
      {"KeyRepeat", "More", 2, [](MoreOptionsTest& t) { return t.session->More().Repeat().Choice() == 2; }},
      {"RememberVolumes", "More", 1, [](MoreOptionsTest&) { return true; }},
      // Taken at the next start: the player is told so.
      {"WindowScale", "More", 2, [](MoreOptionsTest& t) { return !t.services.messages.empty(); }},
  };
  // The cases share one session, so earlier choices are still on when a later case opens the
  // dialog; each row is still checked for its own first value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // RememberVolumes' check is always true, so it is left out of the "not on yet" check.
    EXPECT_FALSE(c.applied(*this) && std::string(c.key) != "RememberVolumes") << "on before it was chosen";
    OpenMore([&](TFormMore& m) {
      TFormMore::Row* row = m.RowOf(c.key);
      ASSERT_NE(row, nullptr);
      // Each row has either a check box or a list: switches are ticked, lists are set to the
      // case's item.
      if (row->check) {
        EXPECT_FALSE(row->check->Checked());
        Tick(*row->check);
      } else {
        // Every list starts at item 0, because the file has no More or Keys keys yet.
        EXPECT_EQ(row->list->ItemIndex(), 0);
        Pick(*row->list, c.chosen);
      }
      Press(m.elbtClose);
      EXPECT_FALSE(m.Visible);
    });
    EXPECT_TRUE(c.applied(*this)) << "applied at Close";
    // For example, the More section must hold "KeyRepeat=2" and the Keys section "QueueSteps=1".
    EXPECT_NE(Section(c.section).find(std::string(c.key) + "=" + std::to_string(c.chosen)), std::string::npos)
        << ReadIni();
    // None of the five key names may appear anywhere in the Options text.
    EXPECT_EQ(Section("Options").find(c.key), std::string::npos) << "not in the Options section";
  }
  EXPECT_EQ(Section("Options"), options_before) << "the six keys and their order stay as they were";

  // After this, the checks pass only if the new session read the settings back from qst.ini.
  Restart();
  for (const Case& c : cases) EXPECT_TRUE(c.applied(*this)) << c.key << " after a restart";
  OpenMore([&](TFormMore& m) {
    // Current gives what the dialog shows, which here is what the restarted session read.
    const MoreSettings shown = m.Current();
    EXPECT_EQ(shown.ArrowsFollowView, 1);
    EXPECT_EQ(shown.QueueSteps, 1);
    EXPECT_EQ(shown.KeyRepeat, 2);
    EXPECT_EQ(shown.RememberVolumes, 1);
    // List item 2 of WindowScale is read back as wsTwo.
    EXPECT_EQ(shown.WindowScale, shell::wsTwo);
  });
}

TEST_F(MoreOptionsTest, OddValuesGiveTheDefaultsAndTheFileIsOnlyWrittenByClose) {
  // Each value tests one rule. "yes please" is not a number, so it reads as 0. 7 is past the list,
  // so the default applies. "0x1" is read as hexadecimal 1. 61 is past the bar. In "12 ; quiet"
  // the text after the semicolon is dropped.
  WriteIni("[More]\nArrowsFollowView=yes please\nKeyRepeat=7\nRememberVolumes=0x1\nSoundVolume=61\n"
           "MusicVolume=12 ; quiet\n[Keys]\nQueueSteps=1\n");
  // ReadMore reads the file directly, without the dialog.
  const MoreSettings read = settings->ReadMore();
  EXPECT_EQ(read.ArrowsFollowView, 0);
  EXPECT_EQ(read.KeyRepeat, 0) << "past the list: the default";
  EXPECT_EQ(read.RememberVolumes, 1);
  EXPECT_EQ(read.QueueSteps, 1) << "the Keys section's key";
  // A volume past the bar's end gives -1; it is not clamped to the end.
  EXPECT_EQ(read.SoundVolume, -1) << "past the bar's end";
  EXPECT_EQ(read.MusicVolume, 12);
  const std::string before = ReadIni();
  // The tick changes only the control. Without Close, neither the file nor the view follows it.
  OpenMore([&](TFormMore& m) { Tick(*m.RowOf("ArrowsFollowView")->check); });  // closed by the system
  EXPECT_EQ(ReadIni(), before);
  EXPECT_FALSE(session->View().ArrowsFollowView());
}

TEST_F(MoreOptionsTest, TheWindowScaleIsReadWithOddValuesAsOneTimesAndANewOneIsToldOnceTheDialogCloses) {
  // With no key, a value outside the list, or text that is not a whole number ("2x", empty), the
  // choice is wsOne.
  const std::pair<const char*, int> values[] = {
      {"", shell::wsOne},         {"WindowScale=1\n", shell::wsOneAndHalf}, {"WindowScale=2\n", shell::wsTwo},
      {"WindowScale=3\n", shell::wsAutomatic}, {"WindowScale=4\n", shell::wsOne}, {"WindowScale=-1\n", shell::wsOne},
      {"WindowScale=2x\n", shell::wsOne}, {"WindowScale=\n", shell::wsOne},
  };
  for (const auto& [line, choice] : values) {
    WriteIni(std::string("[More]\n") + line);
    EXPECT_EQ(settings->ReadMore().WindowScale, choice) << line;
  }
  // Speed sits in Options so that the last check can show that rewriting More leaves other
  // sections alone.
  WriteIni("[Options]\nSpeed=1\n[More]\nWindowScale=2\n");
  Restart();
  // Closed with the size it had: nothing to tell.
  OpenMore([&](TFormMore& m) {
    // The list shows the choice read at start-up as its item text.
    EXPECT_EQ(m.RowOf("WindowScale")->list->Text(), "2×");
    Press(m.elbtClose);
  });
  // Closing with the scale unchanged adds no message.
  EXPECT_TRUE(services.messages.empty());
  OpenMore([&](TFormMore& m) {
    Pick(*m.RowOf("WindowScale")->list, shell::wsAutomatic);
    Press(m.elbtClose);
    EXPECT_TRUE(services.messages.empty()) << "told over the open dialog";
  });
  // Exactly one message, shown only after the dialog has closed.
  EXPECT_EQ(services.messages, (std::vector<std::string>{"The window takes its new size at the next start."}));
  EXPECT_NE(Section("More").find("WindowScale=3"), std::string::npos) << ReadIni();
  EXPECT_NE(Section("Options").find("Speed=1"), std::string::npos) << "the other sections stay";
}

TEST(WindowScale, EachChoiceGivesItsFactorAutomaticTwiceOnWideScreensAndNeverAWindowLargerThanTheScreen) {
  constexpr int kW = 559, kH = 499;  // the main window at 1×
  // Checking the cases against kW and kH: a factor is used only if the scaled window fits the
  // screen, with equality allowed. For example, 2 × 559 = 1118 fits a 1118-wide screen but not a
  // 1117-wide one, where the factor falls back to 1.5. Automatic gives 2 from 2560 × 1440 up, 1
  // below that, and follows the same fall-back at 2560 × 900. Choices outside the list give 1.
  struct Case {
    int choice, screen_w, screen_h;
    double factor;
  } cases[] = {
      {shell::wsOne, 3840, 2160, 1.0},        {shell::wsOneAndHalf, 1920, 1080, 1.5},
      {shell::wsTwo, 1920, 1080, 2.0},        {shell::wsAutomatic, 2560, 1440, 2.0},
      {shell::wsAutomatic, 3840, 2160, 2.0},  {shell::wsAutomatic, 2559, 1600, 1.0},
      {shell::wsAutomatic, 1920, 1200, 1.0},  {7, 3840, 2160, 1.0},
      {-1, 3840, 2160, 1.0},                  {shell::wsTwo, 1024, 768, 1.5},  // 1118 × 998 would not fit
      {shell::wsTwo, 1118, 998, 2.0},         {shell::wsTwo, 1117, 998, 1.5},
      {shell::wsOneAndHalf, 800, 600, 1.0},   {shell::wsAutomatic, 2560, 900, 1.5},
  };
  for (const Case& c : cases) {
    // Comparing doubles exactly is sound here, because 1.0, 1.5 and 2.0 are all exact in binary.
    EXPECT_EQ(shell::WindowScaleFactor(c.choice, c.screen_w, c.screen_h, kW, kH), c.factor)
        << "choice " << c.choice << " on " << c.screen_w << " x " << c.screen_h;
  }
}

TEST_F(MoreOptionsTest, EscapeClosesOptionsAndMoreOptionsWritingNothing) {
  WriteIni("[Options]\nCalcMoves=1\nSpeed=1\n");
  const std::string before = ReadIni();
  // Both key and virtual_key are set, so the press is recognised whichever field a handler reads.
  KeyPress escape;
  escape.key = Key::Escape;
  escape.virtual_key = vkEscape;
  // One answer serves both dialogs: Options is shown first, then More options.
  services.answer = [&](shell::TDialog& dialog) {
    if (&dialog == form->FormOpt.get()) {
      // This change would alter the file if it were written.
      form->FormOpt->bcbCalcMoves.SetChecked(false);
      // Escape goes to the dialog's Host, its key handler.
      form->FormOpt->Host.KeyDown(escape);
    } else {
      more().RowOf("ArrowsFollowView")->check->SetChecked(true);
      more().Host.KeyDown(escape);
    }
    // The check runs after KeyDown has returned, by which time Escape must have closed the dialog.
    EXPECT_FALSE(dialog.Visible) << dialog.Caption;
  };
  form->fbOptionsClick();
  form->FormKeyDown(vkF1 + 1);
  services.answer = nullptr;
  // modal_captions lists every dialog shown, in order, so this shows both dialogs opened and
  // closed.
  EXPECT_EQ(services.modal_captions, (std::vector<std::string>{"Options", "More options"}));
  EXPECT_EQ(ReadIni(), before);
}

TEST_F(MoreOptionsTest, RememberedVolumesComeBackAtTheNextStartAndOnlyThen) {
  // set_bars sets the bar positions directly and closes Options with Close(), the system close,
  // which writes nothing to qst.ini.
  auto set_bars = [&](int sound, int music) {
    // sound and music are captured by reference; they stay alive because answer runs inside
    // fbOptionsClick below.
    services.answer = [&](shell::TDialog&) {
      form->FormOpt->ProgressBar2.Position = sound;
      form->FormOpt->ProgressBar1.Position = music;
      form->FormOpt->Close();
    };
    form->fbOptionsClick();
    services.answer = nullptr;
  };
  set_bars(9, 51);
  Restart();
  EXPECT_EQ(form->FormOpt->ProgressBar2.Position, 30) << "not remembered: the bars start in the middle";
  EXPECT_EQ(form->FormOpt->ProgressBar1.Position, 30);

  // The setting is turned on and saved with Close before the bars are set again.
  OpenMore([&](TFormMore& m) {
    Tick(*m.RowOf("RememberVolumes")->check);
    Press(m.elbtClose);
  });
  // Set while the setting is on, these values come back after the restart below.
  set_bars(9, 51);
  Restart();
  EXPECT_EQ(form->FormOpt->ProgressBar2.Position, 9);
  EXPECT_EQ(form->FormOpt->ProgressBar1.Position, 51);
}

TEST(KeyRepeat, EachChoiceLetsThroughItsShareOfAHeldKey) {
  // A key held for one second: the first press, then the desktop's repeats every 40 ms;
  // a choice lets a repeat through once its time since the last one has passed.
  struct Case {
    int choice;
    int expected;
  } cases[] = {{shell::krDesktop, 25}, {shell::krNone, 1}, {shell::krSlow, 4}, {shell::krMedium, 7}};
  for (const Case& c : cases) {
    shell::KeyRepeat repeat;
    repeat.SetChoice(c.choice);
    int passed = 0;
    // 25 presses in all, at t = 0, 40, …, 960. With the cases' numbers, Desktop lets all 25
    // through, None only the first, Slow 4 and Medium 7.
    for (uint32_t t = 0; t < 1000; t += 40) {
      KeyPress press;
      press.virtual_key = vkDown;
      // Only the first press is new; every later one is marked as the desktop's repeat.
      press.repeat = t > 0;
      if (repeat.Accept(press, 100000 + t)) ++passed;
    }
    EXPECT_EQ(passed, c.expected) << c.choice;
  }
  shell::KeyRepeat none;
  none.SetChoice(shell::krNone);
  KeyPress first;
  first.virtual_key = vkUp;
  EXPECT_TRUE(none.Accept(first, 5)) << "a new press always counts";
  // A second new press 1 ms later also passes: krNone holds back only repeats, and does not filter
  // by time.
  EXPECT_TRUE(none.Accept(first, 6));
}

TEST(ViewArrows, EachArrowFollowsTheCameraToTheNearestQuarterTurn) {
  using A = PlayAction;
  struct Case {
    double turn;
    A up, down, left, right;
  } cases[] = {
      {0, A::Up, A::Down, A::Left, A::Right},        {30, A::Up, A::Down, A::Left, A::Right},
      {-44, A::Up, A::Down, A::Left, A::Right},      {60, A::Left, A::Right, A::Down, A::Up},
      {90, A::Left, A::Right, A::Down, A::Up},       {135, A::Down, A::Up, A::Right, A::Left},
      {180, A::Down, A::Up, A::Right, A::Left},      {200, A::Down, A::Up, A::Right, A::Left},
      {270, A::Right, A::Left, A::Up, A::Down},      {-90, A::Right, A::Left, A::Up, A::Down},
      {300, A::Right, A::Left, A::Up, A::Down},      {359, A::Up, A::Down, A::Left, A::Right},
      {450, A::Left, A::Right, A::Down, A::Up},      {-720, A::Up, A::Down, A::Left, A::Right},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrowForView(A::Up, c.turn), c.up) << c.turn;
    EXPECT_EQ(ArrowForView(A::Down, c.turn), c.down) << c.turn;
    EXPECT_EQ(ArrowForView(A::Left, c.turn), c.left) << c.turn;
    EXPECT_EQ(ArrowForView(A::Right, c.turn), c.right) << c.turn;
    // Hint is not an arrow, so it passes unchanged at every turn.
    EXPECT_EQ(ArrowForView(A::Hint, c.turn), A::Hint);
  }
}

TEST_F(MoreOptionsTest, ArrowsFollowTheTurnedViewOnlyWhenAskedFor) {
  // The worker's step for each arrow, as (row, column) change, with the camera turned.
  auto step_of = [&](int key) {
    const int row = state().WorkerRow, col = state().WorkerCol;
    PressAndSettle(key);
    const std::pair<int, int> step{state().WorkerRow - row, state().WorkerCol - col};
    PressAndSettle(vkBack);  // taken back for the next case
    return step;
  };
  std::map<int, std::pair<int, int>> plain_steps;
  // Measured with the camera as it starts and the setting at its default.
  for (int key : {vkUp, vkDown, vkLeft, vkRight}) plain_steps[key] = step_of(key);
  // If the worker could not move, every step would be (0, 0) and the comparisons below would pass
  // whatever the mapping.
  ASSERT_EQ(plain_steps[vkDown], (std::pair<int, int>{0, 1}));

  struct Case {
    double turn;
    std::map<int, int> plays_as;  // with the setting on, each arrow steps as this arrow did
  } cases[] = {
      {0, {{vkUp, vkUp}, {vkDown, vkDown}, {vkLeft, vkLeft}, {vkRight, vkRight}}},
      {90, {{vkUp, vkLeft}, {vkDown, vkRight}, {vkLeft, vkDown}, {vkRight, vkUp}}},
      {180, {{vkUp, vkDown}, {vkDown, vkUp}, {vkLeft, vkRight}, {vkRight, vkLeft}}},
      {270, {{vkUp, vkRight}, {vkDown, vkLeft}, {vkLeft, vkUp}, {vkRight, vkDown}}},
      {100, {{vkUp, vkLeft}, {vkDown, vkRight}, {vkLeft, vkDown}, {vkRight, vkUp}}},
  };
  scene::TGLCamera& camera = *scene().GLCamera1;
  // Every case turns from this saved position, so the turns do not add up.
  const glm::vec3 start = camera.Position;
  for (const Case& c : cases) {
    camera.Position = start;
    camera.MoveAroundTarget(0, c.turn);
    // std::remainder folds the difference into [-180, 180], so a report of 360 matches a turn of
    // 0.
    EXPECT_NEAR(std::remainder(session->View().TurnDegrees() - c.turn, 360.0), 0.0, 0.01);
    session->View().SetArrowsFollowView(false);
    // With the setting off, each arrow steps as at the start, whatever the turn.
    for (int key : {vkUp, vkDown, vkLeft, vkRight}) EXPECT_EQ(step_of(key), plain_steps[key]) << "off, " << c.turn;
    session->View().SetArrowsFollowView(true);
    // For 100 degrees, the nearest quarter is 90, so its map matches the 90 case.
    for (const auto& [key, as] : c.plays_as) EXPECT_EQ(step_of(key), plain_steps[as]) << "on, " << c.turn << " " << key;
  }
}

TEST_F(MoreOptionsTest, TLooksDownOverAQuarterSecondAndBackHomeTurnsTheViewBack) {
  scene::TGLCamera& camera = *scene().GLCamera1;
  const glm::vec3 start = camera.Position;
  // 70 degrees is off every quarter turn, so the top view has to choose a side.
  camera.MoveAroundTarget(0, 70);
  const glm::vec3 turned = camera.Position;
  // The angle is 0 straight above the target and 90 level with it.
  auto height_angle = [&] {  // the camera's angle from the vertical above its target, in degrees
    const glm::vec3 off = camera.Position - camera.TargetPosition();
    return glm::degrees(std::acos(off.y / glm::length(off)));
  };
  const double before = height_angle();
  form->FormKeyDown('T');
  Frames(8);  // about half of the quarter second
  // Midway through, the camera is more than 5 degrees higher than at the start but not yet
  // overhead.
  EXPECT_LT(height_angle(), before - 5);
  EXPECT_GT(height_angle(), 5);
  // 18 frames in all, past the quarter second.
  Frames(10);
  EXPECT_LT(height_angle(), 2.0) << "straight down";
  // Turned to the side of the board nearest to where the camera stood: square on screen.
  const glm::vec3 off = camera.Position - camera.TargetPosition();
  // atan2(x, z) is the camera's bearing round its target; a remainder by 90 near 0 means it lies
  // on a quarter turn.
  const double side = glm::degrees(std::atan2(off.x, off.z));
  EXPECT_NEAR(std::remainder(side, 90.0), 0.0, 0.01) << side;
  const glm::vec3 off_turned = turned - camera.TargetPosition();
  // The side chosen is at most 45 degrees from the bearing the camera had before T, so it is the
  // nearest quarter.
  EXPECT_LE(std::abs(std::remainder(side - glm::degrees(std::atan2(off_turned.x, off_turned.z)), 360.0)), 45.0);
  EXPECT_TRUE(session->View().TopDown());
  // A second T goes back to the turned position, not to the start.
  form->FormKeyDown('T');
  Frames(18);
  EXPECT_NEAR(glm::length(camera.Position - turned), 0.0f, 1e-3f) << "back where it was";
  // Home comes only 4 frames into a new look down, and it still ends at the start position.
  form->FormKeyDown('T');
  Frames(4);
  form->FormKeyDown(vkHome);
  Frames(18);
  EXPECT_NEAR(glm::length(camera.Position - start), 0.0f, 1e-3f) << "Home: the start";
  EXPECT_FALSE(session->View().TopDown());
}

TEST_F(MoreOptionsTest, F1ShowsEveryKeyOfTheTableOnOnePageAndItsLineOpensMoreOptions) {
  const std::vector<HelpLine>& lines = session->More().Help().Lines();
  // A match needs the exact keys text, the same action, and some text.
  auto has = [&](const std::string& keys, PlayAction action) {
    for (const HelpLine& l : lines) {
      if (l.keys == keys && l.action == action && !l.text.empty()) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("Arrows, W A S D", PlayAction::Up));
  EXPECT_TRUE(has("Enter", PlayAction::UndoPush));
  EXPECT_TRUE(has("H", PlayAction::Hint));
  const KeyBindings& bindings = session->ExtrasPart().Extras().Bindings();
  for (const KeyBinding& b : KeyBindingTable()) {
    // Arrow actions are skipped; they share the combined line checked above.
    if (ArrowOf(b.action) != 0) continue;
    std::string names;
    // The names are joined with ", " in the bindings' order; for example, Ctrl+T and V give
    // "Ctrl+T, V".
    for (const std::string& n : bindings.NamesOf(b.action)) names += (names.empty() ? "" : ", ") + n;
    EXPECT_TRUE(has(names, b.action)) << b.ini_key;
  }
  int mouse = 0;
  // Lines with no action describe the mouse.
  for (const HelpLine& l : lines) mouse += l.action == PlayAction::None;
  EXPECT_GE(mouse, 5) << "the mouse's actions";

  services.answer = [&](shell::TDialog& dialog) {
    if (&dialog != &session->More().Help()) return;
    for (auto [keys, text] : session->More().Help().LineLabels()) {
      if (keys->Caption.Get() == "F2") text->OnClick();
    }
  };
  form->FormKeyDown(vkF1);
  services.answer = nullptr;
  EXPECT_EQ(services.modal_captions, (std::vector<std::string>{"Help", "More options"}));
  EXPECT_TRUE(services.messages.empty()) << "no message pages";
}

TEST(HelpText, ARebindingIsListedAsItIsAndAnUnboundActionIsLeftOut) {
  // The lookup gives each key's text from the file. nullopt means the key is absent, so the
  // default binding applies; "" leaves the action unbound.
  const KeyBindings b = ReadKeyBindings([](const char* key) -> std::optional<std::string> {
    if (std::string(key) == "Restart") return "";
    if (std::string(key) == "Up") return "K";
    if (std::string(key) == "TopView") return "Ctrl+T, V";
    return std::nullopt;
  });
  const std::vector<HelpLine> lines = HelpLines(b);
  bool restart = false, top = false;
  for (const HelpLine& l : lines) {
    restart = restart || l.action == PlayAction::Restart;
    if (l.action == PlayAction::TopView) top = l.keys == "Ctrl+T, V";
  }
  EXPECT_FALSE(restart);
  EXPECT_TRUE(top);
  // Up rebound to K replaces W in the arrows line.
  EXPECT_EQ(lines.front().keys, "Arrows, K A S D");
}

TEST(ExtraKeys, ADefaultKeyThePlayerGaveAnotherActionStaysTheirsUnsaid) {
  std::vector<std::string> problems;
  const KeyBindings b = ReadKeyBindings(
      [](const char* key) -> std::optional<std::string> {
        // T and Home are the view keys from the T test above; here the player gives both to
        // Restart.
        if (std::string(key) == "Restart") return "T, Home";
        return std::nullopt;
      },
      &problems);
  // The player's binding wins, and no problem is reported.
  EXPECT_EQ(b.ActionFor(KeyChord{'T'}), PlayAction::Restart);
  EXPECT_EQ(b.ActionFor(KeyChord{vkHome}), PlayAction::Restart);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // problems is empty at this point, so the count below belongs to this read alone.
  const KeyBindings written = ReadKeyBindings(
      [](const char* key) -> std::optional<std::string> {
        if (std::string(key) == "Restart") return "T";
        if (std::string(key) == "TopView") return "T";
        return std::nullopt;
      },
      &problems);
  // T written for both Restart and TopView is reported once.
  EXPECT_EQ(problems.size(), 1u) << "a key the player wrote twice is still said";
}

}  // namespace
}  // namespace qs
