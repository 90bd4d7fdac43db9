// Draws a bitmap check box: its colour as background, the glyph of its state with the
// glyph's transparent colour (its bottom-left pixel) replaced by the box's colour, the
// caption beside it with the accelerator underlined, greyed when disabled, and a dotted
// focus rectangle that fits the visible caption.
#pragma once

#include "controls/bit_check_box.h"
#include "painters/picture_button_painter.h"
#include "platform/canvas.h"
#include "platform/text_font.h"

namespace qs::painters {

using platform::Canvas;
using platform::FontCache;
using platform::Rect;
using platform::Rgb;
using platform::TextFont;

class CheckBoxPainter {
 public:
  CheckBoxPainter(PictureStore& pictures, FontCache& fonts) : pictures_(pictures), fonts_(fonts) {}

  // The box as it looks now, at its size.
  Canvas Compose(const controls::TBitCheckBox& box);
  // Draws the box onto `target` at its place.
  void Paint(const controls::TBitCheckBox& box, Canvas& target);

  // Where the caption and the glyph go, in the box's own pixels.
  static Rect CaptionRect(const controls::TBitCheckBox& box, int glyph_width, int caption_width, int text_height);
  static Rect GlyphRect(const controls::TBitCheckBox& box, int glyph_width, int glyph_height);

 private:
  // The glyph picture: a file from the data folder, or a built-in image.
  const Canvas* Glyph(const controls::TGlyph& glyph);

  PictureStore& pictures_;
  FontCache& fonts_;
  std::map<std::string, Canvas> builtins_;
};

// A dotted rectangle: every other pixel of its edge inverted.
void DrawFocusRect(Canvas& canvas, const Rect& rect);

}  // namespace qs::painters
