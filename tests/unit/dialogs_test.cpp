// The message and go-to dialogs as the main window uses them: modal showing, a second
// message while one is open, placement over the main window, and the activation that
// follows every dialog.
#include <gtest/gtest.h>

#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using testing::MainFormTest;

// Every test starts on the first of two small three-row levels.
class DialogsTest : public MainFormTest {
 protected:
  void SetUp() override { StartWith({{"######", "#@$. #", "######"}, {"######", "# @$.#", "######"}}); }
};

// services.answer runs while the modal dialog is shown. A second ShowPMessage at that point only
// changes both labels; modal_captions records one showing, not two.
TEST_F(DialogsTest, MessageShownModallyWhenHiddenOnlyRetextedWhenOpen) {
  shell::TFormMess& mess = *form->FormMess;
  std::vector<bool> visible_in_dialog;
  services.answer = [&](shell::TDialog& dialog) {
    visible_in_dialog.push_back(dialog.Visible);
    // A second message while this one is open: no second modal showing.
    form->ShowPMessage("Second");
    EXPECT_EQ(mess.labMessF.Caption, "Second");
    EXPECT_EQ(mess.labMessF2.Caption, "Second");
  };
  form->ShowPMessage("First");
  EXPECT_EQ(services.modal_captions, std::vector<std::string>{"Message"});
  EXPECT_EQ(visible_in_dialog, std::vector<bool>{true});
  EXPECT_FALSE(mess.Visible) << "closed when the modal showing returns";
  EXPECT_EQ(mess.labMessF.Caption, "Second");
}

TEST_F(DialogsTest, MessageIsCentredOverTheMainWindowEachTimeItIsShown) {
  shell::TFormMess& mess = *form->FormMess;
  struct Place { int main_left, main_top, left, top; };
  // Each expected place is the main window's position plus the same fixed offset. The third entry
  // has a negative left, and the result (-101 + 126 = 25) shows the position is not clamped to the
  // screen.
  const Place places[] = {{233, 134, 233 + 279 - 153, 134 + 249 - 92}, {10, 20, 10 + 279 - 153, 20 + 249 - 92},
                          {-101, 7, -101 + 279 - 153, 7 + 249 - 92}};
  for (const Place& p : places) {
    form->Left = p.main_left;
    form->Top = p.main_top;
    form->ShowPMessage("Hello");
    EXPECT_EQ(mess.Left, p.left) << p.main_left;
    EXPECT_EQ(mess.Top, p.top) << p.main_top;
  }
}

// OK is pressed from inside the modal showing and closes the dialog. The light copy labMessF2
// carries the same text and sits one pixel left of labMessF and one pixel below it.
TEST_F(DialogsTest, OkClosesTheMessageAndTheLightCopyFollowsTheText) {
  shell::TFormMess& mess = *form->FormMess;
  services.answer = [&](shell::TDialog&) {
    EXPECT_EQ(mess.labMessF2.Caption, "Victory! Moves: 3");
    mess.elbtOk.MouseDown();
    mess.elbtOk.MouseUp(true, true);
    EXPECT_FALSE(mess.Visible) << "OK closes the dialog";
  };
  form->ShowPMessage("Victory! Moves: 3");
  EXPECT_EQ(mess.labMessF.Left - mess.labMessF2.Left, 1);
  EXPECT_EQ(mess.labMessF2.Top - mess.labMessF.Top, 1);
}

TEST_F(DialogsTest, GotoIsCentredAtCreationAndKeepsItsPlace) {
  shell::TFormGoto& go = *form->FormGoto;
  // The place is worked out from both forms' client sizes, and it is fixed when the dialog is
  // created.
  const int left = form->Left + shell::TForm1::kClientWidth / 2 - go.ClientWidth / 2;
  const int top = form->Top + shell::TForm1::kClientHeight / 2 - go.ClientHeight / 2;
  EXPECT_EQ(go.Left, left);
  EXPECT_EQ(go.Top, top);
  form->Left += 50;
  // Inside the modal showing, the answer checks that the go-to dialog is the one shown and then
  // presses Cancel.
  services.answer = [&](shell::TDialog& dialog) { EXPECT_EQ(&dialog, &go); go.fbCancel.MouseDown(); go.fbCancel.MouseUp(true, true); };
  // A right click on the level label opens the go-to dialog. Moving the main window by 50
  // beforehand must not move the dialog.
  form->labLevelMouseDown(shell::MouseButton::Right);
  EXPECT_EQ(go.Left, left) << "the go-to dialog stays where it was made";
  EXPECT_FALSE(go.Visible);
  EXPECT_EQ(services.modal_captions.size(), 1u);
}

TEST_F(DialogsTest, EveryDialogClosingActivatesTheMainWindowAgain) {
  // The speed choice takes effect only when the main window is activated, so WalkStep changes only
  // after each dialog closes: 0.3 after the message, 0.05 after the go-to dialog.
  form->FormOpt->cbSpeed.SetItemIndex(3);  // Fastest, applied only by an activation
  form->ShowPMessage("x");
  EXPECT_FLOAT_EQ(scene().View.WalkStep, 0.3f);
  form->FormOpt->cbSpeed.SetItemIndex(0);
  form->labLevelMouseDown(shell::MouseButton::Right);
  EXPECT_FLOAT_EQ(scene().View.WalkStep, 0.05f);
}

}  // namespace
}  // namespace qs
