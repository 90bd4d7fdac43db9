// One start-up for every user of the game: the windows made in their order, the
// settings read as the options are created, the activation and the Exit button's
// "Song"; the main window's and the dialogs' controls driven through their hosts as a
// player's clicks and keys reach them; and the text of error boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/error_text.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using controls::Key;
using controls::KeyPress;
using controls::MouseButton;
using testing::MainFormTest;

// Every test gets a running session built from seven small boards by `StartWith`. `Restart` ends
// that session and starts another in the same `data_dir`, so a test can first plant files or
// injected failures.
class SessionTest : public MainFormTest {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    StartWith({{"######", "#@$. #", "######"}, {"######", "# @$.#", "######"}, {"#####", "#@$.#", "#####"},
               {"#####", "#@$.#", "#####"}, {"#####", "#@$.#", "#####"}, {"#####", "#@$.#", "#####"},
               {"#####", "#@$.#", "#####"}});
  }
  // Starts again in the same data folder, after `before` has prepared it.
  void Restart(const std::function<void()>& before) {
    session->Shutdown();
    session.reset();
    services = testing::FakeServices{};
    // `before` runs after `services` is reset, so entries it puts in `services` (such as
    // `panel_errors`) survive. It also runs before `StartInFolder`, so files it writes are there
    // when start-up reads the folder.
    before();
    StartInFolder(data_dir.string());
  }
  // A click of the player on a window's control, through the window's host.
  static void Click(shell::TForm& window, int x, int y, MouseButton b = MouseButton::Left) {
    // A click is a press and a release at the same point. A press alone is what the Go to test
    // uses to open a dialog without its release.
    window.Host.MouseDown(b, {}, x, y);
    window.Host.MouseUp(b, {}, x, y);
  }
  // Only a key-down is sent; the tests rely on controls acting on the press.
  static void Press(shell::TForm& window, Key key) { window.Host.KeyDown(KeyPress{key, 0, {}}); }
};

TEST_F(SessionTest, WindowsAreMadeInTheirOrderAndEachIsShapedAfterItsPicture) {
  EXPECT_EQ(services.created,
            (std::vector<std::string>{"Quarrystep", "Message", "Options", "Go to", "More options", "Help", "Levels",
                                      "Question"}));
  // The assertion keeps `front()` on the next line from reading an empty list.
  ASSERT_GE(services.shaped.size(), 3u);
  EXPECT_EQ(services.shaped.front(), "Quarrystep");
  EXPECT_EQ(std::count(services.shaped.begin(), services.shaped.end(), "Message"), 1);
  EXPECT_EQ(std::count(services.shaped.begin(), services.shaped.end(), "Go to"), 1);
  EXPECT_TRUE(services.errors.empty());
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_TRUE(state().BoardBuilt);
}

TEST_F(SessionTest, AnUnreadableMainPictureEndsStartUpWithItsErrorAndTheDialogsStillCome) {
  Restart([this] { services.panel_errors["\\mdl\\panel1.jpg"] = "Not a JPEG file\n/data/MDL/panel1.jpg"; });
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(services.errors[0], "Not a JPEG file\n/data/MDL/panel1.jpg");
  EXPECT_EQ(std::count(services.shaped.begin(), services.shaped.end(), "Quarrystep"), 0)
      << "the main window stays unshaped";
  EXPECT_EQ(std::count(services.shaped.begin(), services.shaped.end(), "Go to"), 1);
  EXPECT_FALSE(state().BoardBuilt) << "the rest of start-up is skipped";
  // All eight windows are still created; only shaping the main window and the steps after it are
  // skipped.
  EXPECT_EQ(services.created.size(), 8u);
}

