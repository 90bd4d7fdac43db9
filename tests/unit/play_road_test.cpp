// Keys and pad buttons through the real session's play road: the action each press
// asks for (or none), the order of the play components, and H with a modifier asking
// for no hint.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

#include "game/pad_input.h"
#include "shell/play_assist.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

// First on the road: notes each action and leaves it to the session's components.
class ActionProbe : public shell::PlayComponent {
 public:
  // Returns false so that it claims nothing: the hint test further down needs the action to go on
  // to the session's components after the probe has noted it.
  bool Act(PlayAction action) override {
    seen.push_back(action);
    return false;
  }
  std::vector<PlayAction> seen;
};

class PlayRoadTest : public testing::MainFormTest {
 protected:
  void SetUp() override {
    // One box at (2, 3) next to the worker at (2, 2), and the place at (2, 5); the hint test
    // expects a push of that box.
    StartWith({{"#######", "#@$ . #", "#     #", "#######"}});
    // The session's own declared order is taken and declared again with the probe in front, so the
    // probe sees every action before any real component.
    std::vector<shell::PlayComponent*> order = form->Play().Components();
    order.insert(order.begin(), &probe);
    form->Play().Declare(order);
  }
  // The action of one press through the window's control host; None when no action
  // reached the components.
  PlayAction ActionOf(int virtual_key, bool ctrl, bool shift, bool alt) {
    // Cleared first so that only this press's actions are counted.
    probe.seen.clear();
    KeyPress press;
    press.virtual_key = virtual_key;
    press.shift.ctrl = ctrl;
    press.shift.shift = shift;
    press.shift.alt = alt;
    // Goes through the window's control host, the same road a real key press takes.
    form->Host.KeyDown(press);
    // At most one action per press; a second one would mean the press reached the components
    // twice.
    EXPECT_LE(probe.seen.size(), 1u);
    return probe.seen.empty() ? PlayAction::None : probe.seen.front();
  }
  ActionProbe probe;
};

// Gives names so that EXPECT_STREQ failures show the action rather than a number. The switch has
// no default, so any value not listed falls through to "?".
const char* Name(PlayAction a) {
  switch (a) {
    case PlayAction::None: return "None";
    case PlayAction::Up: return "Up";
    case PlayAction::Down: return "Down";
    case PlayAction::Left: return "Left";
    case PlayAction::Right: return "Right";
    case PlayAction::UndoPush: return "UndoPush";
    case PlayAction::UndoMove: return "UndoMove";
    case PlayAction::RedoMove: return "RedoMove";
    case PlayAction::Restart: return "Restart";
    case PlayAction::Hint: return "Hint";
    case PlayAction::Help: return "Help";
    case PlayAction::OpenCollection: return "OpenCollection";
    case PlayAction::ShippedLevels: return "ShippedLevels";
    case PlayAction::CopyBoard: return "CopyBoard";
    case PlayAction::CopyMoves: return "CopyMoves";
    case PlayAction::Paste: return "Paste";
    case PlayAction::ViewHome: return "ViewHome";
    case PlayAction::TopView: return "TopView";
    case PlayAction::MoreOptions: return "MoreOptions";
    case PlayAction::Levels: return "Levels";
    case PlayAction::Watch: return "Watch";
    case PlayAction::WatchPushes: return "WatchPushes";
    case PlayAction::GiveUp: return "GiveUp";
    case PlayAction::ReplayPause: return "ReplayPause";
    case PlayAction::ReplayStop: return "ReplayStop";
  }
  return "?";
}

