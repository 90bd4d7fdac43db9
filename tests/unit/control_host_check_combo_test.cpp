// The bitmap check box and the picture combo box in a window's control host, laid out
// as in the options dialog: an open list takes every press and key first and chooses
// by a press on an item; a press outside it only closes it; Tab order, accelerators,
// hover over the list, and repainting once per change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/bit_check_box.h"
#include "controls/control_host.h"
#include "controls/control_keys.h"
#include "controls/wisp_button.h"
#include "controls/wisp_combo_box.h"

namespace qs::controls {
namespace {

void Place(TControl& c, const char* name, int left, int top, int width, int height) {
  c.Name = name;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

KeyPress Press(Key key, int vk, bool alt = false, bool shift = false) {
  KeyPress k{key, vk, {}};
  k.shift.alt = alt;
  k.shift.shift = shift;
  return k;
}

class ControlHostCheckComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Place(calc, "calc", 48, 48, 209, 20);
    calc.SetCaption("&Calculate");
    Place(music, "music", 48, 128, 209, 20);
    music.SetCaption("&Music ON/OFF");
    Place(speed, "speed", 168, 182, 89, 21);
    speed.Items = {"Slow", "Normal", "Fast", "Fastest"};
    Place(close, "close", 168, 215, 86, 24);  // lies under the speed list
    Place(skins, "skins", 88, 280, 169, 21);
    skins.Items = {"Classic", "Impression", "Artistic", "Mosaic"};
    for (TControl* c : std::initializer_list<TControl*>{&calc, &music, &speed, &close, &skins}) host.Add(*c);
    calc.OnClick = [this] { log.push_back("calc click"); };
    music.OnClick = [this] { log.push_back("music click"); };
    speed.OnChange = [this] { log.push_back("speed " + speed.Text()); };
    skins.OnChange = [this] { log.push_back("skins " + skins.Text()); };
    close.OnClick = [this] { log.push_back("close click"); };
  }
  void Click(int x, int y) {
    host.MouseMove({}, x, y);
    host.MouseDown(MouseButton::Left, {}, x, y);
    host.MouseUp(MouseButton::Left, {}, x, y);
  }
  // The middle of item `i` of the speed list.
  static int SpeedItemY(int i) { return 182 + 21 + 1 + i * 13 + 6; }
  void Paint() {
    host.PreparePaint();
    host.Painted();
  }

  ControlHost host;
  TBitCheckBox calc, music;
  TWispComboBox speed, skins;
  TWispButton close;
  std::vector<std::string> log;
};

TEST_F(ControlHostCheckComboTest, APressOnAnItemOfTheOpenListChoosesIt) {
  Click(190, 190);
  ASSERT_TRUE(speed.DroppedDown());
  EXPECT_EQ(host.Popup(), &speed);
  EXPECT_EQ(host.Focused(), &speed);
  EXPECT_EQ(speed.PopupRect(), (TRect{168, 203, 89, 4 * 13 + 2}));

  // Over "Fast", which lies over the Close button: the list follows the pointer and
  // the button under it gets nothing.
  host.MouseMove({}, 190, SpeedItemY(2));
  EXPECT_EQ(speed.HotItem(), 2);
  EXPECT_EQ(close.Shown(), ShownPicture::Main);
  Click(190, SpeedItemY(2));
  EXPECT_FALSE(speed.DroppedDown());
  EXPECT_EQ(speed.ItemIndex(), 2);
  EXPECT_EQ(log, std::vector<std::string>{"speed Fast"});
  EXPECT_EQ(speed.ArrowState(), asNormal) << "chosen with the pointer over the list";
  EXPECT_EQ(host.Focused(), &speed);

  // Closed again, the same place is the button's.
  Click(190, SpeedItemY(2));
  EXPECT_EQ(log.back(), "close click");
}

TEST_F(ControlHostCheckComboTest, APressOutsideTheOpenListOnlyClosesIt) {
  const struct {
    const char* where;
    int x, y;
  } outside[] = {{"on a check box", 60, 58}, {"on the other list", 100, 290}, {"on the surface", 5, 5}};
  for (const auto& o : outside) {
    Click(190, 190);
    ASSERT_TRUE(speed.DroppedDown()) << o.where;
    Click(o.x, o.y);
    EXPECT_FALSE(speed.DroppedDown()) << o.where;
    EXPECT_TRUE(log.empty()) << o.where;
    EXPECT_FALSE(calc.Checked()) << o.where;
    EXPECT_FALSE(skins.DroppedDown()) << o.where;
    EXPECT_EQ(host.Focused(), &speed) << o.where;
  }
  // With the list closed, the same press reaches the check box.
  Click(60, 58);
  EXPECT_TRUE(calc.Checked());
  EXPECT_EQ(log, std::vector<std::string>{"calc click"});

  // A press on the box itself closes its list and chooses nothing.
  Click(190, 190);
  Click(190, 190);
  EXPECT_FALSE(speed.DroppedDown());
  EXPECT_EQ(speed.ItemIndex(), -1);
}

TEST_F(ControlHostCheckComboTest, TheOpenListTakesKeysFirstAndThePointerOverItIsOverNoControl) {
  host.SetFocus(&skins);
  Click(190, 190);
  ASSERT_EQ(host.Focused(), &speed);
  host.KeyDown(Press(Key::Down, key::kDown));
  host.KeyDown(Press(Key::Down, key::kDown));
  EXPECT_EQ(speed.HotItem(), 1);
  EXPECT_EQ(speed.ItemIndex(), -1);
  host.KeyDown(Press(Key::Enter, key::kReturn));
  EXPECT_EQ(speed.ItemIndex(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"speed Normal"});

  // Type-ahead with the list closed; the pointer over the open list leaves the box.
  host.KeyDown(Press(Key::Other, 'F'));
  EXPECT_EQ(speed.Text(), "Fast");
  host.MouseMove({}, 190, 190);
  EXPECT_EQ(speed.ArrowState(), asOver);
  host.KeyDown(Press(Key::Other, key::kF4));
  ASSERT_TRUE(speed.DroppedDown());
  host.MouseMove({}, 190, SpeedItemY(3));
  EXPECT_EQ(host.Hovered(), nullptr);
  EXPECT_EQ(speed.ArrowState(), asNormal);
  EXPECT_EQ(host.HintAt(190, SpeedItemY(3)), "");
  host.KeyDown(Press(Key::Escape, key::kEscape));
  EXPECT_FALSE(speed.DroppedDown());
  EXPECT_EQ(speed.Text(), "Fast");
}

TEST_F(ControlHostCheckComboTest, TabCyclesCheckBoxesAndListsInTheirOrder) {
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    host.KeyDown(Press(Key::Tab, key::kTab));
    order.push_back(host.Focused()->Name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"calc", "music", "speed", "skins", "calc"}));
  EXPECT_TRUE(calc.Focused());
  host.KeyDown(Press(Key::Tab, key::kTab, false, true));
  EXPECT_EQ(host.Focused(), &skins);
  EXPECT_TRUE(skins.Focused());
  EXPECT_FALSE(calc.Focused());

  // A box that is no tab stop, and a disabled one, are passed over.
  music.TabStop = false;
  speed.Enabled = false;
  order.clear();
  for (int i = 0; i < 3; ++i) {
    host.KeyDown(Press(Key::Tab, key::kTab));
    order.push_back(host.Focused()->Name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"calc", "skins", "calc"}));

  // Tab out of an open list closes it.
  Click(100, 290);
  ASSERT_TRUE(skins.DroppedDown());
  host.KeyDown(Press(Key::Tab, key::kTab));
  EXPECT_FALSE(skins.DroppedDown());
  EXPECT_EQ(host.Focused(), &calc);

  // Space clicks the focused box.
  host.KeyDown(Press(Key::Space, key::kSpace));
  EXPECT_TRUE(calc.Checked());
  EXPECT_EQ(log, std::vector<std::string>{"calc click"});
}

