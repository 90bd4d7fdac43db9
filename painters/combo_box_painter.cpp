// Composing picture combo boxes and their lists.
#include "painters/combo_box_painter.h"
#include "painters/control_colour.h"

#include <cstdlib>

namespace qs::painters {

namespace {

Rect ToRect(const controls::TRect& r) { return Rect{r.x, r.y, r.w, r.h}; }
// The rectangle shrinks by `by` on every side. For example, {0, 0, 20, 10} shrunk by 1 becomes {1,
// 1, 18, 8}.
Rect Shrink(const Rect& r, int by) { return Rect{r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

constexpr Rgb kWindowText{0, 0, 0};
constexpr Rgb kHighlightText{255, 255, 255};

const std::string& ArrowPicture(const controls::TWispComboBox& box) {
  // Any arrow state other than over or pressed shows MainPict.
  switch (box.ArrowState()) {
    case controls::asOver: return box.MOverPict;
    case controls::asPressed: return box.PressPict;
    default: return box.MainPict;
  }
}

// One line of text clipped to a rectangle.
void TextIn(Canvas& c, const TextFont& font, const std::string& text, const Rect& r, Rgb ink) {
  // The text is drawn into a copy of the rectangle's pixels, 2 pixels from its left and centred
  // vertically, so it cannot spill out. An empty rectangle draws nothing.
  if (r.w <= 0 || r.h <= 0) return;
  Canvas clip(r.w, r.h);
  clip.Copy(c, -r.x, -r.y);
  clip.DrawText(font, text, 2, (r.h - font.LineHeight()) / 2, ink);
  c.Copy(clip, r.x, r.y);
}

}  // namespace

const TextFont& ComboBoxPainter::Font(const controls::TWispComboBox& box) {
  return fonts_.Get(box.Font.Name, std::abs(box.Font.Height), box.Font.Bold);
}

Canvas ComboBoxPainter::Compose(const controls::TWispComboBox& box, Rgb highlight) {
  Canvas c(box.Width, box.Height);
  const Rgb colour = ToRgb(box.Color);
  c.Fill(colour);

  // The item's text, highlighted like the desktop's own list box while focused.
  const Rect text = ToRect(box.TextRect());
  if (box.ShowsFocus()) {
    c.FillRect(text, highlight);
    TextIn(c, Font(box), box.Text(), text, kHighlightText);
  } else {
    TextIn(c, Font(box), box.Text(), text, ToRgb(box.Font.Color));
  }
  // The selection strip and the focus frame.
  c.FillRect(ToRect(box.SelectionStrip()), box.ShowsFocus() ? highlight : colour);
  if (box.ShowsFocus()) c.FrameRect(ToRect(box.FocusFrame()), highlight);

  // The border: ColorBorder outside, the box's colour on the two frames inside.
  const Rect border = ToRect(box.BorderRect());
  c.FrameRect(border, ToRgb(box.ColorBorder()));
  // The two inner frames in the box's colour overpaint anything drawn on the border's inner two
  // pixels, such as text or the strip.
  c.FrameRect(Shrink(border, 1), colour);
  c.FrameRect(Shrink(border, 2), colour);

  // The arrow button: framed twice in ColorBorder, the picture scaled inside.
  Rect button = ToRect(box.ButtonRect());
  c.FrameRect(button, ToRgb(box.ColorBorder()));
  // The second frame is one pixel wider on each side horizontally, so the button's left and right
  // edges are two pixels thick.
  button.x -= 1;
  button.w += 2;
  c.FrameRect(button, ToRgb(box.ColorBorder()));
  if (const Canvas* picture = pictures_.Get(ArrowPicture(box))) {
    // Only the top-left kButtonWidth square of the picture is taken before it is stretched onto
    // BitmapDest.
    Canvas source(controls::TWispComboBox::kButtonWidth, controls::TWispComboBox::kButtonWidth);
    source.Copy(*picture, 0, 0);
    c.CopyStretched(source, ToRect(box.BitmapDest()));
  }
  return c;
}

Canvas ComboBoxPainter::ComposeList(const controls::TWispComboBox& box, Rgb highlight) {
  const Rect list = ToRect(box.ListRect());
  Canvas c(list.w, list.h);
  c.Fill(ToRgb(box.Color));
  c.FrameRect(Rect{0, 0, list.w, list.h}, kWindowText);
  const TextFont& font = Font(box);
  for (int i = 0; i < static_cast<int>(box.Items.size()); ++i) {
    const Rect row{1, 1 + i * box.ItemHeight(), list.w - 2, box.ItemHeight()};
    // Rows stop at the first one that would cross the bottom frame line. Example: with a list 50
    // high and items 16 high, rows start at y = 1, 17 and 33; a fourth row would end at 65, past
    // 49.
    if (row.y + row.h > list.h - 1) break;
    const bool hot = i == box.HotItem();
    if (hot) c.FillRect(row, highlight);
    TextIn(c, font, box.Items[i], row, hot ? kHighlightText : ToRgb(box.Font.Color));
  }
  return c;
}

void ComboBoxPainter::Paint(const controls::TWispComboBox& box, Canvas& target, Rgb highlight) {
  if (!box.Visible) return;
  target.Copy(Compose(box, highlight), box.Left, box.Top);
}

void ComboBoxPainter::PaintList(const controls::TWispComboBox& box, Canvas& target, Rgb highlight) {
  if (!box.Visible || !box.DroppedDown()) return;
  const Rect list = ToRect(box.ListRect());
  // ListRect is in the box's own coordinates, so it is offset by the box's place.
  target.Copy(ComposeList(box, highlight), box.Left + list.x, box.Top + list.y);
}

}  // namespace qs::painters
