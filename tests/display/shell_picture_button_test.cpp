// Drawing picture buttons: the caption on each picture at its offsets (one pixel lower
// when pressed) in the colour of the shared font, the picture of each state, a stretched
// picture, and the plain panel of a button whose pictures are missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "painters/picture_button_painter.h"

namespace qs::painters {
namespace {

namespace fs = std::filesystem;
using platform::Canvas;
using platform::FontCache;
using platform::Rgb;

// Three flat 71 by 25 bitmaps, one per button state, are written under a temporary MDL/ui folder.
// The button names them with backslash paths, and the painter is expected to find them through the
// picture store rooted at that folder.
class PictureButtonTest : public ::testing::Test {
 protected:
  PictureButtonTest() : dir_(fs::temp_directory_path() / ("qs-buttons-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "MDL" / "ui");
    Save("t_main.bmp", Rgb{10, 20, 30});
    Save("t_over.bmp", Rgb{40, 50, 60});
    Save("t_press.bmp", Rgb{70, 80, 90});
    button_.Width = 71;
    button_.Height = 25;
    button_.MainPict = "\\MDL\\ui\\t_main.bmp";
    button_.MOverPict = "\\MDL\\ui\\t_over.bmp";
    button_.PressPict = "\\MDL\\ui\\t_press.bmp";
    button_.Text = "Exit";
    button_.XOffset = 15;
    button_.YOffset = 7;
  }
  ~PictureButtonTest() override { fs::remove_all(dir_); }

  // Each picture is a single colour, so any pixel that differs from it in a composed button is
  // caption ink.
  void Save(const char* name, Rgb colour) {
    Canvas c(71, 25);
    c.Fill(colour);
    SDL_SaveBMP(c.Surface(), (dir_ / "MDL" / "ui" / name).c_str());
  }

  // The first and last rows of the canvas that hold the caption colour's ink.
  static std::pair<int, int> InkRows(const Canvas& c, Rgb background) {
    // Each row stops at its first ink pixel. The pair is {-1, -1} when no row holds ink.
    int first = -1, last = -1;
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x) {
        if (!(c.PixelAt(x, y) == background)) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    }
    return {first, last};
  }
  static int FirstInkColumn(const Canvas& c, Rgb background) {
    // The scan goes column by column, so the first hit is the leftmost ink; -1 means there is
    // none.
    for (int x = 0; x < c.Width(); ++x) {
      for (int y = 0; y < c.Height(); ++y) {
        if (!(c.PixelAt(x, y) == background)) return x;
      }
    }
    return -1;
  }

