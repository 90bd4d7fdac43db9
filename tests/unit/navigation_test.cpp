// Moving through the level set: previous, next, restart and the go-to dialog.
#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using testing::MainFormTest;

// 100 levels whose worker column tells them apart: level n has the worker in
// column (n % 8) + 2 of row 2.
std::vector<std::vector<std::string>> HundredLevels() {
  // Because the loop runs n from 1, the string index (n % 8) + 1 is one less than the column the
  // state reports, so columns are counted from 1. Levels 8 and 16, for example, both have the
  // worker in column 2.
  std::vector<std::vector<std::string>> levels;
  for (int n = 1; n <= kLevelCount; ++n) {
    std::string row = "#        #";
    row[(n % 8) + 1] = '@';
    // The box starts in row 3, column 4, and its place is in column 6 of the same row; the push
    // tests rely on both.
    levels.push_back({"##########", row, "#  $ .   #", "##########"});
  }
  return levels;
}

class NavigationTest : public MainFormTest {
 protected:
  void SetUp() override { StartWith(HundredLevels()); }
  int WorkerColumnOfLevel(int n) const { return (n % 8) + 2; }
  // A right press on the level number opens the go-to dialog. answer types the text and presses
  // Load.
  void GoTo(const std::string& typed) {
    services.answer = [&](shell::TDialog& dialog) {
      // A reference dynamic_cast throws if some other dialog is shown.
      auto& go = dynamic_cast<shell::TFormGoto&>(dialog);
      go.SetFieldText(typed);
      go.fbLoadMapClick();
    };
    form->labLevelMouseDown(shell::MouseButton::Right);
    services.answer = nullptr;
  }
};

TEST_F(NavigationTest, StartUpShowsLevelOneInThePlayLayout) {
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(form->labLevel.Caption, "1");
  EXPECT_EQ(state().WorkerCol, WorkerColumnOfLevel(1));
  EXPECT_EQ(state().GameMode, gmPlay);
  EXPECT_EQ(state().PlaySource, psLevelSet);
  // A disabled button must use the shared disabled font as well as being off.
  for (auto* b : {&form->fbPlayEdit, &form->fbContinue, &form->fbSaveMap}) {
    EXPECT_FALSE(b->Enabled) << b->Name;
    EXPECT_EQ(b->Font(), &form->DisabledButtonFont) << b->Name;
  }
  EXPECT_TRUE(form->fbEditMap.Enabled);
  EXPECT_EQ(form->fbEditMap.Font()->Color, controls::clWhite);
  EXPECT_FALSE(form->sbWall.Visible);
  EXPECT_FALSE(form->labPlace.Visible);
  EXPECT_FALSE(form->WispButton1.Visible);
  EXPECT_TRUE(services.errors.empty());
}

TEST_F(NavigationTest, PreviousAtLevelOneLoadsNothingButResetsTheCounter) {
  PressAndSettle(vkLeft);  // walk
  PressAndSettle(vkDown);  // push
  const int undo_top = state().UndoTop;
  ASSERT_GT(undo_top, 0);
  // Kept to show that nothing is reloaded.
  const BoardMatrix board = state().Matrix;
  form->fbPrevLevelClick();
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(state().UndoTop, undo_top);
  EXPECT_EQ(state().Matrix, board);
  // Return takes a move back; at 0 the counter stays there.
  form->FormKeyDown(vkReturn);
  EXPECT_EQ(state().MoveCount, 0) << "the counter does not go below zero";
}

TEST_F(NavigationTest, NextAndPreviousStepThroughTheSetAndStopAtTheEnds) {
  form->fbNextLevelClick();
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_EQ(state().WorkerCol, WorkerColumnOfLevel(2));
  form->fbPrevLevelClick();
  EXPECT_EQ(state().CurrentLevel, 1);
  GoTo("100");
  EXPECT_EQ(state().CurrentLevel, 100);
  // At level 100, Next stays put.
  form->fbNextLevelClick();
  EXPECT_EQ(state().CurrentLevel, 100);
  EXPECT_EQ(form->labLevel.Caption, "100");
}

TEST_F(NavigationTest, RestartByClickingTheLevelNumber) {
  PressAndSettle(vkLeft);
  // A left press followed by a click restarts the level; only a right press opens the go-to
  // dialog.
  form->labLevelMouseDown(shell::MouseButton::Left);
  form->labLevelClick();
  // Row 2 is the start row of every level.
  EXPECT_EQ(state().WorkerRow, 2);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_TRUE(services.modal_captions.empty()) << "a left press opens no dialog";
}