TEST_F(ControlHostCheckComboTest, AltAndTheCaptionsLetterTogglesWithoutOnClick) {
  host.SetFocus(&speed);
  host.KeyDown(Press(Key::Other, 'M', true));
  EXPECT_TRUE(music.Checked());
  EXPECT_EQ(host.Focused(), &music);
  EXPECT_EQ(speed.ItemIndex(), -1) << "no type-ahead in the focused list";
  host.KeyDown(Press(Key::Other, 'C', true));
  EXPECT_TRUE(calc.Checked());
  EXPECT_EQ(host.Focused(), &calc);
  host.KeyDown(Press(Key::Other, 'C', true));
  EXPECT_FALSE(calc.Checked());
  EXPECT_TRUE(log.empty());

  // A letter that is nobody's accelerator reaches the window; so does a disabled
  // box's letter, which changes nothing.
  std::vector<int> window;
  host.OnKeyDown = [&](const KeyPress& k) {
    window.push_back(k.virtual_key);
    return true;
  };
  host.KeyDown(Press(Key::Other, 'Q', true));
  music.SetEnabled(false);
  host.KeyDown(Press(Key::Other, 'M', true));
  EXPECT_TRUE(music.Checked());
  EXPECT_EQ(window, (std::vector<int>{'Q', 'M'}));
}

TEST_F(ControlHostCheckComboTest, ADisabledBoxPassesItsLetterToTheNextControlThatHasIt) {
  calc.SetCaption("&Move counter");  // the same letter as the music box, which comes later
  calc.SetEnabled(false);
  host.KeyDown(Press(Key::Other, 'M', true));
  EXPECT_FALSE(calc.Checked());
  EXPECT_TRUE(music.Checked());
  EXPECT_EQ(host.Focused(), &music);
}

TEST_F(ControlHostCheckComboTest, AChangeIsRepaintedOnceAndThenTheHostIsClean) {
  Paint();
  ASSERT_FALSE(host.NeedsRepaint());
  host.MouseMove({}, 5, 5);
  EXPECT_FALSE(host.NeedsRepaint()) << "nothing changed";

  struct Change {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Change> changes = {
      {"a click on a check box", [&] { Click(60, 58); }},
      {"a state from code", [&] { music.SetChecked(true); }},
      {"the focus", [&] { host.SetFocus(&music); }},
      {"the pointer over a list", [&] { host.MouseMove({}, 100, 290); }},
      {"a list opened", [&] { Click(100, 290); }},
      {"the list's item under the keys", [&] { host.KeyDown(Press(Key::Down, key::kDown)); }},
      {"the list closed", [&] { host.KeyDown(Press(Key::Escape, key::kEscape)); }},
      {"a selection from code", [&] { speed.SetItemIndex(3); }},
  };
  for (const Change& c : changes) {
    c.change();
    EXPECT_TRUE(host.NeedsRepaint()) << c.what;
    Paint();
    EXPECT_FALSE(host.NeedsRepaint()) << c.what << ": clean once drawn";
  }
}

}  // namespace
}  // namespace qs::controls
