// The main window draws its 3D view after every tick while something moves or the
// player has just given input, and after every third tick while the room idles.
#include <gtest/gtest.h>

#include <string>

#include "shell/view_pace.h"

namespace qs {
namespace {

// Which of 9 ticks (at 60 a second from `start`) are drawn, as a string of 'x' and '.'.
std::string Drawn(shell::ViewPace& pace, double start, bool moving) {
  std::string shown;
  for (int i = 0; i < 9; ++i) shown += pace.DrawAfterTick(moving, start + i / 60.0) ? 'x' : '.';
  return shown;
}

TEST(ViewPace, EveryTickWhileMovingOrJustTouchedEveryThirdWhileIdle) {
  shell::ViewPace pace;
  EXPECT_EQ(Drawn(pace, 10.0, false), "..x..x..x") << "idle from the start";
  EXPECT_EQ(Drawn(pace, 11.0, true), "xxxxxxxxx") << "a step or push is drawn smoothly";
  EXPECT_EQ(Drawn(pace, 12.0, false), "..x..x..x") << "idle again once the board rests";
  pace.Input(13.0);
  EXPECT_EQ(Drawn(pace, 13.0, false), "xxxxxxxxx") << "the player is at the controls";
  EXPECT_EQ(Drawn(pace, 13.5, false), "xxxxxxxxx") << "still within a second of the input";
  EXPECT_EQ(Drawn(pace, 14.1, false), "..x..x..x") << "a second after the last input";
}

TEST(ViewPace, TheLoopSleepsOnlyThroughTicksThatAreNotDrawn) {
  shell::ViewPace pace;
  std::string ahead;  // ticks to the next drawn one, before each of 6 idle ticks
  for (int i = 0; i < 6; ++i) {
    ahead += std::to_string(pace.TicksToNextDraw(false, 10.0 + i / 60.0));
    pace.DrawAfterTick(false, 10.0 + i / 60.0);
  }
  EXPECT_EQ(ahead, "321321") << "each wake must fall on the tick that is drawn";
  pace.DrawAfterTick(false, 10.2);
  EXPECT_EQ(pace.TicksToNextDraw(true, 10.2), 1) << "a moving board is drawn every tick";
  pace.Input(11.0);
  EXPECT_EQ(pace.TicksToNextDraw(false, 11.5), 1) << "so is the room the player is at";
  EXPECT_EQ(pace.TicksToNextDraw(false, 12.1), 2) << "a second after the input it idles again";
}

}  // namespace
}  // namespace qs