TEST_F(NavigationTest, GoToDialogNumbers) {
  // Leading zeros are read as a number, 0 goes to level 1, and anything above 100 goes to 100.
  const struct { const char* typed; int level; } cases[] = {
      {"007", 7}, {"0", 1}, {"100", 100}, {"101", 100}, {"999", 100}, {"42", 42}};
  for (const auto& c : cases) {
    GoTo(c.typed);
    EXPECT_EQ(state().CurrentLevel, c.level) << c.typed;
    EXPECT_EQ(form->labLevel.Caption, std::to_string(c.level)) << c.typed;
  }
  // One dialog per case.
  EXPECT_EQ(services.modal_captions.size(), 6u);
}

TEST_F(NavigationTest, GoToFieldKeepsOnlyDigits) {
  shell::TFormGoto& go = *form->FormGoto;
  EXPECT_EQ(go.feMapNo.Text, "1");
  go.SetFieldText("12");
  EXPECT_EQ(go.LastValidMapNo, "12");
  // Text with a non-digit is refused and the field goes back to the last valid text; an empty
  // field is refused too.
  go.SetFieldText("12a");
  EXPECT_EQ(go.feMapNo.Text, "12");
  go.SetFieldText("");
  EXPECT_EQ(go.feMapNo.Text, "12");
  // Four digits are cut to three rather than refused.
  go.SetFieldText("1234");
  EXPECT_EQ(go.feMapNo.Text, "123");
  go.fbCancelClick();
  EXPECT_FALSE(go.Visible);
}

TEST_F(NavigationTest, AMissingLevelFileIsReportedAndLeavesNoBoardToMove) {
  std::filesystem::remove(data_dir / "origin.dat");
  form->fbNextLevelClick();
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("File not found"), std::string::npos);
  // With no board, neither walking nor undo does anything.
  EXPECT_EQ(state().BoxCount, 0);
  EXPECT_FALSE(state().BoardBuilt);
  form->FormKeyDown(vkRight);
  form->FormKeyDown(vkReturn);
  EXPECT_FALSE(state().Walking);
}

TEST_F(NavigationTest, GoTo101LoadsNothingAlsoAsTheFirstNumberTyped) {
  PressAndSettle(vkLeft);  // the worker leaves its start, so a reload would show
  GoTo("101");
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(form->labLevel.Caption, "1");
  EXPECT_EQ(state().WorkerRow, 3) << "the board was built again";
  EXPECT_EQ(state().MoveCount, 0);
}

TEST_F(NavigationTest, NextDuringAPushLeavesTheNewBoardAtRestWithKeysWorking) {
  PressAndSettle(vkLeft);   // to (3, 3), left of the box
  form->FormKeyDown(vkDown);  // push it toward its place
  Frames(4);
  ASSERT_TRUE(state().BoxMoving);
  form->fbNextLevelClick();
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_FALSE(state().Walking);
  EXPECT_FALSE(state().BoxMoving);
  // The box is on its start square of the new board, not where the old push was taking it.
  EXPECT_EQ(board().BoxPosition(1), CellPoint(3, 4));
  EXPECT_EQ(board().WorkerPosition(), CellPoint(2, WorkerColumnOfLevel(2)));
  Frames(30);
  EXPECT_EQ(board().BoxPosition(1), CellPoint(3, 4)) << "the old push went on";
  EXPECT_FALSE(state().VictoryPending);
  // PressAndSettle gives the number of frames the step took: 11 at the starting speed.
  EXPECT_EQ(PressAndSettle(vkDown), 11);
  EXPECT_EQ(state().WorkerCol, WorkerColumnOfLevel(2) + 1);
  EXPECT_EQ(board().WorkerPosition(), CellPoint(2, WorkerColumnOfLevel(2) + 1));
}

