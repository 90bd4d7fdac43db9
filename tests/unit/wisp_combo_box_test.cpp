// The picture combo box: the arrow-state table, the list, keys, selection changes
// and the advanced colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/control_keys.h"
#include "controls/wisp_combo_box.h"

namespace qs::controls {
namespace {

// The Speed list as the options dialog has it.
struct SpeedBox : TWispComboBox {
  SpeedBox() {
    Width = 89;
    Height = 21;
    Items = {"Slow", "Normal", "Fast", "Fastest"};
  }
};

struct ArrowCase {
  const char* name;
  int before;
  std::function<void(TWispComboBox&)> event;
  int after;
};

TEST(WispComboBoxArrow, FollowsTheTable) {
  // Width 89: the button starts past x = 69.
  const std::vector<ArrowCase> cases = {
      {"enter", asNormal, [](TWispComboBox& b) { b.MouseEnter(); }, asOver},
      {"leave", asOver, [](TWispComboBox& b) { b.MouseLeave(); }, asNormal},
      {"leave while pressed", asPressed, [](TWispComboBox& b) { b.MouseLeave(); }, asNormal},
      {"press on the button", asOver, [](TWispComboBox& b) { b.MouseDown(80, 5); }, asPressed},
      {"press on the first button pixel", asOver, [](TWispComboBox& b) { b.MouseDown(70, 5); }, asPressed},
      {"press on the text", asOver, [](TWispComboBox& b) { b.MouseDown(69, 5); }, asOver},
      {"press on the text, normal", asNormal, [](TWispComboBox& b) { b.MouseDown(10, 5); }, asNormal},
      {"release over another control", asPressed, [](TWispComboBox& b) { b.MouseUp(80, 5, false); }, asNormal},
      {"release over the button", asPressed, [](TWispComboBox& b) { b.MouseUp(80, 5, true); }, asOver},
      {"release over the text", asPressed, [](TWispComboBox& b) { b.MouseUp(10, 5, true); }, asPressed},
  };
  for (const ArrowCase& c : cases) {
    SpeedBox box;
    if (c.before == asOver) box.MouseEnter();
    if (c.before == asPressed) {
      box.MouseEnter();
      box.MouseDown(80, 5);
      box.CloseUp();
    }
    ASSERT_EQ(box.ArrowState(), c.before) << c.name;
    c.event(box);
    EXPECT_EQ(box.ArrowState(), c.after) << c.name;
  }
}

TEST(WispComboBoxList, ClickOpensAndAnItemIsChosen) {
  SpeedBox box;
  std::vector<int> changes;
  box.OnChange = [&] { changes.push_back(box.ItemIndex()); };
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.Text(), "");  // -1 shows nothing

  // On the text part: opens, takes the focus.
  box.MouseEnter();
  box.MouseDown(10, 5);
  box.MouseUp(10, 5, true);
  EXPECT_TRUE(box.DroppedDown());
  EXPECT_TRUE(box.Focused());
  EXPECT_TRUE(box.Active());
  EXPECT_EQ(box.ListRect(), (TRect{0, 21, 89, 4 * 13 + 2}));
  EXPECT_EQ(box.ListItemAt(5, 21 + 1 + 2 * 13), 2);
  EXPECT_EQ(box.ListItemAt(5, 10), -1);

  // The pointer goes down to the list and chooses "Fastest".
  box.MouseLeave();
  box.ListMouseMove(3);
  EXPECT_EQ(box.HotItem(), 3);
  box.ListClick(3);
  EXPECT_FALSE(box.DroppedDown());
  EXPECT_EQ(box.ItemIndex(), 3);
  EXPECT_EQ(box.Text(), "Fastest");
  EXPECT_EQ(changes, std::vector<int>{3});
  EXPECT_EQ(box.ArrowState(), asNormal);  // chosen with the pointer over the list
  EXPECT_TRUE(box.Active());               // still focused

  // On the arrow: opens; a second press closes; a click outside closes; Escape closes.
  box.MouseEnter();
  box.MouseDown(80, 5);
  EXPECT_TRUE(box.DroppedDown());
  box.MouseUp(80, 5, true);
  box.MouseDown(80, 5);
  EXPECT_FALSE(box.DroppedDown());
  box.DropDown();
  box.ClickOutside();
  EXPECT_FALSE(box.DroppedDown());
  box.DropDown();
  EXPECT_TRUE(box.KeyDown(key::kEscape));
  EXPECT_FALSE(box.DroppedDown());
  EXPECT_EQ(changes.size(), 1u);  // none of these chose anything

  // Choosing the item already selected raises nothing.
  box.DropDown();
  box.ListClick(3);
  EXPECT_EQ(changes.size(), 1u);