TEST_F(SessionTest, ExitWritesTheFirstSongAfterAnActivationWhateverWasStored) {
  const std::filesystem::path ini = data_dir / "qst.ini";
  Restart([&] { std::ofstream(ini) << "[Options]\nSkin=2\nSong=5\n"; });
  auto song = [&] {
    std::ifstream in(ini);
    std::string line, found;
    while (std::getline(in, line)) {
      // `rfind(..., 0) == 0` is a prefix test. If several lines start with "Song", the last one
      // wins.
      if (line.rfind("Song", 0) == 0) found = line;
    }
    return found;
  };
  form->fbExitClick();
  EXPECT_EQ(song(), "Song=1") << "activation starts the music from song 0";
  form->fbExitClick();
  EXPECT_EQ(song(), "Song=1") << "and Exit does not count on from what it wrote";
  EXPECT_TRUE(services.errors.empty());
  // A "Song" that cannot be written is reported.
  std::filesystem::remove(ini);
  // A directory now has the settings file's name, so the write must fail. The error must name the
  // file and open with the fixed first line.
  std::filesystem::create_directory(ini);
  form->fbExitClick();
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("qst.ini"), std::string::npos);
  EXPECT_EQ(services.errors[0].rfind("The settings were not saved.\n", 0), 0u) << services.errors[0];
}

TEST_F(SessionTest, TheMainWindowsControlsTakeThePlayersClicks) {
  // The coordinates are points on the main window's picture where these controls sit.
  Click(*form, 526, 318);  // next
  EXPECT_EQ(state().CurrentLevel, 2);
  Click(*form, 478, 318);  // previous
  EXPECT_EQ(state().CurrentLevel, 1);
  // One move is needed first so the restart click has something to undo.
  PressAndSettle(vkDown);
  ASSERT_EQ(state().MoveCount, 1);
  Click(*form, 502, 319);  // the level number: restart
  EXPECT_EQ(state().MoveCount, 0);
  // A press on the main window's drag strip is no control's.
  EXPECT_FALSE(form->Host.MouseDown(MouseButton::Right, {}, 100, 20));
}

TEST_F(SessionTest, TheGoToDialogOpensAgainAfterItTookTheReleaseOfThePressThatOpenedIt) {
  int shown = 0;
  services.answer = [&](shell::TDialog& dialog) {
    ++shown;
    Press(dialog, Key::Escape);
  };
  // The first press opens the dialog while the press is still down, and `answer` closes it with
  // Escape. The second press must open it again, so `shown` ends at 2.
  form->Host.MouseDown(MouseButton::Right, {}, 502, 319);  // the release goes to the dialog
  form->Host.MouseDown(MouseButton::Right, {}, 502, 319);
  form->Host.MouseUp(MouseButton::Right, {}, 502, 319);
  EXPECT_EQ(shown, 2);
}

TEST_F(SessionTest, TheGoToFieldIsTypedOverThenEnterLoadsAndEscapeCancels) {
  // The same dialog object serves every case, and its field keeps its text. Each case starts from
  // the text the case before left.
  shell::TFormGoto& go = *form->FormGoto;
  struct Case {
    const char* name;
    std::function<void(shell::TFormGoto&)> play;
    const char* field;
    int level;
  };
  // The field opens with its whole text selected; it keeps its text between openings.
  const std::vector<Case> cases = {
      {"typing replaces the selected text; Enter loads",
       [](shell::TFormGoto& g) {
         g.Host.TextInput("4");
         Press(g, Key::Enter);
       },
       "4", 4},
      {"Escape cancels",
       [](shell::TFormGoto& g) {
         g.Host.TextInput("2");
         Press(g, Key::Escape);
       },
       "2", 4},
      {"End, then a digit",
       [](shell::TFormGoto& g) {
         // The field holds "2" from the Escape case. End drops the selection, so "1" is appended,
         // giving "21" and level 21.
         Press(g, Key::End);
         g.Host.TextInput("1");
         Press(g, Key::Enter);
       },
       "21", 21},
      {"a click selects all, Delete gives back the last digits, Home puts the caret first",
       [](shell::TFormGoto& g) {
         Press(g, Key::End);
         Click(g, 220, 70);
         Press(g, Key::Delete);
         Press(g, Key::Home);
         g.Host.TextInput("0");
         Press(g, Key::Enter);
       },
       "021", 21},
      {"Ctrl+A, a digit, Load",
       [](shell::TFormGoto& g) {
         Press(g, Key::End);
         controls::ShiftState ctrl;
         ctrl.ctrl = true;
         g.Host.KeyDown(KeyPress{Key::A, 65, ctrl});
         g.Host.TextInput("3");
         // The click at this point presses the dialog's Load control, which loads level 3 like
         // Enter.
         Click(g, 99, 144);
       },
       "3", 3},
      {"a letter is filtered",
       [](shell::TFormGoto& g) {
         g.Host.TextInput("x");
         Press(g, Key::Enter);
       },
       "3", 3},
  };
  for (const Case& c : cases) {
    // `answer` runs while the dialog is open. Focus must already be on the number field, and after
    // `play` the dialog must be closed.
    services.answer = [&](shell::TDialog&) {
      EXPECT_EQ(go.Host.Focused(), &go.feMapNo) << c.name;
      c.play(go);
      EXPECT_FALSE(go.Visible) << c.name;
    };
    // This opens the dialog by calling the label's handler directly, not through the host.
    form->labLevelMouseDown(MouseButton::Right);
    EXPECT_EQ(go.feMapNo.Text, c.field) << c.name;
    EXPECT_EQ(state().CurrentLevel, c.level) << c.name;
  }
}

