// The level grid's thumbnails, frames, marks and lines.
#include "painters/level_grid_painter.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qs::painters {

namespace {

using platform::Rect;
using platform::Rgb;

constexpr Rgb kOutside{34, 27, 20};
constexpr Rgb kFloor{92, 80, 64};
constexpr Rgb kWall{164, 132, 88};
constexpr Rgb kWallEdge{110, 86, 56};
constexpr Rgb kPlace{214, 72, 48};
constexpr Rgb kBox{196, 146, 64};
constexpr Rgb kBoxOnPlace{112, 196, 92};
constexpr Rgb kWorker{236, 236, 228};
constexpr Rgb kFrame{74, 62, 48};
constexpr Rgb kChosen{232, 200, 128};
constexpr Rgb kTitle{232, 222, 200};
constexpr Rgb kNote{150, 210, 140};
constexpr Rgb kTick{96, 220, 96};

// The cells the worker can reach, walking through anything but walls; a board without
// a worker counts every cell that is not a wall.
std::array<bool, 100> Inside(const std::array<uint8_t, 100>& cells) {
  std::array<bool, 100> inside{};
  std::vector<int> todo;
  for (int i = 0; i < 100; ++i) {
    if (cells[i] == 2 || cells[i] == 6) todo.push_back(i);
  }
  if (todo.empty()) {
    for (int i = 0; i < 100; ++i) inside[i] = cells[i] != 1;
    return inside;
  }
  for (int i : todo) inside[i] = true;
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    const int r = i / 10, c = i % 10;
    const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& n : next) {
      // Checking the row and column, not the index, keeps a step left from column 0 from wrapping
      // onto the previous row.
      if (n[0] < 0 || n[0] > 9 || n[1] < 0 || n[1] > 9) continue;
      const int j = n[0] * 10 + n[1];
      if (inside[j] || cells[j] == 1) continue;
      inside[j] = true;
      todo.push_back(j);
    }
  }
  return inside;
}

void PaintTick(platform::Canvas& target, int x, int y) {
  target.FillRect(Rect{x, y, 13, 11}, Rgb{20, 40, 20});
  // A tick of two strokes, two pixels thick.
  const int stroke[][2] = {{2, 5}, {3, 6}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {8, 3}, {9, 2}, {10, 1}};
  for (const auto& p : stroke) target.FillRect(Rect{x + p[0], y + p[1], 2, 2}, kTick);
}

void CentredText(platform::Canvas& target, const platform::TextFont& font, const std::string& text, const Rect& slot,
                 int y, Rgb colour) {
  if (text.empty()) return;
  const int width = font.TextWidth(text);
  target.DrawText(font, text, slot.x + (slot.w - width) / 2, y, colour);
}

}  // namespace

void LevelGridPainter::PaintThumbnail(const std::array<uint8_t, 100>& cells, platform::Canvas& target, int x,
                                      int y) {
  const std::array<bool, 100> inside = Inside(cells);
  // The board's own cells (walls and what they hold), drawn as large as the square
  // allows and centred in it.
  int top = 9, bottom = 0, left = 9, right = 0;
  for (int i = 0; i < 100; ++i) {
    if (cells[i] != 1 && !inside[i]) continue;
    top = std::min(top, i / 10);
    bottom = std::max(bottom, i / 10);
    left = std::min(left, i % 10);
    right = std::max(right, i % 10);
  }
  if (top > bottom) top = 0, bottom = 9, left = 0, right = 9;
  constexpr int kSide = 10 * kCellPixels;
  // Example: rows 2 to 7 and columns 1 to 8 give span 8 and s = min(9, 50 / 8) = 6. The board is
  // then 48 x 36 pixels, centred with offsets 1 and 7. A 5 x 5 board gets s = 9 instead of 10.
  const int span = std::max(bottom - top, right - left) + 1;
  const int s = std::min(kMaxCellPixels, kSide / span);
  const int ox = x + (kSide - (right - left + 1) * s) / 2;
  const int oy = y + (kSide - (bottom - top + 1) * s) / 2;
  target.FillRect(Rect{x, y, kSide, kSide}, kOutside);
  // With s = 6 the mark inset is 2, giving a 2-pixel dot. With s = 5 it is 1, giving a 3-pixel
  // dot.
  const int mark = std::max(1, s / 3);  // the inset of a place's mark
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      const int i = r * 10 + c;
      const Rect cell{ox + (c - left) * s, oy + (r - top) * s, s, s};
      const uint8_t code = cells[i];
      if (code == 1) {
        target.FillRect(cell, kWallEdge);
        // The wall's face is one pixel smaller, leaving a darker edge on its right and bottom.
        target.FillRect(Rect{cell.x, cell.y, s - 1, s - 1}, kWall);
        continue;
      }
      // Open cells the worker cannot reach are drawn as outside.
      target.FillRect(cell, inside[i] ? kFloor : kOutside);
      const Rect inner{cell.x + 1, cell.y + 1, s - 2, s - 2};
      const Rect dot{cell.x + mark, cell.y + mark, s - 2 * mark, s - 2 * mark};
      switch (code) {
        case 3: target.FillRect(dot, kPlace); break;
        case 4: target.FillRect(inner, kBox); break;
        case 5: target.FillRect(inner, kBoxOnPlace); break;
        case 2: target.FillRect(inner, kWorker); break;
        // A worker standing on a place is drawn as a place fill with a worker dot in the middle.
        case 6:
          target.FillRect(inner, kPlace);
          target.FillRect(dot, kWorker);
          break;
        default: break;
      }
    }
  }
}