  // Losing the focus closes the list.
  box.DropDown();
  box.SetFocused(false);
  EXPECT_FALSE(box.DroppedDown());
  EXPECT_FALSE(box.Active());
}

TEST(WispComboBoxKeys, ArrowsF4AndTypeAhead) {
  SpeedBox box;
  box.Items = {"Classic", "Impression", "Artistic", "Mosaic"};
  std::vector<int> changes;
  box.OnChange = [&] { changes.push_back(box.ItemIndex()); };
  box.SetFocused(true);

  EXPECT_TRUE(box.KeyDown(key::kDown));  // from no selection to the first item
  EXPECT_EQ(box.ItemIndex(), 0);
  box.KeyDown(key::kDown);
  box.KeyDown(key::kDown);
  box.KeyDown(key::kDown);
  box.KeyDown(key::kDown);  // stays on the last
  EXPECT_EQ(box.ItemIndex(), 3);
  box.KeyDown(key::kUp);
  EXPECT_EQ(box.ItemIndex(), 2);
  box.KeyDown(key::kHome);
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 3, 2, 0}));

  EXPECT_TRUE(box.KeyPress('m'));
  EXPECT_EQ(box.ItemIndex(), 3);
  EXPECT_TRUE(box.KeyPress('I'));
  EXPECT_EQ(box.ItemIndex(), 1);
  box.KeyPress('z');  // no item: nothing changes
  EXPECT_EQ(box.ItemIndex(), 1);

  // F4 and Alt+Down open the list; keys then move in the list; Enter chooses.
  changes.clear();
  EXPECT_TRUE(box.KeyDown(key::kF4));
  EXPECT_TRUE(box.DroppedDown());
  EXPECT_EQ(box.HotItem(), 1);
  box.KeyDown(key::kDown);
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(box.HotItem(), 2);
  box.KeyDown(key::kReturn);
  EXPECT_FALSE(box.DroppedDown());
  EXPECT_EQ(box.ItemIndex(), 2);
  box.KeyDown(key::kDown, true);
  EXPECT_TRUE(box.DroppedDown());
  box.KeyDown(key::kUp);
  box.KeyDown(key::kDown, true);  // Alt+Down again closes, taking the item
  EXPECT_FALSE(box.DroppedDown());
  EXPECT_EQ(box.ItemIndex(), 1);
  box.KeyDown(key::kF4);
  box.KeyDown(key::kDown);
  box.KeyDown(key::kEscape);  // Escape drops the keyboard's choice
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(changes, (std::vector<int>{2, 1}));

  EXPECT_FALSE(box.KeyDown(key::kTab));  // Tab is the window's
}

TEST(WispComboBoxSelection, ArrowAfterAChangeFollowsThePointer) {
  SpeedBox box;
  box.SetFocused(true);
  box.MouseEnter();
  box.KeyDown(key::kDown);
  EXPECT_EQ(box.ArrowState(), asOver);  // pointer over the box itself
  box.MouseLeave();
  box.KeyDown(key::kDown);
  EXPECT_EQ(box.ArrowState(), asNormal);  // pointer elsewhere
}

TEST(WispComboBoxSelection, FromCodeRaisesNothingAndOutsideTheListSelectsNothing) {
  SpeedBox box;
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  box.SetItemIndex(2);
  EXPECT_EQ(box.Text(), "Fast");
  for (int bad : {4, -1, -7, 1000}) {
    box.SetItemIndex(2);
    box.SetItemIndex(bad);
    EXPECT_EQ(box.ItemIndex(), -1) << bad;
    EXPECT_EQ(box.Text(), "") << bad;
  }
  EXPECT_EQ(changes, 0);
}

TEST(WispComboBoxGeometry, ButtonBorderStripAndFont) {
  SpeedBox box;
  EXPECT_EQ(box.ButtonRect(), (TRect{68, 0, 20, 21}));
  EXPECT_EQ(box.BitmapDest(), (TRect{69, 1, 19, 19}));
  EXPECT_EQ(box.BorderRect(), (TRect{0, 0, 68, 21}));
  EXPECT_EQ(box.SelectionStrip(), (TRect{59, 3, 5, 15}));
  EXPECT_EQ(box.FocusFrame(), (TRect{3, 3, 61, 15}));
  EXPECT_FALSE(box.ShowsFocus());
  box.SetFocused(true);
  EXPECT_TRUE(box.ShowsFocus());
  box.DropDown();
  EXPECT_FALSE(box.ShowsFocus());

  box.SetItemHeight(20);
  box.SetFont(TFont{});
  EXPECT_EQ(box.ItemHeight(), 13);

  // ColorArrow and ColorArrowBackground are kept but never drawn: nothing reads them
  // but their getters.
  box.SetColorArrow(TColor{1, 2, 3});
  EXPECT_EQ(box.ColorArrow(), (TColor{1, 2, 3}));
}

}  // namespace
}  // namespace qs::controls
