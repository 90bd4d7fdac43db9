// Drawing the options dialog's own controls: the bitmap check box (glyph placed by its
// alignment with its transparent colour replaced, the second image when disabled, the
// caption with its underlined accelerator, the greyed caption, the focus rectangle
// around the visible text) and the picture combo box (border, framed arrow button with
// its picture or none, the focus strip and frame, the open list).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "painters/check_box_painter.h"
#include "painters/combo_box_painter.h"

namespace qs::platform {
namespace {

namespace fs = std::filesystem;
using controls::TColor;
using painters::CheckBoxPainter;
using painters::ComboBoxPainter;
using painters::PictureStore;

Rgb RgbOf(TColor c) { return Rgb{c.r, c.g, c.b}; }

// The smallest rectangle holding every pixel where two pictures differ.
Rect Difference(const Canvas& a, const Canvas& b) {
  int x0 = a.Width(), y0 = a.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.PixelAt(x, y) == b.PixelAt(x, y))) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

int Count(const Canvas& c, const Rect& r, Rgb colour) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += c.PixelAt(x, y) == colour;
  return n;
}

class OptionsPaintersTest : public ::testing::Test {
 protected:
  OptionsPaintersTest() : dir_(fs::temp_directory_path() / ("qs-optpaint-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "MDL");
  }
  ~OptionsPaintersTest() override { fs::remove_all(dir_); }

  // A picture of solid parts side by side, with a key colour in its bottom-left pixel.
  std::string Save(const char* name, int part_width, int height, std::vector<Rgb> parts, Rgb key) {
    Canvas c(part_width * static_cast<int>(parts.size()), height);
    for (size_t i = 0; i < parts.size(); ++i) c.FillRect(Rect{static_cast<int>(i) * part_width, 0, part_width, height}, parts[i]);
    c.FillRect(Rect{0, height - 1, 1, 1}, key);
    c.FillRect(Rect{part_width, height - 1, 1, 1}, key);
    SDL_SaveBMP(c.Surface(), (dir_ / "MDL" / name).c_str());
    return std::string("\\MDL\\") + name;
  }

  static void Box(controls::TBitCheckBox& b, const std::string& caption) {
    b.Width = 209;
    b.Height = 20;
    b.Color = TColor{42, 33, 25};
    b.Font.Height = -11;
    b.Font.Bold = true;
    b.SetCaption(caption);
  }

  fs::path dir_;
  PictureStore pictures_{dir_.string()};
  FontCache fonts_;
  CheckBoxPainter check_{pictures_, fonts_};
  ComboBoxPainter combo_{pictures_, fonts_};
};

TEST_F(OptionsPaintersTest, CheckBoxGlyphPlacedByAlignmentWithItsKeyColourReplaced) {
  const Rgb key{255, 0, 255}, face{10, 200, 10}, dim{100, 100, 100};
  const std::string two = Save("two.bmp", 20, 20, {face, dim}, key);
  controls::TBitCheckBox b;
  Box(b, "Music");
  b.SetUncheckedGlyph({two, 40, 20});
  ASSERT_EQ(b.UncheckedNumGlyphs(), 2);

  Canvas right = check_.Compose(b);
  EXPECT_EQ(right.PixelAt(10, 10), face);           // glyph at the left edge, first image
  EXPECT_EQ(right.PixelAt(0, 19), RgbOf(b.Color));   // the key colour became the box's colour
  EXPECT_EQ(Count(right, Rect{0, 0, 209, 20}, key), 0);
  EXPECT_EQ(right.PixelAt(30, 1), RgbOf(b.Color));   // background elsewhere

  b.SetAlignment(controls::TAlignment::taLeftJustify);
  Canvas left = check_.Compose(b);
  EXPECT_EQ(left.PixelAt(209 - 10, 10), face);       // glyph at the right edge
  EXPECT_EQ(left.PixelAt(10, 10) == face, false);
  // The caption starts at x 1 instead of after the glyph.
  const Rect caption_left = Difference(left, [&] { Canvas c(209, 20); c.Fill(RgbOf(b.Color)); c.FillRect(Rect{189, 0, 20, 20}, face); return c; }());
  EXPECT_LE(caption_left.x, 3);

  b.SetAlignment(controls::TAlignment::taRightJustify);
  b.SetEnabled(false);
  Canvas off = check_.Compose(b);
  EXPECT_EQ(off.PixelAt(10, 10), dim);  // second image while disabled
  // A glyph of one image stays the same when disabled.
  b.SetUncheckedGlyph({Save("one.bmp", 20, 20, {face}, key), 20, 20});
  b.SetUncheckedNumGlyphs(1);
  EXPECT_EQ(check_.Compose(b).PixelAt(10, 10), face);
}

TEST_F(OptionsPaintersTest, CheckBoxCaptionAcceleratorFocusAndDisabledLook) {
  controls::TBitCheckBox plain;
  Box(plain, "Music");
  controls::TBitCheckBox marked;
  Box(marked, "&Music");
  const Canvas p = check_.Compose(plain);
  const Canvas m = check_.Compose(marked);
  // "&Music" shows as Music with one line under the M, in the font's colour.
  const Rect underline = Difference(p, m);
  ASSERT_GT(underline.w, 0);
  EXPECT_EQ(underline.h, 1);
  const TextFont& font = fonts_.Get("MS Sans Serif", 11, true);
  EXPECT_EQ(underline.w, font.TextWidth("M"));
  EXPECT_EQ(Count(m, underline, RgbOf(marked.Font.Color)), underline.w);

  // The focus rectangle is exactly the caption rectangle of the visible text.
  marked.SetFocused(true);
  const Rect focus = Difference(m, check_.Compose(marked));
  const Rect expected = CheckBoxPainter::CaptionRect(marked, 24, font.TextWidth("Music"), font.LineHeight());
  EXPECT_EQ(focus.x, expected.x);
  EXPECT_EQ(focus.y, expected.y);
  EXPECT_EQ(focus.w, expected.w);
  EXPECT_EQ(focus.h, expected.h);
  EXPECT_EQ(expected.x, 24 + 4);  // after the built-in 24-pixel glyph

  // Disabled: grey text with a white shadow, none in the font's colour.
  controls::TBitCheckBox grey;
  Box(grey, "Music");
  grey.Font.Color = TColor{255, 255, 0};
  grey.SetEnabled(false);
  const Canvas g = check_.Compose(grey);
  const Rect text{28, 0, 181, 20};
  EXPECT_GT(Count(g, text, Rgb{128, 128, 128}), 10);
  EXPECT_GT(Count(g, text, Rgb{255, 255, 255}), 5);
  EXPECT_EQ(Count(g, text, Rgb{255, 255, 0}), 0);
  grey.Ctl3D = false;
  EXPECT_EQ(Count(check_.Compose(grey), text, Rgb{255, 255, 255}), 0);
}

TEST_F(OptionsPaintersTest, ComboBoxBorderButtonPictureAndFocus) {
  controls::TWispComboBox c;
  c.Width = 89;
  c.Height = 21;
  c.Items = {"Slow", "Normal", "Fast", "Fastest"};
  c.Color = controls::clWhite;
  c.Font.Color = controls::clBlack;
  c.Font.Height = -11;
  const Rgb border = RgbOf(c.ColorBorder()), white{255, 255, 255}, highlight{153, 151, 153};

  // Empty pictures: the frame in ColorBorder and nothing inside the button.
  Canvas empty = combo_.Compose(c, highlight);
  EXPECT_EQ(empty.PixelAt(0, 0), border);
  EXPECT_EQ(empty.PixelAt(0, 20), border);
  EXPECT_EQ(empty.PixelAt(1, 1), white);
  EXPECT_EQ(empty.PixelAt(89 - 21, 10), border);  // the button's frame
  EXPECT_EQ(empty.PixelAt(89 - 22, 10), border);  // widened one pixel to the left
  EXPECT_EQ(empty.PixelAt(89 - 1, 10), border);   // and to the right
  // The 19 x 19 picture area reaches over the button frame's right edge.
  EXPECT_EQ(Count(empty, Rect{69, 1, 18, 19}, white), 18 * 19);

  // With pictures: the one of the arrow state, scaled onto 19 x 19.
  c.MainPict = Save("a_main.bmp", 20, 20, {Rgb{200, 0, 0}}, Rgb{200, 0, 0});
  c.MOverPict = Save("a_over.bmp", 20, 20, {Rgb{0, 200, 0}}, Rgb{0, 200, 0});
  c.PressPict = Save("a_press.bmp", 20, 20, {Rgb{0, 0, 200}}, Rgb{0, 0, 200});
  EXPECT_EQ(Count(combo_.Compose(c, highlight), Rect{69, 1, 19, 19}, Rgb{200, 0, 0}), 19 * 19);
  c.MouseEnter();
  EXPECT_EQ(combo_.Compose(c, highlight).PixelAt(78, 10), (Rgb{0, 200, 0}));
  c.MouseDown(80, 5);
  EXPECT_EQ(combo_.Compose(c, highlight).PixelAt(78, 10), (Rgb{0, 0, 200}));
  c.CloseUp();
  c.SetFocused(false);  // the press took the focus

  // ColorArrow and ColorArrowBackground never change the picture.
  const Canvas before = combo_.Compose(c, highlight);
  c.SetColorArrow(TColor{1, 2, 3});
  c.SetColorArrowBackground(TColor{4, 5, 6});
  EXPECT_EQ(Difference(before, combo_.Compose(c, highlight)).w, 0);

  // The 5-pixel strip and the focus frame in the highlight colour while focused.
  c.SetItemIndex(1);
  EXPECT_EQ(Count(combo_.Compose(c, highlight), Rect{59, 3, 5, 15}, white), 5 * 15);
  c.SetFocused(true);
  const Canvas focused = combo_.Compose(c, highlight);
  EXPECT_EQ(Count(focused, Rect{59, 3, 5, 15}, highlight), 5 * 15);
  EXPECT_EQ(focused.PixelAt(3, 3), highlight);
  // No selection: the text area is empty.
  c.SetFocused(false);
  c.SetItemIndex(-1);
  EXPECT_EQ(Count(combo_.Compose(c, highlight), Rect{3, 3, 56, 15}, white), 56 * 15);
}

TEST_F(OptionsPaintersTest, OpenListBelowTheBoxWithTheItemUnderThePointer) {
  controls::TWispComboBox c;
  c.Left = 88;
  c.Top = 231;
  c.Width = 169;
  c.Height = 21;
  c.Items = {"Classic", "Impression", "Artistic", "Mosaic"};
  c.Color = TColor{250, 250, 250};
  c.Font.Color = controls::clBlack;
  c.Font.Height = -11;
  const Rgb highlight{153, 151, 153};
  Canvas window(306, 325);
  combo_.PaintList(c, window, highlight);
  EXPECT_EQ(Count(window, Rect{0, 0, 306, 325}, Rgb{250, 250, 250}), 0);  // closed: nothing
  c.DropDown();
  c.ListMouseMove(2);
  combo_.PaintList(c, window, highlight);
  EXPECT_EQ(window.PixelAt(88 + 150, 231 + 21 + 1 + 5), (Rgb{250, 250, 250}));          // first item row
  EXPECT_EQ(window.PixelAt(88 + 150, 231 + 21 + 1 + 2 * 13 + 6), highlight);             // the hot item
  EXPECT_EQ(window.PixelAt(88, 231 + 21), (Rgb{0, 0, 0}));                               // list frame
  EXPECT_EQ(window.PixelAt(88 + 5, 231 + 21 + 4 * 13 + 2), (Rgb{0, 0, 0}));              // just below the list
}

}  // namespace
}  // namespace qs::platform
