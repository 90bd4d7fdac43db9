// A centred label shows its whole caption: a caption wider than the label (a victory
// line with its remark) is drawn in the condensed cut instead of losing both ends,
// and a caption that fits keeps the label's own font; a left-justified caption line
// too long even for the condensed cut ends in an ellipsis inside the label.
#include <gtest/gtest.h>

#include <string>

#include "controls/control.h"
#include "painters/picture_button_painter.h"
#include "platform/canvas.h"
#include "platform/text_font.h"
#include "shell/app/control_painters.h"

namespace qs {
namespace {

using platform::Canvas;
using platform::Rgb;

// The first and last columns of the label's rectangle that hold a text pixel.
struct Ink {
  int first = -1, last = -1;
};

Ink InkOf(const std::string& caption, bool ellipsis = false) {
  platform::FontCache fonts;
  painters::PictureStore pictures(QS_DATA_DIR);
  controls::TColor highlight{153, 151, 153};
  shell::app::PainterSet set;
  shell::app::RegisterStandardPainters(set, fonts, pictures, highlight);
  controls::TLabel label;  // as the message dialog's line
  label.Left = 16;
  label.Top = 4;
  label.Width = 273;
  label.Height = 17;
  label.Alignment = ellipsis ? controls::TLabelAlignment::taLeftJustify : controls::TLabelAlignment::taCenter;
  label.EllipsisEnd = ellipsis;
  label.Transparent = true;
  label.Font.Height = -13;
  label.Font.Color = controls::clBlack;
  label.Caption = caption;
  Canvas canvas(306, 25);
  canvas.Fill(Rgb{255, 255, 255});
  set.For(label)->Paint(label, canvas);
  Ink ink;
  for (int x = label.Left; x < label.Left + label.Width; ++x) {
    for (int y = label.Top; y < label.Top + label.Height; ++y) {
      const Rgb p = canvas.PixelAt(x, y);
      if (p.r < 128) {
        if (ink.first < 0) ink.first = x - label.Left;
        ink.last = x - label.Left;
        break;
      }
    }
  }
  return ink;
}

TEST(LabelPainter, ALongCaptionShowsWholeAndAShortOneIsUnchanged) {
  const Ink long_line = InkOf("Victory! Moves: 169, optimal in 61 pushes!");
  EXPECT_GT(long_line.first, 0) << "the first letter is cut";
  EXPECT_LT(long_line.last, 272) << "the last letter is cut";
  const Ink short_line = InkOf("Victory! Moves: 4");
  ASSERT_GE(short_line.first, 0);
  EXPECT_GT(short_line.last - short_line.first, 100) << "a short caption keeps the label's own, wider font";
}

TEST(LabelPainter, ACaptionLineTooLongEvenCondensedEndsInAnEllipsisInsideTheLabel) {
  const std::string title = "Microban IV \u00b7 The Very Long Title Of A Level From A Public Collection (Some Author)";
  const Ink cut = InkOf(title, false);
  const Ink shortened = InkOf(title, true);
  EXPECT_GE(cut.last, 270) << "without the ellipsis the text runs to the label's edge";
  EXPECT_GT(shortened.first, -1);
  EXPECT_LT(shortened.last, 270) << "the ellipsis ends inside the label";
  EXPECT_GT(shortened.last, 230) << "the label is used to its end";
  const Ink fits = InkOf("Microban \u00b7 Level 3", true);
  EXPECT_LT(fits.last, 200) << "a caption that fits is drawn whole";
}

}  // namespace
}  // namespace qs
