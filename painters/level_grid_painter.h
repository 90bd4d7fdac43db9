// Draws the level grid: for each item in view a top-down thumbnail of its board (the
// walls, the floor the worker can reach, places, boxes, the worker; cut to the board's
// own cells and drawn as large as the thumbnail allows), a frame that is
// bright round the chosen item, a tick on a solved board, and its two lines of text
// under it; a thin bar on the right tells where the view stands in the list.
#pragma once

#include "controls/level_grid.h"
#include "platform/canvas.h"
#include "platform/text_font.h"

namespace qs::painters {

class LevelGridPainter {
 public:
  // The thumbnail is a square of ten such cells; a board smaller than ten cells a side
  // is drawn larger, up to kMaxCellPixels a cell, to fill it.
  static constexpr int kCellPixels = 5;
  static constexpr int kMaxCellPixels = 9;

  explicit LevelGridPainter(platform::FontCache& fonts) : fonts_(fonts) {}

  void Paint(const controls::TLevelGrid& grid, platform::Canvas& target);
  // One board's thumbnail in the square of 10 cells of kCellPixels a side whose
  // top-left is at (x, y).
  static void PaintThumbnail(const std::array<uint8_t, 100>& cells, platform::Canvas& target, int x, int y);

 private:
  platform::FontCache& fonts_;
};

}  // namespace qs::painters