TEST_F(SessionTest, EnterSpaceAndEscapeCloseTheMessageAsOkDoes) {
  for (Key key : {Key::Enter, Key::Space, Key::Escape}) {
    bool closed = false;
    services.answer = [&](shell::TDialog& dialog) {
      // Tab and a letter are sent first to show that only the three chosen keys close the box.
      Press(dialog, Key::Tab);
      Press(dialog, Key::A);
      EXPECT_TRUE(dialog.Visible) << "other keys leave it open";
      Press(dialog, key);
      closed = !dialog.Visible;
    };
    form->ShowPMessage("Victory! Moves: 3");
    EXPECT_TRUE(closed) << static_cast<int>(key);
  }
}

TEST(ErrorText, LinesAreWrappedWithinTheScreenAndTheSameLineIsNotRepeated) {
  const int limit = shell::ErrorLineLimit(1024);
  // The limit depends only on the width passed in: 1024 gives 117 characters and 640 gives 73.
  EXPECT_EQ(limit, 117);
  EXPECT_EQ(shell::ErrorLineLimit(640), 73);
  EXPECT_EQ(shell::FitErrorText("File not found\n/a/b.jpg", 1024), "File not found\n/a/b.jpg");
  // Only the repeated line is dropped; distinct lines pass through as they are.
  EXPECT_EQ(shell::FitErrorText("Same\nSame\nOther", 1024), "Same\nOther");

  // The path is 13 + 150 + 15 = 178 characters with no space, so it needs at least three lines of
  // 73. The 142-character reason needs at least two.
  const std::string path = "/home/player/" + std::string(150, 'q') + "/MDL/panel1.jpg";
  const std::string reason = "Unsupported marker type 0x" + std::string(20, 'f') + " in a very long reason " +
                             std::string(60, 'w') + " that goes on";
  const std::string fitted = shell::FitErrorText(reason + "\n" + path, 640);
  std::string joined;
  size_t start = 0;
  int lines = 0;
  // The loop runs while `start <= size` so the final segment, which has no '\n' after it, is
  // measured too. `find` returns npos there, which `min` turns into `size`.
  while (start <= fitted.size()) {
    const size_t end = std::min(fitted.find('\n', start), fitted.size());
    EXPECT_LE(static_cast<int>(end - start), shell::ErrorLineLimit(640)) << fitted.substr(start, end - start);
    joined += fitted.substr(start, end - start);
    ++lines;
    // After the last segment `start` passes `size`, which ends the loop.
    start = end + 1;
  }
  EXPECT_GE(lines, 4);
  // Nothing is lost but the spaces the lines were broken at.
  std::string expected = reason + path;
  // Removing spaces from both sides lets the comparison ignore where lines were broken. Path
  // pieces split mid-word must still be kept.
  std::erase(expected, ' ');
  std::erase(joined, ' ');
  EXPECT_EQ(joined, expected);
}

}  // namespace
}  // namespace qs