void LevelGridPainter::Paint(const controls::TLevelGrid& grid, platform::Canvas& target) {
  const platform::TextFont& title_font = fonts_.Get("MS Sans Serif", 12, true);
  const platform::TextFont& note_font = fonts_.Get("MS Sans Serif", 10);
  const int count = static_cast<int>(grid.Items().size());
  // Only the rows in view are drawn. Example: with 4 columns, TopRow 2 and 3 visible rows, items 8
  // to 19 are drawn, or fewer if the list ends sooner.
  const int first = grid.TopRow() * grid.Columns();
  const int last = std::min(count, first + grid.VisibleRows() * grid.Columns());
  constexpr int kThumb = 10 * kCellPixels;
  for (int i = first; i < last; ++i) {
    const controls::TGridItem& item = grid.Items()[i];
    const controls::TRect slot = grid.SlotRect(i);
    const Rect box{slot.x, slot.y, slot.w, slot.h};
    // The thumbnail is centred across the slot and sits 5 pixels below the slot's top.
    const int tx = slot.x + (slot.w - kThumb) / 2;
    const int ty = slot.y + 5;
    const bool chosen = i == grid.ItemIndex();
    // The chosen item gets two bright frames, 2 and 3 pixels outside the thumbnail. Every other
    // item gets one dark frame.
    target.FrameRect(Rect{tx - 2, ty - 2, kThumb + 4, kThumb + 4}, chosen ? kChosen : kFrame);
    if (chosen) target.FrameRect(Rect{tx - 3, ty - 3, kThumb + 6, kThumb + 6}, kChosen);
    PaintThumbnail(item.Cells, target, tx, ty);
    if (item.Marked) PaintTick(target, tx + kThumb - 12, ty + 1);
    // The title starts 4 pixels below the thumbnail and the note 18 pixels below it, each centred
    // in the slot.
    CentredText(target, title_font, item.Title, box, ty + kThumb + 4, chosen ? kChosen : kTitle);
    CentredText(target, note_font, item.Note, box, ty + kThumb + 18, kNote);
  }
  // Where the view stands: a bar along the right edge.
  const int rows = grid.RowCount();
  // Requiring more rows than are visible keeps the divisor below positive. Example: a track of
  // 200, 10 rows and 4 visible gives a bar 80 long. At TopRow 3 it starts 120 * 3 / 6 = 60 pixels
  // down.
  if (rows > grid.VisibleRows()) {
    const int track = grid.Height - 4;
    const int length = std::max(8, track * grid.VisibleRows() / rows);
    const int top = (track - length) * grid.TopRow() / (rows - grid.VisibleRows());
    target.FillRect(Rect{grid.Left + grid.Width - 4, grid.Top + 2, 3, track}, kFrame);
    target.FillRect(Rect{grid.Left + grid.Width - 4, grid.Top + 2 + top, 3, length}, kChosen);
  }
}

}  // namespace qs::painters
