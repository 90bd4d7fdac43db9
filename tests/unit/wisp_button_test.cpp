// The picture button's behaviour: which picture each event shows, the held-down
// state, the refresh after a font change, clicks and the enter and leave events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/wisp_button.h"

namespace qs::controls {
namespace {

using P = ShownPicture;

// A button that has been painted once and then shown the mouse-over picture, so every
// event below has something to change away from.
void PaintButton(TWispButton& b, bool down) {
  // After the paint, the press and release with the left button over the button leave an up button
  // on MOver, as the table test asserts.
  b.Paint();
  b.SetDown(down);
  b.MouseDown();
  b.MouseUp(true, true);
}

// Each case holds one event, the picture an up button must show after it, and the picture a
// held-down button must show.
struct EventCase {
  const char* name;
  std::function<void(TWispButton&)> event;
  P when_up;
  P when_down;
};

// Every event is run on a fresh button in both states. A held button keeps Press through every
// event except setting the main picture. Setting a font makes the next paint reselect the picture:
// Main for an up button, Press for a held one.
TEST(WispButtonPictures, EveryEventShowsThePictureOfTheTable) {
  const std::vector<EventCase> cases = {
      {"press, left", [](TWispButton& b) { b.MouseDown(true); }, P::Press, P::Press},
      {"press, right", [](TWispButton& b) { b.MouseDown(false); }, P::Press, P::Press},
      {"release over", [](TWispButton& b) { b.MouseDown(); b.MouseUp(true, true); }, P::MOver, P::Press},
      {"release elsewhere", [](TWispButton& b) { b.MouseDown(); b.MouseUp(false, true); }, P::Main, P::Press},
      {"enter", [](TWispButton& b) { b.MouseEnter(); }, P::Main, P::Press},
      {"leave", [](TWispButton& b) { b.MouseLeave(); }, P::Main, P::Press},
      {"font set, then paint", [](TWispButton& b) { TFont f; b.SetFont(&f); b.Paint(); b.SetFont(nullptr); }, P::Main,
       P::Press},
      {"main picture set", [](TWispButton& b) { b.SetMainPict("\\MDL\\ui\\x_main.bmp"); }, P::Main, P::Main},
  };
  for (const EventCase& c : cases) {
    for (bool down : {false, true}) {
      TWispButton b;
      PaintButton(b, down);
      // Only the up button's starting picture is checked.
      if (!down) {
        ASSERT_EQ(b.Shown(), P::MOver) << "the fixture must start away from the expected picture";
      }
      c.event(b);
      EXPECT_EQ(b.Shown(), down ? c.when_down : c.when_up) << c.name << (down ? ", held down" : ", up");
    }
  }
}

// Enter and leave change neither the held state nor the Press picture; clearing the held state
// goes back to Main, not to MOver.
TEST(WispButtonPictures, SettingDownShowsPressedOrNormalAndStays) {
  TWispButton b;
  b.Paint();
  b.SetDown(true);
  EXPECT_TRUE(b.Down());
  EXPECT_EQ(b.Shown(), P::Press);
  b.MouseEnter();
  b.MouseLeave();
  EXPECT_TRUE(b.Down());
  EXPECT_EQ(b.Shown(), P::Press);
  b.SetDown(false);
  EXPECT_EQ(b.Shown(), P::Main);
}

TEST(WispButtonPictures, MouseOverPictureOnlyAfterAReleaseOverTheButton) {
  TWispButton b;
  b.Paint();
  b.MouseEnter();
  EXPECT_EQ(b.Shown(), P::Main) << "entering alone never shows the mouse-over picture";
  b.MouseDown();
  b.MouseUp(true, true);
  EXPECT_EQ(b.Shown(), P::MOver);
  b.MouseLeave();
  EXPECT_EQ(b.Shown(), P::Main);
}

// SetMainPict shows Main even on a held button. Only a paint with a refresh pending, either the
// first one or the first after SetFont, reselects Press. Either kind of paint clears the pending
// flag, and the paint after SetFont also clears NeedsRepaint.
TEST(WispButtonRefresh, FirstPaintAndPaintAfterFontReselectForDown) {
  TWispButton b;
  EXPECT_TRUE(b.PictureRefreshPending()) << "a new button re-selects at its first paint";
  b.SetDown(true);
  b.SetMainPict("\\MDL\\ui\\a_main.bmp");  // shows the normal picture although held down
  EXPECT_EQ(b.Shown(), P::Main);
  b.Paint();
  EXPECT_EQ(b.Shown(), P::Press) << "the pending refresh shows the pressed picture of a held button";
  EXPECT_FALSE(b.PictureRefreshPending());

  b.SetMainPict("\\MDL\\ui\\b_main.bmp");
  b.Paint();
  EXPECT_EQ(b.Shown(), P::Main) << "without a pending refresh a paint keeps what is shown";

  TFont grey;
  grey.Color = clGray;
  b.SetFont(&grey);
  EXPECT_TRUE(b.PictureRefreshPending());
  EXPECT_TRUE(b.NeedsRepaint());
  EXPECT_EQ(b.Font(), &grey) << "the font is shared, not copied";
  b.Paint();
  EXPECT_EQ(b.Shown(), P::Press);
  EXPECT_FALSE(b.NeedsRepaint());
}

// The button stores the font pointer, so a colour change on the shared font shows through both
// buttons. A null font falls back to the button's own font, which is white.
TEST(WispButtonRefresh, SharedFontColourReachesEveryButton) {
  TFont shared;
  TWispButton a, b;
  a.SetFont(&shared);
  b.SetFont(&shared);
  shared.Color = clGray;
  EXPECT_EQ(a.Font()->Color, clGray);
  EXPECT_EQ(b.Font()->Color, clGray);
  b.SetFont(nullptr);
  EXPECT_EQ(b.Font()->Color, clWhite) << "no font given falls back to the button's own";
}

// The callbacks capture the log by pointer, so it must outlive any event the button raises.
struct ClickLog {
  std::vector<std::string> events;
  void Attach(TWispButton& b) {
    b.OnClick = [this] { events.push_back("click"); };
    b.OnMouseEnter = [this] { events.push_back("enter"); };
    b.OnMouseLeave = [this] { events.push_back("leave"); };
  }
};

// A click needs all three: a left press on this button, a release over it, and a left release.
TEST(WispButtonEvents, ClickOnlyForALeftReleaseOverTheButtonItWasPressedOn) {
  struct Case {
    const char* name;
    bool left_press;
    bool pressed;
    bool over;
    bool left_release;
    bool clicks;
  };
  const Case cases[] = {
      {"left press and release over", true, true, true, true, true},
      {"left press, release away", true, true, false, true, false},
      {"right press and release over", false, true, true, false, false},
      {"release without a press", true, false, true, true, false},
  };
  for (const Case& c : cases) {
    TWispButton b;
    ClickLog log;
    log.Attach(b);
    if (c.pressed) b.MouseDown(c.left_press);
    b.MouseUp(c.over, c.left_release);
    // The case passes only if the log holds exactly one entry and that entry is a click; any other
    // log counts as no click.
    EXPECT_EQ(log.events.size() == 1 && log.events[0] == "click", c.clicks) << c.name;
  }
}

// A disabled button ignores enter and press for its pictures, but still raises enter and leave,
// and leave still resets it to Main. The log keeps only the click from before it was disabled.
TEST(WispButtonEvents, DisabledButtonTakesNoPressButStillReportsEnter) {
  TWispButton b;
  ClickLog log;
  log.Attach(b);
  b.Paint();
  b.MouseDown();
  b.MouseUp(true, true);
  ASSERT_EQ(b.Shown(), P::MOver);
  b.Enabled = false;
  b.MouseEnter();
  EXPECT_EQ(b.Shown(), P::MOver) << "entering a disabled button changes no picture";
  b.MouseDown();
  b.MouseUp(true, true);
  EXPECT_EQ(b.Shown(), P::MOver) << "a disabled button receives no presses";
  b.MouseLeave();
  EXPECT_EQ(b.Shown(), P::Main);
  EXPECT_EQ(log.events, (std::vector<std::string>{"click", "enter", "leave"}));
}

// CaptionX is XOffset as it stands. CaptionY adds one pixel only for Press, so 7 becomes 8.
TEST(WispButtonCaption, PressedCaptionSitsOnePixelLower) {
  TWispButton b;
  b.XOffset = 14;
  b.YOffset = 7;
  EXPECT_EQ(b.CaptionX(), 14);
  EXPECT_EQ(b.CaptionY(P::Main), 7);
  EXPECT_EQ(b.CaptionY(P::MOver), 7);
  EXPECT_EQ(b.CaptionY(P::Press), 8);
}

}  // namespace
}  // namespace qs::controls
