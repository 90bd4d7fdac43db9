// Moving through the level set: previous, next, restart and the go-to dialog.
#include <gtest/gtest.h>

#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using testing::MainFormTest;

// 100 levels whose worker column tells them apart: level n has the worker in
// column (n % 8) + 2 of row 2.
std::vector<std::vector<std::string>> HundredLevels() {
  std::vector<std::vector<std::string>> levels;
  for (int n = 1; n <= kLevelCount; ++n) {
    std::string row = "#        #";
    row[(n % 8) + 1] = '@';
    levels.push_back({"##########", row, "#  $ .   #", "##########"});
  }
  return levels;
}

class NavigationTest : public MainFormTest {
 protected:
  void SetUp() override { StartWith(HundredLevels()); }
  int WorkerColumnOfLevel(int n) const { return (n % 8) + 2; }
  void GoTo(const std::string& typed) {
    services.answer = [&](shell::TDialog& dialog) {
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
  const BoardMatrix board = state().Matrix;
  form->fbPrevLevelClick();
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(state().UndoTop, undo_top);
  EXPECT_EQ(state().Matrix, board);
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
  form->fbNextLevelClick();
  EXPECT_EQ(state().CurrentLevel, 100);
  EXPECT_EQ(form->labLevel.Caption, "100");
}

TEST_F(NavigationTest, RestartByClickingTheLevelNumber) {
  PressAndSettle(vkLeft);
  form->labLevelMouseDown(shell::MouseButton::Left);
  form->labLevelClick();
  EXPECT_EQ(state().WorkerRow, 2);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_TRUE(services.modal_captions.empty()) << "a left press opens no dialog";
}

TEST_F(NavigationTest, GoToDialogNumbers) {
  const struct { const char* typed; int level; } cases[] = {
      {"007", 7}, {"0", 1}, {"100", 100}, {"101", 100}, {"999", 100}, {"42", 42}};
  for (const auto& c : cases) {
    GoTo(c.typed);
    EXPECT_EQ(state().CurrentLevel, c.level) << c.typed;
    EXPECT_EQ(form->labLevel.Caption, std::to_string(c.level)) << c.typed;
  }
  EXPECT_EQ(services.modal_captions.size(), 6u);
}

TEST_F(NavigationTest, GoToFieldKeepsOnlyDigits) {
  shell::TFormGoto& go = *form->FormGoto;
  EXPECT_EQ(go.feMapNo.Text, "1");
  go.SetFieldText("12");
  EXPECT_EQ(go.LastValidMapNo, "12");
  go.SetFieldText("12a");
  EXPECT_EQ(go.feMapNo.Text, "12");
  go.SetFieldText("");
  EXPECT_EQ(go.feMapNo.Text, "12");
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
  EXPECT_EQ(state().BoxCount, 0);
  EXPECT_FALSE(state().BoardBuilt);
  form->FormKeyDown(vkRight);
  form->FormKeyDown(vkReturn);
  EXPECT_FALSE(state().Walking);
}

TEST(StartUp, AMissingPictureSkipsTheRestOfStartUp) {
  struct Test : MainFormTest { void TestBody() override {} } t;
  t.data_dir = std::filesystem::temp_directory_path() / "qs_startup_missing";
  std::filesystem::create_directories(t.data_dir);
  t.StartInFolder(t.data_dir.string());
  // The main window's picture ends its start-up; each dialog reports its own picture,
  // in the order the dialogs are made.
  ASSERT_EQ(t.services.errors.size(), 4u);
  EXPECT_NE(t.services.errors[0].find("panel1.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[1].find("panel2.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[2].find("panel4.jpg"), std::string::npos);
  EXPECT_NE(t.services.errors[3].find("panel2.jpg"), std::string::npos);
  EXPECT_TRUE(t.services.shaped.empty()) << "no window is shaped without its picture";
  EXPECT_EQ(t.form->State().CurrentLevel, 0);
  EXPECT_EQ(t.form->State().TileCount, 0);
}

}  // namespace
}  // namespace qs
