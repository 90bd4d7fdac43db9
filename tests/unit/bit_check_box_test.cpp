// The bitmap check box: toggling, glyph counts, clicks, the space key, the
// accelerator, and state set from code.
#include <gtest/gtest.h>

#include "controls/bit_check_box.h"
#include "controls/control_host.h"

namespace qs::controls {
namespace {

using S = TCheckBoxState;

TEST(BitCheckBox, ToggleCyclesWithAndWithoutGrey) {
  TBitCheckBox box;
  EXPECT_EQ(box.State(), S::cbUnchecked);
  box.Toggle();
  EXPECT_EQ(box.State(), S::cbChecked);
  box.Toggle();
  EXPECT_EQ(box.State(), S::cbUnchecked);

  box.AllowGrayed = true;
  std::vector<S> seen;
  box.OnClick = [&] { seen.push_back(box.State()); };
  for (int i = 0; i < 3; ++i) {
    box.MouseDown();
    box.MouseUp(true);
  }
  EXPECT_EQ(seen, (std::vector<S>{S::cbGrayed, S::cbChecked, S::cbUnchecked}));

  // Without AllowGrayed greyed is reached only from code, and leaves to checked.
  box.AllowGrayed = false;
  box.SetState(S::cbGrayed);
  box.Toggle();
  EXPECT_EQ(box.State(), S::cbChecked);
}

TEST(BitCheckBox, GlyphCountsComeFromTheGlyphSizes) {
  TBitCheckBox box;
  EXPECT_EQ(box.CheckedGlyph(), (TGlyph{kBuiltinChecked, 24, 24}));
  EXPECT_EQ(box.GrayedGlyph().Picture, kBuiltinGrayed);
  EXPECT_EQ(box.CheckedNumGlyphs(), 1);

  box.SetCheckedGlyph({"two.bmp", 40, 20});
  EXPECT_EQ(box.CheckedNumGlyphs(), 2);
  box.SetCheckedGlyph({"odd.bmp", 30, 20});  // not a multiple: the count stays
  EXPECT_EQ(box.CheckedNumGlyphs(), 2);
  box.SetUncheckedGlyph({"three.bmp", 60, 20});  // limited to 2
  EXPECT_EQ(box.UncheckedNumGlyphs(), 2);
  box.SetGrayedGlyph({"flat.bmp", 20, 0});  // no height: the count stays
  EXPECT_EQ(box.GrayedNumGlyphs(), 1);
  box.SetGrayedGlyph({});  // none: the built-in image
  EXPECT_EQ(box.GrayedGlyph(), (TGlyph{kBuiltinGrayed, 24, 24}));

  const struct { int given, kept; } counts[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {5, 2}};
  for (const auto& c : counts) {
    box.SetCheckedNumGlyphs(c.given);
    box.SetUncheckedNumGlyphs(c.given);
    box.SetGrayedNumGlyphs(c.given);
    EXPECT_EQ(box.CheckedNumGlyphs(), c.kept) << c.given;
    EXPECT_EQ(box.UncheckedNumGlyphs(), c.kept) << c.given;
    EXPECT_EQ(box.GrayedNumGlyphs(), c.kept) << c.given;
  }

  // The current state picks its glyph and count.
  box.SetUncheckedGlyph({"u.bmp", 20, 20});
  box.SetCheckedGlyph({"c.bmp", 40, 20});
  box.SetChecked(true);
  EXPECT_EQ(box.CurrentGlyph().Picture, "c.bmp");
  EXPECT_EQ(box.CurrentNumGlyphs(), 2);
  box.SetChecked(false);
  EXPECT_EQ(box.CurrentGlyph().Picture, "u.bmp");
}

TEST(BitCheckBox, ClickRaisesOnClickAndTakesTheFocus) {
  TBitCheckBox box;
  int clicks = 0;
  box.OnClick = [&] {
    ++clicks;
    EXPECT_TRUE(box.Checked());  // toggled before OnClick
    EXPECT_FALSE(box.Focused());  // focus comes after OnClick
  };
  box.MouseDown();
  box.MouseUp(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box.Focused());

  // Released elsewhere, or with the right button: no click.
  box.MouseDown();
  box.MouseUp(false);
  box.MouseDown(false);
  box.MouseUp(true, false);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box.Checked());

  // The window's focus owner is asked instead when there is one: its control host.
  ControlHost host;
  TBitCheckBox hosted, other;
  host.Add(other);
  host.Add(hosted);
  host.SetFocus(&other);
  hosted.Click();
  EXPECT_EQ(host.Focused(), &hosted);
  EXPECT_TRUE(hosted.Focused());
  EXPECT_FALSE(other.Focused());

  // A disabled box takes no press.
  TBitCheckBox off;
  off.SetEnabled(false);
  off.MouseDown();
  off.MouseUp(true);
  EXPECT_FALSE(off.Checked());
}

TEST(BitCheckBox, SpaceTogglesAndRaisesOnClick) {
  TBitCheckBox box;
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.KeyPress('a');
  EXPECT_EQ(clicks, 0);
  box.KeyPress(' ');
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(clicks, 1);
}

TEST(BitCheckBox, AcceleratorTogglesWithoutOnClick) {
  TBitCheckBox box;
  box.SetCaption("&Music ON/OFF");
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  EXPECT_FALSE(box.DialogChar('s'));
  EXPECT_FALSE(box.Checked());
  EXPECT_TRUE(box.DialogChar('m'));  // either case
  EXPECT_TRUE(box.Checked());
  EXPECT_TRUE(box.Focused());
  EXPECT_TRUE(box.DialogChar('M'));
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(clicks, 0);

  // A disabled or hidden box leaves the key to others and does not change.
  box.SetEnabled(false);
  EXPECT_FALSE(box.DialogChar('m'));
  EXPECT_FALSE(box.Checked());
  box.SetEnabled(true);
  box.Visible = false;
  EXPECT_FALSE(box.DialogChar('m'));
  EXPECT_FALSE(box.Checked());

  // A focus owner that refuses the focus (the host, to a box that is no tab stop):
  // no toggle.
  ControlHost host;
  TBitCheckBox refused;
  host.Add(refused);
  refused.SetCaption("&Sound");
  refused.TabStop = false;
  EXPECT_TRUE(refused.DialogChar('s'));
  EXPECT_FALSE(refused.Checked());
}

TEST(BitCheckBox, StateFromCodeRaisesNothing) {
  TBitCheckBox box;
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.SetChecked(true);
  box.SetState(S::cbGrayed);
  box.SetState(S::cbUnchecked);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(box.Focused());
  box.SetState(S::cbChecked);
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);
  EXPECT_EQ(box.State(), S::cbUnchecked);
}

TEST(BitCheckBox, CaptionAccelerator) {
  const struct {
    const char* caption;
    char key;
    const char* shown;
    int underlined;
  } cases[] = {
      {"&Music", 'M', "Music", 0},      {"Mu&sic", 's', "Music", 2}, {"Plain", 0, "Plain", -1},
      {"A && B", 0, "A & B", -1},       {"A && &B", 'B', "A & B", 4}, {"End&", 0, "End&", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Accelerator(c.caption), c.key) << c.caption;
    EXPECT_EQ(VisibleCaption(c.caption), c.shown) << c.caption;
    EXPECT_EQ(AcceleratorIndex(c.caption), c.underlined) << c.caption;
  }
}

}  // namespace
}  // namespace qs::controls
