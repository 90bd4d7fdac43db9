// The level grid's looks: a thumbnail is cut to its board's own cells and drawn as
// large as its square allows, each cell in its colour; the chosen item has the bright
// frame, a solved one its tick; items scrolled out of view are not drawn.
#include <gtest/gtest.h>

#include "controls/level_grid.h"
#include "painters/level_grid_painter.h"
#include "platform/canvas.h"
#include "platform/text_font.h"

namespace qs {
namespace {

using painters::LevelGridPainter;
using platform::Canvas;
using platform::Rgb;

// A board of 4 x 3 cells in the top-left corner: walls round one row of worker, box
// and place.
std::array<uint8_t, 100> SmallBoard() {
  std::array<uint8_t, 100> cells{};
  const char* rows[] = {"#####", "#@$.#", "#####"};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) {
      const char ch = rows[r][c];
      cells[r * 10 + c] = ch == '#' ? 1 : ch == '@' ? 2 : ch == '$' ? 4 : ch == '.' ? 3 : 0;
    }
  }
  return cells;
}

TEST(LevelGridPainter, AThumbnailFillsItsSquareWithTheBoardsOwnCells) {
  Canvas canvas(60, 60);
  canvas.Fill(Rgb{255, 0, 255});
  LevelGridPainter::PaintThumbnail(SmallBoard(), canvas, 5, 5);
  // Five cells across: the largest cell that fits (50 / 5 = 10) is held to the most
  // allowed; the board is centred in the 50-pixel square.
  const int s = std::min(LevelGridPainter::kMaxCellPixels, 10 * LevelGridPainter::kCellPixels / 5);
  const int ox = 5 + (50 - 5 * s) / 2, oy = 5 + (50 - 3 * s) / 2;
  auto centre = [&](int r, int c) { return canvas.PixelAt(ox + c * s + s / 2, oy + r * s + s / 2); };
  const Rgb wall = centre(0, 0), worker = centre(1, 1), box = centre(1, 2), place = centre(1, 3);
  EXPECT_NE(wall, worker);
  EXPECT_NE(worker, box);
  EXPECT_NE(box, place);
  EXPECT_EQ(centre(0, 4), wall);
  EXPECT_EQ(centre(2, 2), wall);
  EXPECT_GT(worker.r, 200) << "the worker is light";
  EXPECT_GT(place.r, place.g + 80) << "a place is red";
  EXPECT_EQ(canvas.PixelAt(2, 2), (Rgb{255, 0, 255})) << "nothing outside the square";
  EXPECT_NE(canvas.PixelAt(5, 5), (Rgb{255, 0, 255})) << "the whole square is painted";
}

TEST(LevelGridPainter, TheChosenItemIsFramedAndASolvedOneTicked) {
  platform::FontCache fonts;
  LevelGridPainter painter(fonts);
  controls::TLevelGrid grid;
  grid.Left = 0;
  grid.Top = 0;
  grid.Width = 2 * controls::TLevelGrid::kSlotWidth;
  grid.Height = controls::TLevelGrid::kSlotHeight;  // one row in view
  std::vector<controls::TGridItem> items(4);
  for (auto& item : items) item.Cells = SmallBoard();
  items[1].Marked = true;
  items[1].Note = "12 / 5";
  grid.SetItems(items);
  Canvas canvas(grid.Width, grid.Height + 40);
  const Rgb ground{255, 0, 255};
  canvas.Fill(ground);
  painter.Paint(grid, canvas);

  constexpr int kThumb = 10 * LevelGridPainter::kCellPixels;
  auto frame_at = [&](int index) {
    const controls::TRect slot = grid.SlotRect(index);
    return canvas.PixelAt(slot.x + (slot.w - kThumb) / 2 - 2, slot.y + 5 + kThumb / 2);
  };
  EXPECT_NE(frame_at(0), frame_at(1)) << "only the chosen item's frame is bright";
  EXPECT_GT(frame_at(0).r, frame_at(1).r);
  // The tick sits in the thumbnail's top-right corner.
  auto greenest = [&](int index) {
    const controls::TRect slot = grid.SlotRect(index);
    const int tx = slot.x + (slot.w - kThumb) / 2 + kThumb - 12, ty = slot.y + 5;
    int best = 0;
    for (int x = tx; x < tx + 13; ++x) {
      for (int y = ty; y < ty + 12; ++y) {
        const Rgb p = canvas.PixelAt(x, y);
        best = std::max(best, p.g - std::max(p.r, p.b));
      }
    }
    return best;
  };
  EXPECT_GT(greenest(1), 80) << "the solved board has its tick";
  EXPECT_LT(greenest(0), 40) << "an unsolved one has none";
  // The third item is on the next row, out of view: nothing is drawn below the grid.
  for (int x = 0; x < canvas.Width(); ++x) EXPECT_EQ(canvas.PixelAt(x, grid.Height + 20), ground) << x;
}

}  // namespace
}  // namespace qs