TEST_F(PlayRoadTest, EachKeyAloneAndWithCtrlShiftAndAltAsksForItsAction) {
  using A = PlayAction;
  // One key and the action expected with no modifier, with Ctrl alone, with Shift alone and with
  // Alt alone.
  struct Case {
    const char* key_name;
    int key;
    A alone, ctrl, shift, alt;
  } cases[] = {
      // The arrows and Enter keep their meaning with any modifier held.
      {"Up", vkUp, A::Up, A::Up, A::Up, A::Up},
      {"Down", vkDown, A::Down, A::Down, A::Down, A::Down},
      {"Left", vkLeft, A::Left, A::Left, A::Left, A::Left},
      {"Right", vkRight, A::Right, A::Right, A::Right, A::Right},
      {"Enter", vkReturn, A::UndoPush, A::UndoPush, A::UndoPush, A::UndoPush},
      // H asks for a hint only alone.
      {"H", 'H', A::Hint, A::None, A::None, A::None},
      // The "Keys" section's defaults: chords match Ctrl and Shift exactly; Alt is no
      // part of a chord.
      {"W", 'W', A::Up, A::None, A::None, A::Up},
      {"A", 'A', A::Left, A::None, A::None, A::Left},
      {"S", 'S', A::Down, A::None, A::None, A::Down},
      {"D", 'D', A::Right, A::None, A::None, A::Right},
      {"Backspace", vkBack, A::UndoMove, A::None, A::RedoMove, A::UndoMove},
      {"Z", 'Z', A::None, A::UndoMove, A::None, A::None},
      {"Y", 'Y', A::None, A::RedoMove, A::None, A::None},
      {"R", 'R', A::Restart, A::None, A::None, A::Restart},
      {"F1", vkF1, A::Help, A::None, A::None, A::Help},
      {"O", 'O', A::OpenCollection, A::None, A::ShippedLevels, A::OpenCollection},
      {"C", 'C', A::None, A::CopyBoard, A::None, A::None},
      {"V", 'V', A::None, A::Paste, A::None, A::None},
      {"Home", vkHome, A::ViewHome, A::None, A::None, A::ViewHome},
      {"T", 'T', A::TopView, A::None, A::None, A::TopView},
      {"F2", vkF1 + 1, A::MoreOptions, A::None, A::None, A::MoreOptions},
      {"L", 'L', A::Levels, A::None, A::None, A::Levels},
      {"P", 'P', A::Watch, A::WatchPushes, A::GiveUp, A::Watch},
      // Space and Escape steer a solution being watched, and do nothing else in play.
      {"Space", vkSpace, A::ReplayPause, A::None, A::None, A::ReplayPause},
      {"Escape", vkEscape, A::ReplayStop, A::None, A::None, A::ReplayStop},
      // Keys without a meaning in play.
      {"X", 'X', A::None, A::None, A::None, A::None},
      // The numpad: with NumLock off its 8 is the Up arrow (the platform's numbers),
      // with NumLock on a digit without a meaning; its Enter is Enter.
      {"numpad 8, NumLock off", vkUp, A::Up, A::Up, A::Up, A::Up},
      {"numpad 8, NumLock on", vkNumpad0 + 8, A::None, A::None, A::None, A::None},
      {"numpad decimal, NumLock on", vkDecimal, A::None, A::None, A::None, A::None},
  };
  // Each key is pressed four times, once per modifier state; the streamed text names the
  // combination that failed.
  for (const Case& c : cases) {
    EXPECT_STREQ(Name(ActionOf(c.key, false, false, false)), Name(c.alone)) << c.key_name;
    EXPECT_STREQ(Name(ActionOf(c.key, true, false, false)), Name(c.ctrl)) << "Ctrl+" << c.key_name;
    EXPECT_STREQ(Name(ActionOf(c.key, false, true, false)), Name(c.shift)) << "Shift+" << c.key_name;
    EXPECT_STREQ(Name(ActionOf(c.key, false, false, true)), Name(c.alt)) << "Alt+" << c.key_name;
  }
  // Both modifiers together are checked only here: Ctrl+Shift+C gives a different action from
  // Ctrl+C, because chords match Ctrl and Shift exactly.
  EXPECT_STREQ(Name(ActionOf('C', true, true, false)), "CopyMoves") << "Ctrl+Shift+C";
}

