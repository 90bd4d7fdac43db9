// The control host of a window: presses to the topmost enabled control that takes the
// mouse, which keeps it until the release; clicks only for a release over the pressed
// control; enter and leave; focus by Tab and by a click; keys to the focused control
// and what it leaves to the window; an open popup that takes every press; hints; and
// repainting only after a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/control_host.h"
#include "controls/flat_edit.h"
#include "controls/wisp_button.h"

namespace qs::controls {
namespace {

void Place(TControl& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// A control that drops a list below itself and writes down what it is handed.
class DropDown : public TControl {
 public:
  bool open = false;
  std::vector<std::string> log;
  bool TakesMouse() const override { return true; }
  bool HostTabStop() const override { return true; }
  bool PopupOpen() const override { return open; }
  TRect PopupRect() const override { return TRect{Left, Top + Height, Width, 60}; }
  void HostMouseDown(MouseButton, const ShiftState&, int x, int y) override {
    log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    if (open && !Contains(x, y) && !PopupRect().Contains(x, y)) {
      open = false;
    } else if (Contains(x, y)) {
      open = !open;
    }
  }
  void HostMouseUp(MouseButton, const ShiftState&, int, int, bool) override { log.push_back("up"); }
  bool HostKeyDown(const KeyPress& key) override {
    log.push_back("key " + std::to_string(static_cast<int>(key.key)));
    return key.key == Key::Down;
  }
  void HostTextInput(const std::string& text) override { log.push_back("text " + text); }
  void HostFocusChanged(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
};

class ControlHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Place(ok, 10, 10, 50, 20);
    Place(cancel, 70, 10, 50, 20);
    Place(label, 10, 40, 100, 16);
    Place(combo, 10, 60, 80, 20);
    Place(edit, 10, 90, 80, 20);
    Place(over_ok, 40, 10, 10, 20);  // lies on top of the right part of ok
    ok.OnClick = [this] { clicks.push_back("ok"); };
    cancel.OnClick = [this] { clicks.push_back("cancel"); };
    over_ok.OnClick = [this] { clicks.push_back("over"); };
    ok.Hint = "Ok hint";
    label.Hint = "Label hint";
    label.ShowHint = false;
    for (TControl* c : std::initializer_list<TControl*>{&ok, &cancel, &label, &combo, &edit, &over_ok}) host.Add(*c);
    host.OnKeyDown = [this](const KeyPress& key) {
      window_keys.push_back(key.key);
      return true;
    };
  }
  void Click(int x, int y, MouseButton b = MouseButton::Left) {
    host.MouseDown(b, {}, x, y);
    host.MouseUp(b, {}, x, y);
  }

  ControlHost host;
  TWispButton ok, cancel, over_ok;
  TLabel label;
  DropDown combo;
  TFlatEdit edit;
  std::vector<std::string> clicks;
  std::vector<Key> window_keys;
};

TEST_F(ControlHostTest, PressesGoToTheTopmostEnabledControlAndClicksNeedAReleaseOverIt) {
  Click(15, 15);
  Click(45, 15);  // over_ok lies on top
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "over"}));

  // Pressed on ok, released over cancel: no click, and cancel got nothing.
  clicks.clear();
  EXPECT_TRUE(host.MouseDown(MouseButton::Left, {}, 15, 15));
  host.MouseMove({}, 80, 15);
  EXPECT_EQ(host.Captured(), &ok) << "the pressed control keeps the mouse";
  EXPECT_TRUE(host.MouseUp(MouseButton::Left, {}, 80, 15));
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(ok.Shown(), ShownPicture::Main);

  // A right click is no click. A disabled control takes no press: it falls through
  // to the control under it, yet the release is not over that control, since the
  // control found there is the disabled one. A hidden control is not there at all.
  Click(15, 15, MouseButton::Right);
  over_ok.Enabled = false;
  EXPECT_TRUE(host.MouseDown(MouseButton::Left, {}, 45, 15));
  EXPECT_EQ(host.Captured(), &ok);
  host.MouseUp(MouseButton::Left, {}, 45, 15);
  cancel.Visible = false;
  EXPECT_FALSE(host.MouseDown(MouseButton::Left, {}, 80, 15)) << "a press on the surface";
  EXPECT_FALSE(host.MouseUp(MouseButton::Left, {}, 80, 15));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlHostTest, EnterAndLeaveFollowThePointerAndHintsComeFromTheTopmostControl) {
  std::vector<std::string> events;
  ok.OnMouseEnter = [&] { events.push_back("enter ok"); };
  ok.OnMouseLeave = [&] { events.push_back("leave ok"); };
  host.MouseMove({}, 15, 15);
  host.MouseMove({}, 16, 15);
  host.MouseMove({}, 45, 15);
  host.MouseMove({}, 15, 15);
  host.MouseLeft();
  EXPECT_EQ(events, (std::vector<std::string>{"enter ok", "leave ok", "enter ok", "leave ok"}));
  EXPECT_EQ(host.HintAt(15, 15), "Ok hint");
  EXPECT_EQ(host.HintAt(15, 45), "") << "a label that shows no hint";
  EXPECT_EQ(host.HintAt(300, 300), "");
  ok.Visible = false;
  EXPECT_EQ(host.HintAt(15, 15), "");
}

