// Composing bitmap check boxes.
#include "painters/check_box_painter.h"
#include "painters/control_colour.h"

#include <algorithm>
#include <cstdlib>

namespace qs::painters {

namespace {


// A disabled caption is drawn twice: first in this colour, one pixel down and right, then in
// kGrayText on top, which gives an embossed look.
constexpr Rgb kButtonHighlight{255, 255, 255};
constexpr Rgb kGrayText{128, 128, 128};

// The built-in glyphs: a sunken white square on an olive key colour, ticked when
// checked, grey and ticked when greyed.
Canvas BuiltinGlyph(const std::string& name) {
  // The rectangles below reach row and column 18, so they assume a glyph of at least 19 pixels a
  // side.
  const int s = controls::kBuiltinGlyphSize;
  Canvas c(s, s);
  // Olive is the key colour. Compose reads the key from the bottom-left pixel, which stays olive
  // because the square starts at (5, 5).
  c.Fill(Rgb{128, 128, 0});
  const bool grey = name == controls::kBuiltinGrayed;
  c.FillRect(Rect{5, 5, 14, 14}, grey ? Rgb{192, 192, 192} : Rgb{255, 255, 255});
  c.FillRect(Rect{5, 5, 14, 1}, Rgb{128, 128, 128});
  c.FillRect(Rect{5, 5, 1, 14}, Rgb{128, 128, 128});
  // The grey outer edge and the black inner edge on the top and left make the square look sunken.
  c.FillRect(Rect{6, 6, 12, 1}, Rgb{0, 0, 0});
  c.FillRect(Rect{6, 6, 1, 12}, Rgb{0, 0, 0});
  if (name != controls::kBuiltinUnchecked) {
    const Rgb ink = grey ? Rgb{128, 128, 128} : Rgb{0, 0, 0};
    // The tick has a short stroke going down and right from (8, 11), then a long stroke going up
    // and right from (11, 12) to (15, 8); each step is 3 pixels tall.
    for (int i = 0; i < 3; ++i) c.FillRect(Rect{8 + i, 11 + i, 1, 3}, ink);
    for (int i = 0; i < 5; ++i) c.FillRect(Rect{11 + i, 12 - i, 1, 3}, ink);
  }
  return c;
}

}  // namespace

const Canvas* CheckBoxPainter::Glyph(const controls::TGlyph& glyph) {
  const std::string& name = glyph.Picture;
  // Built-in glyphs are made once and kept in builtins_. A std::map does not move its nodes, so
  // the returned pointer stays valid. Other names go to the picture store, which can return
  // nullptr.
  if (name == controls::kBuiltinChecked || name == controls::kBuiltinUnchecked || name == controls::kBuiltinGrayed) {
    auto it = builtins_.find(name);
    if (it == builtins_.end()) it = builtins_.emplace(name, BuiltinGlyph(name)).first;
    return &it->second;
  }
  return pictures_.Get(name);
}

Rect CheckBoxPainter::CaptionRect(const controls::TBitCheckBox& box, int glyph_width, int caption_width,
                                  int text_height) {
  // With taLeftJustify the caption starts at x = 1 and GlyphRect puts the glyph at the right edge.
  // Otherwise the glyph is at x = 0 and the caption starts 4 pixels past it.
  const int left = box.Alignment() == controls::TAlignment::taLeftJustify ? 1 : glyph_width + 4;
  // Example: a box 17 high with 13-pixel text gives top = -1 and h = 16. After clipping this
  // becomes y = 0, h = 15.
  const int top = (box.Height - text_height) / 2 - 2;
  Rect r{left, top, caption_width, text_height + 3};
  // Clipped to the box.
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, box.Width), y1 = std::min(r.y + r.h, box.Height);
  // Clipping keeps the caption copies and the focus rectangle inside the canvas. A caption that
  // starts past the box's edge gets width 0.
  return Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect CheckBoxPainter::GlyphRect(const controls::TBitCheckBox& box, int glyph_width, int glyph_height) {
  const int left = box.Alignment() == controls::TAlignment::taLeftJustify ? box.Width - glyph_width : 0;
  return Rect{left, (box.Height - glyph_height) / 2, glyph_width, glyph_height};
}

Canvas CheckBoxPainter::Compose(const controls::TBitCheckBox& box) {
  Canvas c(box.Width, box.Height);
  const Rgb back = ToRgb(box.Color);
  c.Fill(back);

  const Canvas* glyph = Glyph(box.CurrentGlyph());
  const int count = box.CurrentNumGlyphs();
  // The picture is a strip of `count` images side by side. For example, 38 pixels wide with a
  // count of 2 gives 19 pixels each.
  const int glyph_width = glyph ? glyph->Width() / count : 0;
  const int glyph_height = glyph ? glyph->Height() : 0;

  // The caption, one line, vertically centred in its rectangle.
  const TextFont& font = fonts_.Get(box.Font.Name, std::abs(box.Font.Height), box.Font.Bold);
  const std::string shown = controls::VisibleCaption(box.Caption);
  const int text_height = font.LineHeight();
  const Rect caption = CaptionRect(box, glyph_width, font.TextWidth(shown), text_height);
  const int text_y = caption.y + (caption.h - text_height) / 2;
  const int underline = controls::AcceleratorIndex(box.Caption);
  // The lambda cuts the caption's area, shifted by (dx, dy), out of `c` and draws the text into
  // that piece, so letters that run past the rectangle are cut off. It then pastes the piece back
  // at the same place.
  auto draw_caption = [&](int dx, int dy, Rgb ink) {
    Canvas clip(caption.w, caption.h);
    clip.Copy(c, -caption.x - dx, -caption.y - dy);
    clip.DrawText(font, shown, 0, text_y - caption.y, ink);
    if (underline >= 0) {
      const int ux = font.TextWidth(shown.substr(0, underline));
      const int uw = font.TextWidth(shown.substr(underline, 1));
      // The underline sits one pixel below the ascent, just under the baseline. Its x and width
      // are the measured widths of the text before the accelerator character and of that
      // character.
      clip.FillRect(Rect{ux, text_y - caption.y + TTF_FontAscent(font.Handle()) + 1, uw, 1}, ink);
    }
    c.Copy(clip, caption.x + dx, caption.y + dy);
  };
  if (box.Enabled) {
    draw_caption(0, 0, ToRgb(box.Font.Color));
  } else {
    if (box.Ctl3D) draw_caption(1, 1, kButtonHighlight);
    draw_caption(0, 0, kGrayText);
  }
  // The focus rectangle is drawn after the caption, so its inversion acts on the finished text and
  // background.
  if (box.Focused()) DrawFocusRect(c, caption);

  if (glyph != nullptr && glyph_width > 0) {
    const Rect place = GlyphRect(box, glyph_width, glyph_height);
    // A disabled box whose strip has two images shows the second one.
    const int source_x = (!box.Enabled && count == 2) ? glyph_width : 0;
    const Rgb key = glyph->PixelAt(0, glyph->Height() - 1);
    Canvas image(glyph_width, glyph_height);
    image.Copy(*glyph, -source_x, 0);
    // The transparent colour becomes the box's colour.
    Canvas under(glyph_width, glyph_height);
    under.Fill(back);
    // Pixels in the key colour are left out of the copy, so the box's colour fill shows through
    // them.
    under.CopyKeyed(image, 0, 0, key);
    c.Copy(under, place.x, place.y);
  }
  return c;
}

void CheckBoxPainter::Paint(const controls::TBitCheckBox& box, Canvas& target) {
  if (!box.Visible) return;
  target.Copy(Compose(box), box.Left, box.Top);
}

void DrawFocusRect(Canvas& canvas, const Rect& r) {
  // An empty rectangle draws nothing.
  if (r.w <= 0 || r.h <= 0) return;
  auto invert = [&canvas](int x, int y) {
    const Rgb p = canvas.PixelAt(x, y);
    canvas.FillRect(Rect{x, y, 1, 1}, Rgb{static_cast<uint8_t>(255 - p.r), static_cast<uint8_t>(255 - p.g),
                                          static_cast<uint8_t>(255 - p.b)});
  };
  // Walk the edge once round, inverting every other pixel.
  int i = 0;
  // The four edges are walked clockwise, and each corner is visited once. `i` runs on across
  // edges, so the dots alternate without a break all the way round. For a 3 x 2 rectangle the
  // pixels inverted are (0,0), (2,0) and (1,1).
  for (int x = r.x; x < r.x + r.w; ++x, ++i) if (i % 2 == 0) invert(x, r.y);
  for (int y = r.y + 1; y < r.y + r.h; ++y, ++i) if (i % 2 == 0) invert(r.x + r.w - 1, y);
  for (int x = r.x + r.w - 2; x >= r.x; --x, ++i) if (i % 2 == 0) invert(x, r.y + r.h - 1);
  for (int y = r.y + r.h - 2; y > r.y; --y, ++i) if (i % 2 == 0) invert(r.x, y);
}

}  // namespace qs::painters