  fs::path dir_;
  // Members start in declaration order, so dir_ is set before the store is built from its string.
  PictureStore pictures_{dir_.string()};
  FontCache fonts_;
  controls::TWispButton button_;
};

TEST_F(PictureButtonTest, CaptionSitsAtItsOffsetsAndOneLowerWhenPressed) {
  PictureButtonPainter painter(pictures_, fonts_.Get("MS Sans Serif", PictureButtonPainter::kCaptionPixelHeight));
  const Canvas main = painter.Compose(button_, controls::ShownPicture::Main);
  const Canvas over = painter.Compose(button_, controls::ShownPicture::MOver);
  const Canvas press = painter.Compose(button_, controls::ShownPicture::Press);
  EXPECT_EQ(main.PixelAt(0, 0), (Rgb{10, 20, 30}));
  EXPECT_EQ(over.PixelAt(0, 0), (Rgb{40, 50, 60}));
  EXPECT_EQ(press.PixelAt(0, 0), (Rgb{70, 80, 90}));
  const auto main_rows = InkRows(main, Rgb{10, 20, 30});
  const auto over_rows = InkRows(over, Rgb{40, 50, 60});
  const auto press_rows = InkRows(press, Rgb{70, 80, 90});
  // The caption must start at YOffset 7 or lower and end within the caption height plus three rows
  // of it. Pressed, it is one row lower at both ends.
  ASSERT_GE(main_rows.first, 7) << "the caption starts at YOffset or below";
  EXPECT_LE(main_rows.second, 7 + PictureButtonPainter::kCaptionPixelHeight + 3);
  EXPECT_EQ(over_rows, main_rows);
  EXPECT_EQ(press_rows.first, main_rows.first + 1);
  EXPECT_EQ(press_rows.second, main_rows.second + 1);
  // The leftmost ink may lie up to two pixels past XOffset 15.
  const int column = FirstInkColumn(main, Rgb{10, 20, 30});
  EXPECT_GE(column, 15);
  EXPECT_LE(column, 17);
}

TEST_F(PictureButtonTest, CaptionTakesTheColourOfTheSharedFont) {
  PictureButtonPainter painter(pictures_, fonts_.Get("MS Sans Serif", PictureButtonPainter::kCaptionPixelHeight));
  controls::TFont shared;
  shared.Color = controls::TColor{255, 0, 0};
  button_.SetFont(&shared);
  // Every background has red at most 70, so the reddest pixel is caption ink: 255,0,0 under the
  // red font and 128,128,128 under the grey one.
  auto reddest = [](const Canvas& c) {
    Rgb best{};
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.PixelAt(x, y).r > best.r) best = c.PixelAt(x, y);
    return best;
  };
  EXPECT_EQ(reddest(painter.Compose(button_, controls::ShownPicture::Main)), (Rgb{255, 0, 0}));
  shared.Color = controls::TColor{128, 128, 128};
  // The font object is shared with the button, not copied, so the new colour must show without
  // setting the font again.
  const Canvas grey = painter.Compose(button_, controls::ShownPicture::Main);
  EXPECT_EQ(reddest(grey), (Rgb{128, 128, 128})) << "a change of the shared font shows at the next paint";
}

TEST_F(PictureButtonTest, EmptyCaptionLeavesThePictureUnchangedAndPaintPlacesIt) {
  PictureButtonPainter painter(pictures_, fonts_.Get("MS Sans Serif", PictureButtonPainter::kCaptionPixelHeight));
  button_.Text = "";
  button_.Left = 100;
  button_.Top = 50;
  Canvas window(300, 200);
  window.Fill(Rgb{1, 2, 3});
  // Painting at Left 100, Top 50, a 71 by 25 button covers x 100 to 170 and y 50 to 74. The pixels
  // just outside, at x 99 and x 171, keep the fill colour 1,2,3.
  painter.Paint(button_, window);
  EXPECT_EQ(InkRows(painter.Compose(button_, controls::ShownPicture::Main), Rgb{10, 20, 30}),
            (std::pair<int, int>{-1, -1}));
  EXPECT_EQ(window.PixelAt(100, 50), (Rgb{10, 20, 30}));
  EXPECT_EQ(window.PixelAt(170, 74), (Rgb{10, 20, 30}));
  EXPECT_EQ(window.PixelAt(99, 50), (Rgb{1, 2, 3}));
  EXPECT_EQ(window.PixelAt(171, 74), (Rgb{1, 2, 3}));
  button_.Visible = false;
  Canvas untouched(300, 200);
  // The fresh canvas is expected to stay at its starting 0,0,0, since nothing is drawn.
  painter.Paint(button_, untouched);
  EXPECT_EQ(untouched.PixelAt(100, 50), (Rgb{0, 0, 0})) << "a hidden button draws nothing";
}

TEST_F(PictureButtonTest, StretchedPictureFillsTheButtonAndMissingPicturesGiveAPanel) {
  PictureButtonPainter painter(pictures_, fonts_.Get("MS Sans Serif", PictureButtonPainter::kCaptionPixelHeight));
  button_.Text = "";
  button_.Width = 25;
  button_.Height = 25;
  button_.Stretch = true;
  // With Stretch set, the 71-wide picture is fitted into the 25 by 25 button, so its corner pixel
  // still shows the picture's colour.
  const Canvas stretched = painter.Compose(button_, controls::ShownPicture::Main);
  EXPECT_EQ(stretched.Width(), 25);
  EXPECT_EQ(stretched.PixelAt(24, 24), (Rgb{10, 20, 30}));
  button_.MainPict = "\\MDL\\ui\\missing_main.bmp";
  // A picture that cannot be found gives a panel of the button's size, grey 96 at its centre.
  const Canvas panel = painter.Compose(button_, controls::ShownPicture::Main);
  EXPECT_EQ(panel.Width(), 25);
  EXPECT_EQ(panel.PixelAt(12, 12), (Rgb{96, 96, 96}));
}

}  // namespace
}  // namespace qs::painters
