// The solver's help around the main window, without a display: H through the window's
// key routing asks for a hint (and still reaches the rules), other keys play
// as before, a lost position answers in the message dialog, and lost boxes are marked
// after a push and unmarked by Enter.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/moves.h"
#include "shell/play_assist.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

class PlayAssistTest : public testing::MainFormTest {
 protected:
  void Key(int virtual_key) {
    controls::KeyPress press;
    press.virtual_key = virtual_key;
    form->Host.KeyDown(press);
  }
  // Frames until `done` holds; the solver answers on its own thread.
  template <class Done>
  bool FramesUntil(Done done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      form->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  shell::PlayAssist& assist() { return session->Assist(); }
};

TEST_F(PlayAssistTest, HShowsTheHintAndOtherKeysStillPlay) {
  StartWith({{"#######", "#@$ . #", "#     #", "#######"}});
  ASSERT_TRUE(state().IntroShown);
  const BoardMatrix before = state().Matrix;
  Key(shell::kHintKey);
  EXPECT_FALSE(state().IntroShown);  // H is a key like any other for the rules
  ASSERT_TRUE(FramesUntil([&] { return !assist().Hints().Shown().empty(); }));
  EXPECT_EQ(assist().Hints().Shown(), (std::vector<HintPush>{{2, 3, 0, 1}}));
  EXPECT_NE(assist().Overlay().HintGlow(), nullptr);
  EXPECT_EQ(state().Matrix, before);
  EXPECT_EQ(state().MoveCount, 0);

  Key(vkDown);  // the arrow reaches the rules: the box is pushed and the hint goes
  FramesUntil([&] { return !state().Walking && !state().BoxMoving; });
  EXPECT_EQ(state().Boxes[1].Col, 4);
  EXPECT_EQ(state().MoveCount, 1);
  EXPECT_TRUE(assist().Hints().Shown().empty());
  EXPECT_EQ(assist().Overlay().HintGlow(), nullptr);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(PlayAssistTest, ALostBoxIsMarkedAndTheHintSaysUndoUntilEnterFreesIt) {
  // Pushing the box up (the Right arrow) puts it on the top wall, where no place is.
  StartWith({{"#######", "#     #", "#  $  #", "#  @  #", "#   . #", "#######"}});
  PressAndSettle(vkRight);
  form->Tick();
  EXPECT_EQ(assist().DeadBoxes().Tinted(), std::vector<int>{1});
  EXPECT_NE(assist().Overlay().DeadTint(1), nullptr);

  Key(shell::kHintKey);
  ASSERT_TRUE(FramesUntil([&] { return !services.messages.empty(); }));
  EXPECT_EQ(services.messages, std::vector<std::string>{"No solution from here: undo"});
  EXPECT_TRUE(assist().Hints().Shown().empty());

  Key(vkReturn);  // Enter's undo of the push
  form->Tick();
  EXPECT_EQ(state().Boxes[1].Row, 3);
  EXPECT_TRUE(assist().DeadBoxes().Tinted().empty());
  EXPECT_EQ(assist().Overlay().DeadTint(1), nullptr);
}

}  // namespace
}  // namespace qs
