// A window's shape as a mask over its client pixels: an outline polygon filled in
// even-odd mode, united with rectangles (every child control's), and the outlines of
// the game's windows. A pixel belongs to the polygon when its centre lies inside.
#pragma once

#include <cstdint>
#include <vector>

namespace qs::platform {

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class WindowShape {
 public:
  WindowShape(int width, int height);

  // Adds the inside of the polygon (even-odd rule) to the shape.
  void AddPolygon(const std::vector<Point>& outline);
  // Adds the rectangle, clipped to the window.
  void AddRect(const Rect& rect);

  bool Contains(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // One byte per pixel, rows from the top: 1 inside, 0 outside.
  const std::vector<uint8_t>& Mask() const { return mask_; }

 private:
  int width_;
  int height_;
  std::vector<uint8_t> mask_;
};

// The main window's outline of 20 points.
std::vector<Point> MainWindowOutline();
// The dialogs' outline: stepped top corners, square bottom corners at `height`, the
// right edge at `width` - 1 (the 306-pixel dialogs end at 305).
std::vector<Point> DialogOutline(int height, int width = 306);

}  // namespace qs::platform