TEST_F(NavigationTest, ALevelChangeWithinTheVictorySecondDropsTheVictory) {
  const struct {
    const char* name;
    std::function<void()> navigate;
    int level;
  } cases[] = {
      {"next", [&] { form->fbNextLevelClick(); }, 6},
      {"previous", [&] { form->fbPrevLevelClick(); }, 4},
      {"restart", [&] { form->labLevelClick(); }, 5},
      {"go to", [&] { GoTo("9"); }, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts at level 5, with the worker in column 7.
    GoTo("5");
    // Solve level 5: to (3, 3), then two pushes bring the box onto its place.
    while (state().WorkerCol > 3) PressAndSettle(vkUp);
    while (state().WorkerCol < 3) PressAndSettle(vkDown);
    PressAndSettle(vkLeft);
    PressAndSettle(vkDown);
    PressAndSettle(vkDown);
    ASSERT_TRUE(state().VictoryPending);
    const size_t messages = services.messages.size();
    // 500 ms falls inside the victory second.
    services.now_ms += 500;
    c.navigate();
    EXPECT_EQ(state().CurrentLevel, c.level);
    // By now the victory would have been due for the old board.
    services.now_ms += 1000;
    Frames(3);
    EXPECT_EQ(services.messages.size(), messages) << "a victory over the new board";
    EXPECT_EQ(state().CurrentLevel, c.level);
    EXPECT_EQ(state().WorkerCol, WorkerColumnOfLevel(c.level));
  }
}

TEST_F(NavigationTest, TheLogoFadesAndAClickOnTheLevelNumberHidesIt) {
  auto alpha = [&] { return scene().HUDText1->ModulateColor.a; };
  Frames(179);  // under three seconds: the logo is on at full strength
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  // After 230 frames, 50 hundredths have faded, leaving half strength.
  Frames(51);  // from three seconds on it fades by a hundredth a frame
  EXPECT_NEAR(alpha(), 0.5f, 1e-6f);
  form->labLevelMouseDown(shell::MouseButton::Left);
  // A left press hides the logo at once.
  EXPECT_EQ(alpha(), 0.0f);
  Frames(20);
  EXPECT_EQ(alpha(), 0.0f) << "the fade came back";
}

TEST_F(NavigationTest, TheLogoFadesOutCompletelyWhenLeftAlone) {
  auto alpha = [&] { return scene().HUDText1->ModulateColor.a; };
  // 279 frames leave one hundredth; the next frame reaches 0, and it stays there.
  Frames(179 + 100);
  EXPECT_NEAR(alpha(), 0.01f, 1e-6f);
  Frames(1);
  EXPECT_EQ(alpha(), 0.0f);
  Frames(100);
  EXPECT_EQ(alpha(), 0.0f);
}

TEST(LevelWithoutWorker, IsReportedAndCannotBePlayed) {
  // TEST_F's fixture class is abstract without a TestBody, so an empty one lets this test build
  // its own fixture with levels of its choosing.
  struct Test : MainFormTest { void TestBody() override {} } t;
  // Level 2 has no '@'.
  t.StartWith({{"######", "#@$. #", "######"}, {"######", "# $. #", "######"}});
  t.form->fbNextLevelClick();
  ASSERT_EQ(t.services.errors.size(), 1u);
  EXPECT_NE(t.services.errors[0].find("Level 2"), std::string::npos) << t.services.errors[0];
  EXPECT_NE(t.services.errors[0].find("no worker"), std::string::npos) << t.services.errors[0];
  EXPECT_EQ(t.form->labLevel.Caption, "2");
  EXPECT_EQ(t.form->State().BoxCount, 1) << "the board is shown";
  t.form->FormKeyDown(vkDown);
  EXPECT_FALSE(t.form->State().Walking);
  EXPECT_EQ(t.form->State().MoveCount, 0);
  // Going back to a playable level builds its board without another error.
  t.form->fbPrevLevelClick();
  EXPECT_TRUE(t.form->State().BoardBuilt);
  EXPECT_EQ(t.services.errors.size(), 1u);
}

TEST(StartUp, AMissingPictureSkipsTheRestOfStartUp) {
  struct Test : MainFormTest { void TestBody() override {} } t;
  // An empty new folder, so none of the pictures can be found.
  t.data_dir = std::filesystem::temp_directory_path() / "qs_startup_missing";
  std::filesystem::create_directories(t.data_dir);
  t.StartInFolder(t.data_dir.string());
  // The main window's picture ends its start-up; each dialog reports its own picture,
  // in the order the dialogs are made.
  ASSERT_EQ(t.services.errors.size(), 6u);
  EXPECT_NE(t.services.errors[0].find("panel1.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[1].find("panel2.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[2].find("panel4.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[3].find("panel2.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[4].find("panel5.jpg"), std::string::npos) << "the level grid";
  EXPECT_NE(t.services.errors[5].find("panel2.jpg"), std::string::npos) << "the question";
  EXPECT_TRUE(t.services.shaped.empty()) << "no window is shaped without its picture";
  // Start-up stops before any level is loaded.
  EXPECT_EQ(t.form->State().CurrentLevel, 0);
  EXPECT_EQ(t.form->State().TileCount, 0);
}

}  // namespace
}  // namespace qs
