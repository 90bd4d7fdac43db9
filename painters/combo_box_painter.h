// Draws a picture combo box: the text of its item on its colour, the one-pixel border
// in ColorBorder with two inner frames in its colour, the arrow button framed in
// ColorBorder with the picture of its arrow state scaled onto 19 x 19, and, with the
// focus and the list closed, the 5-pixel strip and the focus frame in the highlight
// colour. The dropped list is drawn separately, above every other control.
#pragma once

#include "controls/wisp_combo_box.h"
#include "painters/picture_button_painter.h"
#include "platform/canvas.h"
#include "platform/text_font.h"

namespace qs::painters {

using platform::Canvas;
using platform::FontCache;
using platform::Rect;
using platform::Rgb;
using platform::TextFont;

class ComboBoxPainter {
 public:
  ComboBoxPainter(PictureStore& pictures, FontCache& fonts) : pictures_(pictures), fonts_(fonts) {}

  // The closed box at its size.
  Canvas Compose(const controls::TWispComboBox& box, Rgb highlight);
  // The open list at the size of its rectangle.
  Canvas ComposeList(const controls::TWispComboBox& box, Rgb highlight);
  // Draws the box onto `target` at its place.
  void Paint(const controls::TWispComboBox& box, Canvas& target, Rgb highlight);
  // Draws the open list, if any, onto `target` below the box.
  void PaintList(const controls::TWispComboBox& box, Canvas& target, Rgb highlight);

 private:
  const TextFont& Font(const controls::TWispComboBox& box);
  PictureStore& pictures_;
  FontCache& fonts_;
};

}  // namespace qs::painters
