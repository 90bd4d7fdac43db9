// Character quads of bitmap-font texts.
#include "scene/gl/hud_text_layout.h"

#include <algorithm>
#include <string_view>

namespace qs::scene::gl {

std::vector<Vertex> LayOutHudText(const THUDText& text, const TBitmapFont& font, int picture_width,
                                  int picture_height) {
  std::vector<Vertex> out;
  // Zero picture sizes return no quads, which also keeps the 1/width and 1/height below finite.
  if (picture_width <= 0 || picture_height <= 0) return out;
  const float scale = text.Scale.x;
  const float cell_w = font.CharWidth * scale;
  const float cell_h = font.CharHeight * scale;

  std::vector<std::string_view> lines;
  std::string_view all(text.Text);
  // Splits at every '\n': "AB\nC" gives "AB" and "C", and a trailing '\n' adds an empty last line
  // that still counts in the block height.
  for (size_t start = 0;;) {
    const size_t end = all.find('\n', start);
    lines.push_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const float block_h = cell_h * static_cast<float>(lines.size());
  float top = text.Position.y;
  // tlTop keeps the top edge at Position.y; because y grows downward, centring and bottom layout
  // move the block up.
  if (text.Layout == TTextLayout::tlCenter) top -= block_h * 0.5f;
  if (text.Layout == TTextLayout::tlBottom) top -= block_h;

  const float inv_w = 1.0f / static_cast<float>(picture_width);
  const float inv_h = 1.0f / static_cast<float>(picture_height);
  for (size_t row = 0; row < lines.size(); ++row) {
    const std::string_view line = lines[row];
    const float line_w = cell_w * static_cast<float>(line.size());
    float left = text.Position.x;
    // Alignment is applied per line, so lines of different lengths in a centred text each centre
    // on Position.x.
    if (text.Alignment == TAlignment::taCenter) left -= line_w * 0.5f;
    if (text.Alignment == TAlignment::taRightJustify) left -= line_w;
    const float y0 = top + cell_h * static_cast<float>(row), y1 = y0 + cell_h;
    for (size_t i = 0; i < line.size(); ++i) {
      const int glyph = font.GlyphIndex(line[i]);
      if (glyph < 0) continue;
      int cx = 0, cy = 0;
      font.CellOrigin(glyph, picture_width, cx, cy);
      if (cy + font.CharHeight > picture_height) continue;  // the picture has no such cell
      const float x0 = left + cell_w * static_cast<float>(i), x1 = x0 + cell_w;
      // Texture coordinates are the cell's pixel edges as fractions of the picture, with v taken
      // straight from the cell's y.
      const float u0 = cx * inv_w, u1 = (cx + font.CharWidth) * inv_w;
      const float v0 = cy * inv_h, v1 = (cy + font.CharHeight) * inv_h;
      Vertex a, b, c, d;
      a.position = {x0, y0, 0}, a.uv = {u0, v0};
      b.position = {x0, y1, 0}, b.uv = {u0, v1};
      c.position = {x1, y1, 0}, c.uv = {u1, v1};
      d.position = {x1, y0, 0}, d.uv = {u1, v0};
      // Each character gives two triangles, a-b-c and a-c-d, which makes 6 vertices per drawn
      // character.
      out.insert(out.end(), {a, b, c, a, c, d});
    }
  }
  return out;
}

}  // namespace qs::scene::gl