TEST_F(PlayRoadTest, TheKeysSectionEditsTheTable) {
  KeyBindings vi = form->Play().Bindings();
  // The new table replaces the defaults instead of adding to them, so W loses its binding. Ctrl+H
  // is bound to Left while plain H is left unbound.
  vi.chords = {{KeyChord{'K', false, false}, PlayAction::Up}, {KeyChord{'H', true, false}, PlayAction::Left}};
  form->Play().SetBindings(vi);
  EXPECT_STREQ(Name(ActionOf('K', false, false, false)), "Up");
  EXPECT_STREQ(Name(ActionOf('W', false, false, false)), "None") << "W is no longer bound";
  EXPECT_STREQ(Name(ActionOf('H', true, false, false)), "Left") << "a bound chord comes before the hint key";
  EXPECT_STREQ(Name(ActionOf('H', false, false, false)), "Hint");
  EXPECT_STREQ(Name(ActionOf(vkUp, false, false, false)), "Up") << "the arrows can't be taken";
}

TEST_F(PlayRoadTest, PadButtonsAskForTheSameActions) {
  struct Case {
    PadButton button;
    PlayAction action;
  } cases[] = {
      {PadButton::A, PlayAction::UndoPush},   {PadButton::B, PlayAction::UndoMove},
      {PadButton::X, PlayAction::Hint},       {PadButton::Y, PlayAction::None},
      {PadButton::DpadUp, PlayAction::Up},    {PadButton::DpadDown, PlayAction::Down},
      {PadButton::DpadLeft, PlayAction::Left}, {PadButton::DpadRight, PlayAction::Right},
  };
  // A fresh PadInput per case, so no button state carries over from the case before.
  for (const Case& c : cases) {
    PadInput pad;
    probe.seen.clear();
    const PlayAction action = pad.ButtonDown(c.button, 0);
    // The pad's action is offered to the play road directly, with no key press. Buttons that give
    // None offer nothing, so the probe stays empty.
    if (action != PlayAction::None) form->Play().Offer(action);
    EXPECT_STREQ(Name(probe.seen.empty() ? PlayAction::None : probe.seen.front()), Name(c.action))
        << static_cast<int>(c.button);
  }
}

TEST_F(PlayRoadTest, TheSessionDeclaresTheOrderOnce) {
  // The probe that SetUp put in front, then the session's components with the form's rules last; a
  // component missing or listed twice breaks the equality.
  const std::vector<shell::PlayComponent*> expected = {&probe,
                                                       &session->View(),
                                                       &session->More(),
                                                       &session->EditorExtras(),
                                                       &session->Replay(),
                                                       &session->Assist(),
                                                       &session->LevelGrid(),
                                                       &session->ExtrasPart(),
                                                       &session->Collections(),
                                                       &session->MissedClick(),
                                                       &form->Rules()};
  EXPECT_EQ(form->Play().Components(), expected);
}

TEST_F(PlayRoadTest, HWithAModifierAsksForNoHint) {
  // Sleeps 1 ms after each tick, so real time passes between frames as well as frame counts.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      form->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  // Ctrl, Shift and Alt, each held alone with H.
  const std::tuple<bool, bool, bool> modifiers[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  for (const auto& [ctrl, shift, alt] : modifiers) {
    // The returned action is ignored: the check is that no hint search starts and that nothing is
    // shown after 100 frames.
    ActionOf('H', ctrl, shift, alt);
    EXPECT_FALSE(session->Assist().Hints().Thinking());
    frames(100);
    EXPECT_TRUE(session->Assist().Hints().Shown().empty()) << ctrl << shift << alt;
  }
  EXPECT_FALSE(state().IntroShown) << "any key dismisses the logo";
  ActionOf('H', false, false, false);
  // Plain H must start a hint. The loop waits up to 5000 frames for it, and the shown push must be
  // for the box at (2, 3).
  for (int i = 0; i < 5000 && session->Assist().Hints().Shown().empty(); ++i) frames(1);
  EXPECT_EQ(session->Assist().Hints().Shown(), (std::vector<HintPush>{{2, 3, 0, 1}}));
}

}  // namespace
}  // namespace qs