TEST_F(ControlHostTest, TabMovesTheFocusOverVisibleEnabledTabStopsAndKeysGoToTheFocusedControl) {
  host.FocusFirst();
  EXPECT_EQ(host.Focused(), &combo) << "buttons and labels take no focus";
  host.KeyDown({Key::Tab, 9, {}});
  EXPECT_EQ(host.Focused(), &edit);
  host.KeyDown({Key::Tab, 9, {}});
  EXPECT_EQ(host.Focused(), &combo) << "Tab wraps round";
  ShiftState shift;
  shift.shift = true;
  host.KeyDown({Key::Tab, 9, shift});
  EXPECT_EQ(host.Focused(), &edit);
  edit.Enabled = false;
  host.KeyDown({Key::Tab, 9, {}});
  EXPECT_EQ(host.Focused(), &combo);
  host.KeyDown({Key::Tab, 9, {}});
  EXPECT_EQ(host.Focused(), &combo) << "the only tab stop left";

  // Keys the focused control uses stay there; the rest reach the window.
  host.KeyDown({Key::Down, 40, {}});
  host.KeyDown({Key::Escape, 27, {}});
  host.TextInput("7");
  EXPECT_EQ(window_keys, std::vector<Key>{Key::Escape});
  EXPECT_EQ(combo.log.back(), "text 7");

  // With keyboard preview the window sees every key first.
  window_keys.clear();
  host.KeyPreview = true;
  host.KeyDown({Key::Down, 40, {}});
  EXPECT_EQ(window_keys, std::vector<Key>{Key::Down});

  // A click on a tab stop focuses it.
  edit.Enabled = true;
  Click(20, 95);
  EXPECT_EQ(host.Focused(), &edit);
  EXPECT_EQ(combo.log.back(), "blur");
}

TEST_F(ControlHostTest, AnOpenPopupTakesEveryPressAndKeyFirst) {
  Click(20, 65);
  ASSERT_TRUE(combo.open);
  ASSERT_EQ(host.Popup(), &combo);
  // A press on the list, which lies over the edit box, goes to the combo box.
  Click(20, 95);
  EXPECT_EQ(combo.log[combo.log.size() - 2], "down 20,95");
  EXPECT_EQ(host.Focused(), &combo);
  EXPECT_TRUE(combo.open);
  // A press on ok while the list is open only closes the list.
  Click(15, 15);
  EXPECT_FALSE(combo.open);
  EXPECT_TRUE(clicks.empty());
  Click(15, 15);
  EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
}

