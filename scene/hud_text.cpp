// Character cells of bitmap fonts.
#include "scene/hud_text.h"

#include <algorithm>

namespace qs::scene {

int TBitmapFont::GlyphIndex(char ch) const {
  for (const TBitmapFontRange& r : Ranges) {
    // Ranges are tried in order, and the first one holding ch wins.
    if (ch >= r.StartASCII && ch <= r.StopASCII) return r.StartGlyphIdx + (ch - r.StartASCII);
  }
  return -1;
}

int TBitmapFont::CellsPerRow(int picture_width) const {
  // Adding one gap to the width counts the last cell, which has no gap after it: width 100, cells
  // 16 and gap 2 give 102 / 18 = 5. The result is at least 1, so CellOrigin never divides by zero
  // when the picture is narrower than a cell.
  return std::max(1, (picture_width + GlyphsIntervalX) / (CharWidth + GlyphsIntervalX));
}

// Example with 16 cells per row, 16-pixel cells and no gap: glyph 17 gives x = 16, y = 16.
void TBitmapFont::CellOrigin(int glyph_index, int picture_width, int& x, int& y) const {
  const int per_row = CellsPerRow(picture_width);
  x = (glyph_index % per_row) * (CharWidth + GlyphsIntervalX);
  y = (glyph_index / per_row) * (CharHeight + GlyphsIntervalY);
}

}  // namespace qs::scene