TEST_F(ControlHostTest, RepaintOnlyAfterAChangeThatShows) {
  EXPECT_TRUE(host.NeedsRepaint()) << "never painted";
  host.PreparePaint();
  host.Painted();
  EXPECT_FALSE(host.NeedsRepaint());
  label.Caption = "";  // the same value
  ok.Visible = true;
  host.MouseMove({}, 300, 300);
  EXPECT_FALSE(host.NeedsRepaint());
  struct Change {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Change> changes = {
      {"pressed", [&] { Click(80, 15); }},
      {"caption", [&] { label.Caption = "2"; }},
      {"visible", [&] { cancel.Visible = false; }},
      {"enabled", [&] { ok.Enabled = false; }},
      {"button text", [&] { ok.Text = "Go"; }},
      {"down", [&] { ok.SetDown(true); }},
      {"typing", [&] { edit.Type("4"); }},
      {"host", [&] { host.Invalidate(); }},
  };
  for (const Change& c : changes) {
    c.change();
    EXPECT_TRUE(host.NeedsRepaint()) << c.what;
    host.PreparePaint();
    host.Painted();
  }
}

TEST_F(ControlHostTest, AHeldControlLetsGoWhenAModalDialogTakesTheMouse) {
  std::vector<int> opened;
  label.OnMouseDown = [&](MouseButton, const ShiftState&, int, int) {
    opened.push_back(1);
    host.ReleaseCapture();  // the dialog's modal loop gets the release
  };
  EXPECT_TRUE(host.MouseDown(MouseButton::Right, {}, 20, 45));
  EXPECT_TRUE(host.MouseDown(MouseButton::Right, {}, 20, 45)) << "the label takes the next press too";
  EXPECT_EQ(opened.size(), 2u);
}

struct EditCase {
  const char* name;
  std::string start;
  std::vector<KeyPress> keys;
  std::string typed;
  std::string text;
  int sel_start, sel_length;
};

TEST(FlatEdit, KeysAndTypingEditTheTextWithinItsLimit) {
  ShiftState ctrl;
  ctrl.ctrl = true;
  const KeyPress home{Key::Home, 36, {}}, end{Key::End, 35, {}}, del{Key::Delete, 46, {}},
      back{Key::Backspace, 8, {}}, left{Key::Left, 37, {}}, right{Key::Right, 39, {}}, all{Key::A, 65, ctrl};
  const std::vector<EditCase> cases = {
      {"typing replaces the selection", "12", {all}, "7", "7", 1, 0},
      {"home then type inserts in front", "12", {home}, "3", "312", 1, 0},
      {"end then backspace", "123", {end, back}, "", "12", 2, 0},
      {"home then delete", "123", {home, del}, "", "23", 0, 0},
      {"delete at the end does nothing", "123", {end, del}, "", "123", 3, 0},
      {"left then delete", "123", {end, left, del}, "", "12", 2, 0},
      {"right from home", "123", {home, right, right, back}, "", "13", 1, 0},
      {"ctrl+a selects all", "123", {home, all}, "", "123", 0, 3},
      {"a without ctrl is no key of the box", "12", {end, KeyPress{Key::A, 65, {}}}, "", "12", 2, 0},
      {"the limit holds", "12", {end}, "345", "123", 3, 0},
      {"typing over a selection within the limit", "123", {all}, "98765", "987", 3, 0},
      {"delete removes the selection", "123", {all, del}, "", "", 0, 0},
  };
  for (const EditCase& c : cases) {
    TFlatEdit e;
    e.MaxLength = 3;
    e.SetText(c.start);
    for (const KeyPress& k : c.keys) e.HostKeyDown(k);
    if (!c.typed.empty()) e.Type(c.typed);
    EXPECT_EQ(e.Text, c.text) << c.name;
    EXPECT_EQ(e.SelStart(), c.sel_start) << c.name;
    EXPECT_EQ(e.SelLength(), c.sel_length) << c.name;
  }
}

TEST(FlatEdit, AClickOrDoubleClickSelectsAllAndAHandlerThatPutsTextBackLeavesTheCaretAtTheEnd) {
  TFlatEdit e;
  e.MaxLength = 3;
  e.SetText("42");
  ShiftState twice;
  twice.double_click = true;
  for (const ShiftState& s : {ShiftState{}, twice}) {
    e.HostKeyDown({Key::End, 35, {}});
    e.HostMouseDown(MouseButton::Left, s, 5, 5);
    EXPECT_EQ(e.SelLength(), 2);
  }
  int changes = 0;
  e.OnChange = [&] {
    ++changes;
    if (e.Text->find('x') != std::string::npos) e.Text = "42";
  };
  e.HostKeyDown({Key::Home, 36, {}});
  e.Type("x");
  EXPECT_EQ(e.Text, "42");
  EXPECT_EQ(e.CaretPos(), 2);
  EXPECT_EQ(changes, 1);
  e.HostKeyDown({Key::Home, 36, {}});
  e.HostKeyDown({Key::Backspace, 8, {}});
  EXPECT_EQ(changes, 1) << "nothing to delete before the caret: no change";
}

}  // namespace
}  // namespace qs::controls
